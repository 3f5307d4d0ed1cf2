// Common main of every test program: windows are tested headless, so the
// offscreen platform is forced (unless a real display is asked for) and one
// application object exists for the run.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The checks on a real X server run a second copy of their program with
    // SKV_REAL_DISPLAY set, which keeps the platform it is given.
    if (!qEnvironmentVariableIsSet("SKV_REAL_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
