#include "monkey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace monkey {

namespace {

// Texts a student may paste from anywhere: very long, emoji (surrogate
// pairs, a skin tone, a flag), right-to-left scripts, control characters,
// a lone half of a surrogate pair, combining marks, blanks only.
QStringList oddTexts() {
    QString longText;
    const QString piece = QStringLiteral("0123456789АБВГДЕЖЗабвгдежзABCxyz ");
    while (longText.size() < 10000) longText += piece;
    longText.truncate(10000);
    return {
        longText,
        QStringLiteral("😀👍🏽🇷🇺"),
        QStringLiteral("ИВАНОВ😀"),
        QStringLiteral("שלום עולם مرحبا"),
        QStringLiteral("АЭС-21 \u202Eabc\u202C"),
        QStringLiteral("\x01\x02\t\r\n\x1b\x7f") + QChar(0) + QStringLiteral("x"),
        QString(QChar(0xD83D)) + QStringLiteral("1"),
        QStringLiteral("и\u0306й\u0301"),
        QStringLiteral("  "),
        QStringLiteral("12345678901234567890"),
    };
}

const QString kCyrillic = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");

QWidget* keyTarget(QWidget* window) {
    QWidget* f = window->focusWidget();
    if (f && f->isVisible() && f->isEnabled()) return f;
    return window;
}

bool isControl(const QWidget* w) { return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")); }

// What stands in front of `window`: a message box or another modal window,
// which a student must deal with first.
QWidget* front(QWidget* window) {
    const QList<QWidget*> boxes = messageBoxes();
    if (!boxes.isEmpty()) return boxes.first();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && modal != window && !modal->isAncestorOf(window)) return modal;
    return window;
}

} // namespace

Run runFromEnvironment(const QList<quint32>& seeds, int events) {
    Run run{seeds, events};
    bool ok = false;
    const quint32 s = qEnvironmentVariable("MONKEY_SEED").toUInt(&ok);
    if (ok) run.seeds = {s};
    const int n = qEnvironmentVariable("MONKEY_EVENTS").toInt(&ok);
    if (ok && n > 0) run.events = n;
    return run;
}

QByteArray seededRow(const char* rowName, quint32 seed) {
    return QByteArray(rowName) + ", seed " + QByteArray::number(seed);
}

QByteArray unseededRow(const char* seededName) {
    const QByteArray name(seededName);
    const int at = name.lastIndexOf(", seed ");
    return at < 0 ? name : name.left(at);
}

quint32 streamOf(const char* rowName) {
    // FNV-1a: the same on every machine and run.
    quint32 h = 2166136261u;
    for (const char* c = rowName; c && *c; ++c) h = (h ^ quint8(*c)) * 16777619u;
    return h;
}

QString nameOf(const QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QList<QWidget*> messageBoxes() {
    QList<QWidget*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible()) boxes.prepend(w);
    return boxes;
}

int closeMessageBoxes() {
    const QList<QWidget*> boxes = messageBoxes();
    for (QWidget* w : boxes) static_cast<QMessageBox*>(w)->done(QMessageBox::Ok);
    return int(boxes.size());
}

// "Panel1/Label2 (x,y wxh)/..." from below the window down to w.
static QString pathOf(const QWidget* w, const QWidget* window) {
    QStringList parts;
    for (; w && w != window; w = w->parentWidget())
        parts.prepend(QStringLiteral("%1[%2,%3 %4x%5]").arg(nameOf(w)).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()));
    return parts.join(QLatin1Char('/'));
}

// What a control shows, in its own coordinates: all of it, but for a
// label without a background only its text (labels are often laid out
// wider than their text, and that room draws nothing).
static QRect shownPart(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    if (!l || l->autoFillBackground() || !l->pixmap().isNull() || l->text().isEmpty() || l->frameWidth() > 0)
        return w->rect();
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return QFontMetrics(l->font()).boundingRect(l->contentsRect(), flags, l->text());
}

QStringList controlsOutside(QWidget* window) {
    QStringList out;
    const QRect area = window->rect();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || w->size().isEmpty()) continue;
        bool ownWindow = false;   // a message box over the window is a window of its own
        for (QWidget* p = w->parentWidget(); p && p != window && !ownWindow; p = p->parentWidget())
            ownWindow = p->isWindow();
        if (ownWindow) continue;
        // What the parents cut off is not shown: a picture under its scroll
        // bar and the captions that travel with it, a scroll area's page.
        // Only what would show, were the window larger, counts.
        QRect r(w->mapTo(window, QPoint(0, 0)), shownPart(w).size());
        r.translate(shownPart(w).topLeft());
        for (QWidget* p = w->parentWidget(); p && p != window && !r.isEmpty(); p = p->parentWidget())
            r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        if (r.isEmpty()) continue;
        if (!area.contains(r))
            out << QStringLiteral("%1 (%2) at %3,%4 %5x%6 in %7x%8")
                       .arg(pathOf(w, window), QString::fromLatin1(w->metaObject()->className()))
                       .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                       .arg(area.width()).arg(area.height());
    }
    return out;
}

QString Monkey::where(int event) const {
    return QStringLiteral("replay with MONKEY_SEED=%1 (stream %2), event %3; last events:\n  %4")
        .arg(m_seed).arg(m_stream).arg(event).arg(trail());
}

QString Monkey::note(const QString& what) {
    m_trail << what;
    while (m_trail.size() > 12) m_trail.removeFirst();
    return what;
}

QString Monkey::poke(QWidget* window) {
    // A handler that opens a modal loop would wait for a student forever:
    // whatever such a loop shows is closed from inside it.
    QTimer dismisser;
    dismisser.setInterval(0);
    QObject::connect(&dismisser, &QTimer::timeout, [window] {
        if (QThread::currentThread()->loopLevel() == 0) return;
        if (closeMessageBoxes()) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != window) {
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
            else modal->close();
        }
    });
    dismisser.start();

    QWidget* target = front(window);
    QString what;
    const int roll = bounded(100);
    if (target != window && roll < 40) {
        // The student answers the box.
        QList<QAbstractButton*> buttons = target->findChildren<QAbstractButton*>();
        buttons.removeIf([](QAbstractButton* b) { return !b->isVisible() || !b->isEnabled(); });
        if (!buttons.isEmpty()) {
            QAbstractButton* b = buttons.at(bounded(int(buttons.size())));
            what = QStringLiteral("box %1: click %2").arg(nameOf(target), b->text());
            note(what);
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            what = note(QStringLiteral("box %1: close").arg(nameOf(target)));
            target->close();
        }
    } else if (roll < 30) {
        what = clickControl(target);
    } else if (roll < 50) {
        what = clickAnywhere(target);
    } else if (roll < 82) {
        what = key(target);
    } else if (roll < 92) {
        what = paste(target);
    } else if (roll < 98) {
        what = note(QStringLiteral("minimise and restore %1").arg(nameOf(target)));
        target->setWindowState(target->windowState() | Qt::WindowMinimized);
        QCoreApplication::processEvents();
        target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
        target->showNormal();
    } else {
        what = note(QStringLiteral("close %1").arg(nameOf(target)));
        target->close();
    }
    QCoreApplication::processEvents();
    dismisser.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return what;
}

QString Monkey::clickAnywhere(QWidget* window) {
    const QPoint at(bounded(qMax(1, window->width())), bounded(qMax(1, window->height())));
    QWidget* w = window->childAt(at);
    if (!w) w = window;
    const QPoint local = w->mapFrom(window, at);
    const int kind = bounded(10);
    const QString what = note(QStringLiteral("%1 click at %2,%3 on %4")
                                  .arg(kind < 6 ? "single" : kind < 8 ? "double" : kind < 9 ? "triple" : "right")
                                  .arg(at.x()).arg(at.y()).arg(nameOf(w)));
    QPointer<QWidget> alive(w);
    if (kind < 6) {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, local);
    } else if (kind < 9) {
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, local);
        if (kind == 8 && alive && alive->isVisible()) QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, local);
    } else {
        QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, local);
    }
    return what;
}

QString Monkey::clickControl(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (isControl(w) && !w->isWindow() && w->isVisibleTo(window) && w->isEnabled() && !w->size().isEmpty())
            controls << w;
    if (controls.isEmpty()) return clickAnywhere(window);
    QWidget* w = controls.at(bounded(int(controls.size())));
    const QPoint local(bounded(w->width()), bounded(w->height()));
    // Whatever lies on top at that point takes the click, as on screen.
    const QPoint inWindow = w->mapTo(window, local);
    QWidget* hit = window->childAt(inWindow);
    if (!hit) hit = window;
    const QPoint at = hit->mapFrom(window, inWindow);
    const int kind = bounded(10);
    const QString what = note(QStringLiteral("%1 click on %2 at %3,%4")
                                  .arg(kind < 7 ? "single" : kind < 9 ? "double" : "triple", nameOf(w))
                                  .arg(local.x()).arg(local.y()));
    QPointer<QWidget> alive(hit);
    if (kind < 7) {
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, at);
    } else {
        QTest::mouseDClick(hit, Qt::LeftButton, Qt::NoModifier, at);
        if (kind == 9 && alive && alive->isVisible()) QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, at);
    }
    return what;
}

QString Monkey::key(QWidget* window) {
    QWidget* w = keyTarget(window);
    const int kind = bounded(100);
    Qt::Key code = Qt::Key_unknown;
    QString text;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    if (kind < 20) {
        const int d = bounded(10);
        code = Qt::Key(Qt::Key_0 + d);
        text = QString::number(d);
    } else if (kind < 35) {
        const int l = bounded(26);
        code = Qt::Key(Qt::Key_A + l);
        text = QChar(bounded(2) ? 'a' + l : 'A' + l);
    } else if (kind < 55) {
        text = kCyrillic.at(bounded(int(kCyrillic.size())));
    } else if (kind < 70) {
        // Enter, sometimes held down so that the key repeats.
        code = bounded(4) ? Qt::Key_Return : Qt::Key_Enter;
        const int repeats = bounded(3) ? 0 : 1 + bounded(5);
        const QString what = note(QStringLiteral("Enter on %1%2").arg(nameOf(w))
                                      .arg(repeats ? QStringLiteral(" repeated %1 times").arg(repeats) : QString()));
        QPointer<QWidget> alive(w);
        QTest::sendKeyEvent(QTest::Press, w, code, QStringLiteral("\r"), Qt::NoModifier);
        for (int i = 0; i < repeats && alive && alive->isVisible(); ++i) {
            QKeyEvent again(QEvent::KeyPress, code, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(w, &again);
        }
        if (alive) QTest::sendKeyEvent(QTest::Release, w, code, QStringLiteral("\r"), Qt::NoModifier);
        return what;
    } else if (kind < 77) {
        code = Qt::Key_Escape;
        text = QStringLiteral("\x1b");
    } else if (kind < 85) {
        code = bounded(4) ? Qt::Key_Tab : Qt::Key_Backtab;
        if (code == Qt::Key_Tab) text = QStringLiteral("\t");
        else mods = Qt::ShiftModifier;
    } else if (kind < 88) {
        code = Qt::Key_F4;
        mods = Qt::AltModifier;
    } else if (kind < 92) {
        code = Qt::Key_Backspace;
        text = QStringLiteral("\b");
    } else if (kind < 95) {
        code = Qt::Key_Space;
        text = QStringLiteral(" ");
    } else {
        static const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete};
        code = moves[bounded(9)];
    }
    const QString what = note(QStringLiteral("key %1 %2 \"%3\" on %4")
                                  .arg(int(mods), 0, 16).arg(int(code), 0, 16).arg(text, nameOf(w)));
    QPointer<QWidget> alive(window);
    QTest::sendKeyEvent(QTest::Click, w, code, text, mods);
    // Alt+F4 is the window system's close command: the program may see the
    // key, but the window closes all the same.
    if (code == Qt::Key_F4 && mods == Qt::AltModifier && alive && alive->isVisible()) alive->close();
    return what;
}

QString Monkey::paste(QWidget* window) {
    static const QStringList texts = oddTexts();
    const int which = bounded(int(texts.size()));
    QWidget* w = keyTarget(window);
    const int how = bounded(3);
    const QString what = note(QStringLiteral("paste odd text %1 (%2) into %3")
                                  .arg(which).arg(how == 0 ? "Ctrl+V" : how == 1 ? "Shift+Insert" : "input method")
                                  .arg(nameOf(w)));
    if (how == 2) {
        QInputMethodEvent e;
        e.setCommitString(texts.at(which));
        QApplication::sendEvent(w, &e);
        return what;
    }
    QApplication::clipboard()->setText(texts.at(which));
    if (how == 0) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Insert, QString(), Qt::ShiftModifier);
    return what;
}

} // namespace monkey
