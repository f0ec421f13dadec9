// SPDX-License-Identifier: GPL-3.0-or-later
// What the sound backend module offers the program: an output on the audio device and the
// decoding of wave images. The module links Qt Multimedia and libsndfile, so the program does
// not load them until it plays or decodes its first sound.
#pragma once

#include "platform/sound.h"

struct SoundBackend {
    // The layout of this structure and of what it hands out; a module of another one is not used.
    int version = 0;
    // A new output on the default audio device (silent when there is none); the caller owns it.
    SoundOutput *(*makeOutput)() = nullptr;
    // As decodeWave().
    bool (*decode)(const SoundBuffer &sound, DecodedSound &out) = nullptr;
    // As waveSeconds().
    double (*seconds)(const SoundBuffer &sound) = nullptr;
};

constexpr int soundBackendVersion = 2;

// The module's one entry point: extern "C" const SoundBackend *quorvilSoundBackend().
constexpr char soundBackendEntry[] = "quorvilSoundBackend";
