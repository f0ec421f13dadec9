// SPDX-License-Identifier: GPL-3.0-or-later
// frmEvaluate, "Your Evaluation": loaded once with the flash-card window, placed over its drill
// area and shown modally at the end of each drill. It shows the score, a comment and the next
// drill to try, and moves FlashType and FlashLevel; OK hides it again.
#pragma once

#include "flash/evaluation.h"
#include "frame/activity_context.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

class EvaluationWindow : public QDialog {
    Q_OBJECT
public:
    // owner is the flash-card window; the evaluation is centred over its drill area.
    EvaluationWindow(ActivityContext &context, QWidget *owner);

    // Runs the evaluation on LastScore, fills the window, places it and plays the tune for an
    // excellent score; the owner then shows it modally until the child presses OK.
    void prepare();
    // Runs the evaluation and fills the window without showing it.
    const Evaluation &evaluate();
    // Places the window over the owner's drill area.
    void placeOverOwner();
    // The facts the child missed in the drill (" 7 x 8 = 56"), listed beside the score under
    // "Practise:"; none (the guest's drill, or nothing missed) hides the list.
    void setMissedFacts(const QStringList &facts);

    QLabel *lblScore() const { return lblScore_; }
    QLabel *lblComment() const { return lblComment_; }
    QLabel *lblSuggest() const { return lblSuggest_; }
    QLabel *lblMissed() const { return lblMissed_; }
    QPushButton *cmdOK() const { return cmdOK_; }

private:
    void playSaints();

    ActivityContext &context_;
    QWidget *owner_;
    Evaluation evaluation_;
    QLabel *lblCaption_ = nullptr;
    QLabel *lblScore_ = nullptr;
    QLabel *lblComment_ = nullptr;
    QLabel *lblSuggest_ = nullptr;
    QLabel *lblMissed_ = nullptr;
    QPushButton *cmdOK_ = nullptr;
};
