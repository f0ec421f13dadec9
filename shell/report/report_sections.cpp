// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the sections of a child's report: one line a section, in the order shown.
#include "shell/report/report_section.h"
#include "shell/report/simulation_section.h"

std::vector<std::unique_ptr<ReportSection>> reportSections() {
    std::vector<std::unique_ptr<ReportSection>> sections;
    sections.push_back(std::make_unique<SimulationSection>());
    return sections;
}
