// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/report_window.h"

#include "frame/work_store.h"
#include "platform/csv.h"
#include "platform/save_file.h"
#include "platform/zoom.h"
#include "shell/report/report_export.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Shows the progress report of the class or of one child, and saves or prints it. The constructor
// reads the briefs once and gives each child a span into them, so briefs_ must stay as it is while
// the window lives. Changing the child, activity or period runs refresh, which fills the table,
// chart, facts and sections again. The PDF and the printer share printReport, which gathers its
// own figures and sections before printPage draws them. The window may close while a file chooser
// or the print dialog is up, so those paths check it again before writing.
constexpr int chartWeeks = 12;

// A cell that sorts by its number, not its text; cells without a number sort first.
class NumberItem : public QTableWidgetItem {
public:
    // A cell without a number holds -1e300, below any real figure, so a child with nothing judged
    // sorts before one with 0 %.
    NumberItem(const QString &text, double value, bool has = true)
        : QTableWidgetItem(text), value_(has ? value : -1e300) {
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Compares the unrounded values: 31 s and 89 s both read "1 min" but still sort in their true
    // order. Against a cell of another kind it falls back to the table's usual comparison.
    bool operator<(const QTableWidgetItem &other) const override {
        if (const auto *n = dynamic_cast<const NumberItem *>(&other)) return value_ < n->value_;
        return QTableWidgetItem::operator<(other);
    }

private:
    double value_;
};

// Rounds to the nearest minute, halves upwards: 89 s gives 1 min and 90 s gives 2 min.
QString minutes(double seconds) {
    return QStringLiteral("%1 min").arg(std::lround(seconds / 60.0));
}

// The figures' cells after the first column, in the columns' order.
std::vector<QTableWidgetItem *> figureCells(const report::ActivityFigures &f) {
    // Nothing when no item was judged; the cell is then blank, which tells it apart from a true 0
    // %.
    const auto share = f.shareRightFirst();
    // The seven cells are bare pointers that the caller must take over: fillRow hands them to the
    // table, rowTexts deletes them. Their order must match figureHeaders after its first entry.
    return {
        new NumberItem(QString::number(f.items), f.items),
        new NumberItem(share ? QStringLiteral("%1 %").arg(std::lround(*share * 100)) : QString(),
                       share.value_or(0), share.has_value()),
        new NumberItem(f.items ? QStringLiteral("%1 s").arg(f.medianSeconds, 0, 'f', 1) : QString(),
                       f.medianSeconds, f.items > 0),
        new NumberItem(f.highest ? QString::number(*f.highest) : QString(), f.highest.value_or(0),
                       f.highest.has_value()),
        new NumberItem(minutes(f.weekSeconds), f.weekSeconds),
        new NumberItem(minutes(f.totalSeconds), f.totalSeconds),
        new NumberItem(f.last.isValid()
                           ? f.last.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"))
                           : QString(),
                       f.last.isValid() ? static_cast<double>(f.last.toSecsSinceEpoch()) : 0,
                       f.last.isValid()),
    };
}

// A section's heading.
QFont headingFont(const QFont &body) {
    // One fifth larger than the body: 10 points become 12, 15 pixels become 18. A font sized in
    // pixels reports a point size of -1, which picks the second branch.
    QFont f = body;
    f.setBold(true);
    // The window's font is sized in pixels (scaled with the zoom), the page's in points.
    if (body.pointSizeF() > 0)
        f.setPointSizeF(body.pointSizeF() * 1.2);
    else
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(body.pixelSize() * 1.2))));
    return f;
}

// A section of the child's report in the window: its heading and its body, drawn by the section
// as on the printed page, as tall as the body needs at the width it is given.
class SectionView : public QWidget {
public:
    // Keeps a reference, so the section must be there whenever the view is measured, refreshed or
    // painted.
    SectionView(const ReportSection &section, QWidget *parent)
        : QWidget(parent), section_(section) {
        // The layout may stretch the view sideways but not in height, which follows from the
        // width.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    // The heading takes one and a half of its lines, for example 30 pixels for a line of 20, and
    // the body comes below. paintEvent must split the height in the same way. The casts are there
    // because the measuring calls take a device that is not const.
    int heightForWidth(int width) const override {
        const QFontMetrics hm(headingFont(font()), const_cast<SectionView *>(this));
        return hm.height() * 3 / 2 +
               section_.bodyHeight(font(), const_cast<SectionView *>(this), width);
    }
    QSize sizeHint() const override {
        // Before it is laid out a view may be very narrow, and wrapped text would then ask for far
        // too much height; the minimum width prevents that.
        const int w = std::max(width(), zoom::px(6000));
        return {w, heightForWidth(w)};
    }
    // The section was loaded again.
    void changed() {
        setAccessibleName(section_.title());
        setAccessibleDescription(section_.spoken());
        // New contents can need another height at the same width, in which case no resize event
        // would come to correct it.
        setFixedHeight(heightForWidth(std::max(width(), zoom::px(6000))));
        updateGeometry();
        update();
    }

protected:
    void resizeEvent(QResizeEvent *) override {
        const int h = heightForWidth(width());
        // Setting the height brings another resize event. The width is the same then, so the
        // height already fits and the chain ends.
        if (h != height()) setFixedHeight(h);
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const QFont heading = headingFont(font());
        const QFontMetrics hm(heading, this);
        p.setFont(heading);
        p.drawText(QRect(0, 0, width(), hm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   section_.title());
        p.setFont(font());
        // The same one and a half heading lines as in heightForWidth; another share here would cut
        // the body or leave a gap.
        const int top = hm.height() * 3 / 2;
        section_.paintBody(p, QRect(0, top, width(), height() - top));
    }

private:
    const ReportSection &section_;
};

} // namespace

WeeklyChart::WeeklyChart(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picWeeks"));
    setMinimumSize(zoom::px(6000), zoom::px(2000));
}

// Only stores the weeks and asks for a repaint; the drawing happens in paintEvent.
void WeeklyChart::setWeeks(std::vector<report::WeekPoint> weeks) {
    weeks_ = std::move(weeks);
    update();
}

void WeeklyChart::paintEvent(QPaintEvent *) {
    QPainter p(this);
    draw(p, rect(), weeks_);
}

// Draws from its arguments alone, so that the window and the printed page share it. Its lengths
// come from the painter's font on its own device, which keeps the proportions at a printer's
// resolution.
void WeeklyChart::draw(QPainter &p, const QRect &area,
                       const std::vector<report::WeekPoint> &weeks_) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    // From here the area's corner is the origin, and the local rect and width stand for the area,
    // not for a widget.
    p.translate(area.topLeft());
    const QRect rect(0, 0, area.width(), area.height());
    const auto width = [&] { return rect.width(); };
    const QFontMetrics fm(p.font(), p.device());
    const int margin = fm.height();
    // Leaves room at the left for a count of three digits, at the right for "100 %" and below for
    // the dates.
    const QRect plot = rect.adjusted(
        fm.horizontalAdvance(QStringLiteral("000")) + margin / 2, margin,
        -fm.horizontalAdvance(QStringLiteral("100 %")) - margin / 2, -2 * fm.height());
    // An area too small for the labels leaves no plot. The painter's state is given back here too,
    // since the caller goes on using it.
    if (weeks_.empty() || plot.width() <= 0 || plot.height() <= 0) {
        p.restore();
        return;
    }
    // Starting at 1 keeps the bars' height from being divided by zero when no week has an item.
    int most = 1;
    for (const auto &w : weeks_)
        most = std::max(most, w.items);
    p.setPen(QPen(Qt::gray, std::max(1, margin / 12)));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawText(QRect(0, plot.top() - margin / 2, plot.left() - margin / 4, margin),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(most));
    p.drawText(QRect(0, plot.bottom() - margin / 2, plot.left() - margin / 4, margin),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    p.drawText(QRect(plot.right() + margin / 4, plot.top() - margin / 2, width(), margin),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("100 %"));
    // Each week gets an equal slot: a plot 600 wide with 12 weeks gives 50, of which the bar takes
    // 35 with 7.5 free on either side.
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(weeks_.size());
    // The share is joined only between weeks next to each other; a week without any judged
    // item breaks the line.
    std::vector<QPolygonF> lines(1);
    for (std::size_t i = 0; i < weeks_.size(); ++i) {
        const auto &w = weeks_[i];
        const double x = plot.left() + slot * static_cast<double>(i);
        // Measured against the fullest week: 6 items where the most is 24 fill a quarter of the
        // plot's height.
        const double h = plot.height() * static_cast<double>(w.items) / most;
        p.fillRect(QRectF(x + slot * 0.15, plot.bottom() - h, slot * 0.7, h),
                   QColor(0x4c, 0x8e, 0xda));
        // The line has its own scale, from 0 to 100 %: 6 right of 8 judged stands at three
        // quarters of the height, however tall the bar is. The test also keeps the division from a
        // zero.
        if (w.judged > 0)
            lines.back() << QPointF(
                x + slot / 2,
                plot.bottom() - plot.height() * static_cast<double>(w.rightFirst) / w.judged);
        else if (!lines.back().isEmpty())
            lines.emplace_back();
        // A label is two slots wide, so with more than six weeks only every other one is written,
        // or neighbours would overlap. With 12 weeks these are the first, third and so on to the
        // eleventh.
        if (i % 2 == 0 || weeks_.size() <= 6)
            p.drawText(QRectF(x - slot / 2, plot.bottom() + margin / 8, slot * 2, fm.height()),
                       Qt::AlignHCenter | Qt::AlignTop, w.monday.toString(QStringLiteral("d MMM")));
    }
    p.setPen(QPen(QColor(0xe0, 0x7b, 0x00), std::max(2, fm.height() / 6)));
    p.setBrush(QColor(0xe0, 0x7b, 0x00));
    // A week with unjudged neighbours on both sides makes a line of one point, which shows only
    // through its dot. An empty last line draws nothing.
    for (const QPolygonF &line : lines) {
        p.drawPolyline(line);
        for (const QPointF &pt : line)
            p.drawEllipse(pt, fm.height() / 5.0, fm.height() / 5.0);
    }
    p.restore();
}

ReportWindow::ReportWindow(WorkStore &store,
                           const std::vector<std::pair<QString, QString>> &activities,
                           const QDateTime &now, QWidget *parent)
    : QWidget(parent, Qt::Window), store_(store), named_(activities), now_(now) {
    // Two lists in step: nameOf finds a key's position in the first and reads the name at the same
    // position in the second.
    for (const auto &[key, name] : activities) {
        activities_.push_back(key);
        names_.push_back(name);
    }
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(tr("Progress report"));
    setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 9));
    // Must be filled before the children are gathered, since their spans point into it.
    briefs_ = store.briefs();
    // The binary search needs the briefs in rising order of child id. With ids 1, 1, 2, 4, 4,
    // child 2 gets the one item at position 2; child 3 stops at the first 4, which is not its own,
    // and gets an empty span.
    for (const ChildInfo &c : store.children()) {
        // The record gives each child's items one after another.
        const auto first = std::lower_bound(
            briefs_.begin(), briefs_.end(), c.id,
            [](const work::ItemBrief &b, std::int64_t id) { return b.child < id; });
        const auto end = std::find_if(first, briefs_.end(),
                                      [&c](const work::ItemBrief &b) { return b.child != c.id; });
        children_.push_back({c.id, c.nickname, report::Briefs(first, end)});
    }
    // Gives back an empty path when the user cancels, which saveCsv takes as nothing to do.
    chooser_ = [](QWidget *p, const QString &suggested) {
        return QFileDialog::getSaveFileName(p, tr("Save as CSV"), suggested,
                                            tr("CSV files (*.csv)"));
    };
    pdfChooser_ = [](QWidget *p, const QString &suggested) {
        return QFileDialog::getSaveFileName(p, tr("Save as PDF"), suggested,
                                            tr("PDF files (*.pdf)"));
    };

    // Everything but the print dialog is in content_, which is disabled while the dialog is up.
    content_ = new QWidget(this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(content_);
    auto *layout = new QGridLayout(content_);
    const int gap = zoom::px(120);
    layout->setContentsMargins(gap, gap, gap, gap);
    auto *top = new QHBoxLayout;
    cboChild_ = new QComboBox(this);
    cboChild_->setObjectName(QStringLiteral("cboChild"));
    // The id 0 stands for the class: shownChild finds no child with it and returns null. This
    // holds as long as no child has the id 0.
    cboChild_->addItem(tr("The class"), QVariant::fromValue<qlonglong>(0));
    for (const Child &c : children_)
        cboChild_->addItem(c.nickname, QVariant::fromValue<qlonglong>(c.id));
    cboActivity_ = new QComboBox(this);
    cboActivity_->setObjectName(QStringLiteral("cboActivity"));
    // An empty key means all activities, to the figures and to the sections alike.
    cboActivity_->addItem(tr("All activities"), QString());
    for (const auto &[key, name] : activities)
        cboActivity_->addItem(name, key);
    cboPeriod_ = new QComboBox(this);
    cboPeriod_->setObjectName(QStringLiteral("cboPeriod"));
    // period() and refresh() go by position in this list, so an entry added or moved here must be
    // changed there too.
    cboPeriod_->addItems({tr("This week"), tr("This month"), tr("All"), tr("From - to")});
    // Chosen before the signals are connected, so refresh does not run while the table and chart
    // are still missing.
    cboPeriod_->setCurrentIndex(2);
    dtpFrom_ = new QDateEdit(now_.date().addMonths(-1), this);
    dtpFrom_->setObjectName(QStringLiteral("dtpFrom"));
    dtpTo_ = new QDateEdit(now_.date(), this);
    dtpTo_->setObjectName(QStringLiteral("dtpTo"));
    for (QDateEdit *d : {dtpFrom_, dtpTo_}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    auto *who = new QLabel(tr("&Who:"), this);
    who->setBuddy(cboChild_);
    auto *what = new QLabel(tr("&Activity:"), this);
    what->setBuddy(cboActivity_);
    auto *when = new QLabel(tr("&Period:"), this);
    when->setBuddy(cboPeriod_);
    top->addWidget(who);
    top->addWidget(cboChild_, 1);
    top->addSpacing(gap);
    top->addWidget(what);
    top->addWidget(cboActivity_);
    top->addSpacing(gap);
    top->addWidget(when);
    top->addWidget(cboPeriod_);
    top->addWidget(dtpFrom_);
    top->addWidget(dtpTo_);
    layout->addLayout(top, 0, 0);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("tblFigures"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumSize(zoom::px(13200), zoom::px(2600));
    layout->addWidget(table_, 1, 0);

    // The chart, the facts and the child's sections scroll together below the table.
    auto *below = new QWidget;
    below->setObjectName(QStringLiteral("picBelow"));
    auto *column = new QVBoxLayout(below);
    column->setContentsMargins(0, 0, 0, 0);
    lblChart_ = new QLabel(below);
    column->addWidget(lblChart_);
    chart_ = new WeeklyChart(below);
    column->addWidget(chart_);
    lblFacts_ = new QLabel(below);
    lblFacts_->setObjectName(QStringLiteral("lblFacts"));
    lblFacts_->setWordWrap(true);
    column->addWidget(lblFacts_);
    sections_ = reportSections();
    // Each view is stored at its section's index, and showChild relies on the two lists staying in
    // step.
    for (const auto &section : sections_) {
        auto *view = new SectionView(*section, below);
        column->addSpacing(gap);
        column->addWidget(view);
        sectionViews_.push_back(view);
    }
    column->addSpacing(gap);
    column->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrBelow"));
    // The contents take the width of the scroll area, so the sections wrap to it and there is
    // nothing to scroll sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(below);
    scroll->setMinimumHeight(zoom::px(2000) + 2 * QFontMetrics(font()).height());
    layout->addWidget(scroll, 2, 0);

    auto *buttons = new QHBoxLayout;
    cmdSaveCsv_ = new QPushButton(tr("Save as &CSV..."), this);
    cmdSaveCsv_->setObjectName(QStringLiteral("cmdSaveCsv"));
    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch(1);
    buttons->addWidget(cmdSaveCsv_);
    cmdSavePdf_ = new QPushButton(tr("Save as P&DF..."), this);
    cmdSavePdf_->setObjectName(QStringLiteral("cmdSavePdf"));
    buttons->addWidget(cmdSavePdf_);
    cmdPrint_ = new QPushButton(tr("P&rint..."), this);
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    buttons->addWidget(cmdPrint_);
    buttons->addWidget(close);
    layout->addLayout(buttons, 3, 0);
    layout->setRowStretch(1, 2);
    layout->setRowStretch(2, 3);

    // Connected last, when every widget that refresh touches exists.
    connect(cboChild_, &QComboBox::currentIndexChanged, this, &ReportWindow::refresh);
    connect(cboActivity_, &QComboBox::currentIndexChanged, this, &ReportWindow::refresh);
    connect(cboPeriod_, &QComboBox::currentIndexChanged, this, &ReportWindow::refresh);
    connect(dtpFrom_, &QDateEdit::dateChanged, this, &ReportWindow::refresh);
    connect(dtpTo_, &QDateEdit::dateChanged, this, &ReportWindow::refresh);
    connect(cmdSaveCsv_, &QPushButton::clicked, this, &ReportWindow::saveCsv);
    connect(cmdSavePdf_, &QPushButton::clicked, this, &ReportWindow::savePdf);
    connect(cmdPrint_, &QPushButton::clicked, this, &ReportWindow::print);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the report as Close does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    cmdSaveCsv_->setToolTip(tr("The figures shown, as a table for a spreadsheet"));
    cmdSavePdf_->setToolTip(tr("The report as pages to print or to keep"));
    cmdPrint_->setToolTip(tr("The report on paper, through the printer you choose"));
    table_->setAccessibleName(tr("Figures"));
    chart_->setAccessibleName(tr("Week by week"));
    // The first filling: nothing has called refresh so far. It comes before the size hint is read,
    // so that the hint reflects the filled window.
    refresh();
    // Room for the table, the chart and the first section, within the screen.
    QSize size = sizeHint().expandedTo(zoom::px(14400, 10800));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    resize(size);
}

ReportWindow::~ReportWindow() = default;

// The default stands for "All", at position 2. now_ does not move on while the window is open, so
// "This week" stays the week it was opened with.
report::Period ReportWindow::period() const {
    switch (cboPeriod_->currentIndex()) {
    case 0:
        return report::thisWeek(now_);
    case 1:
        return report::thisMonth(now_);
    case 3:
        return report::fromTo(dtpFrom_->date(), dtpTo_->date());
    default:
        return report::wholeRecord();
    }
}

QString ReportWindow::activity() const {
    return cboActivity_->currentData().toString();
}

// A key that is not among the activities is shown as it is.
QString ReportWindow::nameOf(const QString &activity) const {
    const auto at = std::find(activities_.begin(), activities_.end(), activity);
    return at == activities_.end() ? activity
                                   : names_[static_cast<std::size_t>(at - activities_.begin())];
}

// Null means that the class is shown. The pointer leads into children_, which is filled in the
// constructor and not changed after that.
const ReportWindow::Child *ReportWindow::shownChild() const {
    const std::int64_t id = cboChild_->currentData().toLongLong();
    const auto child = std::find_if(children_.begin(), children_.end(),
                                    [id](const Child &c) { return c.id == id; });
    return child == children_.end() ? nullptr : &*child;
}

void ReportWindow::refresh() {
    const bool range = cboPeriod_->currentIndex() == 3;
    dtpFrom_->setVisible(range);
    dtpTo_->setVisible(range);
    // With sorting on, setting a cell in the sorted column could move the row at once, and the
    // row's remaining cells would land in another one.
    table_->setSortingEnabled(false);
    table_->clearContents();
    if (const Child *child = shownChild())
        showChild(*child);
    else
        showClass();
    // Turning sorting on again also sorts the new rows by the column chosen in the header.
    table_->setSortingEnabled(true);
    table_->resizeColumnsToContents();
}

namespace {
QStringList figureHeaders(const QString &first) {
    // Eight headings, the first for the name and seven in the order of figureCells. showClass and
    // showChild set the same number of columns.
    return {first,
            ReportWindow::tr("Items"),
            ReportWindow::tr("Right at first try"),
            ReportWindow::tr("Median time"),
            ReportWindow::tr("Highest level or digits"),
            ReportWindow::tr("This week"),
            ReportWindow::tr("In the period"),
            ReportWindow::tr("Latest")};
}

// The table takes ownership of each cell it is given and deletes the one that stood there before.
void fillRow(QTableWidget &table, int row, const QString &name,
             const report::ActivityFigures &figures) {
    table.setItem(row, 0, new QTableWidgetItem(name));
    int col = 1;
    for (QTableWidgetItem *cell : figureCells(figures))
        table.setItem(row, col++, cell);
}

// A child's figures over the period, of the activity chosen or of all together.
report::ActivityFigures childFigures(report::Briefs items, const QString &activity,
                                     const report::Period &period, const QDateTime &now) {
    return activity.isEmpty() ? report::figuresOfAll(items, period, now)
                              : report::figuresOf(items, activity, period, now);
}

// The flash-card facts missed most, as the report words them (empty when none was missed).
QString factsText(report::Briefs items, const QString &activity, const report::Period &period) {
    // The facts come from flash cards alone, so they are left out when another activity is chosen.
    if (!activity.isEmpty() && activity != QLatin1String("flash")) return {};
    QStringList missed;
    for (const auto &f : report::missedFacts(items, period, 8))
        missed << ReportWindow::tr("%1 (missed %2 of %3)").arg(f.fact).arg(f.missed).arg(f.shown);
    return missed.isEmpty() ? QString()
                            : ReportWindow::tr("Flash cards missed most: %1")
                                  .arg(missed.join(QStringLiteral(", ")));
}
} // namespace

void ReportWindow::showClass() {
    const report::Period p = period();
    const QString a = activity();
    table_->setColumnCount(8);
    table_->setHorizontalHeaderLabels(figureHeaders(tr("Child")));
    // Each child has a row, also one with no items in the period, whose cells are then zero or
    // blank.
    table_->setRowCount(static_cast<int>(children_.size()));
    for (std::size_t i = 0; i < children_.size(); ++i)
        fillRow(*table_, static_cast<int>(i), children_[i].nickname,
                childFigures(children_[i].items, a, p, now_));
    lblChart_->setText(tr("The class, week by week: items (bars) and right at the first try "
                          "(line)"));
    // The chart covers the last 12 weeks whatever period is chosen; the period governs the table.
    // It reads briefs_ whole, so the children's items are counted together.
    chart_->setWeeks(report::weekly(briefs_, a, chartWeeks, now_));
    lblFacts_->clear();
    // The sections tell of one child, so there is nothing for them to show here.
    for (QWidget *view : sectionViews_)
        view->hide();
}

void ReportWindow::showChild(const Child &child) {
    const report::Period p = period();
    const QString a = activity();
    // A chosen activity is passed as a list of one. An activity without items in the period gives
    // no row, so the table may be empty.
    const auto rows = report::figuresByActivity(
        child.items, a.isEmpty() ? activities_ : std::vector<QString>{a}, p, now_);
    table_->setColumnCount(8);
    table_->setHorizontalHeaderLabels(figureHeaders(tr("Activity")));
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        fillRow(*table_, static_cast<int>(i), nameOf(rows[i].activity), rows[i]);
    lblChart_->setText(
        tr("%1, week by week: items (bars) and right at the first try (line)").arg(child.nickname));
    chart_->setWeeks(report::weekly(child.items, a, chartWeeks, now_));
    const QString facts = factsText(child.items, a, p);
    lblFacts_->setText(facts);
    lblFacts_->setVisible(!facts.isEmpty());
    // Filled in the order of ReportSubject's fields, which must be kept in step. It refers to the
    // store and to named_ and is used up within this call.
    const ReportSubject subject{store_, child.id, child.nickname, child.items, p, a, now_, named_};
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        // Loading comes first, because isEmpty and changed below read what it leaves.
        sections_[i]->load(subject);
        // The constructor puts nothing but SectionViews in this list, so the cast needs no check.
        auto *view = static_cast<SectionView *>(sectionViews_[i]);
        view->setVisible(!sections_[i]->isEmpty());
        view->changed();
    }
}

void ReportWindow::tell(const QString &title, const QString &text) {
    // Not waited for: the window may close while it is up, and the box goes with it.
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    // The box is shown without waiting, so it has to delete itself once it is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void ReportWindow::saveCsv() {
    const Child *child = shownChild();
    const QString suggested = child ? tr("%1 items.csv").arg(child->nickname) : tr("class.csv");
    // The chooser waits; the window may be closed meanwhile.
    QPointer<ReportWindow> self(this);
    // A copy: the window and its chooser may be gone when the chooser returns.
    const FileChooser chooser = chooser_;
    const QString path = chooser(this, suggested);
    // The order matters: self is asked first, since isVisible may not be called on a window that
    // is gone. A window closed but still there writes nothing either.
    if (!self || path.isEmpty() || !isVisible()) return;
    // The child may have been changed meanwhile: what is written is what is shown now.
    child = shownChild();
    QByteArray bytes;
    // One child gives a file of single items, the class a table made from every child's name and
    // items. Both follow the period and activity chosen at this moment.
    if (child) {
        bytes = report::itemsCsv(child->nickname, child->items, period(), activity());
    } else {
        std::vector<std::pair<QString, report::Briefs>> rows;
        for (const Child &c : children_)
            rows.emplace_back(c.nickname, c.items);
        bytes = report::classCsv(report::classTable(rows, period(), now_, activity()));
    }
    // An empty text means that the file was written; any other text is shown as the reason.
    const QString error = saveWhole(path, bytes);
    if (!error.isEmpty()) tell(tr("Save as CSV"), error);
}

namespace {
// What the printed report shows of one child or of the class: a title, a table, the chart and
// the facts, then the child's sections.
struct PrintedPage {
    QString title;
    QStringList headers;
    std::vector<QStringList> rows;
    QString chartCaption;
    std::vector<report::WeekPoint> weeks;
    QString facts;
    // Filled for a child's page and left empty for the class. They are separate from the window's
    // own sections, so printing does not reload what the window shows.
    std::vector<std::unique_ptr<ReportSection>> sections;
};

// Goes through figureCells so that the paper shows the same rounding and blanks as the window.
QStringList rowTexts(const QString &name, const report::ActivityFigures &f) {
    QStringList texts{name};
    for (QTableWidgetItem *cell : figureCells(f)) {
        texts << cell->text();
        // No table takes these cells over, so each is freed as soon as its text is read.
        delete cell;
    }
    return texts;
}

// Lays out one child's or the class's report from the top of a new page; the sections go on
// further pages when they do not fit.
void printPage(QPagedPaintDevice &device, QPainter &p, const QRect &page,
               const PrintedPage &content) {
    // Sizes in points: the page has its own resolution.
    QFont body(QString::fromLatin1(zoom::sansFamily));
    // At the PDF's 300 dots per inch, 10 points come to about 42 pixels. Metrics here are
    // therefore taken on the painter's device, not on the screen.
    body.setPointSizeF(10);
    QFont heading = body;
    heading.setPointSizeF(16);
    heading.setBold(true);
    p.setFont(heading);
    const QFontMetrics hm(heading, p.device());
    int y = page.top();
    p.drawText(QRect(page.left(), y, page.width(), hm.height()), Qt::AlignLeft, content.title);
    y += hm.height() * 3 / 2;
    p.setFont(body);
    const QFontMetrics fm(body, p.device());
    // A quarter more than the font's height, to give the rows air: 40 becomes 50.
    const int line = fm.height() * 5 / 4;
    // The first column as wide as it needs, the figures sharing the rest.
    int first = fm.horizontalAdvance(content.headers.value(0));
    for (const QStringList &r : content.rows)
        first = std::max(first, fm.horizontalAdvance(r.value(0)));
    // A long name may take at most a third of the page. On a page 2400 wide a first column needing
    // 940 is held to 800, and longer names end in dots.
    first = std::min(first + fm.height(), page.width() / 3);
    const int n = static_cast<int>(content.headers.size()) - 1;
    // The seven figures share what is left: 1600 gives 228 each. A table with no more than one
    // heading gets 0 here instead of a division by zero.
    const int rest = n > 0 ? (page.width() - first) / n : 0;
    // Draws at y and moves it below the row. A bold row is the headings' row, three lines high so
    // that long headings can wrap in narrow columns.
    const auto drawRow = [&](const QStringList &texts, bool bold) {
        QFont f = body;
        f.setBold(bold);
        p.setFont(f);
        p.drawText(QRect(page.left(), y, first, line), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(texts.value(0), Qt::ElideRight, first - fm.height() / 2));
        // Starts at 1 because the name is already drawn. A row with too few texts gives empty
        // cells, since value() answers with an empty string past the end.
        for (int i = 1; i <= n; ++i)
            p.drawText(QRect(page.left() + first + (i - 1) * rest, y, rest - fm.height() / 4,
                             line * (bold ? 3 : 1)),
                       Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, texts.value(i));
        y += line * (bold ? 3 : 1);
        // A width of 0 gives the thinnest line the device has. The pen goes back to black below,
        // which the later texts and the sections count on.
        p.setPen(QPen(Qt::lightGray, 0));
        p.drawLine(page.left(), y, page.right(), y);
        p.setPen(Qt::black);
    };
    drawRow(content.headers, true);
    for (const QStringList &r : content.rows) {
        if (y + line > page.bottom() - page.height() / 3) break; // the chart keeps its third
        drawRow(r, false);
    }
    y += line;
    p.setFont(body);
    p.drawText(QRect(page.left(), y, page.width(), line), Qt::AlignLeft, content.chartCaption);
    y += line;
    // At most a third of the page, less where the table came far down, with three lines kept for
    // the facts. On a page of 3000 with a line of 50, a table filled to its limit at 1999 puts the
    // chart at 2099, which leaves 2999 - 2099 - 150 = 750.
    const int chartHeight = std::min(page.height() / 3, page.bottom() - y - 3 * line);
    WeeklyChart::draw(p, QRect(page.left(), y, page.width(), chartHeight), content.weeks);
    y += chartHeight + line;
    if (!content.facts.isEmpty()) {
        // Measured with the same width, font and wrapping as the drawing below, so that y moves on
        // by what was really used.
        const QRect facts = fm.boundingRect(QRect(page.left(), y, page.width(), page.bottom() - y),
                                            Qt::AlignLeft | Qt::TextWordWrap, content.facts);
        p.drawText(QRect(page.left(), y, page.width(), page.bottom() - y),
                   Qt::AlignLeft | Qt::TextWordWrap, content.facts);
        y += facts.height() + line;
    }
    const QFont sectionHeading = headingFont(body);
    const QFontMetrics sm(sectionHeading, p.device());
    for (const auto &section : content.sections) {
        if (section->isEmpty()) continue;
        // Asked with the font, device and width that paintBody gets below; a section lays itself
        // out anew in both calls.
        const int bodyHeight = section->bodyHeight(body, p.device(), page.width());
        const int height = sm.height() * 3 / 2 + bodyHeight;
        // A section that does not fit below goes on a page of its own (cut at its foot when it
        // is longer than a whole page).
        if (y + height > page.bottom() && y > page.top()) {
            // A section already at the top of a page opens no other, which would leave a blank one
            // behind.
            device.newPage();
            y = page.top();
        }
        p.setFont(sectionHeading);
        p.drawText(QRect(page.left(), y, page.width(), sm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, section->title());
        y += sm.height() * 3 / 2;
        p.setFont(body);
        // Confines the clip to this section; without the restore the next heading would be cut by
        // it.
        p.save();
        p.setClipRect(QRect(page.left(), y, page.width(), page.bottom() - y));
        // The area has the body's full height even where the page ends sooner, and the clip does
        // the cutting. Sections made of blocks also use the clip to pass over blocks beyond the
        // foot.
        section->paintBody(p, QRect(page.left(), y, page.width(), bodyHeight));
        p.restore();
        // After a cut section y lies below the page's foot, which sends the next section to a new
        // page.
        y += bodyHeight + line;
    }
}
} // namespace

// All contents are gathered first and painted afterwards, so a painter that cannot start leaves no
// half-made page. It prints the child, activity and period chosen when it is called.
bool ReportWindow::printReport(QPagedPaintDevice &device, QString *error) {
    std::vector<PrintedPage> pages;
    const report::Period p = period();
    const QString a = activity();
    const QString span = a.isEmpty() ? cboPeriod_->currentText()
                                     : tr("%1, %2").arg(nameOf(a), cboPeriod_->currentText());
    const auto childPage = [&](const Child &c) {
        PrintedPage page;
        page.title = tr("Progress report: %1 (%2)").arg(c.nickname, span);
        page.headers = figureHeaders(tr("Activity"));
        for (const auto &f : report::figuresByActivity(
                 c.items, a.isEmpty() ? activities_ : std::vector<QString>{a}, p, now_))
            page.rows.push_back(rowTexts(nameOf(f.activity), f));
        page.chartCaption =
            tr("%1, week by week: items (bars) and right at the first try (line)").arg(c.nickname);
        page.weeks = report::weekly(c.items, a, chartWeeks, now_);
        page.facts = factsText(c.items, a, p);
        // Made anew for each child, because a section holds the contents of one subject at a time
        // and the pages wait together until they are painted.
        page.sections = reportSections();
        const ReportSubject subject{store_, c.id, c.nickname, c.items, p, a, now_, named_};
        for (const auto &section : page.sections)
            section->load(subject);
        return page;
    };
    if (const Child *child = shownChild()) {
        pages.push_back(childPage(*child));
    } else {
        // The class table first, then a page for every child.
        PrintedPage table;
        table.title = tr("Progress report: %1 (%2)").arg(tr("The class"), span);
        table.headers = figureHeaders(tr("Child"));
        for (const Child &c : children_)
            table.rows.push_back(rowTexts(c.nickname, childFigures(c.items, a, p, now_)));
        table.chartCaption = tr("The class, week by week: items (bars) and right at the first try "
                                "(line)");
        table.weeks = report::weekly(briefs_, a, chartWeeks, now_);
        pages.push_back(std::move(table));
        for (const Child &c : children_)
            pages.push_back(childPage(c));
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error) *error = tr("The pages could not be started.");
        return false;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Beginning the painter has already opened the first page, so a new one is asked for only
        // between reports.
        if (i > 0) device.newPage();
        // The viewport is the device's drawing area in its own pixels, so it is read after the
        // painter has begun.
        printPage(device, painter, painter.viewport(), pages[i]);
    }
    return painter.end();
}

bool ReportWindow::writePdf(const QString &path, QPageSize::PageSizeId size, QString *error) {
    // Writes to a temporary file until commit. When a step below fails, a file already at this
    // path stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    {
        // Lives in its own block so that it is done with the file before commit closes it.
        QPdfWriter writer(&file);
        const Child *child = shownChild();
        writer.setTitle(
            tr("Progress report: %1 (%2)")
                .arg(child ? child->nickname : tr("The class"), cboPeriod_->currentText()));
        writer.setCreator(QStringLiteral("Quorvil"));
        writer.setPageSize(QPageSize(size));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // Set before printReport begins the painter, like the size and the margins, because the
        // viewport depends on them. At 300 dots per inch a margin of 15 mm is about 177 pixels.
        writer.setResolution(300);
        if (!printReport(writer, error)) return false; // the file is not committed
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

void ReportWindow::savePdf() {
    const Child *child = shownChild();
    const QString suggested =
        child ? tr("%1 report.pdf").arg(child->nickname) : tr("class report.pdf");
    // This chooser waits too, so the same guards apply as in saveCsv. The child is not looked up
    // again here, because writePdf and printReport ask for the one shown.
    QPointer<ReportWindow> self(this);
    const FileChooser chooser = pdfChooser_;
    const QString path = chooser(this, suggested);
    if (!self || path.isEmpty() || !isVisible()) return;
    // Letter where the computer measures in inches, else A4.
    const QPageSize::PageSizeId size = QLocale().measurementSystem() == QLocale::ImperialUSSystem
                                           ? QPageSize::Letter
                                           : QPageSize::A4;
    QString error;
    if (!writePdf(path, size, &error)) tell(tr("Save as PDF"), error);
}

void ReportWindow::print() {
    // One print dialog at a time: a second call while it is up does nothing.
    if (printDialog_ || !isVisible()) return;
    // Made at the first print and kept, so that settings chosen in the dialog last until the
    // window goes. The dialog works on this printer directly, so it must outlive it.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The margins of the saved PDF, wider than any printer's own.
        printer_->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    }
    const Child *child = shownChild();
    // Set at each print, since the kept printer would otherwise carry the name of the child
    // printed before.
    printer_->setDocName(
        tr("Progress report: %1 (%2)")
            .arg(child ? child->nickname : tr("The class"), cboPeriod_->currentText()));
    QDialog *dialog = printDialogMaker_ ? printDialogMaker_(*this, *printer_)
                                        : new QPrintDialog(printer_.get(), this);
    // A maker may give no dialog. Nothing has been disabled yet at this point, so there is nothing
    // to undo.
    if (!dialog) return;
    printDialog_ = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Shown beside the window, not as the toolkit's modal window, so that the window can still
    // be closed (and the dialog with it, printing nothing); the window's own controls wait.
    content_->setEnabled(false);
    // Runs for an accepted and for a refused dialog alike. With the window as its context, the
    // connection ends when the window is destroyed.
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        // A dialog that the window's closing has answered already prints nothing.
        if (printDialog_ != dialog) return;
        // Forgotten and the controls enabled before anything is printed, so that they come back
        // whether the printing succeeds or fails.
        printDialog_ = nullptr;
        content_->setEnabled(true);
        if (result != QDialog::Accepted || !isVisible()) return;
        QString error;
        if (!printReport(*printer_, &error))
            tell(tr("Print"), tr("The report could not be printed: %1").arg(error));
    });
    dialog->setWindowModality(Qt::NonModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void ReportWindow::closeEvent(QCloseEvent *event) {
    // A print dialog still up is answered No: nothing is printed.
    if (QDialog *dialog = printDialog_) {
        // Cleared before reject, which calls the finished handler at once. The handler then sees
        // that the dialog is no longer the current one and returns, so the controls have to be
        // enabled here.
        printDialog_ = nullptr;
        content_->setEnabled(true);
        dialog->reject();
    }
    QWidget::closeEvent(event);
}
