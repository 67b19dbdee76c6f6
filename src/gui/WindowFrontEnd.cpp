#include "gui/WindowFrontEnd.h"

#include <QApplication>

#include <clocale>

#include "gui/CommandLine.h"
#include "gui/MainWindow.h"
#include "gui/RunOutcome.h"
#include "platform/MessagePump.h"

namespace quorrin {

int RunWindow(int argc, char** argv, const CommandLine& line)
{
    QApplication application(argc, argv);
    // Qt makes the environment's locale the C library's; number texts must not follow it (the
    // program's own separators come from its format settings).
    std::setlocale(LC_NUMERIC, "C");
    SetMessagePump([] { QCoreApplication::processEvents(); });
    // Qt has taken its own options (-platform ...) out of argv: the rest are the program's.
    const std::vector<std::string> parameters = ParseCommandLine(argc, argv).Parameters;
    MainWindow window(parameters, line.DryRun);
    window.show();
    const int exitCode = application.exec();
    SetMessagePump({});
    WriteRequestedReport(window.Form(), line, RunExitCode(window.Form(), parameters.size()));
    return exitCode;
}

}  // namespace quorrin
