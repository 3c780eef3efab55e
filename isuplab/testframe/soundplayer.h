#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>


// Plays one WAV file in the background, from its beginning each time. The
// file is read and checked whole when the player is made: a missing,
// unreadable, cut or otherwise broken file leaves the player silent, with
// the problem in words naming the file, so that the test window can tell
// the teacher what to mend and still run its test. The checked samples are
// played from memory, so nothing ever waits for the file again. Playing
// never waits and never fails aloud: on a machine without an audio device
// it is simply silent. The sound output itself is a module loaded with the
// first player (see soundmodule/); without it the player is silent and says
// why, as for a broken file.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // fileName is relative to the working directory, "/"-separated.
    SoundPlayer(const QString& fileName, const char* name, QObject* parent);

    QString fileName() const { return m_fileName; }
    // Why the file cannot be played (in Russian, naming it); empty when it can.
    QString problem() const { return m_problem; }
    // Whether a sound output stands behind the player (a good file and the
    // sound module); without one, play() is silent.
    bool canPlay() const { return m_output != nullptr; }
    void play();

    // A sound file read and checked: the problem (in words for the teacher,
    // naming the file; empty when it plays) or its samples and their format.
    struct Wave {
        QString problem;
        QByteArray samples;
        int sampleRate = 0, channels = 0, bitsPerSample = 0;
    };
    static Wave readWaveFile(const QString& fileName);
    static QString checkWaveFile(const QString& fileName) { return readWaveFile(fileName).problem; }

signals:
    void started();

private:
    QString m_fileName;
    QString m_problem;
    QObject* m_output = nullptr;   // the sound module's player of the samples
};
