// SPDX-License-Identifier: GPL-3.0-or-later
// The sound backend, a module of its own: the audio device through Qt Multimedia and the
// decoding of wave images through libsndfile. The program loads it when it first plays or
// decodes a sound.
#include "platform/sound_backend.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <cmath>
#include <cstring>
#include <memory>
#include <sndfile.h>
#include <vector>

namespace {

// libsndfile reads the wave image straight from memory through these callbacks.
struct MemoryFile {
    const QByteArray *data;
    sf_count_t position;
};

sf_count_t memLength(void *user) {
    return static_cast<MemoryFile *>(user)->data->size();
}

sf_count_t memSeek(sf_count_t offset, int whence, void *user) {
    auto *file = static_cast<MemoryFile *>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR) base = file->position;
    if (whence == SEEK_END) base = file->data->size();
    const sf_count_t target = base + offset;
    if (target < 0 || target > file->data->size()) return -1;
    file->position = target;
    return target;
}

sf_count_t memRead(void *ptr, sf_count_t count, void *user) {
    auto *file = static_cast<MemoryFile *>(user);
    const sf_count_t left = file->data->size() - file->position;
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, left));
    std::memcpy(ptr, file->data->constData() + file->position, static_cast<size_t>(n));
    file->position += n;
    return n;
}

sf_count_t memWrite(const void *, sf_count_t, void *) {
    return 0;
}

sf_count_t memTell(void *user) {
    return static_cast<MemoryFile *>(user)->position;
}

constexpr int beepRate = 22050;

// A short soft square-ish tone for the warning beep.
QByteArray beepSamples() {
    const int count = beepRate / 8;
    QByteArray samples(count * 2, Qt::Uninitialized);
    auto *out = reinterpret_cast<qint16 *>(samples.data());
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / beepRate;
        const double envelope = std::min(1.0, i / 200.0) * std::min(1.0, (count - i) / 400.0);
        const double tone = std::sin(2 * M_PI * 880 * t) + 0.3 * std::sin(2 * M_PI * 2640 * t);
        out[i] = static_cast<qint16>(std::lround(9000 * envelope * tone));
    }
    return samples;
}

// Linear resampling and channel mapping, for a device that will not take the sound's format.
QByteArray convert(const DecodedSound &in, int rate, int channels) {
    const auto *src = reinterpret_cast<const qint16 *>(in.samples.constData());
    const qsizetype frames = in.samples.size() / 2 / in.channels;
    const qsizetype outFrames =
        static_cast<qsizetype>(static_cast<double>(frames) * rate / in.sampleRate);
    QByteArray out(outFrames * channels * 2, Qt::Uninitialized);
    auto *dst = reinterpret_cast<qint16 *>(out.data());
    for (qsizetype f = 0; f < outFrames; ++f) {
        const double pos = static_cast<double>(f) * in.sampleRate / rate;
        const qsizetype i = std::min<qsizetype>(static_cast<qsizetype>(pos), frames - 1);
        const qsizetype j = std::min<qsizetype>(i + 1, frames - 1);
        const double frac = pos - static_cast<double>(i);
        for (int c = 0; c < channels; ++c) {
            const int sc = std::min(c, in.channels - 1);
            const double a = src[i * in.channels + sc];
            const double b = src[j * in.channels + sc];
            dst[f * channels + c] = static_cast<qint16>(std::lround(a + (b - a) * frac));
        }
    }
    return out;
}

// Whether the header describes a sound this program plays: a few channels, a usual rate, and no
// longer than the longest sound taken.
bool playable(const SF_INFO &info) {
    return info.channels > 0 && info.channels <= 8 && info.samplerate >= 1000 &&
           info.samplerate <= 384000 && info.frames > 0 &&
           static_cast<double>(info.frames) <= longestSoundSeconds * info.samplerate + 1;
}

double seconds(const SoundBuffer &sound) {
    if (sound.isEmpty()) return -1.0;
    MemoryFile file{&sound, 0};
    SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
    SF_INFO info{};
    SNDFILE *handle = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!handle) return -1.0;
    sf_close(handle);
    if (info.samplerate <= 0 || info.frames < 0) return -1.0;
    return static_cast<double>(info.frames) / info.samplerate;
}

bool decode(const SoundBuffer &sound, DecodedSound &out) {
    if (sound.isEmpty()) return false;
    MemoryFile file{&sound, 0};
    SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
    SF_INFO info{};
    SNDFILE *handle = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!handle) return false;
    bool ok = playable(info);
    if (ok) {
        std::vector<short> samples(static_cast<size_t>(info.frames * info.channels));
        const sf_count_t got = sf_readf_short(handle, samples.data(), info.frames);
        ok = got > 0;
        if (ok) {
            out.sampleRate = info.samplerate;
            out.channels = info.channels;
            out.samples = QByteArray(reinterpret_cast<const char *>(samples.data()),
                                     static_cast<qsizetype>(got * info.channels * 2));
        }
    }
    sf_close(handle);
    return ok;
}

class DeviceOutput final : public SoundOutput {
public:
    DeviceOutput() = default;
    DeviceOutput(const DeviceOutput &) = delete;
    DeviceOutput &operator=(const DeviceOutput &) = delete;
    // The stream is stopped and closed first, while what it plays from is still there, and all
    // of it before the program takes down the application and the audio system.
    ~DeviceOutput() override {
        if (sink_) {
            sink_->stop();
            sink_.reset();
        }
        buffer_.close();
    }

    void play(const SoundBuffer &sound, PlayMode mode) override {
        if (sound.isEmpty()) return;
        DecodedSound decoded;
        if (!decode(sound, decoded)) return;
        playSamples(decoded, mode);
    }

    void stop() override {
        if (sink_) sink_->stop();
    }

    void beep() override {
        DecodedSound tone{beepRate, 1, beepSamples()};
        playSamples(tone, PlayMode::Async);
    }

private:
    bool openDevice() {
        if (!probed_) {
            probed_ = true;
            device_ = QMediaDevices::defaultAudioOutput();
        }
        return !device_.isNull();
    }

    void playSamples(const DecodedSound &decoded, PlayMode mode) {
        stop();
        if (!QCoreApplication::instance() || !openDevice()) return;

        QAudioFormat format;
        format.setSampleRate(decoded.sampleRate);
        format.setChannelCount(decoded.channels);
        format.setSampleFormat(QAudioFormat::Int16);
        QByteArray samples = decoded.samples;
        if (!device_.isFormatSupported(format)) {
            const QAudioFormat preferred = device_.preferredFormat();
            format.setSampleRate(preferred.sampleRate());
            format.setChannelCount(preferred.channelCount());
            samples = convert(decoded, format.sampleRate(), format.channelCount());
        }
        if (!sink_ || sink_->format() != format) {
            sink_ = std::make_unique<QAudioSink>(device_, format);
        }
        buffer_.close();
        buffer_.setData(samples);
        buffer_.open(QIODevice::ReadOnly);
        sink_->start(&buffer_);
        if (mode == PlayMode::Sync) waitUntilPlayed(decoded.seconds());
    }

    // Keeps the program alive (timers, painting, a window's close) until the sound has played
    // or is stopped; the window that waits keeps its own input back meanwhile.
    void waitUntilPlayed(double seconds) {
        QElapsedTimer waited;
        waited.start();
        const qint64 limit = static_cast<qint64>(seconds * 1000.0) + 150;
        while (waited.elapsed() < limit && sink_ && sink_->state() == QAudio::ActiveState) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
        }
    }

    bool probed_ = false;
    QAudioDevice device_;
    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
};

const SoundBackend backend{soundBackendVersion, []() -> SoundOutput * { return new DeviceOutput; },
                           decode, seconds};

} // namespace

extern "C" Q_DECL_EXPORT const SoundBackend *quorvilSoundBackend() {
    return &backend;
}
