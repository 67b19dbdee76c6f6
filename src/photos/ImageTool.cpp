/*
 * Runs a list of image tool commands in order. Before the first command it writes the type map
 * into the working folder. Each command is started with an environment entry that points the tool
 * at that folder. Each result is checked against the exit code and the output file.
 */
#include "photos/ImageTool.h"

#include "app/WorkingFolder.h"
#include "data/TextFiles.h"
#include "photos/ImageToolTypeMap.h"
#include "platform/Ansi.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace quorrin {

namespace {

// The tool reads type.xml from the folders of MAGICK_CONFIGURE_PATH before its own.
std::string InstallTypeMap()
{
    // The file is written before any command runs, so every command finds it.
    WriteTextToFile(WorkingFilePath("type.xml"), ImageToolTypeMap());
    return "MAGICK_CONFIGURE_PATH=" + ResolvePath(WorkingFolder());
}

ImageToolOutcome RunOne(const ImageCommand& command, const std::string& configuration)
{
    using Status = ImageToolOutcome::Status;
    try {
        // A thrown Error means the tool could not be started at all. A nonzero code means it ran
        // and failed.
        const int exitCode = RunAndWait(command.Arguments(), {configuration});
        if (exitCode != 0) return {Status::StepFailed, "code retour " + IntToStr(exitCode)};
    } catch (const Error& error) {
        // The error text is UTF-8 and is converted so that Failure stays Windows-1252.
        return {Status::NotStarted, Utf8ToAnsi(error.what())};
    }
    // An exit code of 0 is not trusted alone: the output file must exist too.
    if (!FileExists(command.OutputPath()))
        return {Status::StepFailed, "pas de fichier " + command.OutputPath()};
    return {};
}

}  // namespace

ImageToolOutcome RunImageCommands(const std::vector<ImageCommand>& commands)
{
    // An empty list writes no type map and reports Done.
    if (commands.empty()) return {};
    const std::string configuration = InstallTypeMap();
    for (const ImageCommand& command : commands) {
        ImageToolOutcome outcome = RunOne(command, configuration);
        // Later commands are not run once one fails, since they may read its output.
        if (outcome.Result != ImageToolOutcome::Status::Done) return outcome;
    }
    return {};
}

}  // namespace quorrin
