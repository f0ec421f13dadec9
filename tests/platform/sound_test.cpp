// SPDX-License-Identifier: GPL-3.0-or-later
// Sound buffers: files in the program's directory take the place of the built-in sounds, and
// the system output never fails without an audio device.
#include "platform/app_dir.h"
#include "platform/sound.h"
#include "platform/sound_synth.h"
#include "tests/support/fakes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A tiny 8-bit unsigned wave file of our own making: 100 frames at 8000 Hz.
QByteArray tinyWave() {
    // The bytes alternate between 56 and 200, 72 below and above 128, the silent level of unsigned
    // 8-bit sound.
    QByteArray data;
    for (int i = 0; i < 100; ++i)
        data.append(static_cast<char>(i % 2 ? 200 : 56));
    QByteArray w;
    // Both helpers write the low byte first, as WAVE requires, whatever the byte order of the
    // machine.
    const auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            w.append(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&](quint16 v) {
        w.append(static_cast<char>(v & 0xff));
        w.append(static_cast<char>(v >> 8));
    };
    w += "RIFF";
    // 36 is 4 for "WAVE", 24 for the fmt chunk and 8 for the data chunk's header; with 100 bytes
    // of sound the field holds 136.
    u32(36 + static_cast<quint32>(data.size()));
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // The byte rate equals the sample rate because a frame is a single byte.
    u32(8000);
    u16(1);
    u16(8);
    w += "data";
    u32(static_cast<quint32>(data.size()));
    w += data;
    return w;
}

} // namespace

TEST(Sound, DecodesWaveEncodingsFromMemory) {
    DecodedSound d;
    ASSERT_TRUE(decodeWave(tinyWave(), d));
    EXPECT_EQ(d.sampleRate, 8000);
    EXPECT_EQ(d.channels, 1);
    // 100 one-byte frames come out as 200, two for each frame; the length stays 100 / 8000 =
    // 0.0125 seconds.
    EXPECT_EQ(d.samples.size(), 200);
    EXPECT_NEAR(d.seconds(), 0.0125, 1e-9);
    ASSERT_TRUE(decodeWave(builtinWave(QStringLiteral("ding.wav")), d));
    EXPECT_GT(d.seconds(), 0.1);
}

TEST(Sound, RejectsWhatIsNotASound) {
    DecodedSound d;
    EXPECT_FALSE(decodeWave(QByteArray(), d));
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end.
    EXPECT_FALSE(decodeWave(QByteArray("RIFF\x10\0\0\0WAVEjunkjunk", 20), d));
    EXPECT_FALSE(decodeWave(QByteArray(5000, 'x'), d));
}

TEST(Sound, FileInAppDirTakesPrecedenceOverBuiltIn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    setAppDir(dir.path());
    EXPECT_EQ(loadWave(QStringLiteral("tada.wav")), builtinWave(QStringLiteral("tada.wav")));
    QFile file(dir.filePath(QStringLiteral("TADA.WAV")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(tinyWave());
    file.close();
    EXPECT_EQ(loadWave(QStringLiteral("tada.wav")), tinyWave());
    EXPECT_TRUE(loadWave(QStringLiteral("nothing.wav")).isEmpty());

    // Starts filled, so that an empty buffer afterwards shows the failed load cleared it.
    SoundBuffer buffer("old");
    EXPECT_FALSE(loadWaveTo(dir.filePath(QStringLiteral("missing.wav")), buffer));
    EXPECT_TRUE(buffer.isEmpty());
    // False although the buffer is filled: the result tells whether the file was read, and the
    // built-in sound of that name stands in for it.
    EXPECT_FALSE(loadWaveTo(dir.filePath(QStringLiteral("LAND_OK.WAV")), buffer));
    EXPECT_EQ(buffer, builtinWave(QStringLiteral("LAND_OK.WAV")));
    EXPECT_TRUE(loadWaveTo(dir.filePath(QStringLiteral("TADA.WAV")), buffer));
    EXPECT_EQ(buffer, tinyWave());
}

TEST(Sound, PlaySoundFileLooksInTheCurrentDirectory) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The current directory belongs to the whole process, so it is put back for later tests.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    RecordingSound out;
    // The directory is still empty here, so the built-in sound is played; the second call finds
    // the file, despite its different case.
    playSoundFile(QStringLiteral("saints.wav"), PlayMode::Async, out);
    QFile file(dir.filePath(QStringLiteral("Saints.WAV")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(tinyWave());
    file.close();
    playSoundFile(QStringLiteral("saints.wav"), PlayMode::Sync, out);
    QDir::setCurrent(before);
    ASSERT_EQ(out.played.size(), 2u);
    EXPECT_EQ(out.played[0].sound, builtinWave(QStringLiteral("saints.wav")));
    EXPECT_EQ(out.played[0].mode, PlayMode::Async);
    EXPECT_EQ(out.played[1].sound, tinyWave());
    EXPECT_EQ(out.played[1].mode, PlayMode::Sync);
}

TEST(Sound, SystemOutputWithoutDeviceIsSilentAndQuick) {
    const SoundBuffer saints = builtinWave(QStringLiteral("saints.wav"));
    DecodedSound d;
    ASSERT_TRUE(decodeWave(saints, d));
    QElapsedTimer t;
    t.start();
    AudioOutput output;
    output.play(saints, PlayMode::Sync);
    output.play(SoundBuffer(), PlayMode::Sync);
    output.play(QByteArray("not a wave"), PlayMode::Sync);
    output.play(saints, PlayMode::Async);
    output.beep();
    output.stop();
    // Only the first call may last as long as its sound. The empty, malformed and asynchronous
    // ones, the beep and the stop share the extra 300 ms.
    EXPECT_LE(t.elapsed(), static_cast<qint64>(d.seconds() * 1000) + 300);
}
