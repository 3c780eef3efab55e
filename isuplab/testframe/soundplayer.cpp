#include "soundplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include "wavefile.h"

namespace {
using MakeOutput = QObject* (*)(const QByteArray& samples, int sampleRate, int channels, int bitsPerSample,
                                QObject* parent);

// The sound output lives in a module of its own (isuplab_sound), loaded with
// Qt Multimedia when the first player is made rather than at start-up. It
// sits beside the binary in a build and in the program's private library
// folder when installed. Loaded once; it stays loaded.
MakeOutput soundModule(QString* problem) {
    static QString why;
    static const MakeOutput make = [] {
        const QDir bin(QCoreApplication::applicationDirPath());
        QStringList errors;
        for (const QString& dir : {bin.path(), bin.filePath(QStringLiteral(ISUPLAB_SOUND_DIR))}) {
            QLibrary lib(QDir(dir).filePath(QStringLiteral("isuplab_sound")));
            if (auto f = reinterpret_cast<MakeOutput>(lib.resolve("isuplab_sound_output"))) return f;
            errors << lib.errorString();
        }
        why = QStringLiteral("Модуль звука isuplab_sound не загружается (%1).")
                  .arg(errors.join(QStringLiteral("; ")));
        return MakeOutput(nullptr);
    }();
    if (!make) *problem = why;
    return make;
}

// Our own sounds are about a second long; a file far beyond that is not one
// of them, and reading it whole would cost the window its opening.
constexpr qint64 kLargestWave = 16 * 1024 * 1024;

QString faultText(wav::Fault fault) {
    switch (fault) {
    case wav::Fault::None: break;
    case wav::Fault::NotWave: return QStringLiteral("повреждён или не является файлом WAV (нет заголовка RIFF/WAVE).");
    case wav::Fault::NoFormat: return QStringLiteral("повреждён: в нём нет описания формата звука.");
    case wav::Fault::Unplayable:
        return QStringLiteral("записан в формате, которого программа не воспроизводит (нужен WAV PCM, 8 или 16 бит, 1 или 2 канала).");
    case wav::Fault::BadFormat: return QStringLiteral("повреждён: описание формата звука неверно.");
    case wav::Fault::Cut: return QStringLiteral("повреждён: он короче, чем сказано в нём самом (файл обрезан).");
    case wav::Fault::NoSound: return QStringLiteral("повреждён: в нём нет звуковых данных.");
    }
    return QString();
}
} // namespace

SoundPlayer::Wave SoundPlayer::readWaveFile(const QString& fileName) {
    Wave w;
    const QString shown = QStringLiteral("Звуковой файл \"%1\" ").arg(QDir::toNativeSeparators(fileName));
    const QFileInfo info(fileName);
    if (!info.exists()) {
        w.problem = shown + QStringLiteral("не найден (рабочая папка %1).")
                                .arg(QDir::toNativeSeparators(QDir::currentPath()));
        return w;
    }
    if (info.isDir()) {
        w.problem = shown + QStringLiteral("не открывается: это папка, а не файл.");
        return w;
    }
    // A pipe or a device would make the read wait, perhaps for ever.
    if (!info.isFile()) {
        w.problem = shown + QStringLiteral("не открывается: это не обычный файл.");
        return w;
    }
    if (info.size() > kLargestWave) {
        w.problem = shown + QStringLiteral("слишком велик для звука теста (%1 байт).").arg(info.size());
        return w;
    }
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        w.problem = shown + QStringLiteral("не открывается для чтения: %1.").arg(f.errorString());
        return w;
    }
    const QByteArray bytes = f.read(kLargestWave + 1);
    const wav::Sound s = wav::read({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    if (s.fault != wav::Fault::None) {
        w.problem = shown + faultText(s.fault);
        return w;
    }
    w.samples = bytes.mid(qsizetype(s.offset), qsizetype(s.size));
    w.sampleRate = s.sampleRate;
    w.channels = s.channels;
    w.bitsPerSample = s.bitsPerSample;
    return w;
}

SoundPlayer::SoundPlayer(const QString& fileName, const char* name, QObject* parent)
    : QObject(parent), m_fileName(fileName) {
    setObjectName(QString::fromLatin1(name));
    const Wave w = readWaveFile(fileName);
    m_problem = w.problem;
    if (!m_problem.isEmpty()) return;
    if (MakeOutput make = soundModule(&m_problem))
        m_output = make(w.samples, w.sampleRate, w.channels, w.bitsPerSample, this);
}

void SoundPlayer::play() {
    if (!m_output) return;
    QMetaObject::invokeMethod(m_output, "play");
    emit started();
}
