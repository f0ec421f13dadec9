// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/worked_problem.h"

#include "frame/settings.h"
#include "glyphs/glyph_string.h"
#include "glyphs/glyph_tables.h"
#include "glyphs/palette.h"
#include "platform/surface.h"
#include "platform/tutor_surface.h"
#include "tutors/addition_tutor.h"
#include "tutors/division_tutor.h"
#include "tutors/multiplication_tutor.h"
#include "tutors/subtraction_tutor.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A tutor canvas that notes where each "?" (the prompt of the awaited key) was printed, and the
// boxes that the digits, letters and strokes drawn on it take (a big digit's box, holes and
// all), so that nothing is put inside a digit.
class PromptWatch final : public Surface {
public:
    PromptWatch(QSize size, double zoom, QRgb ground)
        : Surface(size, zoom, ground), ground_(ground) {}
    void printInCells(const QString &text, double cellWidth) override {
        if (text == QStringLiteral("?")) {
            prompt = QRectF(currentX(), currentY(), tutorCanvas::cellUnits, tutorCanvas::cellUnits);
            fresh = true;
        } else {
            for (qsizetype i = 0; i < text.size(); ++i)
                if (!text[i].isSpace())
                    taken.emplace_back(currentX() + cellWidth * static_cast<double>(i), currentY(),
                                       cellWidth, tutorCanvas::cellUnits);
        }
        chained_ = false;
        Surface::printInCells(text, cellWidth);
    }
    // A glyph is a point and the segments drawn on from it; a segment starting elsewhere (a
    // stroke of its own) starts a box.
    void point(QPointF at, QRgb color) override {
        if ((color | 0xff000000) != (ground_ | 0xff000000)) {
            taken.emplace_back(at, at);
            chained_ = true;
            end_ = at;
        }
        Surface::point(at, color);
    }
    void segment(QPointF from, QPointF to, QRgb color) override {
        if ((color | 0xff000000) == (ground_ | 0xff000000)) {
            chained_ = false;
        } else {
            const QRectF stroke = QRectF(from, to).normalized();
            if (chained_ && from == end_)
                taken.back() |= stroke.isEmpty() ? stroke.adjusted(0, 0, 0.01, 0.01) : stroke;
            else
                taken.push_back(stroke);
            chained_ = true;
            end_ = to;
        }
        Surface::segment(from, to, color);
    }

    QRectF prompt;
    bool fresh = false;
    std::vector<QRectF> taken;

private:
    QRgb ground_;
    bool chained_ = false;
    QPointF end_;
};

class Silence final : public SoundOutput {
public:
    void play(const SoundBuffer &, PlayMode) override {}
    void stop() override {}
    void beep() override {}
};

// The wrong keys are the tutors' small digits, drawn half as large again where there is room
// close to their digit, else as small as the tutors draw them; a key's cell is 7 x 9 canvas
// units at scale 1, the keys side by side.
constexpr double keyWidth = 7;
constexpr double keyHeight = 9;
constexpr std::array<double, 2> keyScales = {1.5, 1.0};
// Round the tutor canvas, room for keys beside what stands at its edges (canvas units).
constexpr double margin = 16;
const QRectF extent(-margin, -margin, tutorCanvas::width + 2 * margin,
                    tutorCanvas::height + 2 * margin);

// A canvas that draws a glyph's segments scaled about a point, on another.
class ScaledGlyph final : public Canvas {
public:
    ScaledGlyph(Canvas &on, QPointF origin, double scale)
        : on_(on), origin_(origin), scale_(scale) {}
    void segment(QPointF from, QPointF to, QRgb color) override {
        on_.segment(map(from), map(to), color);
    }
    void clear(QRgb) override {}
    void setPenWidth(int width) override { on_.setPenWidth(width); }
    void point(QPointF at, QRgb color) override { on_.point(map(at), color); }
    void box(QPointF, QPointF, QRgb) override {}
    void fillBox(QPointF, QPointF, QRgb) override {}
    void circle(QPointF, double, QRgb) override {}
    void fillCircle(QPointF, double, QRgb, QRgb) override {}
    void polygon(const QPolygonF &, QRgb, QRgb) override {}
    void text(QPointF, const QString &, QRgb) override {}
    double textWidth(const QString &text) const override { return on_.textWidth(text); }
    double textHeight() const override { return on_.textHeight(); }

private:
    QPointF map(QPointF p) const { return origin_ + (p - origin_) * scale_; }
    Canvas &on_;
    QPointF origin_;
    double scale_;
};

QString shownKey(const QString &key) {
    if (key == QStringLiteral("\b")) return QStringLiteral("<");
    return key.left(1);
}

std::unique_ptr<TutorLogic> makeTutor(const QString &activity, Surface &surface, SoundOutput &sound,
                                      const Random &random, Settings &settings) {
    if (activity == QLatin1String("addition"))
        return std::make_unique<AdditionTutor>(surface, sound, TutorSounds{}, random, settings);
    if (activity == QLatin1String("subtraction"))
        return std::make_unique<SubtractionTutor>(surface, sound, TutorSounds{}, random, settings);
    if (activity == QLatin1String("multiplication"))
        return std::make_unique<MultiplicationTutor>(surface, sound, TutorSounds{}, random,
                                                     settings);
    if (activity == QLatin1String("division"))
        return std::make_unique<DivisionTutor>(surface, sound, TutorSounds{}, random, settings);
    return nullptr;
}

// The key the tutor waits for now, as the record writes it.
QString awaitedKey(const Expectation &now) {
    switch (now.kind) {
    case StepKind::Digit:
    case StepKind::StepDigit:
        return QString::number(now.digit);
    case StepKind::Letter:
        return QString(QLatin1Char(now.letter));
    case StepKind::None:
        break;
    }
    return {};
}

// The tutor canvas with room round it: the tutor draws on its own 320 x 200 units.
std::unique_ptr<Surface> makeSurface(double zoom) {
    const QSize canvas = tutorSurfaceSize();
    const QSize size(
        static_cast<int>(std::lround(canvas.width() * extent.width() / tutorCanvas::width)),
        static_cast<int>(std::lround(canvas.height() * extent.height() / tutorCanvas::height)));
    auto surface =
        std::make_unique<PromptWatch>(size, zoom, meaningColour(Meaning::WorkBackground));
    prepareTutorSurface(*surface);
    surface->setScale(extent.left(), extent.top(), extent.right(), extent.bottom());
    return surface;
}

// Whether the canvas rectangle holds only the ground colour (and lies on the canvas).
bool isFree(const QImage &image, const Surface &surface, const QRectF &r, QRgb ground) {
    if (!extent.contains(r)) return false;
    const QPointF a = surface.toPixels(r.left(), r.top());
    const QPointF b = surface.toPixels(r.right(), r.bottom());
    const int x1 = std::max(0, static_cast<int>(std::floor(a.x())));
    const int y1 = std::max(0, static_cast<int>(std::floor(a.y())));
    const int x2 = std::min(image.width() - 1, static_cast<int>(std::ceil(b.x())));
    const int y2 = std::min(image.height() - 1, static_cast<int>(std::ceil(b.y())));
    for (int y = y1; y <= y2; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = x1; x <= x2; ++x)
            if ((line[x] | 0xff000000) != (ground | 0xff000000)) return false;
    }
    return true;
}

// The bounding box, in canvas units, of everything drawn inside the work area.
QRectF drawnArea(const QImage &image, const Surface &surface, const CanvasRect &work, QRgb ground) {
    const QPointF a = surface.toPixels(work.x1, work.y1);
    const QPointF b = surface.toPixels(work.x2 + 1, work.y2 + 1);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = std::max(0, static_cast<int>(a.y()));
         y < std::min(image.height(), static_cast<int>(b.y())); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = std::max(0, static_cast<int>(a.x()));
             x < std::min(image.width(), static_cast<int>(b.x())); ++x) {
            if ((line[x] | 0xff000000) == (ground | 0xff000000)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    const QPointF tl = surface.toUser(QPointF(left, top));
    const QPointF br = surface.toUser(QPointF(right + 1, bottom + 1));
    return QRectF(tl, br);
}

// How far an offset from the wanted place goes: a unit up or down counts as one and a half
// across, and a unit to the left (towards the next column's digit) as one and a half to the right.
double distance(QPointF d) {
    return std::hypot(d.x() < 0 ? d.x() * 1.5 : d.x(), d.y() * 1.5);
}

// Offsets from the wanted place, nearest first.
const std::vector<QPointF> &offsets() {
    static const std::vector<QPointF> all = [] {
        std::vector<QPointF> v;
        for (int dy = -28; dy <= 28; ++dy)
            for (int dx = -28; dx <= 28; ++dx)
                v.emplace_back(dx, dy);
        std::stable_sort(v.begin(), v.end(), [](const QPointF &a, const QPointF &b) {
            return distance(a) < distance(b);
        });
        return v;
    }();
    return all;
}

CanvasRect workAreaOf(const QString &activity) {
    if (activity == QLatin1String("multiplication"))
        return MultiplicationTutor::frameValues().workArea;
    if (activity == QLatin1String("division")) return DivisionTutor::frameValues().workArea;
    return TutorFrameValues{}.workArea;
}

} // namespace

WorkedProblem::WorkedProblem(work::WorkItem item) : item_(std::move(item)) {
    std::unique_ptr<Surface> surface = makeSurface(1.0);
    std::vector<QRectF> prompts;
    if (!replay(*surface, ColourScheme::Standard, &prompts)) return;
    const auto &steps = item_.steps;

    // Which prompt each step's wrong keys go to, and the carries and borrows missed.
    struct Pending {
        QRectF cell;
        QStringList typed;
        std::vector<int> steps;
    };
    std::vector<Pending> pending;
    const auto addKeys = [&](const QRectF &cell, const QStringList &typed, int step) {
        for (Pending &p : pending)
            if (p.cell == cell) {
                p.typed += typed;
                p.steps.push_back(step);
                return;
            }
        pending.push_back({cell, typed, {step}});
    };
    for (std::size_t i = 0; i < steps.size() && i < prompts.size(); ++i) {
        const work::WorkStep &s = steps[i];
        if (s.wrong.isEmpty() || s.kind == work::StepKind::Place) continue;
        QStringList typed;
        for (const QString &k : s.wrong)
            typed << shownKey(k);
        if (s.kind != work::StepKind::Letter) {
            if (!prompts[i].isNull()) addKeys(prompts[i], typed, static_cast<int>(i));
            continue;
        }
        // A step letter was asked for and something else came: the carry or borrow it announces
        // was missed, and what was typed belongs to the digit the child went on to.
        for (std::size_t j = i + 1; j < steps.size() && j < prompts.size(); ++j) {
            const work::StepKind k = steps[j].kind;
            if ((k == work::StepKind::Carry || k == work::StepKind::Borrow) && !prompts[j].isNull())
                marks_.push_back(
                    {WorkedMark::Kind::Missed, prompts[j], {}, {}, {static_cast<int>(i)}, 1});
            if (k == work::StepKind::Digit) {
                if (!prompts[j].isNull()) addKeys(prompts[j], typed, static_cast<int>(i));
                break;
            }
        }
    }

    // The keys go into free ground beside their digit: above it and to the right if they can,
    // else the nearest free place round it.
    const QImage &image = surface->image();
    const QRgb ground = meaningColour(Meaning::WorkBackground);
    const CanvasRect work = workAreaOf(item_.activity);
    const QRectF workRect(work.x1, work.y1, work.x2 - work.x1 + 1, work.y2 - work.y1 + 1);
    std::vector<QRectF> taken;
    for (const QRectF &r : static_cast<const PromptWatch &>(*surface).taken)
        if (r.intersects(workRect) || r.width() == 0 || r.height() == 0)
            taken.push_back(r.adjusted(-0.5, -0.5, 0.5, 0.5));
    for (const WorkedMark &m : marks_)
        taken.push_back(m.cell.adjusted(-1, -1, 1, 1));
    for (Pending &p : pending) {
        if (p.typed.size() > 3) p.typed = p.typed.mid(0, 3); // the first three tell enough
        // Where the keys may go, in order: centred just above the digit, else just below it, else
        // up against its right (where the gap to the next column is wide enough), larger where
        // there is room; else the nearest free place round it.
        enum class Side { Above, Below, Right };
        const auto at = [&](double k, Side side) {
            const QSizeF size(keyWidth * k * static_cast<double>(p.typed.size()), keyHeight * k);
            const double centred = p.cell.center().x() - size.width() / 2;
            switch (side) {
            case Side::Above:
                return QRectF(QPointF(centred, p.cell.top() - size.height() - 1), size);
            case Side::Below:
                return QRectF(QPointF(centred, p.cell.bottom() + 1), size);
            case Side::Right:
                break;
            }
            return QRectF(QPointF(p.cell.right() + 1, p.cell.top() - size.height() * 0.3), size);
        };
        struct Try {
            double scale;
            Side side;
            double radius;
        };
        constexpr std::array<Try, 7> tries = {{{keyScales[0], Side::Above, 4},
                                               {keyScales[1], Side::Above, 16},
                                               {keyScales[0], Side::Below, 4},
                                               {keyScales[1], Side::Below, 8},
                                               {keyScales[0], Side::Right, 3},
                                               {keyScales[1], Side::Right, 3},
                                               {keyScales[1], Side::Right, 1e9}}};
        QRectF best;
        double scale = 1;
        for (const Try &t : tries) {
            const QRectF want = at(t.scale, t.side);
            for (const QPointF &d : offsets()) {
                if (distance(d) > t.radius) break;
                if (t.side != Side::Right && std::abs(d.x()) > 3) continue; // in its column
                const QRectF r = want.translated(d);
                // The larger keys no wider than their digit's column.
                if (t.side != Side::Right && t.scale > 1 &&
                    (r.left() < p.cell.left() - 2 || r.right() > p.cell.right() + 2))
                    continue;
                if (r.intersects(p.cell)) continue;
                if (!isFree(image, *surface, r.adjusted(-1, -1, 1, 1), ground)) continue;
                if (std::any_of(taken.begin(), taken.end(),
                                [&](const QRectF &t) { return t.intersects(r); }))
                    continue;
                best = r;
                break;
            }
            scale = t.scale;
            if (!best.isNull()) break;
        }
        if (best.isNull()) best = at(1, Side::Above); // crowded: over what is there
        taken.push_back(best);
        marks_.push_back({WorkedMark::Kind::WrongKeys, p.cell, best, p.typed, p.steps, scale});
    }

    // What the picture shows: the work, the marks, a margin.
    QRectF area = drawnArea(image, *surface, work, ground);
    for (const WorkedMark &m : marks_)
        area |= m.kind == WorkedMark::Kind::Missed ? m.cell.adjusted(-1, -1, 1, 1) : m.keys;
    if (area.isEmpty()) return;
    area_ = area.adjusted(-4, -4, 4, 4) & extent;
    valid_ = true;
}

WorkedProblem::~WorkedProblem() = default;
WorkedProblem::WorkedProblem(WorkedProblem &&) noexcept = default;
WorkedProblem &WorkedProblem::operator=(WorkedProblem &&) noexcept = default;

bool WorkedProblem::replay(Surface &surface, ColourScheme scheme,
                           std::vector<QRectF> *prompts) const {
    auto &watch = static_cast<PromptWatch &>(surface);
    Silence silence;
    Settings settings; // every tutor in "You Input Problem": the item's numbers are typed in
    double pick = 0;
    const Random random = [&pick] { return pick; };
    std::unique_ptr<TutorLogic> tutor =
        makeTutor(item_.activity, surface, silence, random, settings);
    if (!tutor || item_.operands.empty()) return false;
    // The digits in the scheme's colour when the tutor has it, else in its first.
    const auto &colours = tutor->frameValues().digitPalette;
    for (std::size_t i = 0; i < colours.size(); ++i)
        if (palette::color(colours[i]) == meaningColour(Meaning::WorkedDigit, scheme))
            pick = (static_cast<double>(i) + 0.5) / static_cast<double>(colours.size());
    QStringList typed;
    for (const std::int64_t v : item_.operands)
        typed << QString::number(v);
    if (!tutor->startProblem(typed).isEmpty()) return false;
    auto *division = dynamic_cast<DivisionTutor *>(tutor.get());
    for (const work::WorkStep &s : item_.steps) {
        if (prompts) prompts->push_back(watch.fresh ? watch.prompt : QRectF());
        watch.fresh = false;
        if (!s.done) break; // left here: its "?" stays where the child stopped
        if (s.kind == work::StepKind::Place) {
            if (!division || !division->steps() || !division->steps()->awaitingStart())
                return false;
            division->clickCanvas(8.0 * (division->steps()->qColumn() - 1) + 3, 6);
            continue;
        }
        const Expectation now = tutor->expected();
        if (awaitedKey(now) != s.expected) return false; // not this tutor's walk of the numbers
        const std::size_t before = watch.taken.size();
        tutor->keyPressed(now.kind == StepKind::Letter ? now.letter : keyDigit0 + now.digit);
        // The digit the key put in: the first glyph drawn over its prompt.
        if (prompts && !prompts->back().isNull())
            for (std::size_t g = before; g < watch.taken.size(); ++g) {
                const QRectF &box = watch.taken[g];
                if (box.height() >= 4 && box.intersects(prompts->back())) {
                    prompts->back() = box;
                    break;
                }
            }
    }
    // A finished problem's record holds every step of its walk.
    if (item_.outcome == work::Outcome::Finished && tutor->problemActive()) return false;
    // Only the work: the separator and the hint panel go.
    const CanvasRect work = workAreaOf(item_.activity);
    surface.fillBox(work.x2 + 1, extent.top(), extent.right(), extent.bottom(),
                    meaningColour(Meaning::WorkBackground));
    return true;
}

void WorkedProblem::drawMarks(Surface &surface, ColourScheme scheme) const {
    const QRgb colour = meaningColour(Meaning::WrongKey, scheme);
    const auto &glyphs = digitGlyphs(DigitSet::C);
    surface.setDrawWidth(1);
    for (const WorkedMark &m : marks_) {
        if (m.kind == WorkedMark::Kind::Missed) {
            surface.box(m.cell.topLeft() + QPointF(-1, -1), m.cell.bottomRight(), colour);
            continue;
        }
        for (int i = 0; i < m.typed.size(); ++i) {
            const double k = m.scale;
            const double x = m.keys.left() + keyWidth * k * i + k;
            const double y = m.keys.top() + k;
            const QString &key = m.typed[i];
            if (key.size() == 1 && key[0].isDigit()) {
                // In a bolder pen than the tutors' small digits, so that it reads when small.
                const DigitGlyph &g = glyphs[static_cast<std::size_t>(key[0].digitValue())];
                ScaledGlyph scaled(surface, QPointF(x, y), k);
                surface.setDrawWidth(2);
                drawGlyph(scaled, QPointF(x + g.dx, y + g.dy), colour, g.glyph);
                surface.setDrawWidth(1);
            } else {
                surface.text(QPointF(x, y), key, colour);
            }
            // Struck through, from the lower left to the upper right.
            surface.segment(QPointF(x - k, y + 7.5 * k), QPointF(x + 5.5 * k, y - 0.5 * k), colour);
        }
    }
}

std::unique_ptr<Surface> WorkedProblem::render(double zoom, ColourScheme scheme) const {
    std::unique_ptr<Surface> surface = makeSurface(zoom);
    if (!valid_) return surface;
    replay(*surface, scheme, nullptr);
    drawMarks(*surface, scheme);
    return surface;
}

QSizeF WorkedProblem::designSize() const {
    const QSize canvas = tutorSurfaceSize();
    return {area_.width() * canvas.width() / tutorCanvas::width,
            area_.height() * canvas.height() / tutorCanvas::height};
}

bool WorkedProblem::rightFirst() const {
    return std::none_of(item_.steps.begin(), item_.steps.end(),
                        [](const work::WorkStep &s) { return !s.wrong.isEmpty(); });
}

bool WorkedProblem::helped() const {
    return std::any_of(item_.steps.begin(), item_.steps.end(),
                       [](const work::WorkStep &s) { return s.help; });
}

void WorkedProblem::paint(QPainter &painter, const QRectF &target, ColourScheme scheme) const {
    if (!valid_ || target.isEmpty()) return;
    const QSizeF natural = designSize();
    const double fit =
        std::min(target.width() / natural.width(), target.height() / natural.height());
    const QSizeF size = natural * fit;
    const QRectF place(target.center() - QPointF(size.width() / 2, size.height() / 2), size);
    // Drawn at the zoom the painter's device needs, then placed.
    const QRectF device = painter.deviceTransform().mapRect(place);
    const double zoom = std::clamp(std::ceil(device.height() / natural.height()), 1.0, 12.0);
    if (painted_.image.isNull() || painted_.zoom != zoom || painted_.scheme != scheme) {
        const std::unique_ptr<Surface> surface = render(zoom, scheme);
        const QPointF a = surface->toPixels(area_.left(), area_.top());
        const QPointF b = surface->toPixels(area_.right(), area_.bottom());
        painted_ = {zoom, scheme, surface->image().copy(QRectF(a, b).toAlignedRect())};
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, painted_.image);
    painter.restore();
}
