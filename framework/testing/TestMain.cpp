// Entry of every test executable: an offscreen application, then GoogleTest.
// In the executables of the windows a message box or modal window that no
// script answered fails the test that raised it.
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
    orvik::testing::FailUnansweredDialogs();
#endif
    return RUN_ALL_TESTS();
}
