// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' report: the class table (a row a child, sortable) or one child's figures per
// activity with the chart of their weeks, the flash-card facts missed most and the sections
// below them (reportSections()), over a period chosen (this week, this month, all, from-to) and
// for one activity or all; their CSV files, their PDF and their printed pages. Opened from the
// grown-ups' corner; it reads the record once when it opens, every item in brief (without its
// steps).
#pragma once

#include "frame/work_record.h"
#include "shell/report/report_figures.h"
#include "shell/report/report_section.h"

#include <QDateTime>
#include <QDialog>
#include <QPageSize>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QPagedPaintDevice;
class QPrinter;
class QDateEdit;
class QLabel;
class QPainter;
class QPushButton;
class QTableWidget;
class WorkStore;

// The weekly chart: a bar for the items of each week, and a dot for its share right at the first
// try, drawn with QPainter at any size.
class WeeklyChart : public QWidget {
    Q_OBJECT
public:
    explicit WeeklyChart(QWidget *parent = nullptr);
    void setWeeks(std::vector<report::WeekPoint> weeks);
    const std::vector<report::WeekPoint> &weeks() const { return weeks_; }

    // Draws the weeks in the area (the window's chart and the printed pages').
    static void draw(QPainter &painter, const QRect &area,
                     const std::vector<report::WeekPoint> &weeks);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<report::WeekPoint> weeks_;
};

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    // The activities' keys and names, in the registry's order (the rows of a child's table).
    ReportWindow(WorkStore &store, const std::vector<std::pair<QString, QString>> &activities,
                 const QDateTime &now, QWidget *parent = nullptr);
    ~ReportWindow() override;

    // Where a CSV file goes: asks for a path (the default a save-file dialog); an empty path
    // is no file. Tests put their own.
    using FileChooser = std::function<QString(QWidget *parent, const QString &suggested)>;
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    void setPdfChooser(FileChooser chooser) { pdfChooser_ = std::move(chooser); }
    // The print dialog: made for the window's printer, a child of the window, which shows it
    // without waiting and prints once it is accepted (the default the system's print dialog).
    // Tests put their own, which sets the printer up as a dialog would.
    using PrintDialogMaker = std::function<QDialog *(QWidget &window, QPrinter &printer)>;
    void setPrintDialogMaker(PrintDialogMaker maker) { printDialogMaker_ = std::move(maker); }

    QComboBox *cboChild() const { return cboChild_; }
    QComboBox *cboPeriod() const { return cboPeriod_; }
    QComboBox *cboActivity() const { return cboActivity_; }
    QDateEdit *dtpFrom() const { return dtpFrom_; }
    QDateEdit *dtpTo() const { return dtpTo_; }
    QTableWidget *tblFigures() const { return table_; }
    WeeklyChart *chart() const { return chart_; }
    QLabel *lblFacts() const { return lblFacts_; }
    QPushButton *cmdSaveCsv() const { return cmdSaveCsv_; }
    QPushButton *cmdSavePdf() const { return cmdSavePdf_; }
    QPushButton *cmdPrint() const { return cmdPrint_; }
    // The child's sections as shown (empty ones hidden; none for the class).
    const std::vector<std::unique_ptr<ReportSection>> &sections() const { return sections_; }
    // The print dialog while it is up.
    QDialog *printDialog() const { return printDialog_; }

    // The period chosen now.
    report::Period period() const;
    // The activity chosen now (its registry key), empty for every activity.
    QString activity() const;
    // Writes the CSV of what is shown (the class table, or the child's items) through the
    // chooser; the message shown when it fails.
    void saveCsv();
    // The report of what is shown as a PDF (the child's page, or the class table and a page for
    // every child) through the PDF chooser, on A4 or, where the computer measures in inches,
    // Letter; and the same to a path, whole or not at all.
    void savePdf();
    bool writePdf(const QString &path, QPageSize::PageSizeId size, QString *error);
    // Opens the print dialog over the window (one at a time) and prints the report of what is
    // shown, laid out for the page the printer gives, once the dialog is accepted; closing the
    // window meanwhile prints nothing.
    void print();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Child {
        std::int64_t id = 0;
        QString nickname;
        report::Briefs items; // in briefs_
    };
    void refresh();
    void showClass();
    void showChild(const Child &child);
    const Child *shownChild() const;
    // The activity's shown name.
    QString nameOf(const QString &activity) const;
    // The report of what is shown, page after page, on a printer or a PDF writer.
    bool printReport(QPagedPaintDevice &device, QString *error);
    // Tells the grown-up in a box over the window, without waiting for it.
    void tell(const QString &title, const QString &text);

    WorkStore &store_;
    std::vector<std::pair<QString, QString>> named_; // the activities' keys and names
    std::vector<QString> activities_;
    std::vector<QString> names_;
    // Every child's items in brief, read once when the window opens; each child's are in a row.
    std::vector<work::ItemBrief> briefs_;
    std::vector<Child> children_;
    QDateTime now_;
    FileChooser chooser_;
    FileChooser pdfChooser_;
    PrintDialogMaker printDialogMaker_;
    std::unique_ptr<QPrinter> printer_;
    QPointer<QDialog> printDialog_;
    std::vector<std::unique_ptr<ReportSection>> sections_;
    std::vector<QWidget *> sectionViews_;
    QWidget *content_ = nullptr;
    QComboBox *cboChild_ = nullptr;
    QComboBox *cboPeriod_ = nullptr;
    QComboBox *cboActivity_ = nullptr;
    QDateEdit *dtpFrom_ = nullptr;
    QDateEdit *dtpTo_ = nullptr;
    QTableWidget *table_ = nullptr;
    QLabel *lblChart_ = nullptr;
    WeeklyChart *chart_ = nullptr;
    QLabel *lblFacts_ = nullptr;
    QPushButton *cmdSaveCsv_ = nullptr;
    QPushButton *cmdSavePdf_ = nullptr;
    QPushButton *cmdPrint_ = nullptr;
};
