/*
 * Stores the working-folder path of fileName as the run's ArchivePath and returns that same path.
 */
#include "app/RunArchive.h"

#include "app/TForm1.h"
#include "app/WorkingFolder.h"

namespace quorrin {

std::string ArchiveInWorkingFolder(TForm1& form, const std::string& fileName)
{
    form.ArchivePath = WorkingFilePath(fileName);
    return form.ArchivePath;
}

}  // namespace quorrin
