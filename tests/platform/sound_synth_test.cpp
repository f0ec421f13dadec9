// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the built-in sounds: well-formed WAVE images of the right format and length, a healthy
// level without clipping, quiet edges, and the lookup rules.

#include "platform/sound_synth.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs the same checks over a table of built-in sounds, each row giving a name and the shortest
// and longest length allowed in seconds. An image from builtinWave goes through a small RIFF
// parser, independent of the program's own decoder, and the tests then judge the header fields and
// the 16-bit samples. Tests that need samples stop if parsing failed. Separate tests cover unknown
// names, differences between sounds, and the looping and tone of the engine rumble.
struct Expected {
    const char *name;
    double minSeconds;
    double maxSeconds;
};

// The limits are deliberately loose ranges, so a sound can be retuned a little without touching
// the table. The mixed case of the names matters little, as lookup ignores case.
const Expected expectedSounds[] = {
    {"tada.wav", 0.8, 1.3},      {"uhoh.wav", 0.35, 0.7},   {"ding.wav", 0.3, 0.55},
    {"move.wav", 0.03, 0.1},     {"saints.wav", 3.0, 5.0},  {"THRUSTR1.WAV", 0.8, 1.3},
    {"THRUSTR2.WAV", 0.35, 0.7}, {"LAND_OK.WAV", 1.2, 1.8}, {"LAND_BAD.WAV", 1.2, 1.8},
};

// Builds the value from the highest byte down, so bytes 10 00 00 00 in hex give 16. The cast to
// unsigned matters where char is signed: a byte of 0x80 or more would otherwise set all the higher
// bits. The caller must make sure four bytes are there.
std::uint32_t le32(const QByteArray &b, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

std::uint16_t le16(const QByteArray &b, qsizetype at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                      (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

struct Wave {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
    std::vector<std::int16_t> samples;
};

// Parses a RIFF/WAVE image chunk by chunk; nullopt (with a test failure) if it is malformed.
std::optional<Wave> parse(const QByteArray &b) {
    // 44 bytes is the smallest plain PCM image: 12 for the RIFF header, 24 for the fmt chunk and 8
    // for the data chunk's header. The check also makes the fixed-offset reads below valid.
    if (b.size() < 44) {
        ADD_FAILURE() << "image too short: " << b.size();
        return std::nullopt;
    }
    if (b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") {
        ADD_FAILURE() << "no RIFF/WAVE signature";
        return std::nullopt;
    }
    // The RIFF size leaves out the signature and the size field itself, 8 bytes together.
    if (le32(b, 4) != static_cast<std::uint32_t>(b.size() - 8)) {
        ADD_FAILURE() << "RIFF size does not match the image";
        return std::nullopt;
    }
    Wave w;
    bool haveFmt = false;
    bool haveData = false;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const std::uint32_t size = le32(b, at + 4);
        const qsizetype body = at + 8;
        // Checked before the body is read, so a wrong size cannot lead the sample loop past the
        // end of the image.
        if (body + static_cast<qsizetype>(size) > b.size()) {
            ADD_FAILURE() << "chunk " << id.toStdString() << " runs past the end";
            return std::nullopt;
        }
        if (id == "fmt ") {
            EXPECT_GE(size, 16U);
            w.format = le16(b, body);
            w.channels = le16(b, body + 2);
            w.rate = le32(b, body + 4);
            w.byteRate = le32(b, body + 8);
            w.blockAlign = le16(b, body + 12);
            w.bits = le16(b, body + 14);
            haveFmt = true;
        } else if (id == "data") {
            EXPECT_EQ(size % 2, 0U);
            for (qsizetype i = 0; i + 1 < static_cast<qsizetype>(size); i += 2)
                w.samples.push_back(static_cast<std::int16_t>(le16(b, body + i)));
            haveData = true;
        }
        // Chunks start at even offsets, and the padding byte is not counted in the size: a 5-byte
        // body moves on by 6. Unknown chunks are skipped this way too.
        at = body + static_cast<qsizetype>(size) + (size & 1U);
    }
    EXPECT_EQ(at, b.size()) << "trailing bytes after the last chunk";
    if (!haveFmt || !haveData) {
        ADD_FAILURE() << "missing fmt or data chunk";
        return std::nullopt;
    }
    return w;
}

// Largest distance from zero, or 0 for no samples. Widening to int lets -32768 become 32768, which
// 16 bits cannot hold.
int peakOf(const std::vector<std::int16_t> &s) {
    int peak = 0;
    for (std::int16_t v : s)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

class BuiltinSound : public ::testing::TestWithParam<Expected> {};

TEST_P(BuiltinSound, IsWellFormedPcm) {
    const QByteArray image = builtinWave(QString::fromLatin1(GetParam().name));
    const auto wave = parse(image);
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->format, 1);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->rate, 22050U);
    EXPECT_EQ(wave->bits, 16);
    EXPECT_EQ(wave->blockAlign, 2);
    // 22050 frames a second at 2 bytes a frame.
    EXPECT_EQ(wave->byteRate, 44100U);
    // The header and the samples account for the whole image, so no extra chunks are allowed.
    EXPECT_EQ(static_cast<qsizetype>(wave->samples.size() * 2 + 44), image.size());
}

TEST_P(BuiltinSound, HasExpectedDuration) {
    const auto wave = parse(builtinWave(QString::fromLatin1(GetParam().name)));
    ASSERT_TRUE(wave.has_value());
    // One channel, so the sample count is the frame count: 0.8 seconds is 17640 samples.
    const double seconds = static_cast<double>(wave->samples.size()) / 22050.0;
    EXPECT_GE(seconds, GetParam().minSeconds);
    EXPECT_LE(seconds, GetParam().maxSeconds);
}

TEST_P(BuiltinSound, IsLoudButDoesNotClip) {
    const auto wave = parse(builtinWave(QString::fromLatin1(GetParam().name)));
    ASSERT_TRUE(wave.has_value());
    const int peak = peakOf(wave->samples);
    EXPECT_LT(peak, 32767);
    // About -3 dBFS: well above silence, a little below full scale.
    EXPECT_GT(peak, 16000);
    EXPECT_LT(peak, 30000);
}

TEST_P(BuiltinSound, StartsAndEndsQuietly) {
    const auto wave = parse(builtinWave(QString::fromLatin1(GetParam().name)));
    ASSERT_TRUE(wave.has_value());
    ASSERT_FALSE(wave->samples.empty());
    // A sound that starts or stops far from zero is heard as a click.
    EXPECT_LT(std::abs(static_cast<int>(wave->samples.front())), 600);
    EXPECT_LT(std::abs(static_cast<int>(wave->samples.back())), 600);
}

TEST_P(BuiltinSound, IsDeterministicAndCached) {
    const QString name = QString::fromLatin1(GetParam().name);
    // Made twice from nothing, the sound comes out the same to the byte, and as kept.
    const QByteArray first = synthesizeWave(name);
    const QByteArray second = synthesizeWave(name);
    ASSERT_FALSE(first.isEmpty());
    // Different addresses while both arrays are alive show that the second was really made anew;
    // otherwise the comparison of bytes would prove nothing.
    EXPECT_NE(first.constData(), second.constData());
    EXPECT_EQ(first, second);
    EXPECT_EQ(builtinWave(name), first);
    // Kept: every later call hands out the same data rather than making it again.
    const QByteArray kept = builtinWave(name);
    // QByteArray shares its data between copies, and constData does not detach, so equal addresses
    // mean the same stored image. Holding kept keeps that address from being reused. Upper case
    // must find the same entry, not add another.
    EXPECT_EQ(builtinWave(name.toUpper()).constData(), kept.constData());
    EXPECT_EQ(builtinWave(name).constData(), kept.constData());
}

TEST_P(BuiltinSound, LookupIgnoresCase) {
    const QString name = QString::fromLatin1(GetParam().name);
    const QByteArray image = builtinWave(name);
    EXPECT_EQ(builtinWave(name.toUpper()), image);
    EXPECT_EQ(builtinWave(name.toLower()), image);
    // Every second character is raised, so tada.wav becomes TaDa.wAv.
    QString mixed = name.toLower();
    for (qsizetype i = 0; i < mixed.size(); i += 2)
        mixed[i] = mixed[i].toUpper();
    EXPECT_EQ(builtinWave(mixed), image);
}

INSTANTIATE_TEST_SUITE_P(AllSounds, BuiltinSound, ::testing::ValuesIn(expectedSounds),
                         [](const ::testing::TestParamInfo<Expected> &info) {
                             // Test names may hold only letters, digits and underscores, so
                             // tada.wav becomes tada_wav.
                             std::string n;
                             for (const char *c = info.param.name; *c != '\0'; ++c)
                                 n +=
                                     (std::isalnum(static_cast<unsigned char>(*c)) != 0) ? *c : '_';
                             return n;
                         });

// Apart from case the name must match exactly: no trimming of blanks, no dropping of folders and
// no adding of an extension.
TEST(BuiltinSoundLookup, UnknownNamesGiveNothing) {
    for (const char *name : {"", "tada", "tada.wa", "tada.wav.bak", " tada.wav", "tada.wav ",
                             "sounds/tada.wav", "chimes.wav", "THRUSTR3.WAV", "LAND.WAV"})
        EXPECT_TRUE(builtinWave(QString::fromLatin1(name)).isEmpty()) << name;
}

TEST(BuiltinSoundLookup, SoundsDiffer) {
    // Starting j after i compares each pair once and no sound with itself.
    for (std::size_t i = 0; i < std::size(expectedSounds); ++i)
        for (std::size_t j = i + 1; j < std::size(expectedSounds); ++j)
            EXPECT_NE(builtinWave(QString::fromLatin1(expectedSounds[i].name)),
                      builtinWave(QString::fromLatin1(expectedSounds[j].name)))
                << expectedSounds[i].name << " vs " << expectedSounds[j].name;
}

TEST(BuiltinSoundLookup, EngineRumbleLoopsSmoothly) {
    const auto wave = parse(builtinWave(QStringLiteral("THRUSTR1.WAV")));
    ASSERT_TRUE(wave.has_value());
    const auto &s = wave->samples;
    ASSERT_GT(s.size(), 2U);
    // Around the loop point the jump must be no bigger than ordinary sample-to-sample steps.
    int largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    // In a loop the last sample is followed directly by the first, so their difference is the step
    // heard there.
    const int seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, largestStep);
    EXPECT_LT(seam, 600);
}

TEST(BuiltinSoundLookup, EngineRumbleIsMostlyLowFrequency) {
    // Compare the energy of the signal with that of its first difference: for a low rumble the
    // difference (a crude high-pass) carries only a small part of the energy.
    const auto wave = parse(builtinWave(QStringLiteral("THRUSTR1.WAV")));
    ASSERT_TRUE(wave.has_value());
    const auto &s = wave->samples;
    double energy = 0.0;
    double diffEnergy = 0.0;
    // Both sums start at the second sample, the first that has a difference, so they cover the
    // same stretch.
    for (std::size_t i = 1; i < s.size(); ++i) {
        energy += static_cast<double>(s[i]) * s[i];
        const double d = static_cast<double>(s[i]) - s[i - 1];
        diffEnergy += d * d;
    }
    // For a pure sine of frequency f the ratio is (2 sin(pi f / 22050)) squared, which reaches 0.1
    // near 1100 Hz. White noise would give about 2.
    EXPECT_LT(diffEnergy, 0.1 * energy);
}

} // namespace
