// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fakes.h"

#include "shell/activities.h"

// The fakes are already bundled in context; only its activity is replaced.
FakeContext::FakeContext(const char *activityCaption) {
    context.activity = findActivity(activityCaption);
}
