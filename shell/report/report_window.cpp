// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/report_window.h"

#include "frame/work_store.h"
#include "platform/csv.h"
#include "platform/save_file.h"
#include "platform/zoom.h"
#include "shell/report/report_export.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr int chartWeeks = 12;

// A cell that sorts by its number, not its text; cells without a number sort first.
class NumberItem : public QTableWidgetItem {
public:
    NumberItem(const QString &text, double value, bool has = true)
        : QTableWidgetItem(text), value_(has ? value : -1e300) {
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem &other) const override {
        if (const auto *n = dynamic_cast<const NumberItem *>(&other)) return value_ < n->value_;
        return QTableWidgetItem::operator<(other);
    }

private:
    double value_;
};

QString minutes(double seconds) {
    return QStringLiteral("%1 min").arg(std::lround(seconds / 60.0));
}

// The figures' cells after the first column, in the columns' order.
std::vector<QTableWidgetItem *> figureCells(const report::ActivityFigures &f) {
    const auto share = f.shareRightFirst();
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

} // namespace

WeeklyChart::WeeklyChart(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picWeeks"));
    setMinimumSize(zoom::px(6000), zoom::px(2000));
}

void WeeklyChart::setWeeks(std::vector<report::WeekPoint> weeks) {
    weeks_ = std::move(weeks);
    update();
}

void WeeklyChart::paintEvent(QPaintEvent *) {
    QPainter p(this);
    draw(p, rect(), weeks_);
}

void WeeklyChart::draw(QPainter &p, const QRect &area,
                       const std::vector<report::WeekPoint> &weeks_) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    p.translate(area.topLeft());
    const QRect rect(0, 0, area.width(), area.height());
    const auto width = [&] { return rect.width(); };
    const QFontMetrics fm(p.font(), p.device());
    const int margin = fm.height();
    const QRect plot = rect.adjusted(
        fm.horizontalAdvance(QStringLiteral("000")) + margin / 2, margin,
        -fm.horizontalAdvance(QStringLiteral("100 %")) - margin / 2, -2 * fm.height());
    if (weeks_.empty() || plot.width() <= 0 || plot.height() <= 0) {
        p.restore();
        return;
    }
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
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(weeks_.size());
    // The share is joined only between weeks next to each other; a week without any judged
    // item breaks the line.
    std::vector<QPolygonF> lines(1);
    for (std::size_t i = 0; i < weeks_.size(); ++i) {
        const auto &w = weeks_[i];
        const double x = plot.left() + slot * static_cast<double>(i);
        const double h = plot.height() * static_cast<double>(w.items) / most;
        p.fillRect(QRectF(x + slot * 0.15, plot.bottom() - h, slot * 0.7, h),
                   QColor(0x4c, 0x8e, 0xda));
        if (w.judged > 0)
            lines.back() << QPointF(
                x + slot / 2,
                plot.bottom() - plot.height() * static_cast<double>(w.rightFirst) / w.judged);
        else if (!lines.back().isEmpty())
            lines.emplace_back();
        if (i % 2 == 0 || weeks_.size() <= 6)
            p.drawText(QRectF(x - slot / 2, plot.bottom() + margin / 8, slot * 2, fm.height()),
                       Qt::AlignHCenter | Qt::AlignTop, w.monday.toString(QStringLiteral("d MMM")));
    }
    p.setPen(QPen(QColor(0xe0, 0x7b, 0x00), std::max(2, fm.height() / 6)));
    p.setBrush(QColor(0xe0, 0x7b, 0x00));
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
    : QWidget(parent, Qt::Window), now_(now) {
    for (const auto &[key, name] : activities) {
        activities_.push_back(key);
        names_.push_back(name);
    }
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(tr("Progress report"));
    setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 9));
    briefs_ = store.briefs();
    for (const ChildInfo &c : store.children()) {
        // The record gives each child's items one after another.
        const auto first = std::lower_bound(
            briefs_.begin(), briefs_.end(), c.id,
            [](const work::ItemBrief &b, std::int64_t id) { return b.child < id; });
        const auto end = std::find_if(first, briefs_.end(),
                                      [&c](const work::ItemBrief &b) { return b.child != c.id; });
        children_.push_back({c.id, c.nickname, report::Briefs(first, end)});
    }
    chooser_ = [](QWidget *p, const QString &suggested) {
        return QFileDialog::getSaveFileName(p, tr("Save as CSV"), suggested,
                                            tr("CSV files (*.csv)"));
    };
    pdfChooser_ = [](QWidget *p, const QString &suggested) {
        return QFileDialog::getSaveFileName(p, tr("Save as PDF"), suggested,
                                            tr("PDF files (*.pdf)"));
    };

    auto *layout = new QGridLayout(this);
    const int gap = zoom::px(120);
    layout->setContentsMargins(gap, gap, gap, gap);
    auto *top = new QHBoxLayout;
    cboChild_ = new QComboBox(this);
    cboChild_->setObjectName(QStringLiteral("cboChild"));
    cboChild_->addItem(tr("The class"), QVariant::fromValue<qlonglong>(0));
    for (const Child &c : children_)
        cboChild_->addItem(c.nickname, QVariant::fromValue<qlonglong>(c.id));
    cboPeriod_ = new QComboBox(this);
    cboPeriod_->setObjectName(QStringLiteral("cboPeriod"));
    cboPeriod_->addItems({tr("This week"), tr("This month"), tr("All"), tr("From - to")});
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
    auto *when = new QLabel(tr("&Period:"), this);
    when->setBuddy(cboPeriod_);
    top->addWidget(who);
    top->addWidget(cboChild_, 1);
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

    lblChart_ = new QLabel(this);
    layout->addWidget(lblChart_, 2, 0);
    chart_ = new WeeklyChart(this);
    layout->addWidget(chart_, 3, 0);
    lblFacts_ = new QLabel(this);
    lblFacts_->setObjectName(QStringLiteral("lblFacts"));
    lblFacts_->setWordWrap(true);
    layout->addWidget(lblFacts_, 4, 0);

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
    buttons->addWidget(close);
    layout->addLayout(buttons, 5, 0);
    layout->setRowStretch(1, 1);

    connect(cboChild_, &QComboBox::currentIndexChanged, this, &ReportWindow::refresh);
    connect(cboPeriod_, &QComboBox::currentIndexChanged, this, &ReportWindow::refresh);
    connect(dtpFrom_, &QDateEdit::dateChanged, this, &ReportWindow::refresh);
    connect(dtpTo_, &QDateEdit::dateChanged, this, &ReportWindow::refresh);
    connect(cmdSaveCsv_, &QPushButton::clicked, this, &ReportWindow::saveCsv);
    connect(cmdSavePdf_, &QPushButton::clicked, this, &ReportWindow::savePdf);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the report as Close does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    cmdSaveCsv_->setToolTip(tr("The figures shown, as a table for a spreadsheet"));
    cmdSavePdf_->setToolTip(tr("The report as pages to print or to keep"));
    table_->setAccessibleName(tr("Figures"));
    chart_->setAccessibleName(tr("Week by week"));
    refresh();
}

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

void ReportWindow::refresh() {
    const bool range = cboPeriod_->currentIndex() == 3;
    dtpFrom_->setVisible(range);
    dtpTo_->setVisible(range);
    const std::int64_t id = cboChild_->currentData().toLongLong();
    const auto child = std::find_if(children_.begin(), children_.end(),
                                    [id](const Child &c) { return c.id == id; });
    table_->setSortingEnabled(false);
    table_->clearContents();
    if (child == children_.end())
        showClass();
    else
        showChild(*child);
    table_->setSortingEnabled(true);
    table_->resizeColumnsToContents();
}

namespace {
QStringList figureHeaders(const QString &first) {
    return {first,
            ReportWindow::tr("Items"),
            ReportWindow::tr("Right at first try"),
            ReportWindow::tr("Median time"),
            ReportWindow::tr("Highest level or digits"),
            ReportWindow::tr("This week"),
            ReportWindow::tr("In the period"),
            ReportWindow::tr("Latest")};
}

void fillRow(QTableWidget &table, int row, const QString &name,
             const report::ActivityFigures &figures) {
    table.setItem(row, 0, new QTableWidgetItem(name));
    int col = 1;
    for (QTableWidgetItem *cell : figureCells(figures))
        table.setItem(row, col++, cell);
}
} // namespace

void ReportWindow::showClass() {
    const report::Period p = period();
    table_->setColumnCount(8);
    table_->setHorizontalHeaderLabels(figureHeaders(tr("Child")));
    table_->setRowCount(static_cast<int>(children_.size()));
    for (std::size_t i = 0; i < children_.size(); ++i)
        fillRow(*table_, static_cast<int>(i), children_[i].nickname,
                report::figuresOfAll(children_[i].items, p, now_));
    lblChart_->setText(tr("The class, week by week: items (bars) and right at the first try "
                          "(line)"));
    chart_->setWeeks(report::weekly(briefs_, QString(), chartWeeks, now_));
    lblFacts_->clear();
}

void ReportWindow::showChild(const Child &child) {
    const report::Period p = period();
    const auto rows = report::figuresByActivity(child.items, activities_, p, now_);
    table_->setColumnCount(8);
    table_->setHorizontalHeaderLabels(figureHeaders(tr("Activity")));
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto at = std::find(activities_.begin(), activities_.end(), rows[i].activity);
        fillRow(*table_, static_cast<int>(i),
                at == activities_.end()
                    ? rows[i].activity
                    : names_[static_cast<std::size_t>(at - activities_.begin())],
                rows[i]);
    }
    lblChart_->setText(
        tr("%1, week by week: items (bars) and right at the first try (line)").arg(child.nickname));
    chart_->setWeeks(report::weekly(child.items, QString(), chartWeeks, now_));
    const auto facts = report::missedFacts(child.items, p, 8);
    QStringList missed;
    for (const auto &f : facts)
        missed << tr("%1 (missed %2 of %3)").arg(f.fact).arg(f.missed).arg(f.shown);
    lblFacts_->setText(
        missed.isEmpty()
            ? QString()
            : tr("Flash cards missed most: %1").arg(missed.join(QStringLiteral(", "))));
}

void ReportWindow::saveCsv() {
    const std::int64_t id = cboChild_->currentData().toLongLong();
    const auto child = std::find_if(children_.begin(), children_.end(),
                                    [id](const Child &c) { return c.id == id; });
    const bool one = child != children_.end();
    const QString suggested = one ? tr("%1 items.csv").arg(child->nickname) : tr("class.csv");
    // The chooser waits; the window may be closed meanwhile.
    QPointer<ReportWindow> self(this);
    // A copy: the window and its chooser may be gone when the chooser returns.
    const FileChooser chooser = chooser_;
    const QString path = chooser(this, suggested);
    if (!self || path.isEmpty()) return;
    QByteArray bytes;
    if (one) {
        bytes = report::itemsCsv(child->nickname, child->items, period());
    } else {
        std::vector<report::ClassRow> rows;
        for (const Child &c : children_)
            rows.push_back({c.nickname, report::figuresOfAll(c.items, period(), now_)});
        bytes = report::classCsv(rows);
    }
    const QString error = saveWhole(path, bytes);
    if (!error.isEmpty()) QMessageBox::warning(this, tr("Save as CSV"), error);
}

namespace {
// One page of the printed report: a title, a table and the chart.
struct PrintedPage {
    QString title;
    QStringList headers;
    std::vector<QStringList> rows;
    QString chartCaption;
    std::vector<report::WeekPoint> weeks;
    QString facts;
};

QStringList rowTexts(const QString &name, const report::ActivityFigures &f) {
    QStringList texts{name};
    for (QTableWidgetItem *cell : figureCells(f)) {
        texts << cell->text();
        delete cell;
    }
    return texts;
}

void printPage(QPainter &p, const QRect &page, const PrintedPage &content) {
    // Sizes in points: the page has its own resolution.
    QFont body(QString::fromLatin1(zoom::sansFamily));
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
    const int line = fm.height() * 5 / 4;
    // The first column as wide as it needs, the figures sharing the rest.
    int first = fm.horizontalAdvance(content.headers.value(0));
    for (const QStringList &r : content.rows)
        first = std::max(first, fm.horizontalAdvance(r.value(0)));
    first = std::min(first + fm.height(), page.width() / 3);
    const int n = static_cast<int>(content.headers.size()) - 1;
    const int rest = n > 0 ? (page.width() - first) / n : 0;
    const auto drawRow = [&](const QStringList &texts, bool bold) {
        QFont f = body;
        f.setBold(bold);
        p.setFont(f);
        p.drawText(QRect(page.left(), y, first, line), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(texts.value(0), Qt::ElideRight, first - fm.height() / 2));
        for (int i = 1; i <= n; ++i)
            p.drawText(QRect(page.left() + first + (i - 1) * rest, y, rest - fm.height() / 4,
                             line * (bold ? 3 : 1)),
                       Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, texts.value(i));
        y += line * (bold ? 3 : 1);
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
    const int chartHeight = std::min(page.height() / 3, page.bottom() - y - 3 * line);
    WeeklyChart::draw(p, QRect(page.left(), y, page.width(), chartHeight), content.weeks);
    y += chartHeight + line;
    if (!content.facts.isEmpty())
        p.drawText(QRect(page.left(), y, page.width(), page.bottom() - y),
                   Qt::AlignLeft | Qt::TextWordWrap, content.facts);
}
} // namespace

bool ReportWindow::writePdf(const QString &path, QPageSize::PageSizeId size, QString *error) {
    std::vector<PrintedPage> pages;
    const report::Period p = period();
    const QString span = cboPeriod_->currentText();
    const std::int64_t id = cboChild_->currentData().toLongLong();
    const auto childPage = [&](const Child &c) {
        PrintedPage page;
        page.title = tr("Progress report: %1 (%2)").arg(c.nickname, span);
        page.headers = figureHeaders(tr("Activity"));
        for (const auto &f : report::figuresByActivity(c.items, activities_, p, now_)) {
            const auto at = std::find(activities_.begin(), activities_.end(), f.activity);
            page.rows.push_back(
                rowTexts(at == activities_.end()
                             ? f.activity
                             : names_[static_cast<std::size_t>(at - activities_.begin())],
                         f));
        }
        page.chartCaption =
            tr("%1, week by week: items (bars) and right at the first try (line)").arg(c.nickname);
        page.weeks = report::weekly(c.items, QString(), chartWeeks, now_);
        QStringList missed;
        for (const auto &f : report::missedFacts(c.items, p, 8))
            missed << tr("%1 (missed %2 of %3)").arg(f.fact).arg(f.missed).arg(f.shown);
        if (!missed.isEmpty())
            page.facts = tr("Flash cards missed most: %1").arg(missed.join(QStringLiteral(", ")));
        return page;
    };
    const auto child = std::find_if(children_.begin(), children_.end(),
                                    [id](const Child &c) { return c.id == id; });
    if (child != children_.end()) {
        pages.push_back(childPage(*child));
    } else {
        // The class table first, then a page for every child.
        PrintedPage table;
        table.title = tr("Progress report: %1 (%2)").arg(tr("The class"), span);
        table.headers = figureHeaders(tr("Child"));
        for (const Child &c : children_)
            table.rows.push_back(rowTexts(c.nickname, report::figuresOfAll(c.items, p, now_)));
        table.chartCaption = tr("The class, week by week: items (bars) and right at the first try "
                                "(line)");
        table.weeks = report::weekly(briefs_, QString(), chartWeeks, now_);
        pages.push_back(std::move(table));
        for (const Child &c : children_)
            pages.push_back(childPage(c));
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(pages.front().title);
        writer.setCreator(QStringLiteral("Quorvil"));
        writer.setPageSize(QPageSize(size));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        QPainter painter(&writer);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) writer.newPage();
            printPage(painter, painter.viewport(), pages[i]);
        }
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

void ReportWindow::savePdf() {
    const std::int64_t id = cboChild_->currentData().toLongLong();
    const auto child = std::find_if(children_.begin(), children_.end(),
                                    [id](const Child &c) { return c.id == id; });
    const QString suggested = child != children_.end() ? tr("%1 report.pdf").arg(child->nickname)
                                                       : tr("class report.pdf");
    QPointer<ReportWindow> self(this);
    const FileChooser chooser = pdfChooser_;
    const QString path = chooser(this, suggested);
    if (!self || path.isEmpty()) return;
    // Letter where the computer measures in inches, else A4.
    const QPageSize::PageSizeId size = QLocale().measurementSystem() == QLocale::ImperialUSSystem
                                           ? QPageSize::Letter
                                           : QPageSize::A4;
    QString error;
    if (!writePdf(path, size, &error)) QMessageBox::warning(this, tr("Save as PDF"), error);
}
