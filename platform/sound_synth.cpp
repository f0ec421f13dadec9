// SPDX-License-Identifier: GPL-3.0-or-later
// The program's built-in sounds. Every sound is synthesised here from oscillators, noise and
// filters, rendered once into a float buffer, normalised and wrapped as a WAVE file image.

#include "platform/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <numbers>
#include <span>
#include <vector>

namespace {

constexpr int sampleRate = 22050;
constexpr double twoPi = 2.0 * std::numbers::pi;
constexpr double samplePeriod = 1.0 / sampleRate;
// Peak level of every sound: -3 dBFS.
constexpr double peakLevel = 0.7079;
// Harmonics and partials above this frequency are left out (keeps clear of the Nyquist limit).
constexpr double highestPartial = 0.45 * sampleRate;

using Buffer = std::vector<float>;

std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

Buffer silence(double seconds) {
    return Buffer(samplesFor(seconds), 0.0F);
}

// Frequency of a note given as a MIDI note number (60 is middle C, 69 the A at 440 Hz).
double midiToHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// ---------------------------------------------------------------------------------------------
// Building blocks

// sin(x) for |x| <= pi by its Taylor series; used only to build the table below at compile time.
constexpr double taylorSine(double x) {
    double term = x;
    double sum = x;
    for (int n = 1; n < 14; ++n) {
        term *= -x * x / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

constexpr std::size_t sineTableSize = 4096;

// One cycle of a sine, plus a guard entry for interpolation.
constexpr std::array<float, sineTableSize + 1> sineTable = [] {
    std::array<float, sineTableSize + 1> table{};
    for (std::size_t i = 0; i <= sineTableSize; ++i) {
        double x = twoPi * static_cast<double>(i) / sineTableSize;
        if (x > std::numbers::pi) x -= twoPi;
        table[i] = static_cast<float>(taylorSine(x));
    }
    return table;
}();

// Sine of a phase given in cycles, from the table with linear interpolation.
inline double sineCycles(double phase) {
    // Fractional part without std::floor, which is a library call on baseline x86-64.
    double frac = phase - static_cast<double>(static_cast<long long>(phase));
    if (frac < 0.0) frac += 1.0;
    const double pos = frac * sineTableSize;
    const auto index = static_cast<std::size_t>(pos);
    const double weight = pos - static_cast<double>(index);
    return sineTable[index] + (sineTable[index + 1] - sineTable[index]) * weight;
}

// Raised-cosine ramp from 0 (x <= 0) to 1 (x >= 1): smooth, so envelopes never click.
inline double smoothRamp(double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return 0.5 - 0.5 * sineCycles(0.5 * x + 0.25); // cos(pi x)
}

// Small deterministic noise source (xorshift32); each sound seeds its own.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    // Uniform in [-1, 1).
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ / 2147483648.0 - 1.0);
    }

private:
    std::uint32_t state_;
};

// Second-order filter (the usual bilinear-transform designs).
class Biquad {
public:
    static Biquad lowPass(double hz, double q) { return design(hz, q, Kind::LowPass); }
    static Biquad highPass(double hz, double q) { return design(hz, q, Kind::HighPass); }
    static Biquad bandPass(double hz, double q) { return design(hz, q, Kind::BandPass); }

    float process(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    enum class Kind { LowPass, HighPass, BandPass };

    static Biquad design(double hz, double q, Kind kind) {
        const double w = twoPi * hz / sampleRate;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        Biquad f;
        switch (kind) {
        case Kind::LowPass:
            f.b0_ = (1.0 - cw) / 2.0;
            f.b1_ = 1.0 - cw;
            f.b2_ = (1.0 - cw) / 2.0;
            break;
        case Kind::HighPass:
            f.b0_ = (1.0 + cw) / 2.0;
            f.b1_ = -(1.0 + cw);
            f.b2_ = (1.0 + cw) / 2.0;
            break;
        case Kind::BandPass:
            f.b0_ = alpha;
            f.b1_ = 0.0;
            f.b2_ = -alpha;
            break;
        }
        f.b0_ /= a0;
        f.b1_ /= a0;
        f.b2_ /= a0;
        f.a1_ = -2.0 * cw / a0;
        f.a2_ = (1.0 - alpha) / a0;
        return f;
    }

    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// Smooth attack and release of a sound lasting `length` seconds: the gain rises over `attack`
// and falls over `release`, reaching zero exactly at `length`.
class Edges {
public:
    Edges(double length, double attack, double release)
        : length_(length), attack_(attack), releaseStart_(length - release),
          invAttack_(1.0 / attack), invRelease_(1.0 / release) {}

    double gain(double t) const {
        double g = 1.0;
        if (t < attack_) g *= smoothRamp(t * invAttack_);
        if (t > releaseStart_) g *= smoothRamp((length_ - t) * invRelease_);
        return g;
    }

private:
    double length_, attack_, releaseStart_, invAttack_, invRelease_;
};

// exp(-rate * t) sampled at successive samples, computed by repeated multiplication.
class Decay {
public:
    explicit Decay(double rate, double from = 1.0)
        : value_(from), step_(std::exp(-rate * samplePeriod)) {}
    double next() {
        const double v = value_;
        value_ *= step_;
        return v;
    }

private:
    double value_, step_;
};

// A pitched voice: harmonic amplitudes plus envelope and vibrato.
struct Timbre {
    std::array<float, 8> harmonics; // amplitude of harmonic 1, 2, ...
    double attack;                  // seconds
    double decay;                   // exponential decay rate, 1/s
    double release;                 // seconds
    double vibratoHz;
    double vibratoDepth; // fraction of the frequency
};

// Number of samples of a sound placed at `start` for `length` seconds that fit in the buffer.
std::size_t samplesInBuffer(const Buffer &buf, std::size_t first, double length) {
    return std::min(samplesFor(length), buf.size() - std::min(first, buf.size()));
}

// Adds one note. `glide` bends the pitch smoothly by that many semitones over the note.
void addNote(Buffer &buf, double start, double length, double hz, double amp, const Timbre &tb,
             double glide = 0.0) {
    const std::size_t first = samplesFor(start);
    const std::size_t count = samplesInBuffer(buf, first, length);

    // One cycle of the waveform, from the harmonics that stay below the limit even at the top
    // of a bend or vibrato.
    constexpr std::size_t waveSize = 1024;
    constexpr std::size_t tableStep = sineTableSize / waveSize;
    const double highest =
        hz * std::max(1.0, std::pow(2.0, glide / 12.0)) * (1.0 + tb.vibratoDepth);
    std::array<float, waveSize + 1> wave{};
    for (std::size_t h = 0; h < tb.harmonics.size(); ++h) {
        const std::size_t k = h + 1;
        if (highest * static_cast<double>(k) > highestPartial) break;
        if (tb.harmonics[h] == 0.0F) continue;
        for (std::size_t j = 0; j < waveSize; ++j)
            wave[j] += tb.harmonics[h] * sineTable[(j * k * tableStep) % sineTableSize];
    }
    wave[waveSize] = wave[0];

    const double bendStep = std::pow(2.0, glide / 12.0 / std::max(1.0, length * sampleRate));
    const double decayStep = std::exp(-tb.decay / sampleRate);
    const Edges edges(length, tb.attack, tb.release);
    double bend = 1.0;
    double decay = amp;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) * samplePeriod;
        const double pos = phase * waveSize;
        const auto index = static_cast<std::size_t>(pos);
        const double v =
            wave[index] + (wave[index + 1] - wave[index]) * (pos - static_cast<double>(index));
        buf[first + i] += static_cast<float>(v * decay * edges.gain(t));

        double f = hz * bend;
        if (tb.vibratoDepth != 0.0) f *= 1.0 + tb.vibratoDepth * sineCycles(tb.vibratoHz * t);
        phase += f * samplePeriod;
        if (phase >= 1.0) phase -= 1.0;
        bend *= bendStep;
        decay *= decayStep;
    }
}

// One partial of a struck (inharmonic) sound.
struct Partial {
    double ratio; // frequency relative to the fundamental
    double amp;
    double decay; // exponential decay rate, 1/s
};

// Adds a struck sound (bell, bar, clank): independent exponentially decaying partials, each a
// rotating phasor whose length shrinks a little every sample.
void addStrike(Buffer &buf, double start, double length, double hz, double amp,
               std::span<const Partial> partials, double attack = 0.002) {
    const std::size_t first = samplesFor(start);
    const std::size_t count = samplesInBuffer(buf, first, length);
    const Edges edges(length, attack, 0.02);
    for (const Partial &p : partials) {
        const double f = hz * p.ratio;
        if (f > highestPartial) continue;
        const double shrink = std::exp(-p.decay / sampleRate);
        const double stepCos = shrink * std::cos(twoPi * f / sampleRate);
        const double stepSin = shrink * std::sin(twoPi * f / sampleRate);
        double re = amp * p.amp;
        double im = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) * samplePeriod;
            buf[first + i] += static_cast<float>(im * edges.gain(t));
            const double nextRe = re * stepCos - im * stepSin;
            im = re * stepSin + im * stepCos;
            re = nextRe;
        }
    }
}

// Scales the buffer so that its peak sits at peakLevel.
void normalise(Buffer &buf) {
    float peak = 0.0F;
    for (float v : buf)
        peak = std::max(peak, std::abs(v));
    if (peak <= 0.0F) return;
    const auto gain = static_cast<float>(peakLevel / peak);
    for (float &v : buf)
        v *= gain;
}

// Short smooth fades at both ends so that playback starts and stops on silence.
void fadeEdges(Buffer &buf, double fadeIn = 0.002, double fadeOut = 0.008) {
    const std::size_t in = std::min(samplesFor(fadeIn), buf.size());
    const std::size_t out = std::min(samplesFor(fadeOut), buf.size());
    for (std::size_t i = 0; i < in; ++i)
        buf[i] *= static_cast<float>(smoothRamp(static_cast<double>(i) / in));
    for (std::size_t i = 0; i < out; ++i)
        buf[buf.size() - 1 - i] *= static_cast<float>(smoothRamp(static_cast<double>(i) / out));
}

// Stores the low `bytes` bytes of v little-endian at `at`; returns the position after them.
char *putLe(char *at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        *at++ = static_cast<char>((v >> (8 * i)) & 0xFF);
    return at;
}

char *putTag(char *at, const char (&tag)[5]) {
    std::memcpy(at, tag, 4);
    return at + 4;
}

// Wraps the samples (nominally within [-1, 1]) as a 16-bit mono PCM WAVE file image.
QByteArray toWave(const Buffer &buf) {
    constexpr qsizetype headerBytes = 44;
    const auto dataBytes = static_cast<std::uint32_t>(buf.size() * 2);
    QByteArray out(headerBytes + static_cast<qsizetype>(dataBytes), Qt::Uninitialized);
    char *at = out.data();
    at = putTag(at, "RIFF");
    at = putLe(at, 36 + dataBytes, 4);
    at = putTag(at, "WAVE");
    at = putTag(at, "fmt ");
    at = putLe(at, 16, 4);             // fmt chunk size
    at = putLe(at, 1, 2);              // PCM
    at = putLe(at, 1, 2);              // mono
    at = putLe(at, sampleRate, 4);     // samples per second
    at = putLe(at, sampleRate * 2, 4); // bytes per second
    at = putLe(at, 2, 2);              // bytes per sample frame
    at = putLe(at, 16, 2);             // bits per sample
    at = putTag(at, "data");
    at = putLe(at, dataBytes, 4);
    for (float v : buf) {
        const double scaled = std::clamp(static_cast<double>(v) * 32767.0, -32767.0, 32767.0);
        const auto sample = static_cast<std::int16_t>(scaled >= 0.0 ? scaled + 0.5 : scaled - 0.5);
        at = putLe(at, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Note sequences

// One step of a melodic line; note 0 is a rest.
struct Step {
    int note;
    double beats;
};

// Plays a line of steps one after another from `start`; each note sounds for `legato` of its
// written length. Returns the time just after the last step.
double playLine(Buffer &buf, std::span<const Step> line, double start, double beatSeconds,
                double amp, const Timbre &tb, double legato = 0.92) {
    double t = start;
    for (const Step &s : line) {
        const double length = s.beats * beatSeconds;
        if (s.note != 0) addNote(buf, t, length * legato, midiToHz(s.note), amp, tb);
        t += length;
    }
    return t;
}

// Voices shared by several sounds.
constexpr Timbre brass{
    {1.0F, 0.7F, 0.5F, 0.35F, 0.22F, 0.14F, 0.08F, 0.05F}, 0.012, 0.6, 0.05, 5.5, 0.003};
constexpr Timbre reedTimbre{
    {1.0F, 0.35F, 0.45F, 0.15F, 0.2F, 0.06F, 0.05F, 0.0F}, 0.012, 1.0, 0.04, 5.5, 0.003};
constexpr Timbre pluckedBass{
    {1.0F, 0.5F, 0.18F, 0.08F, 0.0F, 0.0F, 0.0F, 0.0F}, 0.006, 2.5, 0.05, 0.0, 0.0};
constexpr Timbre stab{
    {1.0F, 0.3F, 0.15F, 0.06F, 0.0F, 0.0F, 0.0F, 0.0F}, 0.004, 9.0, 0.03, 0.0, 0.0};
constexpr Timbre softVoice{
    {1.0F, 0.25F, 0.08F, 0.03F, 0.0F, 0.0F, 0.0F, 0.0F}, 0.03, 1.5, 0.07, 5.0, 0.004};

// The same voice with a longer release, for final chords that should die away gently.
constexpr Timbre withRelease(Timbre tb, double release) {
    tb.release = release;
    return tb;
}

// Mallet partials (a tuned bar: strong fundamental, overtones at 4 and 10 times).
constexpr Partial malletPartials[] = {{1.0, 1.0, 4.0}, {4.0, 0.25, 14.0}, {10.0, 0.06, 30.0}};

// ---------------------------------------------------------------------------------------------
// The sounds

// "tada": a quick rising C major arpeggio that lands on a held, bright chord.
Buffer makeTada() {
    Buffer buf = silence(1.0);
    constexpr int arpeggioNotes[] = {67, 72, 76, 79};
    constexpr double stepSeconds = 0.075;
    for (std::size_t i = 0; i < std::size(arpeggioNotes); ++i)
        addNote(buf, static_cast<double>(i) * stepSeconds, 0.11, midiToHz(arpeggioNotes[i]), 0.55,
                brass);

    constexpr int chordNotes[] = {60, 64, 67, 72, 76, 84};
    constexpr double chordStart = 0.3;
    constexpr Timbre heldBrass = withRelease(brass, 0.3);
    for (int note : chordNotes) {
        const double amp = note >= 72 ? 0.45 : 0.3;
        addNote(buf, chordStart, 1.0 - chordStart, midiToHz(note), amp, heldBrass);
    }
    // A little sparkle of bright noise on the chord.
    Noise noise(0x7ADA);
    Biquad sparkle = Biquad::highPass(6000.0, 0.7);
    const std::size_t first = samplesFor(chordStart);
    Decay sparkleFade(6.0, 0.12);
    for (std::size_t i = first; i < buf.size(); ++i) {
        const double t = static_cast<double>(i - first) * samplePeriod;
        buf[i] += static_cast<float>(sparkleFade.next() * smoothRamp(t / 0.004)) *
                  sparkle.process(noise.next());
    }
    fadeEdges(buf);
    normalise(buf);
    return buf;
}

// "uh-oh": two soft falling notes, the second sagging a little further.
Buffer makeUhOh() {
    Buffer buf = silence(0.5);
    addNote(buf, 0.0, 0.19, midiToHz(69), 0.8, softVoice);
    addNote(buf, 0.21, 0.29, midiToHz(65), 0.8, softVoice, -0.7);
    // Round off the top so it sounds like a voice rather than a buzzer.
    Biquad mellow = Biquad::lowPass(1800.0, 0.6);
    for (float &v : buf)
        v = mellow.process(v);
    fadeEdges(buf);
    normalise(buf);
    return buf;
}

// "ding": a struck chime with the inharmonic overtones of a free bar.
Buffer makeDing() {
    Buffer buf = silence(0.4);
    constexpr Partial chimePartials[] = {
        {1.0, 1.0, 9.0}, {2.756, 0.4, 13.0}, {5.404, 0.18, 22.0}, {8.933, 0.06, 36.0}};
    addStrike(buf, 0.0, 0.4, midiToHz(84), 1.0, chimePartials, 0.0015);
    fadeEdges(buf, 0.0015, 0.03);
    normalise(buf);
    return buf;
}

// "move": a tiny wooden tick.
Buffer makeMove() {
    Buffer buf = silence(0.06);
    constexpr Partial tickPartials[] = {{1.0, 1.0, 90.0}, {2.31, 0.5, 130.0}, {0.27, 0.6, 70.0}};
    addStrike(buf, 0.0, 0.06, 2200.0, 1.0, tickPartials, 0.0006);
    Noise noise(0x71C);
    Biquad click = Biquad::bandPass(4000.0, 1.2);
    Decay clickFade(400.0, 0.8);
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const double t = static_cast<double>(i) * samplePeriod;
        buf[i] += static_cast<float>(clickFade.next() * smoothRamp(t / 0.0005)) *
                  click.process(noise.next());
    }
    fadeEdges(buf, 0.0006, 0.01);
    normalise(buf);
    return buf;
}

// "saints": the traditional "When the Saints Go Marching In", in C, as a bouncy little band:
// reed melody, plucked bass walking between root and fifth, and off-beat chord stabs.
Buffer makeSaints() {
    constexpr double beatLength = 0.14;
    constexpr Step melodyLine[] = {{72, 1}, {76, 1}, {77, 1}, {79, 4}, {0, 1},  {72, 1},
                                   {76, 1}, {77, 1}, {79, 4}, {0, 1},  {72, 1}, {76, 1},
                                   {77, 1}, {79, 2}, {76, 2}, {72, 2}, {74, 2}, {72, 4}};
    constexpr Step bassLine[] = {{43, 1}, {45, 1}, {47, 1}, {48, 2}, {43, 2}, {48, 2},
                                 {43, 2}, {48, 2}, {43, 2}, {48, 2}, {43, 2}, {48, 2},
                                 {43, 2}, {43, 2}, {47, 2}, {36, 4}};
    // Chord of each bar after the three pick-up beats; stabs fall on beats 2 and 4.
    using Chord = std::array<int, 3>;
    constexpr Chord c{55, 60, 64};
    constexpr Chord g7{59, 62, 65};
    constexpr Chord bars[] = {c, c, c, c, c, g7};
    constexpr Chord finalChord = c;
    constexpr double pickupBeats = 3.0;
    constexpr double tail = 0.3;

    Buffer buf = silence(31 * beatLength + tail);
    const double end = playLine(buf, melodyLine, 0.0, beatLength, 0.55, reedTimbre);
    playLine(buf, bassLine, 0.0, beatLength, 0.5, pluckedBass, 0.85);
    for (std::size_t bar = 0; bar < std::size(bars); ++bar) {
        for (double beat : {1.0, 3.0}) {
            const double t = (pickupBeats + 4.0 * static_cast<double>(bar) + beat) * beatLength;
            for (int note : bars[bar])
                addNote(buf, t, 0.8 * beatLength, midiToHz(note), 0.16, stab);
        }
    }
    const double finalStart =
        (pickupBeats + 4.0 * static_cast<double>(std::size(bars))) * beatLength;
    constexpr Timbre heldReed = withRelease(reedTimbre, 0.35);
    for (int note : finalChord)
        addNote(buf, finalStart, end - finalStart + tail, midiToHz(note), 0.14, heldReed);
    fadeEdges(buf, 0.002, 0.05);
    normalise(buf);
    return buf;
}

// Main engine rumble: low, slowly flickering filtered noise. The sound is built to loop: its
// last sample runs smoothly into its first, and both sit on a zero crossing.
Buffer makeMainThruster() {
    constexpr double loopSeconds = 1.0;     // seconds in one loop
    constexpr double overlapSeconds = 0.12; // cross-fade at the loop point
    constexpr double preRollSeconds = 0.3;  // lets the filters settle before anything is kept
    const std::size_t loop = samplesFor(loopSeconds);
    const std::size_t overlap = samplesFor(overlapSeconds);
    const std::size_t preRoll = samplesFor(preRollSeconds);

    Noise noise(0x7E57);
    Biquad body = Biquad::lowPass(260.0, 0.8);
    Biquad roar = Biquad::bandPass(700.0, 1.5);
    Biquad dcBlock = Biquad::highPass(28.0, 0.7);
    double brown = 0.0;
    Buffer raw(loop + overlap);
    for (std::size_t i = 0; i < preRoll + raw.size(); ++i) {
        const float white = noise.next();
        brown = 0.985 * brown + 0.15 * white;
        const double t = i >= preRoll ? static_cast<double>(i - preRoll) * samplePeriod : 0.0;
        // Flicker with a whole number of cycles per loop, so it repeats seamlessly.
        const double flicker = 1.0 + 0.18 * sineCycles(7.0 * t / loopSeconds) +
                               0.08 * sineCycles(13.0 * t / loopSeconds + 0.3);
        const float rumble = body.process(static_cast<float>(brown)) + 0.25F * roar.process(white);
        const float v = dcBlock.process(rumble * static_cast<float>(flicker));
        if (i >= preRoll) raw[i - preRoll] = v;
    }
    // Equal-power cross-fade of the material past the loop end into the loop start.
    Buffer buf(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(loop));
    for (std::size_t i = 0; i < overlap; ++i) {
        const double x = static_cast<double>(i) / overlap;
        buf[i] = static_cast<float>(raw[i] * std::sin(0.5 * std::numbers::pi * x) +
                                    raw[loop + i] * std::cos(0.5 * std::numbers::pi * x));
    }
    // Rotate the loop so that it starts on the gentlest upward zero crossing.
    std::size_t bestStart = 0;
    float bestStep = 2.0F;
    for (std::size_t i = 0; i < loop; ++i) {
        const float before = buf[(i + loop - 1) % loop];
        const float after = buf[i];
        if (before <= 0.0F && after > 0.0F && after - before < bestStep) {
            bestStep = after - before;
            bestStart = i;
        }
    }
    std::rotate(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(bestStart), buf.end());
    normalise(buf);
    return buf;
}

// Side thruster: a short hiss of high, bright noise.
Buffer makeSideThruster() {
    Buffer buf = silence(0.5);
    Noise noise(0x5155);
    Biquad hiss = Biquad::bandPass(4200.0, 0.8);
    Biquad air = Biquad::highPass(1500.0, 0.7);
    const Edges edges(0.5, 0.02, 0.18);
    Decay fade(1.5);
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const double t = static_cast<double>(i) * samplePeriod;
        const double env = edges.gain(t) * fade.next();
        const float white = noise.next();
        buf[i] = static_cast<float>(env * (hiss.process(white) + 0.3 * air.process(white)));
    }
    fadeEdges(buf);
    normalise(buf);
    return buf;
}

// Safe landing: a happy mallet jingle over a bass, ending on a ringing chord.
Buffer makeLandOk() {
    constexpr double beatLength = 0.11;
    struct Hit {
        double beat;
        int note;
        double amp;
    };
    constexpr Hit jingleHits[] = {{0, 67, 0.8},   {1, 72, 0.8},   {2, 76, 0.8},
                                  {3, 79, 0.9},   {4.5, 76, 0.7}, {5.5, 79, 0.8},
                                  {6.5, 84, 1.0}, {6.5, 76, 0.5}, {6.5, 72, 0.5}};
    constexpr Step bassLine[] = {{48, 3}, {43, 1.5}, {43, 2}, {48, 4}};
    Buffer buf = silence(1.5);
    for (const Hit &h : jingleHits) {
        const double start = h.beat * beatLength;
        addStrike(buf, start, 1.5 - start, midiToHz(h.note), h.amp, malletPartials);
    }
    playLine(buf, bassLine, 0.0, beatLength, 0.55, pluckedBass, 0.9);
    fadeEdges(buf, 0.002, 0.08);
    normalise(buf);
    return buf;
}

// Crash: a hard noise burst with a metal clank, a couple of bouncing debris hits, then a
// rumble whose pitch and brightness fall away.
Buffer makeLandBad() {
    constexpr double loopSeconds = 1.5;
    Buffer buf = silence(loopSeconds);
    Noise noise(0xC4A5);

    constexpr Partial clankPartials[] = {
        {1.0, 0.6, 9.0}, {2.32, 0.5, 12.0}, {3.87, 0.4, 16.0}, {5.71, 0.3, 22.0}, {8.1, 0.2, 30.0}};
    addStrike(buf, 0.0, 0.9, 240.0, 0.35, clankPartials, 0.001);
    addStrike(buf, 0.27, 0.6, 330.0, 0.15, clankPartials, 0.001);
    addStrike(buf, 0.52, 0.5, 290.0, 0.1, clankPartials, 0.001);

    // Noise bursts: the impact and two smaller bounces.
    struct Burst {
        double start;
        double amp;
        double decay;
    };
    constexpr Burst burstList[] = {{0.0, 1.0, 7.0}, {0.27, 0.4, 14.0}, {0.52, 0.25, 16.0}};
    std::array<Decay, std::size(burstList)> burstDecay{Decay(burstList[0].decay, burstList[0].amp),
                                                       Decay(burstList[1].decay, burstList[1].amp),
                                                       Decay(burstList[2].decay, burstList[2].amp)};
    Biquad crunch = Biquad::lowPass(5000.0, 0.7);

    // Rumble: brown noise through a low-pass whose corner slides down, plus a falling tone.
    const Edges rumbleEdges(loopSeconds, 0.01, 0.25);
    Decay rumbleFade(1.6);
    Decay cornerSlide(2.0);
    Decay toneSlide(1.8);
    double brown = 0.0;
    double rumbleLp = 0.0;
    double rumblePhase = 0.0;
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const double t = static_cast<double>(i) * samplePeriod;
        const float white = noise.next();
        double burst = 0.0;
        for (std::size_t b = 0; b < std::size(burstList); ++b) {
            const double u = t - burstList[b].start;
            if (u >= 0.0) burst += smoothRamp(u / 0.002) * burstDecay[b].next();
        }
        brown = 0.99 * brown + 0.1 * white;
        const double corner = 900.0 * cornerSlide.next() + 70.0;
        // One-pole low-pass coefficient, 1 - exp(-w), to second order (w stays below 0.3).
        const double w = twoPi * corner * samplePeriod;
        rumbleLp += (w - 0.5 * w * w) * (brown - rumbleLp);
        rumblePhase += (35.0 + 95.0 * toneSlide.next()) * samplePeriod;
        const double rumbleEnv = rumbleEdges.gain(t) * rumbleFade.next();
        const double rumble = rumbleEnv * (1.6 * rumbleLp + 0.35 * sineCycles(rumblePhase));
        buf[i] += static_cast<float>(burst * crunch.process(white) + rumble);
    }
    fadeEdges(buf, 0.001, 0.05);
    normalise(buf);
    return buf;
}

struct BuiltinSound {
    const char *name;
    Buffer (*make)();
};

constexpr BuiltinSound builtinSounds[] = {
    {"tada.wav", makeTada},
    {"uhoh.wav", makeUhOh},
    {"ding.wav", makeDing},
    {"move.wav", makeMove},
    {"saints.wav", makeSaints},
    {"THRUSTR1.WAV", makeMainThruster},
    {"THRUSTR2.WAV", makeSideThruster},
    {"LAND_OK.WAV", makeLandOk},
    {"LAND_BAD.WAV", makeLandBad},
};

} // namespace

namespace {

const BuiltinSound *findSound(const QString &fileName) {
    for (const BuiltinSound &sound : builtinSounds)
        if (fileName.compare(QLatin1String(sound.name), Qt::CaseInsensitive) == 0) return &sound;
    return nullptr;
}

} // namespace

QByteArray synthesizeWave(const QString &fileName) {
    const BuiltinSound *sound = findSound(fileName);
    return sound ? toWave(sound->make()) : QByteArray();
}

QByteArray builtinWave(const QString &fileName) {
    static std::mutex mutex;
    static std::array<QByteArray, std::size(builtinSounds)> cache;

    const BuiltinSound *sound = findSound(fileName);
    if (!sound) return {};
    const auto i = static_cast<std::size_t>(sound - builtinSounds);
    const std::lock_guard<std::mutex> lock(mutex);
    if (cache[i].isEmpty()) cache[i] = toWave(sound->make());
    return cache[i];
}
