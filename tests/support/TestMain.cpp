// Every test program starts here: offscreen, silent, in a data folder of its own, and failing on any Qt warning,
// so that a QML warning or a binding loop fails the test that caused it.
#include "support/TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testenv::Prepare();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
