#include <QApplication>
#include <gtest/gtest.h>

#include "gui/platform/qt_fonts.h"

int main(int argc, char** argv) {
    // Test discovery runs the binary too; make sure it never needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kuv::installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
