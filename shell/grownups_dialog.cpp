// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/grownups_dialog.h"

#include "frame/work_store.h"
#include "platform/controls.h"
#include "platform/zoom.h"
#include "shell/activities.h"
#include "shell/child_picture.h"
#include "shell/child_session.h"
#include "shell/report/report_window.h"

#include <QCoreApplication>

#include <QButtonGroup>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Runs the grown-ups' corner: the PIN questions, the form for a child's name, picture and colour,
// and the list of children with its buttons. Those that work on a child take the selected id and
// act through the session or its store; after a change refresh() reads the children again and sets
// what is enabled. Adding and renaming share ChildEditDialog, which is shown again with the reason
// as long as the store refuses the name. An id of 0 stands for no child.
QFont plainFont() {
    return zoom::font(QString::fromLatin1(zoom::sansFamily), 9.75);
}

QFont boldFont(double points) {
    return zoom::font(QString::fromLatin1(zoom::sansFamily), points, true);
}

void useProgramLook(QWidget &w) {
    w.setAutoFillBackground(true);
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    w.setPalette(pal);
    w.setFont(plainFont());
}

QPushButton *plainButton(const QString &caption, const char *name, QWidget *parent) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(plainFont());
    b->setMinimumHeight(zoom::px(420));
    return b;
}

// Asks for a PIN twice; empty when the grown-up gave up or the two differ.
QString askNewPin(QWidget *parent) {
    bool ok = false;
    const QString pin = QInputDialog::getText(
        parent, QCoreApplication::translate("GrownUpsDialog", "Grown-up PIN"),
        QCoreApplication::translate("GrownUpsDialog",
                                    "A PIN of 4 to 12 digits or letters, for grown-ups only:"),
        QLineEdit::Password, QString(), &ok);
    if (!ok) return {};
    // Both ends count: 4 and 12 characters pass, 3 and 13 do not. Since a PIN that passes has at
    // least 4, the empty string can stand for giving up.
    if (pin.size() < 4 || pin.size() > 12) {
        QMessageBox::information(
            parent, QCoreApplication::translate("GrownUpsDialog", "Grown-up PIN"),
            QCoreApplication::translate("GrownUpsDialog", "A PIN has 4 to 12 digits or letters."));
        return {};
    }
    const QString again = QInputDialog::getText(
        parent, QCoreApplication::translate("GrownUpsDialog", "Grown-up PIN"),
        QCoreApplication::translate("GrownUpsDialog", "The same PIN once more:"),
        QLineEdit::Password, QString(), &ok);
    if (!ok) return {};
    // The fields hide what is typed, so a slip in a single entry would set a PIN that nobody
    // knows.
    if (again != pin) {
        QMessageBox::information(
            parent, QCoreApplication::translate("GrownUpsDialog", "Grown-up PIN"),
            QCoreApplication::translate("GrownUpsDialog",
                                        "The two PINs were not the same. Nothing changed."));
        return {};
    }
    return pin;
}

} // namespace

// True lets the caller go on. Without a PIN in the record nobody is asked; Cancel gives false
// silently, a wrong PIN gives false with a message. There is one try for each call.
bool askGrownUpPin(QWidget *parent, WorkStore &store) {
    if (!store.hasPin()) return true;
    bool ok = false;
    const QString pin = QInputDialog::getText(
        parent, QCoreApplication::translate("GrownUpsDialog", "For grown-ups"),
        QCoreApplication::translate("GrownUpsDialog", "Grown-up PIN:"), QLineEdit::Password,
        QString(), &ok);
    if (!ok) return false;
    if (store.checkPin(pin)) return true;
    QMessageBox::information(
        parent, QCoreApplication::translate("GrownUpsDialog", "For grown-ups"),
        QCoreApplication::translate("GrownUpsDialog", "That PIN is not right."));
    return false;
}

// Builds the name field, a hidden line for a reason and the two rows of picture buttons, then
// fills them through setChild(). Both rows have to exist before that call, because a redraw goes
// through the two of them.
ChildEditDialog::ChildEditDialog(const QString &title, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmChild"));
    setWindowTitle(title);
    useProgramLook(*this);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(zoom::px(90));
    layout->setContentsMargins(zoom::px(180), zoom::px(180), zoom::px(180), zoom::px(180));

    auto *nameLabel = new QLabel(
        QCoreApplication::translate("GrownUpsDialog", "&Nickname (no full names):"), this);
    txtName_ = new QLineEdit(this);
    txtName_->setObjectName(QStringLiteral("txtName"));
    txtName_->setFont(boldFont(12));
    txtName_->setMaxLength(80);
    nameLabel->setBuddy(txtName_);
    layout->addWidget(nameLabel);
    layout->addWidget(txtName_);
    lblReason_ = new QLabel(this);
    lblReason_->setObjectName(QStringLiteral("lblReason"));
    QPalette red = lblReason_->palette();
    red.setColor(QPalette::WindowText, QColor(180, 0, 0));
    lblReason_->setPalette(red);
    lblReason_->hide();
    layout->addWidget(lblReason_);

    const int side = zoom::px(630);
    // Makes one row of count checkable buttons. The button group keeps one checked at a time, and
    // the ControlArray, handed back through the reference, turns a click into the button's index:
    // the third picture calls select with 2.
    auto addRow = [&](const QString &caption, ControlArray *&array, int count, auto select) {
        layout->addWidget(new QLabel(caption, this));
        auto *row = new QHBoxLayout;
        auto *group = new QButtonGroup(this);
        array = new ControlArray(this);
        for (int i = 0; i < count; ++i) {
            auto *b = new QToolButton(this);
            b->setCheckable(true);
            b->setFixedSize(side, side);
            b->setIconSize(QSize(side - zoom::px(120), side - zoom::px(120)));
            group->addButton(b);
            array->add(i, b);
            row->addWidget(b);
        }
        row->addStretch();
        layout->addLayout(row);
        connect(array, &ControlArray::clicked, this, select);
    };
    addRow(QCoreApplication::translate("GrownUpsDialog", "Picture:"), optPicture_,
           childPictureCount, [this](int i) {
               picture_ = i;
               redrawPictures();
           });
    addRow(QCoreApplication::translate("GrownUpsDialog", "Colour:"), optColour_, childColourCount,
           [this](int i) {
               colour_ = i;
               redrawPictures();
           });
    // The buttons show no text, so the tooltip and the accessible name say which picture each one
    // is, and the object name holds its index.
    for (int i = 0; i < childPictureCount; ++i) {
        optPicture_->at(i)->setObjectName(QStringLiteral("optPicture%1").arg(i));
        optPicture_->at(i)->setToolTip(childPictureName(i));
        optPicture_->at(i)->setAccessibleName(childPictureName(i));
    }
    for (int i = 0; i < childColourCount; ++i) {
        optColour_->at(i)->setObjectName(QStringLiteral("optColour%1").arg(i));
        optColour_->at(i)->setToolTip(childColourName(i));
        optColour_->at(i)->setAccessibleName(childColourName(i));
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Leaves the first picture and colour checked, so an OK pressed at once still gives a valid
    // look.
    setChild(QString(), 0, 0);
}

// Clamps before indexing the rows, so a number out of range checks the first or last button.
// setChecked() sends no clicked signal, so the icons have to be redrawn here.
void ChildEditDialog::setChild(const QString &nickname, int picture, int colour) {
    txtName_->setText(nickname);
    picture_ = std::clamp(picture, 0, childPictureCount - 1);
    colour_ = std::clamp(colour, 0, childColourCount - 1);
    optPicture_->at(picture_)->setChecked(true);
    optColour_->at(colour_)->setChecked(true);
    redrawPictures();
}

QString ChildEditDialog::nickname() const {
    return txtName_->text();
}

// Meant for between two runs of exec() on the same dialog: what was typed stays, selected so that
// it can be typed over. The reason remains in sight until another takes its place or the dialog
// goes.
void ChildEditDialog::refuse(const QString &reason) {
    lblReason_->setText(reason);
    lblReason_->show();
    txtName_->setFocus();
    txtName_->selectAll();
}

// The first row draws each picture in the chosen colour, the second the chosen picture in each
// colour, so a pick in one row changes the other and both are drawn again. With picture 1 and
// colour 5 the first row is all blue and the second all stars.
void ChildEditDialog::redrawPictures() {
    const int size = optPicture_->at(0)->iconSize().width();
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < childPictureCount; ++i)
        qobject_cast<QToolButton *>(optPicture_->at(i))
            ->setIcon(QIcon(drawChildPicture(i, colour_, size, ratio)));
    for (int i = 0; i < childColourCount; ++i)
        qobject_cast<QToolButton *>(optColour_->at(i))
            ->setIcon(QIcon(drawChildPicture(picture_, i, size, ratio)));
}

// Returns the new child's id, or 0 when the record cannot be written, the PIN was not given or the
// form was cancelled. The record is checked first, so nobody enters a PIN for nothing.
std::int64_t addChildInteractively(QWidget *parent, ChildSession &session) {
    WorkStore *store = session.store();
    if (!store || !store->writable()) {
        QMessageBox::information(
            parent, QCoreApplication::translate("GrownUpsDialog", "Add a name"),
            QCoreApplication::translate("GrownUpsDialog",
                                        "Names cannot be added: the children's record "
                                        "cannot be written in this folder."));
        return 0;
    }
    if (!askGrownUpPin(parent, *store)) return 0;
    ChildEditDialog dialog(QCoreApplication::translate("GrownUpsDialog", "Add a name"), parent);
    // A new child gets the next picture and colour, so that no two look alike at first.
    const int n = static_cast<int>(session.children().size());
    // Steps of 3 through eight colours visit each once before repeating: the first three children
    // get a red sun, a green star and a purple heart, and the ninth starts over with the red sun.
    dialog.setChild(QString(), n % childPictureCount, (n * 3) % childColourCount);
    while (dialog.exec() == QDialog::Accepted) {
        QString reason;
        // A new child starts with default settings, not the guest's, but with the computer's
        // language and access options as their own. When the store refuses, id is empty and the
        // form comes back with the reason.
        if (const auto id =
                store->addChild(dialog.nickname(), dialog.picture(), dialog.colour(), Settings{},
                                &reason, session.computerChoicesForRecord())) {
            // chooseChild() looks an id up in the session's own list, so the new child has to be
            // in it before the id is handed back.
            session.reloadChildren();
            return *id;
        }
        dialog.refuse(reason);
    }
    return 0;
}

GrownUpsDialog::GrownUpsDialog(ChildSession &session, QWidget *parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("frmGrownUps"));
    setWindowTitle(QCoreApplication::translate("GrownUpsDialog", "For grown-ups"));
    useProgramLook(*this);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(zoom::px(180), zoom::px(180), zoom::px(180), zoom::px(180));
    layout->setHorizontalSpacing(zoom::px(180));

    auto *heading = new QLabel(QCoreApplication::translate("GrownUpsDialog", "Children"), this);
    heading->setFont(boldFont(12));
    layout->addWidget(heading, 0, 0);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstChildren"));
    list_->setFont(boldFont(11));
    list_->setIconSize(QSize(zoom::px(480), zoom::px(480)));
    list_->setMinimumSize(zoom::px(3600, 3000));
    // The list takes rows 1 to 8, beside the buttons from Add a name down to No PIN; Close has row
    // 9 and the note row 10. Another button means counting these again.
    layout->addWidget(list_, 1, 0, 8, 1);

    cmdAdd_ = plainButton(QCoreApplication::translate("GrownUpsDialog", "&Add a name..."), "cmdAdd",
                          this);
    cmdChange_ = plainButton(QCoreApplication::translate("GrownUpsDialog", "&Name and picture..."),
                             "cmdChange", this);
    cmdClear_ = plainButton(QCoreApplication::translate("GrownUpsDialog", "C&lear the record..."),
                            "cmdClear", this);
    cmdRemove_ =
        plainButton(QCoreApplication::translate("GrownUpsDialog", "&Remove..."), "cmdRemove", this);
    cmdReport_ = plainButton(tr("Progress &report..."), "cmdReport", this);
    cmdPin_ =
        plainButton(QCoreApplication::translate("GrownUpsDialog", "Set a &PIN..."), "cmdPin", this);
    cmdNoPin_ =
        plainButton(QCoreApplication::translate("GrownUpsDialog", "No PIN"), "cmdNoPin", this);
    auto *close =
        plainButton(QCoreApplication::translate("GrownUpsDialog", "&Close"), "cmdClose", this);
    int row = 1;
    for (QPushButton *b : {cmdAdd_, cmdChange_, cmdClear_, cmdRemove_})
        layout->addWidget(b, row++, 1);
    layout->addWidget(cmdReport_, row++, 1);
    layout->setRowMinimumHeight(row++, zoom::px(240));
    layout->addWidget(cmdPin_, row++, 1);
    layout->addWidget(cmdNoPin_, row++, 1);
    layout->addWidget(close, row++, 1, Qt::AlignBottom);

    lblWhere_ = new QLabel(this);
    lblWhere_->setObjectName(QStringLiteral("lblWhere"));
    lblWhere_->setWordWrap(true);
    layout->addWidget(lblWhere_, row, 0, 1, 2); // under Close, never beside it

    connect(cmdAdd_, &QPushButton::clicked, this, [this] {
        if (addChildInteractively(this, session_)) refresh();
    });
    connect(cmdChange_, &QPushButton::clicked, this, &GrownUpsDialog::changeChild);
    connect(cmdRemove_, &QPushButton::clicked, this, &GrownUpsDialog::removeChild);
    connect(cmdClear_, &QPushButton::clicked, this, &GrownUpsDialog::clearRecord);
    connect(cmdReport_, &QPushButton::clicked, this, &GrownUpsDialog::openReport);
    connect(cmdPin_, &QPushButton::clicked, this, &GrownUpsDialog::setPin);
    connect(cmdNoPin_, &QPushButton::clicked, this, &GrownUpsDialog::removePin);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Catches a selection made by hand. refresh() sets the same three buttons itself, as a list
    // that is empty from the start sends no change of row.
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        const bool chosen = selectedId() != 0;
        cmdChange_->setEnabled(chosen);
        cmdRemove_->setEnabled(chosen);
        cmdClear_->setEnabled(chosen);
    });
    refresh();
}

// Gives null when the record cannot be opened. The window deletes itself on closing, so the
// pointer returned is good only until then.
ReportWindow *GrownUpsDialog::openReport() {
    WorkStore *store = session_.store();
    if (!store) return nullptr;
    std::vector<std::pair<QString, QString>> names;
    for (const Activity &a : activities())
        names.emplace_back(QString::fromLatin1(a.key), shownCaption(a));
    // A window of its own over the corner, closed with it.
    auto *window = new ReportWindow(*store, names, QDateTime::currentDateTime(), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // show() does not wait, so window modality is what keeps the grown-up from removing a child
    // here while the report is open.
    window->setWindowModality(Qt::WindowModal);
    window->show();
    return window;
}

void GrownUpsDialog::refresh() {
    // Read before the list is cleared, since its items hold the ids. The child is selected again
    // by id, not by row, because rows can shift; after a removal nothing matches.
    const std::int64_t keep = selectedId();
    // This can also move the session to the guest, when the working child is no longer in the
    // record.
    session_.reloadChildren();
    list_->clear();
    WorkStore *store = session_.store();
    const int icon = list_->iconSize().width();
    for (const ChildInfo &c : session_.children()) {
        const std::int64_t items = store ? store->itemCount(c.id) : 0;
        auto *item = new QListWidgetItem(
            QIcon(drawChildPicture(c.picture, c.colour, icon, devicePixelRatioF())),
            (items == 1
                 ? QCoreApplication::translate("GrownUpsDialog", "%1  (1 item)").arg(c.nickname)
                 : QCoreApplication::translate("GrownUpsDialog", "%1  (%2 items)")
                       .arg(c.nickname)
                       .arg(items)),
            list_);
        item->setData(Qt::UserRole, static_cast<qlonglong>(c.id));
        if (c.id == keep) list_->setCurrentItem(item);
    }
    const bool chosen = selectedId() != 0;
    cmdChange_->setEnabled(chosen);
    cmdRemove_->setEnabled(chosen);
    cmdClear_->setEnabled(chosen);
    const bool pin = store && store->hasPin();
    cmdPin_->setText(pin ? QCoreApplication::translate("GrownUpsDialog", "Change the &PIN...")
                         : QCoreApplication::translate("GrownUpsDialog", "Set a &PIN..."));
    cmdNoPin_->setEnabled(pin);
    const bool writable = store && store->writable();
    // Adding a child and setting a PIN both write to the record, so a read-only one turns them
    // off.
    for (QPushButton *b : {cmdAdd_, cmdPin_})
        b->setEnabled(writable);
    lblWhere_->setText(QCoreApplication::translate(
                           "GrownUpsDialog",
                           "The record is kept in %1 on this computer only. The PIN keeps children "
                           "from changing these by accident; it does not protect the record from "
                           "someone who controls the computer.")
                           .arg(QDir::toNativeSeparators(store ? store->path() : QString())));
}

// The items made by refresh() carry their child's id as user data; without a current item the
// answer is 0, which callers take as nothing to do.
std::int64_t GrownUpsDialog::selectedId() const {
    const QListWidgetItem *item = list_ ? list_->currentItem() : nullptr;
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

void GrownUpsDialog::changeChild() {
    const std::int64_t id = selectedId();
    WorkStore *store = session_.store();
    if (!id || !store) return;
    const auto child = store->child(id);
    if (!child) return;
    ChildEditDialog dialog(QCoreApplication::translate("GrownUpsDialog", "Name and picture"), this);
    dialog.setChild(child->nickname, child->picture, child->colour);
    while (dialog.exec() == QDialog::Accepted) {
        QString reason;
        // The name goes first because it can be refused; the picture and colour are saved only
        // once it is accepted, so cancelling after a refusal keeps the old look.
        if (store->renameChild(id, dialog.nickname(), &reason)) {
            store->setLook(id, dialog.picture(), dialog.colour());
            break;
        }
        dialog.refuse(reason);
    }
    // Runs after Cancel too. The reload inside gives the session the new name and picture when
    // this child is the one working.
    refresh();
}

void GrownUpsDialog::removeChild() {
    const std::int64_t id = selectedId();
    WorkStore *store = session_.store();
    if (!id || !store) return;
    const auto child = store->child(id);
    if (!child) return;
    if (QMessageBox::question(this, QCoreApplication::translate("GrownUpsDialog", "Remove"),
                              QCoreApplication::translate(
                                  "GrownUpsDialog", "Remove %1, with their choices and their whole "
                                                    "record? This cannot be undone.")
                                  .arg(child->nickname)) != QMessageBox::Yes)
        return;
    // Through the session, not the store: if this child is working, the guest has to take over,
    // and the queue has to be written before the removal.
    session_.removeChild(id);
    refresh();
}

void GrownUpsDialog::clearRecord() {
    const std::int64_t id = selectedId();
    WorkStore *store = session_.store();
    if (!id || !store) return;
    const auto child = store->child(id);
    if (!child) return;
    if (QMessageBox::question(
            this, QCoreApplication::translate("GrownUpsDialog", "Clear the record"),
            QCoreApplication::translate("GrownUpsDialog",
                                        "Clear everything %1 has worked? Their name and "
                                        "choices stay. This cannot be undone.")
                .arg(child->nickname)) != QMessageBox::Yes)
        return;
    store->clearRecord(id);
    refresh();
}

void GrownUpsDialog::setPin() {
    WorkStore *store = session_.store();
    if (!store) return;
    const QString pin = askNewPin(this);
    if (pin.isEmpty()) return;
    if (!store->setPin(pin))
        QMessageBox::warning(
            this, QCoreApplication::translate("GrownUpsDialog", "Grown-up PIN"),
            QCoreApplication::translate("GrownUpsDialog", "The PIN could not be saved."));
    // Asks the store again whether there is a PIN, so the caption and the No PIN button fit what
    // was really saved, also after a failure.
    refresh();
}

void GrownUpsDialog::removePin() {
    WorkStore *store = session_.store();
    if (!store) return;
    store->removePin();
    refresh();
}
