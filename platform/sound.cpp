// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound.h"

#include "platform/app_dir.h"
#include "platform/regular_file.h"
#include "platform/sound_synth.h"

#include "platform/sound_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

// The sound module: installed in the library directory, found from the program's own directory;
// where it was built, for the programs of the build tree only. An installed program never looks
// into the folder it was built in, where someone else could have put a library of that name.
const SoundBackend *loadSoundBackend() {
    const QString programDir = QCoreApplication::instance()
                                   ? QCoreApplication::applicationDirPath()
                                   : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    QStringList places = {
        QDir(programDir).filePath(QStringLiteral(QUORVIL_SOUND_MODULE_FROM_PROGRAM))};
    const QString buildDir = QDir(QStringLiteral(QUORVIL_BUILD_DIR)).canonicalPath();
    if (!buildDir.isEmpty() && QDir(programDir).canonicalPath().startsWith(buildDir + u'/'))
        places << QStringLiteral(QUORVIL_SOUND_MODULE_BUILT);
    for (const QString &path : places) {
        if (!QFileInfo::exists(path)) continue;
        // The library stays loaded when the QLibrary goes.
        QLibrary library(path);
        const auto entry =
            reinterpret_cast<const SoundBackend *(*)()>(library.resolve(soundBackendEntry));
        if (!entry) {
            qWarning("Quorvil: the sound module %s does not load: %s", qPrintable(path),
                     qPrintable(library.errorString()));
            continue;
        }
        const SoundBackend *backend = entry();
        if (backend && backend->version == soundBackendVersion) return backend;
    }
    qWarning("Quorvil: no sound module; the program stays silent.");
    return nullptr;
}

// Loaded once, when the first sound is played or decoded.
const SoundBackend *soundBackend() {
    static const SoundBackend *const backend = loadSoundBackend();
    return backend;
}

} // namespace

void endProcess(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() = default;

SoundOutput *AudioOutput::device() {
    if (!device_ && !opened_) {
        opened_ = true;
        if (const SoundBackend *backend = soundBackend()) device_.reset(backend->makeOutput());
    }
    return device_.get();
}

void AudioOutput::play(const SoundBuffer &sound, PlayMode mode) {
    if (sound.isEmpty()) return;
    if (SoundOutput *output = device()) output->play(sound, mode);
}

void AudioOutput::stop() {
    // Nothing plays before the device is opened.
    if (device_) device_->stop();
}

void AudioOutput::beep() {
    if (SoundOutput *output = device()) output->beep();
}

bool decodeWave(const SoundBuffer &sound, DecodedSound &out) {
    if (sound.isEmpty()) return false;
    const SoundBackend *backend = soundBackend();
    return backend && backend->decode(sound, out);
}

double waveSeconds(const SoundBuffer &sound) {
    if (sound.isEmpty()) return -1.0;
    const SoundBackend *backend = soundBackend();
    return backend ? backend->seconds(sound) : -1.0;
}

bool loadWaveTo(const QString &path, SoundBuffer &buffer) {
    QByteArray content;
    // A sound that would play longer than the limit keeps a window waiting as long: it is not
    // taken either. (What the decoder cannot read is kept: it plays nothing, as it always did.)
    if (readRegularFile(path, largestSoundFile, content) == FileRead::Read && !content.isEmpty() &&
        waveSeconds(content) <= longestSoundSeconds) {
        buffer = content;
        return true;
    }
    buffer = builtinWave(QFileInfo(path).fileName());
    return false;
}

SoundBuffer loadWave(const QString &name) {
    SoundBuffer buffer;
    const QString found = findFileIgnoringCase(appDir(), name);
    if (found.isEmpty())
        buffer = builtinWave(name);
    else
        loadWaveTo(found, buffer);
    return buffer;
}

void playSoundFile(const QString &fileName, PlayMode mode, SoundOutput &output) {
    QString path = findFileIgnoringCase(QDir::currentPath(), fileName);
    if (path.isEmpty()) path = QDir::current().filePath(fileName);
    SoundBuffer buffer;
    loadWaveTo(path, buffer);
    output.play(buffer, mode);
}
