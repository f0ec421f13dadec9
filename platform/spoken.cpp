// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spoken.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

// Announces a widget's new description only when the words differ, and gives two drawn controls
// their roles through a factory that Qt calls with a class name and object when it needs an
// accessible interface.
void describeForScreenReader(QWidget &widget, const QString &description) {
    if (widget.accessibleDescription() == description) return;
    widget.setAccessibleDescription(description);
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

namespace {

QAccessibleInterface *ownControlRoles(const QString &className, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("SurfaceView"))
        return new QAccessibleWidget(widget, QAccessible::Canvas);
    if (className == QLatin1String("SpinButton"))
        return new QAccessibleWidget(widget, QAccessible::SpinBox);
    // Null leaves the object to other factories and Qt's own.
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    // The static's initialiser runs once, so repeated calls install one factory.
    static const bool installed = [] {
        QAccessible::installFactory(ownControlRoles);
        return true;
    }();
    (void)installed;
}
