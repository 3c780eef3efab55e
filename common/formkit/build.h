#pragma once
#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include "screenfit.h"

// One-line construction of a named control at its pixel place, so a window's
// layout reads as the table it was designed from.
namespace lab {

template <class T, class... Args>
T* make(QWidget* parent, const char* name, int x, int y, int w, int h, Args&&... args) {
    T* t = new T(std::forward<Args>(args)..., parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(x, y, w, h);
    return t;
}

// The same with the place as one rectangle.
template <class T, class... Args>
T* make(QWidget* parent, const char* name, const QRect& r, Args&&... args) {
    return make<T>(parent, name, r.x(), r.y(), r.width(), r.height(), std::forward<Args>(args)...);
}

// Captions are stored with Windows line breaks; Qt wants bare '\n'.
inline QString caption(const QString& s) {
    QString r = s;
    r.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return r;
}

// "Page by number": the child named prefix + n, as the windows look pages up.
template <class T = QWidget>
T* byName(QWidget* root, const QString& prefix, int n) {
    return root->findChild<T*>(prefix + QString::number(n));
}

} // namespace lab

namespace lab {
// The original controls carry a small integer "Tag" (page numbers, verdicts,
// the score store); it rides on a dynamic property of the same name.
inline int tag(const QObject* o) { return o->property("Tag").toInt(); }
inline void setTag(QObject* o, int v) { o->setProperty("Tag", v); }
} // namespace lab

namespace lab {
// A control greys out only when it is disabled itself: a locked parent panel
// takes its input away but leaves its looks, as the platform showed it.
inline bool looksEnabled(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

// One colour of a control's palette.
inline void setColorRole(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

// Fills a window's or a frame's background with one colour. Only the window
// role changes: the buttons on it keep the platform's face.
inline void setBackground(QWidget* w, const QColor& color) {
    setColorRole(w, QPalette::Window, color);
    w->setAutoFillBackground(true);
}

// A control's text colour (labels, buttons, check boxes, edit boxes) and, if
// given, its background colour, which it then fills. The background goes to
// the button role too, so the box of a check box or a button face follows.
inline void setColors(QWidget* w, const QColor& text, const QColor& background = QColor()) {
    QPalette p = w->palette();
    if (text.isValid()) {
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::ButtonText, text);
    }
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        p.setColor(QPalette::Button, background);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

// Locks a panel of controls: it and its controls take no more input, but
// they keep their looks (marks, coloured texts), as the platform showed a
// disabled panel (see looksEnabled).
inline void lockPanel(QWidget* panel) {
    QPalette p = panel->palette();
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = QPalette::ColorRole(r);
        p.setBrush(QPalette::Disabled, role, p.brush(QPalette::Active, role));
    }
    panel->setPalette(p);
    panel->setEnabled(false);
}

// The look every window of the lab work shares: borderless, 802 x 600 at the
// top-left corner of the screen's usable area, the default font, a plain background colour.
inline void setupFullScreen(QWidget* w, const QString& caption, Qt::WindowFlags kind,
                            const QColor& background) {
    w->setObjectName(caption);
    w->setWindowTitle(caption);
    w->setWindowFlags(kind | Qt::FramelessWindowHint);
    w->setGeometry(QRect(lab::screenOrigin(), QSize(802, 600)));
    w->setFixedSize(802, 600);
    setBackground(w, background);
}
} // namespace lab
