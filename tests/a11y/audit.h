#pragma once
// What a screen reader and a keyboard need of a window, checked over all its
// controls, shown or not: a control a student uses is reached with Tab (or
// has an accelerator) and is read out by a name; an answer box is also read
// out with its question. Used by the tests of both programs.
#include "fclabel.h"
#include "picturebox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

namespace a11y {

inline QString nameOf(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name).simplified() : QString();
}

inline QString descriptionOf(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Description).simplified() : QString();
}

inline QString pathOf(QWidget* w, QWidget* root) {
    QStringList parts;
    for (QWidget* p = w; p && p != root; p = p->parentWidget())
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                : p->objectName());
    return parts.join(QLatin1Char('/'));
}

// Scroll bars and viewports a scroll area makes for itself are driven by
// the area's own keys.
inline bool partOfScrollArea(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->objectName().startsWith(QLatin1String("qt_scrollarea"))) return true;
    return false;
}

inline bool usedByStudent(QWidget* w) {
    if (auto* l = qobject_cast<FcLabel*>(w)) return l->acts();
    if (auto* p = qobject_cast<PictureBox*>(w)) return p->acts();
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractSlider*>(w);
}

inline bool hasAccelerator(QWidget* w) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    return b && b->text().contains(QRegularExpression(QStringLiteral("&[^&]")));
}

// One line per fault: the control's path, its role and what is missing.
inline QStringList faults(QWidget* window) {
    QStringList out;
    const QString windowName = nameOf(window);
    if (windowName.isEmpty() || windowName == window->objectName())
        out << QStringLiteral("window %1: no readable title").arg(window->objectName());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || partOfScrollArea(w) || w->testAttribute(Qt::WA_ForceDisabled)) continue;
        const QString where = QStringLiteral("%1 (%2)").arg(pathOf(w, window), w->metaObject()->className());
        const bool tab = w->focusPolicy() & Qt::TabFocus;
        if (usedByStudent(w) && !tab && !hasAccelerator(w)) out << where + QStringLiteral(": not reached with Tab");
        if (!tab && !usedByStudent(w)) continue;
        const QString name = nameOf(w);
        if (name.isEmpty() || name == w->objectName()) out << where + QStringLiteral(": no name");
        if (qobject_cast<QLineEdit*>(w) && !static_cast<QLineEdit*>(w)->isReadOnly() && descriptionOf(w).isEmpty())
            out << where + QStringLiteral(": no question");
    }
    return out;
}

} // namespace a11y
