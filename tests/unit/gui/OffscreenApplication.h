#pragma once

#include <QApplication>

#include <cstdlib>

namespace quorrin::test {

// The one QApplication of the test program, on Qt's offscreen platform: no display needed.
inline QApplication& OffscreenApplication()
{
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(argc, argv);
    return application;
}

}  // namespace quorrin::test
