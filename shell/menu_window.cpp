// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu_window.h"

#include "frame/access_options.h"
#include "frame/activity_window.h"
#include "frame/settings_file.h"
#include "platform/controls.h"
#include "platform/help.h"
#include "platform/language.h"
#include "platform/zoom.h"
#include "shell/child_badge.h"
#include "shell/child_session.h"
#include "shell/menu_picture.h"
#include "shell/options_dialog.h"
#include "shell/progress_keeper.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

// Design, in twips: the activities' buttons in two columns of at least five rows, the left
// column filled first. Every row beyond the fifth makes the window, the picture beside the
// buttons and the place of Exit and Help one row step taller or lower.
constexpr int clientWidth = 8520;
constexpr int clientHeight = 3840;
constexpr int designRows = 5;
constexpr int firstRowTop = 120, rowStep = 720, buttonHeight = 615;
constexpr int leftColumnX = 2880, leftColumnWidth = 2775;
constexpr int rightColumnX = 5760, rightColumnWidth = 2655;
constexpr int pictureLeft = 120, pictureTop = 120, pictureWidth = 2700, pictureHeight = 3000;
constexpr int lowerButtonTop = 3240, lowerButtonWidth = 975, lowerButtonHeight = 495;
constexpr int exitLeft = 360, helpLeft = 1560;
// At the foot of the picture: Options and the language; above them, who is working.
constexpr int optionsLeft = 180, optionsTop = 2760, optionsWidth = 1440, optionsHeight = 300;
constexpr int languageLeft = 1740, languageWidth = 1020;
constexpr int badgeLeft = 180, badgeTop = 2280, badgeWidth = 2580, badgeHeight = 420;

// Rows in each column for this many activities.
int rowsFor(std::size_t activities) {
    return std::max(designRows, static_cast<int>((activities + 1) / 2));
}

} // namespace

namespace {

// The access options of the menu's context menu: three colour schemes, then two switches.
const char *const accessNames[] = {QT_TRANSLATE_NOOP("MenuWindow", "Colours as Designed"),
                                   QT_TRANSLATE_NOOP("MenuWindow", "Colours for Colour-Blind Eyes"),
                                   QT_TRANSLATE_NOOP("MenuWindow", "High Contrast"),
                                   QT_TRANSLATE_NOOP("MenuWindow", "Larger Text"),
                                   QT_TRANSLATE_NOOP("MenuWindow", "Reduced Motion")};

} // namespace

MenuWindow::MenuWindow(ActivityContext &context, std::span<const Activity> activities,
                       QString settingsPath, QWidget *parent)
    : QWidget(parent), context_(context), activities_(activities),
      settingsPath_(std::move(settingsPath)) {
    rows_ = rowsFor(activities_.size());
    setColours(this, QColor(224, 224, 224));

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    // The picture is drawn just after the window's first frame, so that the menu shows at once.
    connect(this, &MenuWindow::firstFrameShown, picture_,
            [this] { picture_->setPixmap(drawMenuPicture(picture_->size())); });

    cmdChoice_ = new ControlArray(this);
    for (std::size_t i = 0; i < activities_.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        auto *button = new ThreeDButton(shownCaption(activities_[i]), this);
        button->setObjectName(QStringLiteral("cmdChoice%1").arg(index));
        cmdChoice_->add(index, button);
        button->installEventFilter(this);
    }
    connect(cmdChoice_, &ControlArray::clicked, this, &MenuWindow::choose);

    cmdExit_ = new QPushButton(tr("E&xit"), this);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    connect(cmdExit_, &QPushButton::clicked, this, &QWidget::close);

    cmdHelp_ = new QPushButton(tr("&Help"), this);
    cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { context_.help.showContents(); });

    // The options, at the foot of the picture beside the language.
    cmdOptions_ = new QPushButton(tr("&Options..."), this);
    cmdOptions_->setObjectName(QStringLiteral("cmdOptions"));
    connect(cmdOptions_, &QPushButton::clicked, this, &MenuWindow::showOptions);

    // The language, in a corner of the picture: each language named in itself.
    cboLanguage_ = new QComboBox(this);
    cboLanguage_->setObjectName(QStringLiteral("cboLanguage"));
    // The language spoken at once; the others once the first frame is on the screen.
    cboLanguage_->addItem(languageName(currentLanguage()), currentLanguage());
    connect(this, &MenuWindow::firstFrameShown, cboLanguage_, [this] {
        for (const QString &code : availableLanguages())
            if (cboLanguage_->findData(code) < 0) cboLanguage_->addItem(languageName(code), code);
    });
    connect(cboLanguage_, &QComboBox::activated, this,
            [this](int index) { chooseLanguage(cboLanguage_->itemData(index).toString()); });
    layOut();
    showTexts();

    zoom::centreOnScreen(*this);
}

void MenuWindow::layOut() {
    laidOutAt_ = zoom::factor();
    const int extra = (rows_ - designRows) * rowStep;
    setFixedSize(zoom::px(clientWidth, clientHeight + extra));
    picture_->setGeometry(zoom::rect(pictureLeft, pictureTop, pictureWidth, pictureHeight + extra));
    if (firstFrameShown_) picture_->setPixmap(drawMenuPicture(picture_->size()));

    const QFont choiceFont = zoom::font(QString::fromLatin1(zoom::sansFamily), 12, true);
    for (const auto &[index, button] : cmdChoice_->buttons()) {
        const int i = index - 1;
        button->setFont(choiceFont);
        const bool left = i < rows_;
        const int top = firstRowTop + i % rows_ * rowStep;
        button->setGeometry(zoom::px(left ? leftColumnX : rightColumnX), zoom::px(top),
                            zoom::px(left ? leftColumnWidth : rightColumnWidth),
                            zoom::px(buttonHeight));
    }

    const QFont plainFont = zoom::font(QString::fromLatin1(zoom::sansFamily), 9.75);
    for (const auto &[button, left] :
         {std::pair{cmdExit_, exitLeft}, std::pair{cmdHelp_, helpLeft}}) {
        button->setGeometry(
            zoom::rect(left, lowerButtonTop + extra, lowerButtonWidth, lowerButtonHeight));
        button->setFont(plainFont);
    }
    const QFont smallFont = zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25);
    cmdOptions_->setFont(smallFont);
    cmdOptions_->setGeometry(
        zoom::rect(optionsLeft, optionsTop + extra, optionsWidth, optionsHeight));
    cboLanguage_->setFont(smallFont);
    cboLanguage_->setGeometry(
        zoom::rect(languageLeft, optionsTop + extra, languageWidth, optionsHeight));
    if (badge_) {
        badge_->setGeometry(zoom::rect(badgeLeft, badgeTop + extra, badgeWidth, badgeHeight));
        badge_->layOut();
    }
}

void MenuWindow::showTexts() {
    setWindowTitle(tr("Quorvil, Version %1").arg(QStringLiteral(QUORVIL_VERSION)));
    for (std::size_t i = 0; i < activities_.size(); ++i)
        if (auto *button = cmdChoice_->at(static_cast<int>(i) + 1))
            button->setText(shownCaption(activities_[i]));
    cmdExit_->setText(tr("E&xit"));
    cmdHelp_->setText(tr("&Help"));
    cmdOptions_->setText(tr("&Options..."));
    cmdOptions_->setToolTip(tr("Language, colours, larger text and reduced motion"));
    cmdOptions_->setAccessibleName(tr("Options"));
    cmdOptions_->setAccessibleDescription(tr("Language, colours, larger text and reduced motion"));
    for (int i = 0; i < accessActions_.size() && i < static_cast<int>(std::size(accessNames)); ++i)
        accessActions_[i]->setText(tr(accessNames[i]));
    if (!accessActions_.isEmpty())
        setAccessibleDescription(tr("Right-click, or press the Menu key, for colours, "
                                    "larger text and reduced motion."));
    cboLanguage_->setToolTip(tr("Language"));
    cboLanguage_->setAccessibleName(tr("Language"));
}

void MenuWindow::chooseLanguage(const QString &code) {
    useChoices(code, accessOptions());
}

void MenuWindow::useChoices(const QString &language, const AccessOptions &options) {
    if (active_) return;
    const bool newLanguage = language != currentLanguage();
    const bool newAccess = !(options == accessOptions());
    if (!newLanguage && !newAccess) return;
    if (newLanguage) setLanguage(language);
    if (newAccess) applyAccessOptions(options);
    // A working child's choices are their own, kept in their record; the guest's and those of a
    // computer without children are the computer's, each in its own file beside the settings.
    const QString folder = QFileInfo(settingsPath_).absolutePath() + QLatin1Char('/');
    if (!session_ || !session_->keepChoices()) {
        if (newLanguage)
            writeLanguageChoice(folder + QLatin1String(languageFileName), currentLanguage());
        const QString accessPath =
            accessPath_.isEmpty() ? folder + QLatin1String(accessFileName) : accessPath_;
        if (newAccess && !writeAccessFile(accessPath, options))
            QMessageBox::warning(this, QStringLiteral("Quorvil"),
                                 tr("Your choice could not be saved to %1.").arg(accessPath));
    }
    showChoices();
}

void MenuWindow::showChoices() {
    // Larger text or back: the menu at its new size, where it was centred.
    if (laidOutAt_ != zoom::factor()) {
        const QPoint centre = geometry().center();
        layOut();
        QRect place = geometry();
        place.moveCenter(centre);
        move(place.topLeft());
        const QRect area = zoom::availableScreen();
        if (!area.isEmpty() && !area.contains(frameGeometry())) zoom::centreOnScreen(*this);
    }
    if (!accessActions_.isEmpty()) {
        const AccessOptions &o = accessOptions();
        accessActions_[static_cast<int>(o.colours)]->setChecked(true);
        accessActions_[3]->setChecked(o.largerText);
        accessActions_[4]->setChecked(o.reducedMotion);
    }
    if (const int at = cboLanguage_->findData(currentLanguage()); at >= 0) {
        cboLanguage_->setCurrentIndex(at);
    } else {
        cboLanguage_->insertItem(0, languageName(currentLanguage()), currentLanguage());
        cboLanguage_->setCurrentIndex(0);
    }
    showTexts();
}

void MenuWindow::showOptions() {
    if (active_) return;
    OptionsDialog dialog(session_ && session_->current() ? session_->currentName() : QString(),
                         this);
    if (dialog.exec() != QDialog::Accepted) return;
    useChoices(dialog.language(), dialog.options());
}

void MenuWindow::choose(int index) {
    if (active_) return;
    if (index < 1 || static_cast<std::size_t>(index) > activities_.size()) return;
    const Activity &a = activities_[static_cast<std::size_t>(index - 1)];
    if (!a.create) return;
    // The window is given its registry entry with the context; the copy lives as long as the
    // window can use it.
    activeContext_ = std::make_unique<ActivityContext>(context_);
    activeContext_->activity = &a;
    // A child's picture of their progress follows what the activity records.
    if (keeper_) keeper_->join(*activeContext_);
    if (progressPicture_) progressPicture_->close();
    ActivityWindow *window = a.create(*activeContext_);
    if (!window) return;
    // With larger text a window may have grown beyond the screen: it is made again as large as
    // the screen shows it whole (never smaller than designed), and larger text comes back with
    // the menu.
    if (const double fit = zoom::textScaleToFit(window->size()); fit < zoom::textScale()) {
        delete window;
        textScaleBefore_ = zoom::textScale();
        zoom::setTextScale(fit);
        window = a.create(*activeContext_);
        if (!window) {
            zoom::setTextScale(std::exchange(textScaleBefore_, 0.0));
            return;
        }
    }
    active_ = window;
    connect(window, &ActivityWindow::exited, this, [this] {
        if (textScaleBefore_ > 0.0) zoom::setTextScale(std::exchange(textScaleBefore_, 0.0));
        // The child's choices in the activity are kept as they left them.
        if (session_) session_->saveCurrent();
        show();
        raise();
        activateWindow();
    });
    hide();
    window->show();
    window->raise();
    window->activateWindow();
}

MenuWindow::~MenuWindow() {
    // An activity still waiting to be deleted goes before the context it was given.
    delete active_.data();
    delete progressPicture_.data();
}

void MenuWindow::setSession(ChildSession *session) {
    session_ = session;
    delete badge_;
    badge_ = nullptr;
    delete progressPicture_.data();
    delete keeper_;
    keeper_ = nullptr;
    if (!session_) return;
    keeper_ = new ProgressKeeper(*session_, activities_, this);
    // The picture of one child goes when another (or the guest) takes over.
    connect(session_, &ChildSession::currentChanged, this, [this] {
        if (progressPicture_) progressPicture_->close();
    });
    badge_ = new ChildBadge(*session_, this);
    const int extra = (rows_ - designRows) * rowStep;
    badge_->setGeometry(zoom::rect(badgeLeft, badgeTop + extra, badgeWidth, badgeHeight));
    badge_->show();
    connect(badge_, &ChildBadge::changeAsked, this, &MenuWindow::changeChildAsked);
    connect(badge_, &ChildBadge::grownUpsAsked, this, &MenuWindow::grownUpsAsked);
    // A child chosen (or the guest again) brings their language and options: shown at once.
    connect(session_, &ChildSession::choicesChanged, this, &MenuWindow::showChoices);
    connect(badge_, &ChildBadge::progressAsked, this, &MenuWindow::showProgress);
}

void MenuWindow::showProgress() {
    if (!keeper_ || !keeper_->offered() || active_) return;
    if (progressPicture_) {
        progressPicture_->raise();
        progressPicture_->activateWindow();
        return;
    }
    // Not modal: the menu can be closed, or an activity opened, at any moment meanwhile.
    progressPicture_ = keeper_->makePicture(this);
    if (!progressPicture_) return;
    progressPicture_->setAttribute(Qt::WA_DeleteOnClose);
    progressPicture_->setWindowModality(Qt::NonModal);
    progressPicture_->move(geometry().center() - progressPicture_->rect().center());
    progressPicture_->show();
    progressPicture_->raise();
    progressPicture_->activateWindow();
}

void MenuWindow::saveSettings() {
    if (saved_) return;
    saved_ = true;
    QString reason;
    const bool written = session_ ? session_->finish(&reason)
                                  : writeSettingsFile(settingsPath_, context_.settings, &reason);
    if (!written) {
        QMessageBox box(
            QMessageBox::Warning, QStringLiteral("Quorvil"),
            tr("Your choices could not be saved to %1.\n\n%2").arg(settingsPath_, reason),
            QMessageBox::Ok, this);
        translateButtons(box);
        box.exec();
    }
}

void MenuWindow::closeEvent(QCloseEvent *event) {
    // The open activity stops first (it may still change its settings), then they are written.
    if (active_) active_->close();
    if (progressPicture_) progressPicture_->close();
    saveSettings();
    event->accept();
    QCoreApplication::quit();
}

void MenuWindow::setAccessFile(const QString &path) {
    accessPath_ = path;
    AccessOptions options = readAccessFile(path);
    // A child chosen meanwhile keeps their own.
    if (session_ && session_->current()) options = accessOptions();
    applyAccessOptions(options);
    if (accessActions_.isEmpty()) {
        auto *colours = new QActionGroup(this);
        for (int i = 0; i < static_cast<int>(std::size(accessNames)); ++i) {
            auto *action = new QAction(tr(accessNames[i]), this);
            action->setCheckable(true);
            if (i < 3) colours->addAction(action);
            if (i == 3) {
                auto *line = new QAction(this);
                line->setSeparator(true);
                addAction(line);
            }
            addAction(action);
            accessActions_ << action;
            connect(action, &QAction::triggered, this, &MenuWindow::accessChosen);
        }
        setContextMenuPolicy(Qt::ActionsContextMenu);
        setAccessibleDescription(tr("Right-click, or press the Menu key, for colours, "
                                    "larger text and reduced motion."));
    }
    showChoices();
}

void MenuWindow::accessChosen() {
    AccessOptions options;
    for (int i = 0; i < 3; ++i)
        if (accessActions_[i]->isChecked()) options.colours = static_cast<ColourScheme>(i);
    options.largerText = accessActions_[3]->isChecked();
    options.reducedMotion = accessActions_[4]->isChecked();
    useChoices(currentLanguage(), options);
}

void MenuWindow::keyPressEvent(QKeyEvent *event) {
    if (pressFocusedButton(*event, focusWidget())) return;
    // Shift+F10 opens the context menu, as the Menu key does.
    if (!accessActions_.isEmpty() && event->key() == Qt::Key_F10 &&
        event->modifiers() == Qt::ShiftModifier) {
        QWidget *at = focusWidget() ? focusWidget() : this;
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at->rect().center(),
                               at->mapToGlobal(at->rect().center()));
        QCoreApplication::sendEvent(this, &menu);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MenuWindow::moveAmongChoices(const QKeyEvent &key) {
    // The activity buttons stand in columns of rows_ (five for ten activities): the arrows go
    // up and down a column and across to the button beside.
    if (key.modifiers() & ~Qt::KeypadModifier) return false;
    int index = 0;
    for (const auto &[i, button] : cmdChoice_->buttons())
        if (button == focusWidget()) index = i;
    if (index == 0) return false;
    const int count = static_cast<int>(cmdChoice_->buttons().size());
    const int row = (index - 1) % rows_, column = (index - 1) / rows_;
    int next = index;
    switch (key.key()) {
    case Qt::Key_Up:
        next = row > 0 ? index - 1 : std::min(count, index + rows_ - 1);
        break;
    case Qt::Key_Down:
        next = row < rows_ - 1 && index < count ? index + 1 : column * rows_ + 1;
        break;
    case Qt::Key_Left:
        next = index > rows_ ? index - rows_ : std::min(count, index + rows_);
        break;
    case Qt::Key_Right:
        next = index + rows_ <= count ? index + rows_ : (index > rows_ ? index - rows_ : index);
        break;
    default:
        return false;
    }
    if (QAbstractButton *b = cmdChoice_->at(next)) b->setFocus(Qt::TabFocusReason);
    return true;
}

bool MenuWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress && watched == focusWidget() &&
        moveAmongChoices(static_cast<const QKeyEvent &>(*event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool MenuWindow::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    // An update request paints the whole window and puts it on the screen.
    if (event->type() == QEvent::UpdateRequest && !firstFrameShown_) {
        firstFrameShown_ = true;
        QTimer::singleShot(0, this, &MenuWindow::firstFrameShown);
    }
    return handled;
}
