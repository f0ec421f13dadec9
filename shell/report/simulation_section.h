// SPDX-License-Identifier: GPL-3.0-or-later
// The section of a child's report on the simulations: a row for each simulation run in the
// period, with its runs and what was tried (the lander's flights at each level and how they
// ended, the settings the pendulum, the water wheel and the levers were run with, the number of
// boards the circuits were run on).
#pragma once

#include "shell/report/report_section.h"
#include "shell/report/simulation_figures.h"

#include <QCoreApplication>
#include <QStringList>

class SimulationSection : public ReportSection {
    Q_DECLARE_TR_FUNCTIONS(SimulationSection)

public:
    // The most settings listed for one simulation; the rest are counted.
    static constexpr int listedSettings = 4;

    void load(const ReportSubject &subject) override;
    bool isEmpty() const override { return rows_.empty(); }
    QString title() const override;
    int bodyHeight(const QFont &font, QPaintDevice *device, int width) const override;
    void paintBody(QPainter &painter, const QRect &area) const override;
    QString spoken() const override;

    struct Row {
        QString name;      // the simulation's shown name
        int runs = 0;      // its runs in the period
        QStringList tried; // a line for each level or setting
    };
    const std::vector<Row> &rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};
