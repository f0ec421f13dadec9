// SPDX-License-Identifier: GPL-3.0-or-later
// "Options": the language and the access options (colours as designed, for colour-blind eyes or
// in high contrast; larger text; reduced motion) in one small dialog that the menu's Options
// button opens, for the keyboard and the mouse alike. It shows the choices in use and says whose
// they are (the working child's, or everyone's on this computer); the menu uses what it returns.
#pragma once

#include "frame/access_options.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // child: the working child's nickname, empty for the guest and a computer without children.
    explicit OptionsDialog(const QString &child, QWidget *parent = nullptr);

    QString language() const;
    AccessOptions options() const;

    QComboBox *cboLanguage() const { return cboLanguage_; }
    QRadioButton *optColours(int scheme) const;
    QCheckBox *chkLargerText() const { return chkLargerText_; }
    QCheckBox *chkReducedMotion() const { return chkReducedMotion_; }
    QLabel *lblWhose() const { return lblWhose_; }

private:
    QLabel *lblWhose_ = nullptr;
    QComboBox *cboLanguage_ = nullptr;
    QButtonGroup *colours_ = nullptr;
    QCheckBox *chkLargerText_ = nullptr;
    QCheckBox *chkReducedMotion_ = nullptr;
};
