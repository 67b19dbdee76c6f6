/*
 * Builds paths under the Windows folder named by the Windir variable and creates the working
 * folder on demand.
 */
#include "app/WorkingFolder.h"

#include "platform/Environment.h"
#include "platform/Files.h"

namespace quorrin {

std::string WindowsSubfolder(const std::string& subPath)
{
    return GetEnv("Windir") + subPath;
}

std::string WorkingFolder()
{
    return WindowsSubfolder("\\TEMP\\Quorrin");
}

std::string WorkingFilePath(const std::string& name)
{
    return WorkingFolder() + "\\" + name;
}

void PrepareWorkingFolder()
{
    // ForceDirectories also makes any missing parents.
    if (!DirectoryExists(WorkingFolder())) ForceDirectories(WorkingFolder());
}

}  // namespace quorrin
