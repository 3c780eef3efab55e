#pragma once
#include <QObject>
#include <QString>


// Plays one WAV file in the background, from its beginning each time. The
// file is checked when the player is made: a missing or broken file leaves
// the player silent, with the problem in words naming the file, so that the
// test window can tell the teacher what to mend and still run its test.
// Playing never waits and never fails aloud: on a machine without an audio
// device it is simply silent. The sound output itself is a module loaded
// with the first player (see soundmodule/); without it the player is silent
// and says why, as for a broken file.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // fileName is relative to the working directory, "/"-separated.
    SoundPlayer(const QString& fileName, const char* name, QObject* parent);

    QString fileName() const { return m_fileName; }
    // Why the file cannot be played (in Russian, naming it); empty when it can.
    QString problem() const { return m_problem; }
    void play();

    // What is wrong with a sound file, in words for the student; empty when
    // it is a readable RIFF/WAVE file.
    static QString checkWaveFile(const QString& fileName);

signals:
    void started();

private:
    QString m_fileName;
    QString m_problem;
    QObject* m_effect = nullptr;   // a QSoundEffect of the sound module
};
