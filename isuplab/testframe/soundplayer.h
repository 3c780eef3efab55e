#pragma once
#include <QObject>
#include <QString>

class QSoundEffect;

// Plays one WAV file in the background, from its beginning each time. The
// file is checked when the player is made, so a test window whose sound is
// missing or broken fails to open with a message naming the file; playing
// itself never waits and never fails aloud: on a machine without an audio
// device it is simply silent.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // fileName is relative to the working directory, "/"-separated. Throws
    // std::runtime_error with a Russian text when the file cannot be used.
    SoundPlayer(const QString& fileName, const char* name, QObject* parent);

    QString fileName() const { return m_fileName; }
    void play();

    // What is wrong with a sound file, in words for the student; empty when
    // it is a readable RIFF/WAVE file.
    static QString checkWaveFile(const QString& fileName);

signals:
    void started();

private:
    QString m_fileName;
    QSoundEffect* m_effect = nullptr;
};
