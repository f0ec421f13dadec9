// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/pendulum/pendulum_scene.h"

#include "glyphs/palette.h"

namespace {

// Draws the pendulum and its two graphs on canvases it only refers to, so the canvases and the
// model must outlive the scene. Samples are kept in radians and turned into degrees as points are
// made, to match the scales. A graph is cleared once, then grows by drawLatestSegments() after a
// tick; redrawGraphs() rebuilds the same trace from the samples. The canvases must already carry
// the scale that is passed in, because the axes are placed by it.
constexpr QRgb white = palette::colors[palette::White];
constexpr QRgb black = palette::colors[palette::Black];
constexpr QRgb bobColor = palette::colors[palette::LightCyan];
constexpr QRgb mountColor = palette::colors[palette::LightRed];
constexpr QRgb traceColor = palette::colors[palette::LightRed];
constexpr QRgb axisColor = palette::colors[palette::Grey];
// The mount: 0.05 x 210 either side of the pivot, 0.03 x 210 deep.
constexpr double mountHalfWidth = 10.5;
constexpr double mountDepth = 6.3;

QPointF anglePoint(const PendulumModel::Sample &s) {
    return {s.time, degrees(s.theta)};
}

QPointF phasePoint(const PendulumModel::Sample &s) {
    return {degrees(s.theta), degrees(s.omega)};
}

} // namespace

UserScale PendulumScene::angleScale(float releaseAngle) {
    return {0.0, releaseAngle, endTime, -releaseAngle};
}

UserScale PendulumScene::phaseScale(float releaseAngle, float speedScale) {
    return {-releaseAngle, speedScale, releaseAngle, -speedScale};
}

PendulumScene::PendulumScene(const PendulumModel &model, Canvas &picture, Canvas &angleGraph,
                             Canvas &phaseGraph)
    : model_(model), picture_(picture), angleGraph_(angleGraph), phaseGraph_(phaseGraph) {}

void PendulumScene::drawPendulum(double angleDegrees, const PendulumSetup &setup) {
    picture_.clear(white);
    picture_.setPenWidth(2);
    const QPointF bob = bobPosition(angleDegrees, setup.length);
    // The order makes the overlaps right: the bob covers the lower end of the rod, and the mount,
    // drawn last, covers its upper end at the pivot.
    picture_.segment({0.0, 0.0}, bob, black);
    picture_.fillCircle(bob, bobRadius(setup.mass), black, bobColor);
    picture_.fillBox({-mountHalfWidth, 0.0}, {mountHalfWidth, -mountDepth}, mountColor);
}

void PendulumScene::clearGraph(Canvas &graph, const UserScale &scale, bool verticalAxis) {
    graph.clear(white);
    graph.setPenWidth(1);
    // Both scales run from +value to -value downwards, so midY is zero. On the phase graph midX is
    // zero too; on the angle graph it would be 10 s, which has no meaning as an axis, so none is
    // drawn there.
    const double midX = (scale.left + scale.right) / 2;
    const double midY = (scale.top + scale.bottom) / 2;
    graph.segment({scale.left, midY}, {scale.right, midY}, axisColor);
    if (verticalAxis) graph.segment({midX, scale.top}, {midX, scale.bottom}, axisColor);
}

void PendulumScene::clearGraphs(const UserScale &angle, const UserScale &phase) {
    clearGraph(angleGraph_, angle, false);
    clearGraph(phaseGraph_, phase, true);
}

void PendulumScene::drawLatestSegments() {
    const auto &samples = model_.samples();
    // Right after a start there is only entry 0, and a segment needs two.
    if (samples.size() < 2) return;
    const auto &from = samples[samples.size() - 2];
    const auto &to = samples.back();
    angleGraph_.segment(anglePoint(from), anglePoint(to), traceColor);
    phaseGraph_.segment(phasePoint(from), phasePoint(to), traceColor);
}

void PendulumScene::redrawGraphs(const UserScale &angle, const UserScale &phase) {
    clearGraphs(angle, phase);
    const auto &samples = model_.samples();
    // While Ready there is no samples[0] to read, so the graphs keep just their axes.
    if (model_.sampleCount() == 0) return;
    angleGraph_.point(anglePoint(samples[0]), traceColor);
    phaseGraph_.point(phasePoint(samples[0]), traceColor);
    // Starts at 1 because a segment joins an entry to the one before it: the 201 entries of a full
    // run give 200 segments.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        angleGraph_.segment(anglePoint(samples[i - 1]), anglePoint(samples[i]), traceColor);
        phaseGraph_.segment(phasePoint(samples[i - 1]), phasePoint(samples[i]), traceColor);
    }
}
