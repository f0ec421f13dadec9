// SPDX-License-Identifier: GPL-3.0-or-later
#include "flash/evaluation_window.h"

#include "platform/controls.h"
#include "platform/sound.h"
#include "platform/zoom.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Design, in twips.
constexpr int clientWidth = 5580;
constexpr int clientHeight = 3750;
// The line between the flash-card window's drill area and its option panel.
constexpr int drillAreaWidth = 6840;
// Measured down from the owner's top edge, in twips like the sizes above.
constexpr int topOverOwner = 500;

const QColor background(0, 255, 255);

} // namespace

// Builds the fixed parts once; the score, comment and suggestion stay empty until evaluate() fills
// them. The context is kept by reference and must outlive the window.
EvaluationWindow::EvaluationWindow(ActivityContext &context, QWidget *owner)
    : QDialog(owner), context_(context), owner_(owner) {
    setObjectName(QStringLiteral("frmEvaluate"));
    setWindowTitle(tr("Your Evaluation"));
    setModal(true);
    // Sizes and positions go from twips to pixels here, once; nothing in this class lays the
    // window out again later.
    setFixedSize(zoom::px(clientWidth, clientHeight));
    setColours(this, background);

    const QFont textFont = zoom::font(QString::fromLatin1(zoom::sansFamily), 15.75);
    lblCaption_ =
        makeLabel(this, zoom::rect(120, 120, 4095, 375), {}, textFont, QStringLiteral("Label1"));
    lblCaption_->setText(tr("Your final score was:"));

    lblScore_ = makeLabel(this, zoom::rect(1680, 600, 2175, 855), {},
                          zoom::font(QString::fromLatin1(zoom::sansFamily), 36, true),
                          QStringLiteral("lblScore"));
    lblScore_->setAlignment(Qt::AlignCenter);
    setColours(lblScore_, Qt::white, QColor(0, 0, 255));

    lblComment_ = makeLabel(this, zoom::rect(120, 1680, 5295, 375), {}, textFont,
                            QStringLiteral("lblComment"));
    lblSuggest_ = makeLabel(this, zoom::rect(120, 2160, 5295, 855), {}, textFont,
                            QStringLiteral("lblSuggest"));
    // The suggestion can be longer than one line, so it wraps inside a box higher than the
    // comment's.
    lblSuggest_->setWordWrap(true);
    lblSuggest_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Right of the score: the facts missed in this drill, for a child (hidden until there are).
    lblMissed_ = makeLabel(this, zoom::rect(3960, 480, 1500, 1140), {},
                           zoom::font(QString::fromLatin1(zoom::sansFamily), 9.75),
                           QStringLiteral("lblMissed"));
    lblMissed_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMissed_->hide();

    cmdOK_ = new QPushButton(tr("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(zoom::rect(2280, 3120, 975, 495));
    cmdOK_->setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 9.75));
    cmdOK_->setDefault(true);
    // Accepting hides the dialog without deleting it, so the same window can serve the next drill.
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
}

void EvaluationWindow::setMissedFacts(const QStringList &facts) {
    // Room for four lines under the title; more are summed up.
    constexpr int shown = 4;
    // The title is always the first entry, so the list is never empty when last() is used below.
    QStringList lines{tr("Practise:")};
    for (int i = 0; i < facts.size() && i < shown; ++i)
        lines << facts[i].trimmed();
    // The fourth fact gives up its line to the summary, hence the + 1: six facts show three and
    // "and 3 more", five show three and "and 2 more". The label never exceeds five lines.
    if (facts.size() > shown) lines.last() = tr("and %1 more").arg(facts.size() - shown + 1);
    lblMissed_->setText(lines.join(QLatin1Char('\n')));
    lblMissed_->setVisible(!facts.isEmpty());
}

void EvaluationWindow::placeOverOwner() {
    // Without an owner the window keeps the position it has.
    if (!owner_) return;
    const QPoint origin = owner_->geometry().topLeft();
    // Half the difference in width centres it over the drill area: (6840 - 5580) / 2 is 630 twips
    // from the owner's left edge.
    move(origin.x() + zoom::px(0.5 * (drillAreaWidth - clientWidth)),
         origin.y() + zoom::px(topOverOwner));
}

const Evaluation &EvaluationWindow::evaluate() {
    // The :: picks the free function, which this method's own name would otherwise hide. It
    // changes the shared settings, so each call counts as another evaluation. The returned
    // reference is to a member that the next call overwrites.
    evaluation_ = ::evaluate(context_.settings);
    lblScore_->setText(evaluation_.scoreText);
    lblComment_->setText(evaluation_.comment);
    lblSuggest_->setText(evaluation_.suggestion);
    return evaluation_;
}

// Gets the window ready but does not show it. The missed facts are not touched here: the caller
// sets them for each drill, or the list of the previous one remains.
void EvaluationWindow::prepare() {
    placeOverOwner();
    evaluate();
    // Must follow evaluate(), which sets the flag for this drill.
    if (evaluation_.excellent) playSaints();
    // The window is used again and again, so the focus is put back on OK each time.
    cmdOK_->setFocus();
}

void EvaluationWindow::playSaints() {
    // Read straight from the file in the current directory each time (our own tune when there
    // is none).
    playSoundFile(QStringLiteral("saints.wav"), PlayMode::Async, context_.sound);
}
