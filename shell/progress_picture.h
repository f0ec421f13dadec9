// SPDX-License-Identifier: GPL-3.0-or-later
// "My Stars": a working child's own progress, drawn for a child. Their picture and name with a
// word of praise, how many things they finished this week, and a jar for every activity they
// worked this week: a marble in it for each thing finished (twenty fill it) and a star above it
// for every five right at the first try; a key at the foot says so. No percentages, no scores.
// Drawn in code in the colour scheme chosen; Enter, Escape and Space close it, as OK does.
#pragma once

#include "glyphs/colour_scheme.h"
#include "shell/progress_figures.h"

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;

// Everything the picture shows.
struct ProgressView {
    QString name;
    int picture = 0;
    int colour = 0;
    progress::Figures figures;
    std::vector<QString> jarNames; // each jar's activity as the menu names it
};

// The jars and their stars, at this size in device-independent pixels.
QPixmap drawProgressJars(const ProgressView &view, QSize size, ColourScheme scheme,
                         qreal pixelRatio = 1.0);

class ProgressPicture : public QDialog {
    Q_OBJECT
public:
    ProgressPicture(ProgressView view, QWidget *parent);

    const ProgressView &view() const { return view_; }
    QLabel *lblHeading() const { return lblHeading_; }
    QLabel *lblWeek() const { return lblWeek_; }
    QLabel *lblCheer() const { return lblCheer_; }
    QLabel *imgJars() const { return imgJars_; }
    QPushButton *cmdOK() const { return cmdOK_; }

    // What a screen reader says of the picture.
    QString spokenText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    ProgressView view_;
    QLabel *imgChild_ = nullptr;
    QLabel *lblHeading_ = nullptr;
    QLabel *lblWeek_ = nullptr;
    QLabel *lblCheer_ = nullptr;
    QLabel *imgJars_ = nullptr;
    QPushButton *cmdOK_ = nullptr;
};
