// SPDX-License-Identifier: GPL-3.0-or-later
// optWheel, "Water Wheel Parameters": the nine rows of the wheel's parameters, each with its
// caption, text box and limits, and the choice of US or metric units. Only what could be typed
// reaches a box (also when pasted); a box is read, clamped and stored in the settings, in metric,
// as soon as it loses focus; Enter and Tab move on to the next row. There is no cancel. The
// dialog is not modal: the wheel's window opens it and hears when it has closed.
#pragma once

#include "frame/settings.h"
#include "sims/wheel/wheel_parameter_rows.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

class WheelParametersDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the wheel's fields from the settings and writes every accepted change back at once.
    explicit WheelParametersDialog(Settings &settings, QWidget *parent = nullptr);
    ~WheelParametersDialog() override;

    const WheelParameterRows &rows() const { return rows_; }

    // The controls by their names, for tests.
    QLineEdit *txtValue(int i) const { return txtValue_[static_cast<unsigned>(i)]; }
    QLabel *lblMinMax(int i) const { return lblMinMax_[static_cast<unsigned>(i)]; }
    QLabel *caption(int i) const { return captions_[static_cast<unsigned>(i)]; }
    QRadioButton *optUnits(int i) const { return optUnits_[static_cast<unsigned>(i)]; }
    QGroupBox *fraUnits() const { return fraUnits_; }
    QPushButton *cmdOK() const { return cmdOK_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int rowOf(QObject *box) const;
    void loadRows();
    void showRow(int i);
    void storeRow(int i);
    void unitsClicked(int units);

    Settings &settings_;
    WheelParameterRows rows_;
    std::array<QLabel *, WheelParameterRows::rowCount> captions_{};
    std::array<QLineEdit *, WheelParameterRows::rowCount> txtValue_{};
    std::array<QLabel *, WheelParameterRows::rowCount> lblMinMax_{};
    QGroupBox *fraUnits_ = nullptr;
    std::array<QRadioButton *, 2> optUnits_{};
    QPushButton *cmdOK_ = nullptr;
};
