// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/options_dialog.h"

#include "platform/language.h"
#include "platform/zoom.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace {

// The names the menu's context menu gives the same choices.
const char *const colourNames[] = {QT_TRANSLATE_NOOP("MenuWindow", "Colours as Designed"),
                                   QT_TRANSLATE_NOOP("MenuWindow", "Colours for Colour-Blind Eyes"),
                                   QT_TRANSLATE_NOOP("MenuWindow", "High Contrast")};

// QT_TRANSLATE_NOOP only marks the names above for translation. The lookup happens here, at run
// time and in the MenuWindow context, so a text with no entry there comes back as it was passed.
QString menuText(const char *text) {
    return QCoreApplication::translate("MenuWindow", text);
}

} // namespace

// Fills the controls once from the language and access options in use. OK and Cancel only close
// the dialog, so the caller has to read language() and options() afterwards to put the choices to
// use.
OptionsDialog::OptionsDialog(const QString &child, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 9.75));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(zoom::px(90));
    layout->setContentsMargins(zoom::px(180), zoom::px(180), zoom::px(180), zoom::px(180));

    lblWhose_ = new QLabel(child.isEmpty() ? tr("These choices are for everyone on this computer.")
                                           : tr("These are %1's own choices.").arg(child),
                           this);
    lblWhose_->setObjectName(QStringLiteral("lblWhose"));
    // A nickname that contains markup characters must show as typed, not be taken for rich text.
    lblWhose_->setTextFormat(Qt::PlainText);
    layout->addWidget(lblWhose_);

    auto *languageLabel = new QLabel(tr("&Language:"), this);
    cboLanguage_ = new QComboBox(this);
    cboLanguage_->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage_->setAccessibleName(menuText("Language"));
    for (const QString &code : availableLanguages())
        cboLanguage_->addItem(languageName(code), code);
    // findData() gives -1 when the current language is not in the list; the first language is then
    // selected instead of none.
    cboLanguage_->setCurrentIndex(std::max(0, cboLanguage_->findData(currentLanguage())));
    languageLabel->setBuddy(cboLanguage_);
    layout->addWidget(languageLabel);
    layout->addWidget(cboLanguage_);

    auto *frame = new QGroupBox(tr("Colours"), this);
    frame->setObjectName(QStringLiteral("fraColours"));
    auto *frameLayout = new QVBoxLayout(frame);
    colours_ = new QButtonGroup(this);
    const AccessOptions &now = accessOptions();
    // The index is also the button's id and, in options(), the ColourScheme value, so colourNames
    // must stand in the order of that enum.
    for (int i = 0; i < static_cast<int>(std::size(colourNames)); ++i) {
        auto *option = new QRadioButton(menuText(colourNames[i]), frame);
        option->setObjectName(QStringLiteral("optColours%1").arg(i));
        colours_->addButton(option, i);
        frameLayout->addWidget(option);
    }
    // button() gives null for an id without a button, so the scheme in use must be one of those
    // named in colourNames (0 to 2).
    colours_->button(static_cast<int>(now.colours))->setChecked(true);
    layout->addWidget(frame);

    chkLargerText_ = new QCheckBox(menuText("Larger Text"), this);
    chkLargerText_->setObjectName(QStringLiteral("chkLargerText"));
    chkLargerText_->setChecked(now.largerText);
    layout->addWidget(chkLargerText_);
    chkReducedMotion_ = new QCheckBox(menuText("Reduced Motion"), this);
    chkReducedMotion_->setObjectName(QStringLiteral("chkReducedMotion"));
    chkReducedMotion_->setChecked(now.reducedMotion);
    layout->addWidget(chkReducedMotion_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The dialog takes its size from the layout and cannot be resized, so longer translations or
    // larger fonts widen it by themselves.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    cboLanguage_->setFocus();
}

// Null for a scheme outside 0 to 2, as the group has no button with that id.
QRadioButton *OptionsDialog::optColours(int scheme) const {
    return qobject_cast<QRadioButton *>(colours_->button(scheme));
}

// The code stored with the entry, not the name shown; empty if the list has no entries.
QString OptionsDialog::language() const {
    return cboLanguage_->currentData().toString();
}

AccessOptions OptionsDialog::options() const {
    AccessOptions o;
    // checkedId() is -1 when no button is checked, which would be no valid scheme; it becomes 0,
    // the first one.
    o.colours = static_cast<ColourScheme>(std::max(0, colours_->checkedId()));
    o.largerText = chkLargerText_->isChecked();
    o.reducedMotion = chkReducedMotion_->isChecked();
    return o;
}
