// Entry of every test executable: an offscreen application, then GoogleTest.
// In the executables of the windows a message box or modal window that no
// script answered fails the test that raised it, and no dialog waits for a
// user, also when the executable runs outside ctest.
#include <QApplication>
#include <gtest/gtest.h>

#ifdef ORVIK_TEST_DIALOG_RULE
#include "framework/testing/FormTest.h"
#endif

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
#ifdef ORVIK_TEST_DIALOG_RULE
    if (qEnvironmentVariableIsEmpty("ORVIK_UNATTENDED"))
        qputenv("ORVIK_UNATTENDED", "1");
    orvik::testing::FailUnansweredDialogs();
#endif
    return RUN_ALL_TESTS();
}
