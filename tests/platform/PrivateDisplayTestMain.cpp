// Main for X11 suites that need a display of their own: every test process starts an Xvfb
// (screen size from LUMADEX_TEST_SCREEN, default 1280x800x24) before the application connects,
// so tests may change monitors or run a window manager while other suites run in parallel.
#include "X11TestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    lumadex::test::PrivateXvfb xvfb;
    const QByteArray screen = qgetenv("LUMADEX_TEST_SCREEN");
    if (!xvfb.start(screen.isEmpty() ? QStringLiteral("1280x800x24")
                                     : QString::fromLatin1(screen))) {
        return 1;
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        result = RUN_ALL_TESTS();
    }
    return result;
}
