// SPDX-License-Identifier: GPL-3.0-or-later
// The program's widget style: Fusion, with the small parts that Qt sizes in fixed pixels (the
// round and square marks of option and check buttons, scroll bars) scaled by the zoom factor
// like everything else.
#pragma once

class QStyle;

QStyle *createAppStyle();
