// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects. A sound buffer is a whole wave file held in memory. The program's own sounds
// are built in; a file of the same name in the program's directory takes their place.
// Activities and models play through a SoundOutput so that tests can listen with one of their
// own; the real output plays through the audio device, or stays silent when there is none.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

using SoundBuffer = QByteArray;

enum class PlayMode : int {
    Sync = 0,  // returns when the sound has played (events are handled meanwhile; the window
               // that waits keeps its keys and clicks back)
    Async = 1, // returns at once
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Stops whatever is playing, then plays the buffer (nothing when it is empty).
    virtual void play(const SoundBuffer &sound, PlayMode mode) = 0;
    // Stops whatever is playing.
    virtual void stop() = 0;
    // The short warning beep.
    virtual void beep() = 0;
};

// The audio device (silent without one). The sound backend is loaded and the device opened when
// the first sound plays. It needs the QApplication and must end before it: the program makes one
// in main(), after the application. Ending it stops what plays and closes the device's stream.
class AudioOutput final : public SoundOutput {
public:
    AudioOutput();
    ~AudioOutput() override;
    AudioOutput(const AudioOutput &) = delete;
    AudioOutput &operator=(const AudioOutput &) = delete;

    void play(const SoundBuffer &sound, PlayMode mode) override;
    void stop() override;
    void beep() override;

private:
    // The device's output, opened on first use; none without the sound backend.
    SoundOutput *device();

    std::unique_ptr<SoundOutput> device_;
    bool opened_ = false;
};

// The largest sound file taken in place of a built-in sound, and the longest sound: a larger or
// longer file, or one that is not a regular file, gives way to the built-in sound.
inline constexpr qint64 largestSoundFile = 10 * 1024 * 1024;
inline constexpr double longestSoundSeconds = 30.0;

// Ends the process with this status once everything the program made is gone (its objects and
// the application destroyed, so the audio output and its stream ended before the application),
// without running the libraries' exit handlers: Qt Multimedia's free its PulseAudio main loop
// while that loop's thread still runs, which now and then aborts the program at its very end.
// Standard output and error are flushed first.
[[noreturn]] void endProcess(int status);

// Reads appDir() + name whole; when there is no such file (or it cannot be taken, see above),
// the built-in sound of that name (empty when there is none).
SoundBuffer loadWave(const QString &name);
// The same for a full path; the built-in sound is the one named like the path's file name.
// Returns false (and leaves the built-in sound or an empty buffer) when the file could not be
// read or taken.
bool loadWaveTo(const QString &path, SoundBuffer &buffer);
// Plays a sound file named relative to the current directory, found whatever the case of its
// name (its built-in sound when there is no such file), on the given output.
void playSoundFile(const QString &fileName, PlayMode mode, SoundOutput &output);

// Decodes a wave image to interleaved 16-bit samples (through the sound backend). Returns false
// for anything that is not a sound libsndfile can read.
struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    QByteArray samples; // interleaved signed 16-bit, native byte order
    double seconds() const {
        return sampleRate > 0 && channels > 0
                   ? static_cast<double>(samples.size()) / 2.0 / channels / sampleRate
                   : 0.0;
    }
};
bool decodeWave(const SoundBuffer &sound, DecodedSound &out);
// How long a wave image plays, in seconds, read from its header alone; a negative number for
// anything that is not a sound libsndfile can read.
double waveSeconds(const SoundBuffer &sound);
