// SPDX-License-Identifier: GPL-3.0-or-later
// A section of one child's report, below their figures and chart: the window shows it and the
// printed page lays it out, both drawing it through the same calls, so that the two never tell
// different things. A new section derives from ReportSection and adds one line to
// reportSections() (shell/report/report_sections.cpp); nothing else in the window changes.
#pragma once

#include "shell/report/report_figures.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QFont;
class QPainter;
class QPaintDevice;
class QRect;
class WorkStore;

// Whom a section is about and what it may read.
struct ReportSubject {
    // The record, for the few items a section reads whole (WorkStore::itemsById).
    WorkStore &store;
    std::int64_t child = 0;
    QString nickname;
    // The child's items in brief, all of them (the period and the activity not yet applied).
    report::Briefs items;
    report::Period period;
    // The activity chosen (its registry key), or empty for every activity.
    QString activity;
    QDateTime now;
    // The activities' keys and shown names, in the registry's order.
    const std::vector<std::pair<QString, QString>> &activities;
};

class ReportSection {
public:
    virtual ~ReportSection() = default;
    // Reads what the section shows of this child, period and activity.
    virtual void load(const ReportSubject &subject) = 0;
    // Whether there is nothing to show: then the section is left out.
    virtual bool isEmpty() const = 0;
    // The section's heading.
    virtual QString title() const = 0;
    // The height its body takes at this width, drawn with this font on this device (the
    // window's or the printer's: sizes in that device's pixels).
    virtual int bodyHeight(const QFont &font, QPaintDevice *device, int width) const = 0;
    // Draws its body in the area, with the painter's font (its pen black on white).
    virtual void paintBody(QPainter &painter, const QRect &area) const = 0;
    // The body as a screen reader says it.
    virtual QString spoken() const = 0;
};

// The sections of a child's report, in the order shown.
std::vector<std::unique_ptr<ReportSection>> reportSections();
