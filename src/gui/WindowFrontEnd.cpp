#include "gui/WindowFrontEnd.h"

#include <QApplication>

#include <clocale>

#include "gui/CommandLine.h"
#include "gui/MainWindow.h"
#include "platform/MessagePump.h"

namespace quorrin {

int RunWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Qt makes the environment's locale the C library's; number texts must not follow it (the
    // program's own separators come from its format settings).
    std::setlocale(LC_NUMERIC, "C");
    SetMessagePump([] { QCoreApplication::processEvents(); });
    // Qt has taken its own options (-platform ...) out of argv: the rest are the program's.
    MainWindow window(CommandLineParameters(argc, argv));
    window.show();
    const int exitCode = application.exec();
    SetMessagePump({});
    return exitCode;
}

}  // namespace quorrin
