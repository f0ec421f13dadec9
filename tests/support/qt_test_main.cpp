// One QApplication for the whole test binary, on the offscreen platform, in the program's own
// style.
#include "platform/app_style.h"
#include "platform/zoom.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(createAppStyle());
    // Fixed sizes, whatever screen the tests run on.
    zoom::setFactor(1.0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
