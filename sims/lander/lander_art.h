// SPDX-License-Identifier: GPL-3.0-or-later
// The moon lander's pictures, painted in code at the final resolution: the world (black sky
// with stars, the Earth rising over a reddish cratered moonscape), the lander, the landing pad
// and the two exhaust flames, each sprite with its mask (the shape black on white, so that
// "mask AND, then sprite OR" leaves the background showing around it), and the pictures of the
// three thruster buttons.
#pragma once

#include "platform/surface.h"

#include <QPixmap>

struct LanderArt {
    explicit LanderArt(double zoom);

    Surface world;       // picBG, 640 x 700
    Surface landerImage; // picLander_s, 105 x 115, colour on black
    Surface landerMask;  // picLander_m
    Surface padImage;    // picPad_s, 143 x 64
    Surface padMask;     // picPad_m
    Surface flameVImage; // picThrustV_s, 24 x 32, the up thruster's flame, pointing down
    Surface flameVMask;  // picThrustV_m
    Surface flameHImage; // picThrustH_s, 32 x 16, the side thrusters' flame
    Surface flameHMask;  // picThrustH_m
    Surface dustImage;   // 160 x 64, the dust and fire of a crash, its foot on row 56
    Surface dustMask;
};

// Thruster button pictures, thruster 0 = left thruster, 1 = up, 2 = right; size in design
// pixels, drawn at the zoom factor.
QPixmap thrusterPicture(int thruster, int size, double zoom);
