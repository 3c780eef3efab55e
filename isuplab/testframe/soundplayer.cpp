#include "soundplayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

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
    m_effect = new QSoundEffect(this);
    m_effect->setSource(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
}

void SoundPlayer::play() {
    if (!m_effect) return;
    // Restart from the beginning even if the last playing has not ended.
    m_effect->stop();
    m_effect->play();
    emit started();
}
