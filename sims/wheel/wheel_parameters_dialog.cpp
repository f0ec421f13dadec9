// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/wheel/wheel_parameters_dialog.h"

#include "platform/zoom.h"
#include "sims/wheel/wheel_settings.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>
#include <algorithm>

namespace {

using Rows = WheelParameterRows;

// Design, in twips.
constexpr int dialogWidth = 5355, dialogHeight = 6435;
constexpr int headerTop = 90, firstRowTop = 480, rowPitch = 480;
constexpr int captionLeft = 120, captionWidth = 1860;
constexpr int boxLeft = 2040, boxWidth = 1215, boxHeight = 420;
constexpr int limitsLeft = 3360, limitsWidth = 1875;
constexpr int unitsLeft = 1320, unitsTop = 4920, unitsWidth = 2715, unitsHeight = 690;
constexpr int okLeft = 2040, okTop = 5760, okWidth = 1215, okHeight = 450;

// Keeps in a box only what could have been typed into it, whichever way it came (pasted or
// dropped as well as typed).
class TypedCharacters final : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the box's text instead of refusing it, and answers Acceptable in either case: a
    // paste of "1x2" goes in as "12" rather than being turned away whole.
    State validate(QString &input, int &pos) const override {
        const QString kept = Rows::filtered(input);
        if (kept != input) {
            // The cursor moves back by the number of characters dropped before it: with "1x2" and
            // the cursor at 3, the kept part is "12" and the cursor lands at 2. This has to be
            // worked out while input still holds the unfiltered text.
            pos = static_cast<int>(Rows::filtered(QStringView(input).left(pos)).size());
            input = kept;
        }
        return Acceptable;
    }
};

// Gives keyAction() the code it expects: 13 for both Enter keys, 9 for Tab, 8 for Backspace,
// otherwise the single character the key types. A key that types nothing, or more than one UTF-16
// unit, gives -1, which eventFilter() lets through to the box.
int characterCode(const QKeyEvent &key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    const QString text = key.text();
    return text.size() == 1 ? text[0].unicode() : -1;
}

} // namespace

// Builds the controls first and fills them last through loadRows(), which writes to all nine rows
// and sets the focus, so every box and label must exist by then.
WheelParametersDialog::WheelParametersDialog(Settings &settings, QWidget *parent)
    : QDialog(parent), settings_(settings), rows_(wheelParameters(settings), settings.WheelUnits) {
    setObjectName(QStringLiteral("optWheel"));
    setWindowTitle(tr("Water Wheel Parameters"));
    setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 9.75));
    setFixedSize(zoom::px(dialogWidth, dialogHeight));

    // QT_TR_NOOP only marks the words for the translators; tr() in the loop below looks them up.
    const char *headers[3] = {QT_TR_NOOP("Parameter"), QT_TR_NOOP("Value"), QT_TR_NOOP("Limits")};
    const int headerLeft[3] = {captionLeft, boxLeft, limitsLeft};
    const int headerWidth[3] = {captionWidth, boxWidth, limitsWidth};
    QFont bold = font();
    bold.setBold(true);
    for (int c = 0; c < 3; ++c) {
        auto *header = new QLabel(tr(headers[c]), this);
        header->setFont(bold);
        header->setGeometry(zoom::rect(headerLeft[c], headerTop, headerWidth[c], 360));
        header->setAlignment(c == 1 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    const char *captionNames[Rows::rowCount] = {"lblCans",   "lblLStick", "lblMStick",
                                                "lblDCan",   "lblHCan",   "lblMCan",
                                                "lblTEmpty", "lblTFill",  "lblFric"};
    // One validator serves all nine boxes, since it keeps no state between calls. A QLineEdit does
    // not own its validator, so the dialog is the parent that deletes it.
    auto *validator = new TypedCharacters(this);
    for (int i = 0; i < Rows::rowCount; ++i) {
        // Row 8 starts at 480 + 8 * 480 = 4320 and ends at 4740, just above the units frame at
        // 4920.
        const int top = firstRowTop + i * rowPitch;
        auto *caption = new QLabel(this);
        caption->setObjectName(QString::fromLatin1(captionNames[i]));
        caption->setGeometry(zoom::rect(captionLeft, top, captionWidth, boxHeight));
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtValue%1").arg(i));
        box->setGeometry(zoom::rect(boxLeft, top, boxWidth, boxHeight));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setMaxLength(12);
        box->setValidator(validator);
        // The boxes are plain QLineEdits; through this filter the dialog sees their keys and focus
        // changes before they do.
        box->installEventFilter(this);
        auto *limits = new QLabel(this);
        limits->setObjectName(QStringLiteral("lblMinMax%1").arg(i));
        limits->setGeometry(zoom::rect(limitsLeft, top, limitsWidth, boxHeight));
        captions_[static_cast<unsigned>(i)] = caption;
        txtValue_[static_cast<unsigned>(i)] = box;
        lblMinMax_[static_cast<unsigned>(i)] = limits;
    }

    fraUnits_ = new QGroupBox(tr("Units"), this);
    fraUnits_->setObjectName(QStringLiteral("fraUnits"));
    fraUnits_->setGeometry(zoom::rect(unitsLeft, unitsTop, unitsWidth, unitsHeight));
    const char *unitCaptions[2] = {QT_TR_NOOP("US (English)"), QT_TR_NOOP("Metric")};
    const int unitLeft[2] = {150, 1650};
    const int unitWidth[2] = {1500, 1000};
    for (int u = 0; u < 2; ++u) {
        auto *option = new QRadioButton(tr(unitCaptions[u]), fraUnits_);
        option->setObjectName(QStringLiteral("optUnits%1").arg(u));
        option->setGeometry(zoom::rect(unitLeft[u], 300, unitWidth[u], 300));
        // Clicking an option takes the focus from the box being edited, so its text is stored in
        // the old units before the click switches them.
        option->setFocusPolicy(Qt::ClickFocus);
        optUnits_[static_cast<unsigned>(u)] = option;
    }
    // A caption longer than designed (another language's) moves the second option left, as far
    // as the first one leaves room, so that it shows whole inside the frame.
    for (int u = 0; u < 2; ++u) {
        QRadioButton *option = optUnits_[static_cast<unsigned>(u)];
        // Positive when the caption's natural width, with a margin of 60 twips, runs past the
        // inside of the frame.
        const int overhang = option->x() + option->sizeHint().width() -
                             fraUnits_->contentsRect().right() + zoom::px(60);
        if (overhang <= 0) continue;
        // The first option may only widen where it stands; the second may go no further left than
        // the end of the first plus 60 twips.
        const int leftmost =
            u == 0 ? option->x()
                   : optUnits_[0]->x() + optUnits_[0]->sizeHint().width() + zoom::px(60);
        const int left = std::max(leftmost, option->x() - overhang);
        option->setGeometry(left, option->y(), option->sizeHint().width(), option->height());
    }
    // setChecked() does not emit clicked, so showing the stored choice does not run
    // unitsClicked().
    optUnits_[static_cast<unsigned>(rows_.units())]->setChecked(true);
    for (int u = 0; u < 2; ++u)
        connect(optUnits_[static_cast<unsigned>(u)], &QRadioButton::clicked, this,
                [this, u] { unitsClicked(u); });

    cmdOK_ = new QPushButton(tr("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(zoom::rect(okLeft, okTop, okWidth, okHeight));
    // On Enter a QDialog presses its default button. Here Enter means the next row, so OK gives up
    // both ways of becoming that button.
    cmdOK_->setAutoDefault(false);
    cmdOK_->setDefault(false);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    for (int i = 0; i + 1 < Rows::rowCount; ++i)
        setTabOrder(txtValue(i), txtValue(i + 1));
    loadRows();
}

// Runs while the members still exist; QWidget deletes the boxes only after they are gone.
WheelParametersDialog::~WheelParametersDialog() {
    // The boxes lose their focus as they go: nothing is left to store then.
    for (QLineEdit *box : txtValue_)
        box->removeEventFilter(this);
}

// Gives -1 for anything that is not one of the boxes, including no widget at all once the boxes
// are made. Both callers take that as "not ours".
int WheelParametersDialog::rowOf(QObject *box) const {
    for (int i = 0; i < Rows::rowCount; ++i)
        if (txtValue(i) == box) return i;
    return -1;
}

void WheelParametersDialog::showRow(int i) {
    caption(i)->setText(rows_.caption(i));
    lblMinMax(i)->setText(rows_.limitsText(i));
    txtValue(i)->setText(rows_.valueText(i));
    txtValue(i)->repaint();
}

// Clamping happens in rows_, and the result goes to the settings at once, so stored values outside
// their limits are corrected merely by opening the dialog.
void WheelParametersDialog::loadRows() {
    rows_.loadRows();
    storeWheelParameters(rows_.stored(), settings_);
    for (int i = 0; i < Rows::rowCount; ++i)
        showRow(i);
    // Comes after the texts are replaced: a box that loses the focus here is stored again, and
    // must by then hold its new text in the new units.
    txtValue(0)->setFocus();
    txtValue(0)->selectAll();
}

// Shows the row again after storing, so the box displays what was accepted: in the cans row "9"
// turns into "6", and an empty text reads as 0 and turns into "2".
void WheelParametersDialog::storeRow(int i) {
    rows_.enterText(i, txtValue(i)->text());
    storeWheelParameters(rows_.stored(), settings_);
    showRow(i);
}

// Also runs when the option already chosen is clicked; the rows are then simply loaded again. The
// stored parameters stay metric, so only what is shown gets converted.
void WheelParametersDialog::unitsClicked(int units) {
    settings_.WheelUnits = static_cast<std::int16_t>(units);
    rows_.setUnits(units);
    loadRows();
}

// OK, Escape and closing the window all end here, so each of them keeps the edit in progress.
// Storing precedes QDialog::done(), which emits finished: a listener then finds the new values in
// the settings.
void WheelParametersDialog::done(int result) {
    // A box still being edited counts as left.
    const int editing = rowOf(focusWidget());
    if (editing >= 0) storeRow(editing);
    QDialog::done(result);
}

bool WheelParametersDialog::eventFilter(QObject *watched, QEvent *event) {
    const int row = rowOf(watched);
    if (row < 0) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Queued because a mouse click places the cursor after the focus arrives, which would undo
        // a selection made right now.
        QMetaObject::invokeMethod(txtValue(row), &QLineEdit::selectAll, Qt::QueuedConnection);
        break;
    case QEvent::FocusOut:
        storeRow(row);
        break;
    case QEvent::KeyPress: {
        auto &key = *static_cast<QKeyEvent *>(event);
        // Passed on untouched so that Ctrl+V and the like still work; the validator filters what
        // they bring in.
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break; // shortcuts
        const int code = characterCode(key);
        if (code < 0) break; // arrows, Home, Delete: they move and delete as usual
        switch (Rows::keyAction(code)) {
        case Rows::KeyAction::Accept:
            break;
        case Rows::KeyAction::NextRow:
            // Moving the focus sends this box a FocusOut, and that stores the row. Row 8 leads to
            // row 0. The key stops here, or Tab would move the focus a second time.
            txtValue(Rows::nextRow(row))->setFocus(Qt::TabFocusReason);
            return true;
        case Rows::KeyAction::Discard:
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
