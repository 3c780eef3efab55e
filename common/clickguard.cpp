#include "clickguard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
bool isPopup(const QWidget* w) { return w && (w->window()->windowFlags() & Qt::Popup) == Qt::Popup; }

bool typesText(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

// The press travels from the control under the pointer up through its
// parents while they ignore it; so does the release.
bool sameChain(const QWidget* pressed, const QWidget* w) {
    return pressed && (pressed == w || w->isAncestorOf(pressed));
}
} // namespace

ClickGuard::ClickGuard(QObject* parent) : QObject(parent) {}

namespace {
ClickGuard* installedGuard() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    return app ? app->findChild<ClickGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
} // namespace

void ClickGuard::pageReplaced() {
    if (ClickGuard* g = installedGuard()) g->m_spent = true;
}

void ClickGuard::install() {
    // Only a widget application has clicks to guard; a program (or test)
    // without windows runs on a plain QCoreApplication, which qApp here
    // would wrongly take for a QApplication.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || installedGuard()) return;
    app->installEventFilter(new ClickGuard(app));
}

bool ClickGuard::eventFilter(QObject* watched, QEvent* event) {
    if (m_forwarding) return false;
    switch (event->type()) {
    case QEvent::Hide:
        // The control pressed went out of sight (its page closed): the
        // click is spent, even if the control comes back at once.
        if (watched == m_pressed) m_spent = true;
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (auto* w = qobject_cast<QWidget*>(watched); w && !isPopup(w))
            return event->type() == QEvent::MouseButtonRelease ? filterRelease(w, event) : filterPress(w, event);
        return false;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (!k->isAutoRepeat()) return false;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return true;
        return k->key() == Qt::Key_Space && !typesText(watched);
    }
    default:
        return false;
    }
}

bool ClickGuard::filterPress(QWidget* w, QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    // The same press handed on to a parent keeps the control it started on.
    const bool handedOn = m_pressed && m->timestamp() == m_pressStamp && w->isAncestorOf(m_pressed);
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (handedOn) return m_dropDouble;
        // The second click of a double-click acts where the first one left
        // things as they were: the same control, enabled then and now, its
        // page neither closed nor replaced.
        const bool acts = !m_spent && m_pressed == w && m_pressedEnabled && w->isEnabled();
        m_pressed = w;
        m_pressStamp = m->timestamp();
        m_pressedEnabled = w->isEnabled();
        m_spent = false;
        m_dropDouble = !acts;
        // Dropped, its release lets the control go.
        m_cancelNextRelease = !acts;
        return !acts;
    }
    if (!handedOn) {
        m_pressed = w;
        m_pressStamp = m->timestamp();
        m_pressedEnabled = w->isEnabled();
        m_spent = false;
        m_dropDouble = false;
        m_cancelNextRelease = false;
    }
    return false;
}

bool ClickGuard::filterRelease(QWidget* w, QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->buttons() != Qt::NoButton) return false;  // other buttons still held
    const bool sound = !m_cancelNextRelease && sameChain(m_pressed, w) && m_pressed->isVisible();
    if (sound) return false;
    cancelRelease(w, e);
    return true;
}

void ClickGuard::cancelRelease(QWidget* w, QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    // Far outside the control: it lets go of a press it holds and acts on
    // nothing.
    // The control pressed, if it is another one, lets go as well.
    QList<QPointer<QWidget>> targets{w};
    if (m_pressed && !sameChain(m_pressed, w)) targets << m_pressed;
    m_forwarding = true;
    for (const QPointer<QWidget>& target : targets) {
        if (!target) continue;
        const QPointF outside(-100000, -100000);
        QMouseEvent away(QEvent::MouseButtonRelease, outside, target->mapToGlobal(outside), m->button(),
                         m->buttons(), m->modifiers(), m->pointingDevice());
        away.setTimestamp(m->timestamp());
        QCoreApplication::sendEvent(target, &away);
    }
    m_forwarding = false;
    // The click is over; its parents do not see the release either.
    m_pressed = nullptr;
    m_cancelNextRelease = false;
}
