/*
 * Runs the form with no window. ConsoleView writes each memo line to standard output and each
 * error or message box to standard error, as UTF-8, and flushes every line so it shows while the
 * run goes on. RunConsole builds the form on that view and runs window creation, then works out
 * the exit code and writes any report that was asked for.
 */
#include "gui/ConsoleFrontEnd.h"

#include <cstdio>

#include "app/FormView.h"
#include "app/TForm1.h"
#include "gui/CommandLine.h"
#include "gui/RunOutcome.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {

void WriteLine(std::FILE* stream, const std::string& ansi)
{
    const std::string line = AnsiToUtf8(ansi);
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// The memo and the boxes of the window, as lines of the standard streams.
class ConsoleView : public FormView {
public:
    void MemoLineAdded(const std::string& line) override { WriteLine(stdout, line); }
    bool KeepsMemoLines() const override { return false; }
    void ShowError(const std::string& message) override { WriteLine(stderr, message); }
    void ShowMessage(const std::string& text) override { WriteLine(stderr, text); }
};

}  // namespace

int RunConsole(const CommandLine& line)
{
    ConsoleView view;
    TForm1 form(&view);
    // DryRun is set before FormCreate because window creation is what runs the export.
    form.DryRun = line.DryRun;
    form.FormCreate(line.Parameters);
    const int exitCode = RunExitCode(form, line.Parameters.size());
    WriteRequestedReport(form, line, exitCode);
    return exitCode;
}

}  // namespace quorrin
