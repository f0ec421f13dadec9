// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/progress_picture.h"

#include "platform/controls.h"
#include "platform/zoom.h"
#include "shell/child_picture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <algorithm>
#include <array>

namespace {

// Design, in twips.
constexpr int clientWidth = 7800;
// Five cells of 1440 make 7200, which with 300 on either side fills the client width of 7800.
constexpr int jarsLeft = 300, jarsTop = 1800;
constexpr int cellWidth = 1440, cellHeight = 2520;
constexpr int jarsPerRow = 5;
constexpr int keyLineHeight = 420;
// The jars are drawn in units of ten twips: one cell is 144 by 252 units.
constexpr double cellUnitsWide = cellWidth / 10.0, cellUnitsHigh = cellHeight / 10.0;
// Stars shown above a jar at most (two rows of five); the spoken text says them all.
constexpr int starsShown = 10;

// lookOf() fills this by position, so a field added or moved here must be added or moved in all
// three of its lists.
struct Look {
    QColor background, text, glass, glassEdge, lid, lidEdge, star, starEdge, ribbon, ribbonText;
    std::array<QColor, 5> marbles;
    QColor marbleEdge;
    bool shine = true;
};

Look lookOf(ColourScheme scheme) {
    switch (scheme) {
    case ColourScheme::ColourBlindSafe:
        // Colours that eyes without red-green sight tell apart (blue, orange, yellow, sky).
        return {QColor(255, 250, 225),
                QColor(30, 30, 50),
                QColor(228, 242, 252),
                QColor(40, 40, 60),
                QColor(150, 110, 60),
                QColor(90, 60, 30),
                QColor(240, 200, 40),
                QColor(120, 80, 0),
                QColor(0, 90, 160),
                QColor(255, 255, 255),
                {QColor(0, 114, 178), QColor(230, 159, 0), QColor(86, 180, 233), QColor(213, 94, 0),
                 QColor(240, 228, 66)},
                QColor(40, 40, 60),
                true};
    // Marbles have no shading here: they are flat yellow or cyan with a white edge on black glass.
    case ColourScheme::HighContrast:
        return {Qt::black,
                Qt::white,
                Qt::black,
                Qt::white,
                Qt::white,
                Qt::white,
                QColor(255, 255, 0),
                Qt::white,
                QColor(255, 255, 0),
                Qt::black,
                {QColor(255, 255, 0), QColor(0, 255, 255), QColor(255, 255, 0), QColor(0, 255, 255),
                 QColor(255, 255, 0)},
                Qt::white,
                false};
    // Shares its look with default, so a scheme without a case of its own still gets a full set of
    // colours.
    case ColourScheme::Standard:
    default:
        return {QColor(255, 250, 225),
                QColor(40, 40, 60),
                QColor(226, 242, 255),
                QColor(60, 60, 70),
                QColor(184, 122, 68),
                QColor(137, 86, 45),
                QColor(250, 210, 70),
                QColor(205, 125, 20),
                QColor(226, 72, 59),
                QColor(255, 255, 255),
                {QColor(226, 72, 59), QColor(245, 158, 52), QColor(108, 184, 80),
                 QColor(59, 143, 217), QColor(150, 90, 200)},
                QColor(60, 60, 70),
                true};
    }
}

QPen roundPen(const QColor &colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawMarble(QPainter &p, QPointF centre, double radius, const QColor &colour,
                const Look &look) {
    p.setPen(roundPen(look.marbleEdge, 1.2));
    // The light spot sits a third of the radius up and to the left, and the gradient reaches 1.3
    // radii from there, so the marble darkens towards its lower right.
    if (look.shine) {
        QRadialGradient shade(centre + QPointF(-radius / 3, -radius / 3), radius * 1.3);
        shade.setColorAt(0, colour.lighter(160));
        shade.setColorAt(1, colour);
        p.setBrush(shade);
    } else {
        p.setBrush(colour);
    }
    p.drawEllipse(centre, radius, radius);
}

void drawStar(QPainter &p, QPointF centre, double radius, const Look &look) {
    p.setPen(roundPen(look.starEdge, 1.5));
    p.setBrush(look.star);
    p.drawPath(starPath(centre, radius, radius * 0.45));
}

// One jar in a cell of cellUnitsWide by cellUnitsHigh units at the origin.
void drawJar(QPainter &p, const progress::Jar *jar, const QString &name, const Look &look) {
    const double centre = cellUnitsWide / 2;
    // Its stars, in rows of five just above the lid (two rows at most).
    const int stars = jar ? std::min(jar->stars(), starsShown) : 0;
    // Rounds up: 7 stars give (7 + 4) / 5 = 2 rows.
    const int starRows = (stars + 4) / 5;
    for (int i = 0; i < stars; ++i) {
        const int row = i / 5, column = i % 5;
        const int inRow = std::min(5, stars - row * 5);
        // Centres each row on the jar. With 7 stars the second row holds 2, which stand 13 units
        // to either side of the middle.
        const double x = centre + (column - (inRow - 1) / 2.0) * 26;
        // The last row always stands at 62, just above the lid, and an earlier one 27 units
        // higher, at 35. A single row therefore sits at 62 too.
        drawStar(p, QPointF(x, 62 - (starRows - 1 - row) * 27), 12, look);
    }
    // The glass: a body with a neck, a wooden lid on top.
    QPainterPath glass;
    glass.addRoundedRect(QRectF(centre - 50, 96, 100, 96), 16, 16);
    QPainterPath neck;
    neck.addRoundedRect(QRectF(centre - 40, 86, 80, 16), 4, 4);
    // Body and neck overlap between 96 and 102. Joined into one path they get a single outline,
    // with no line across the glass where they meet.
    glass = glass.united(neck);
    p.setPen(roundPen(look.glassEdge, 3));
    p.setBrush(look.glass);
    p.drawPath(glass);
    // A glint on the glass, behind the marbles.
    if (look.shine) {
        p.setPen(roundPen(QColor(255, 255, 255, 200), 3));
        p.drawLine(QPointF(centre - 40, 110), QPointF(centre - 40, 150));
    }
    // The marbles, in rows of five from the bottom up.
    const int marbles = jar ? jar->marbles() : 0;
    // A marble is 15.2 units wide, so the step of 16.4 leaves 1.2 between neighbours, the width of
    // their edge line. Twenty marbles make four rows, the top one centred at 184 - 3 * 16.4 =
    // 134.8.
    const double r = 7.6, step = 16.4;
    for (int i = 0; i < marbles; ++i) {
        const int row = i / 5, column = i % 5;
        const QPointF at(centre + (column - 2) * step, 184 - row * step);
        // Adding the row shifts the colours by one place each time, so the first marble of the
        // second row (5 + 1) % 5 = 1 differs from the one below it, 0. Without the shift each
        // column would have one colour.
        drawMarble(p, at, r, look.marbles[static_cast<std::size_t>((i + row) % 5)], look);
    }
    // Drawn after the glass, because the lid (76 to 88) covers the upper edge of the neck, which
    // starts at 86.
    p.setPen(roundPen(look.lidEdge, 2));
    p.setBrush(look.lid);
    p.drawRoundedRect(QRectF(centre - 46, 76, 92, 12), 4, 4);
    if (jar && jar->full()) {
        // A ribbon across the top of a full jar.
        const QRectF ribbon(centre - 44, 100, 88, 22);
        p.setPen(roundPen(look.glassEdge, 1.5));
        p.setBrush(look.ribbon);
        p.drawRoundedRect(ribbon, 6, 6);
        QFont font = zoom::font(QString::fromLatin1(zoom::sansFamily), 9.75, true);
        // The painter is already scaled to cell units, so the size is set in those units and
        // replaces the point size from zoom::font(). The ribbon, from 100 to 122, ends above the
        // top row of marbles.
        font.setPixelSize(15);
        p.setFont(font);
        p.setPen(look.ribbonText);
        p.drawText(ribbon, Qt::AlignCenter,
                   QCoreApplication::translate("ProgressPicture", "Full!"));
    }
    // The activity's name under the jar.
    if (!name.isEmpty()) {
        QFont font(QString::fromLatin1(zoom::sansFamily));
        font.setBold(true);
        // The same cell units, but this text follows the text scale. setPixelSize() needs a value
        // above zero, hence the lower bound.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(15 * zoom::textScale()))));
        p.setFont(font);
        p.setPen(look.text);
        // The name wraps within the 54 units left at the foot of the cell (198 to 252).
        p.drawText(QRectF(2, 198, cellUnitsWide - 4, 54),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, name);
    }
}

// At least one row, even without jars, because drawProgressJars() then shows a single empty jar.
// Six jars give (6 + 4) / 5 = 2. The dialog uses the same count for its height, so picture and
// window agree.
int rowsOf(const ProgressView &view) {
    const int jars = static_cast<int>(view.figures.jars.size());
    return std::max(1, (jars + jarsPerRow - 1) / jarsPerRow);
}

// A small picture for the key at the foot: a marble or a star.
QPixmap keyPicture(bool star, int size, qreal pixelRatio, const Look &look) {
    QPixmap pixmap(QSize(size, size) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The key's pictures are drawn on a square of 30 units, whatever their size in pixels.
    p.scale(size / 30.0, size / 30.0);
    if (star)
        drawStar(p, QPointF(15, 16), 13, look);
    else
        drawMarble(p, QPointF(15, 15), 11, look.marbles[3], look);
    return pixmap;
}

} // namespace

QPixmap drawProgressJars(const ProgressView &view, QSize size, ColourScheme scheme,
                         qreal pixelRatio) {
    const Look look = lookOf(scheme);
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(look.background);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int rows = rowsOf(view);
    // Width and height are scaled separately to fill the given size. For round marbles the size
    // must keep the proportion of five cells by the number of rows, as the dialog's does.
    p.scale(size.width() / (jarsPerRow * cellUnitsWide), size.height() / (rows * cellUnitsHigh));
    const auto &jars = view.figures.jars;
    // A week with nothing finished still runs the loop once, with a null jar and no name, and so
    // shows an empty jar.
    const int count = std::max<int>(1, static_cast<int>(jars.size()));
    for (int i = 0; i < count; ++i) {
        const int row = i / jarsPerRow;
        // A row that is not full stands in the middle.
        const int inRow = std::min(jarsPerRow, count - row * jarsPerRow);
        // Seven jars leave 2 in the second row: the first starts (5 - 2) / 2 = 1.5 cells from the
        // left, at 216 units, and the next at 360.
        const double left = ((jarsPerRow - inRow) / 2.0 + i % jarsPerRow) * cellUnitsWide;
        // Each cell starts from the unshifted origin; without save and restore the translations
        // would add up.
        p.save();
        p.translate(left, row * cellUnitsHigh);
        const bool any = static_cast<std::size_t>(i) < jars.size();
        drawJar(p, any ? &jars[static_cast<std::size_t>(i)] : nullptr,
                any && static_cast<std::size_t>(i) < view.jarNames.size()
                    ? view.jarNames[static_cast<std::size_t>(i)]
                    : QString(),
                look);
        p.restore();
    }
    return pixmap;
}

// The view is moved into view_, so the body reads only the member; the parameter is empty of
// meaning by then. Colours, texts and pictures are settled here once, so a change of scheme or
// figures needs a new dialog.
ProgressPicture::ProgressPicture(ProgressView view, QWidget *parent)
    : QDialog(parent), view_(std::move(view)) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(tr("My Stars"));
    setModal(true);
    const ColourScheme scheme = colourScheme();
    const Look look = lookOf(scheme);
    setColours(this, look.background, look.text);
    const progress::Figures &f = view_.figures;

    imgChild_ = new QLabel(this);
    imgChild_->setObjectName(QStringLiteral("imgChild"));
    // The geometry comes before the picture, which is drawn to the label's width in pixels.
    imgChild_->setGeometry(zoom::rect(240, 180, 1200, 1200));
    imgChild_->setPixmap(
        drawChildPicture(view_.picture, view_.colour, imgChild_->width(), devicePixelRatioF()));
    imgChild_->setAccessibleName(view_.name);

    const QString sans = QString::fromLatin1(zoom::sansFamily);
    lblHeading_ = makeLabel(this, zoom::rect(1620, 120, 5940, 600),
                            f.weekDone > 0 ? tr("Well done, %1!").arg(view_.name)
                                           : tr("Hello, %1!").arg(view_.name),
                            zoom::font(sans, 18, true), QStringLiteral("lblHeading"));
    // The heading contains the child's nickname, which must not be read as rich text.
    lblHeading_->setTextFormat(Qt::PlainText);
    lblWeek_ =
        makeLabel(this, zoom::rect(1620, 720, 5940, 420), tr("Done this week: %1").arg(f.weekDone),
                  zoom::font(sans, 14, true), QStringLiteral("lblWeek"));
    // The stars are asked about first: a child with both stars and marbles reads about the stars.
    // Three finished things without a star give the text about marbles, and nothing finished keeps
    // this one.
    QString cheer = tr("A new week! Everything you finish puts a marble in a jar.");
    if (f.stars > 0)
        cheer = tr("Look at all your stars!");
    else if (f.weekDone > 0)
        cheer = tr("Every marble is something you finished. Keep going!");
    lblCheer_ = makeLabel(this, zoom::rect(1620, 1140, 5940, 660), cheer, zoom::font(sans, 10.5),
                          QStringLiteral("lblCheer"));
    lblCheer_->setWordWrap(true);
    lblCheer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const int rows = rowsOf(view_);
    imgJars_ = new QLabel(this);
    imgJars_->setObjectName(QStringLiteral("imgJars"));
    imgJars_->setGeometry(zoom::rect(jarsLeft, jarsTop, jarsPerRow * cellWidth, rows * cellHeight));
    // Drawn to the label's size, so the geometry has to be set before.
    imgJars_->setPixmap(drawProgressJars(view_, imgJars_->size(), scheme, devicePixelRatioF()));
    imgJars_->setAccessibleName(tr("Your jars"));

    // The key: what a marble and a star are for.
    const int keyTop = jarsTop + rows * cellHeight + 60;
    const QString keys[] = {
        tr("A marble for every thing you finish"),
        tr("A star for every %1 right at the first try").arg(progress::handful)};
    for (int i = 0; i < 2; ++i) {
        const int top = keyTop + i * keyLineHeight;
        auto *icon = new QLabel(this);
        icon->setGeometry(zoom::rect(600, top, 300, 300));
        icon->setPixmap(keyPicture(i == 1, icon->width(), devicePixelRatioF(), look));
        makeLabel(this, zoom::rect(1020, top - 30, 6480, 360), keys[i], zoom::font(sans, 10),
                  i == 0 ? QStringLiteral("lblKeyMarble") : QStringLiteral("lblKeyStar"));
    }

    // The height follows from the rows of jars. With one row the key starts at 1800 + 2520 + 60 =
    // 4380, the button at 4380 + 840 + 60 = 5280, and the window ends at 5280 + 495 + 180 = 5955.
    const int okTop = keyTop + 2 * keyLineHeight + 60;
    cmdOK_ = new QPushButton(tr("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(zoom::rect((clientWidth - 1200) / 2.0, okTop, 1200, 495));
    cmdOK_->setFont(zoom::font(sans, 9.75, true));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(zoom::px(clientWidth, okTop + 495 + 180));
    cmdOK_->setFocus();

    setAccessibleName(windowTitle());
    // Must come after the three labels have their texts, since spokenText() reads them back.
    setAccessibleDescription(spokenText());
}

// Says in words what the jars show, and more exactly: with 23 things finished the jar holds 20
// marbles, but the text says 23, and it gives all the stars, even beyond the ten drawn.
QString ProgressPicture::spokenText() const {
    QStringList parts{lblHeading_->text(), lblWeek_->text() + QLatin1Char('.'), lblCheer_->text()};
    const auto &jars = view_.figures.jars;
    for (std::size_t i = 0; i < jars.size(); ++i) {
        // Falls back on the activity's key where a jar has no name, while the drawing leaves the
        // label out.
        const QString name = i < view_.jarNames.size() ? view_.jarNames[i] : jars[i].activity;
        parts << tr("%1: marbles %2, stars %3.").arg(name).arg(jars[i].done).arg(jars[i].stars());
        if (jars[i].full()) parts << tr("The jar is full.");
    }
    return parts.join(QLatin1Char(' '));
}

void ProgressPicture::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
        // Escape accepts too, so the dialog's result is the same whichever of these keys closes
        // it. With Alt or Ctrl held the key goes to QDialog instead.
        if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
            accept();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}
