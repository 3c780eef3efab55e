// The sound output of the test windows, kept out of the program's start-up:
// Qt Multimedia and the libraries behind it are loaded with this module when
// the first test window opens, not before the title page can be drawn.
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

// A sound effect playing the WAV file at `file` (an absolute path), owned by
// `parent`. Its play() and stop() slots are called by name.
extern "C" Q_DECL_EXPORT QObject* isuplab_sound_effect(const QString& file, QObject* parent) {
    auto* effect = new QSoundEffect(parent);
    effect->setSource(QUrl::fromLocalFile(file));
    return effect;
}
