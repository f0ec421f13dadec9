// SPDX-License-Identifier: GPL-3.0-or-later
// What the moon lander window shows of a flight, drawn from a const LanderModel: the viewport
// onto the world (composed in a hidden buffer with masked sprites and copied to the viewer in
// one transfer), the scanner strip below it and the trajectory plot. The scene owns its
// pictures and surfaces; the window shows the surfaces and says when to draw.
//
// A new simulation's scene is written like this one: it owns its surfaces and pictures and only
// calls Canvas (platform/canvas.h; Surface implements it, tests draw on RecordingCanvas), the
// Surface extras (bitBlt), the palette (glyphs/palette.h) and the model's const accessors.
#pragma once

#include "platform/canvas.h"
#include "platform/surface.h"
#include "sims/lander/lander_art.h"

#include <QPoint>
#include <QSize>
#include <vector>

class LanderModel;

class LanderScene {
public:
    // The scanner strip and the trajectory plot, in design pixels.
    static constexpr QSize scannerSize{241, 13};
    static constexpr QSize trajectorySize{225, 129};

    // Paints the pictures at this zoom factor.
    explicit LanderScene(double zoom);

    const LanderArt &art() const { return art_; }
    // The surfaces the window shows, and the hidden buffer a frame is composed in.
    Surface &viewer() { return viewer_; }
    Surface &scanner() { return scanner_; }
    Surface &trajectory() { return trajectory_; }
    Surface &work() { return work_; }

    // A sprite of the viewport and where its top-left corner goes, in viewport pixels.
    enum class Sprite { Pad, SideFlame, UpFlame, Lander, Dust };
    struct Placed {
        Sprite sprite;
        QPoint at;
        bool operator==(const Placed &) const = default;
    };
    // The sprites of the frame in the order they are laid over the world: the pad, the flames of
    // the frame, the lander, and after a crash the dust around it.
    static std::vector<Placed> sprites(const LanderModel &model);

    // The frame of a step on the viewer and the scanner.
    void drawFrame(const LanderModel &model);
    // The trajectory plot: empty unless a flight runs.
    void drawTrajectory(const LanderModel &model) { drawTrajectory(trajectory_, model); }
    // The plot of the flight as it came down (shown while the landing sound plays).
    void drawFlightPath(const LanderModel &model) { drawFlightPath(trajectory_, model); }

    // The scanner strip (scannerSize): where the lander and the pad are across the world.
    static void drawScanner(Canvas &canvas, const LanderModel &model);
    // The trajectory plot, scaled from (plotLeft, plotTop) to (plotRight, plotBottom): empty
    // unless a flight runs, else its flight path.
    static void drawTrajectory(Canvas &canvas, const LanderModel &model);
    // The straight path from the start to the pad and the points measured on the way.
    static void drawFlightPath(Canvas &canvas, const LanderModel &model);

    // The plot's user scale: offsets from 450 px left of the pad to 100 px right of it,
    // altitudes from 580 px down to the ground.
    static constexpr double plotLeft = -450, plotTop = 580, plotRight = 100, plotBottom = 0;

private:
    // The viewport: the world at the view and the frame's sprites, composed in the hidden buffer
    // and copied to the viewer.
    void drawView(const LanderModel &model);
    // The sprite with transparency at its place in the hidden buffer: the mask ANDed, then the
    // sprite ORed.
    void drawSprite(const Placed &placed);

    LanderArt art_;
    Surface work_;
    Surface viewer_;
    Surface scanner_;
    Surface trajectory_;
};
