#include "soundplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace {
using MakeEffect = QObject* (*)(const QString& file, QObject* parent);

// The sound output lives in a module of its own (isuplab_sound), loaded with
// Qt Multimedia when the first player is made rather than at start-up. It
// sits beside the binary in a build and in the program's private library
// folder when installed. Loaded once; it stays loaded.
MakeEffect soundModule(QString* problem) {
    static QString why;
    static const MakeEffect make = [] {
        const QDir bin(QCoreApplication::applicationDirPath());
        QStringList errors;
        for (const QString& dir : {bin.path(), bin.filePath(QStringLiteral(ISUPLAB_SOUND_DIR))}) {
            QLibrary lib(QDir(dir).filePath(QStringLiteral("isuplab_sound")));
            if (auto f = reinterpret_cast<MakeEffect>(lib.resolve("isuplab_sound_effect"))) return f;
            errors << lib.errorString();
        }
        why = QStringLiteral("Модуль звука isuplab_sound не загружается (%1).")
                  .arg(errors.join(QStringLiteral("; ")));
        return MakeEffect(nullptr);
    }();
    if (!make) *problem = why;
    return make;
}
} // namespace

QString SoundPlayer::checkWaveFile(const QString& fileName) {
    const QString shown = QStringLiteral("Звуковой файл \"%1\" ").arg(QDir::toNativeSeparators(fileName));
    const QFileInfo info(fileName);
    if (!info.exists())
        return shown + QStringLiteral("не найден (рабочая папка %1).")
                           .arg(QDir::toNativeSeparators(QDir::currentPath()));
    if (info.isDir()) return shown + QStringLiteral("не открывается: это папка, а не файл.");
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return shown + QStringLiteral("не открывается для чтения: %1.").arg(f.errorString());
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return shown + QStringLiteral("повреждён или не является файлом WAV (нет заголовка RIFF/WAVE).");
    return QString();
}

SoundPlayer::SoundPlayer(const QString& fileName, const char* name, QObject* parent)
    : QObject(parent), m_fileName(fileName) {
    setObjectName(QString::fromLatin1(name));
    m_problem = checkWaveFile(fileName);
    if (!m_problem.isEmpty()) return;
    if (MakeEffect make = soundModule(&m_problem))
        m_effect = make(QFileInfo(fileName).absoluteFilePath(), this);
}

void SoundPlayer::play() {
    if (!m_effect) return;
    // Restart from the beginning even if the last playing has not ended.
    QMetaObject::invokeMethod(m_effect, "stop");
    QMetaObject::invokeMethod(m_effect, "play");
    emit started();
}
