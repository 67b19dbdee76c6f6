/*
 * Turns the state of a finished form into a process exit code, and writes the optional run report.
 */
#include "gui/RunOutcome.h"

#include <cstdio>
#include <exception>

#include "app/RunReport.h"
#include "app/TForm1.h"
#include "gui/CommandLine.h"
#include "gui/ConsoleFrontEnd.h"

namespace quorrin {

int RunExitCode(const TForm1& form, std::size_t parameterCount)
{
    if (form.ExportDone) return kExportFinished;
    if (!form.Report.Error.empty()) return kExportFailed;
    // A recorded error counts first. Without one, a wrong parameter count or an empty partner name
    // means wrong usage: no parameters gives 2.
    if (parameterCount != 1 || form.PartnerName.empty()) return kWrongUsage;
    return kExportFailed;
}

void WriteRequestedReport(const TForm1& form, const CommandLine& line, int exitCode)
{
    if (line.ReportPath.empty()) return;
    try {
        WriteRunReport(form, line.ReportPath, exitCode);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
}

}  // namespace quorrin
