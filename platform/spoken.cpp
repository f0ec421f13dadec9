// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spoken.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

void describeForScreenReader(QWidget &widget, const QString &description) {
    if (widget.accessibleDescription() == description) return;
    widget.setAccessibleDescription(description);
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
