// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication for the whole test binary, on the offscreen platform, in the program's own
// style. QUORVIL_SHOTS_ACCESS, in the form of the access options file with commas between the
// choices ("colours=high-contrast,larger-text=yes"), runs the tests with those options, so that
// scripts/shots.sh can take the pictures in them.
#include "frame/access_options.h"
#include "platform/app_style.h"
#include "platform/zoom.h"
#include "tests/support/file_answers.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(createAppStyle());
    // Fixed sizes, whatever screen the tests run on.
    zoom::setFactor(1.0);
    cancelFileDialogs();
    if (qEnvironmentVariableIsSet("QUORVIL_SHOTS_ACCESS"))
        applyAccessOptions(parseAccessOptions(qEnvironmentVariable("QUORVIL_SHOTS_ACCESS")));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
