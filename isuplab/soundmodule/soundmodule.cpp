// The sound output of the test windows, kept out of the program's start-up:
// Qt Multimedia and the libraries behind it are loaded with this module when
// the first test window opens, not before the title page can be drawn.
//
// The samples come already read and checked by the program (SoundPlayer):
// they are played from memory through an audio sink. Nothing here reads a
// file or waits for a loader, so closing a window or the program never
// waits on a sound, whatever the file or the audio device.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QObject>

namespace {

class PcmOutput : public QObject {
    Q_OBJECT
public:
    PcmOutput(const QByteArray& samples, const QAudioFormat& format, QObject* parent)
        : QObject(parent), m_samples(samples), m_format(format) {
        m_buffer.setBuffer(&m_samples);
        m_buffer.open(QIODevice::ReadOnly);
    }
    ~PcmOutput() override { stop(); }

    // From the beginning, even if the last playing has not ended. Without
    // an output device (none, or gone since) it stays silent.
    Q_INVOKABLE void play() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(m_format)) {
            stop();
            return;
        }
        if (!m_sink || m_device != device) {
            stop();
            delete m_sink;
            m_device = device;
            m_sink = new QAudioSink(device, m_format, this);
        }
        m_sink->stop();
        m_buffer.seek(0);
        m_sink->start(&m_buffer);
    }
    Q_INVOKABLE void stop() {
        if (m_sink) m_sink->stop();
    }

private:
    QByteArray m_samples;
    QBuffer m_buffer;
    QAudioFormat m_format;
    QAudioDevice m_device;
    QAudioSink* m_sink = nullptr;
};

} // namespace

// A player of `samples` (interleaved PCM, 8-bit unsigned or 16-bit signed
// little-endian), owned by `parent`. Its play() and stop() are called by name.
extern "C" Q_DECL_EXPORT QObject* isuplab_sound_output(const QByteArray& samples, int sampleRate, int channels,
                                                       int bitsPerSample, QObject* parent) {
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return new PcmOutput(samples, format, parent);
}

#include "soundmodule.moc"
