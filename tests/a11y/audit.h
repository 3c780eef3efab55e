#pragma once
// What a screen reader and a keyboard need of a window, checked over all its
// controls, shown or not: a control a student uses is reached with Tab (or
// has an accelerator) and is read out by a name; an answer box is also read
// out with its question. Used by the tests of both programs.
#include "fclabel.h"
#include "picturebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStackedWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QLabel>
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

// ---- Tab in reading order ----------------------------------------------

// The page of a page set a control is on (the nearest one), or null for the
// window's own controls around the page sets.
inline QWidget* pageOf(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->parentWidget() && qobject_cast<QStackedWidget*>(p->parentWidget())) return p;
    return nullptr;
}

// The controls Tab stops at now on `page` (null: around the page sets).
inline QList<QWidget*> tabStopsOn(QWidget* window, QWidget* page) {
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || partOfScrollArea(w) || w->focusProxy()) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()) continue;
        if (pageOf(w) == page) out << w;
    }
    return out;
}

// How a student reads the controls: a frame or panel is read as one
// block, blocks and controls in rows from the top (those whose heights
// overlap make one row), each row from left to right.
inline QList<QWidget*> inReadingOrder(const QList<QWidget*>& ws, QWidget* window, QWidget* within = nullptr) {
    if (!within) within = window;
    auto box = [window](QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    auto blockOf = [within](QWidget* w) {
        while (w->parentWidget() && w->parentWidget() != within) w = w->parentWidget();
        return w;
    };
    QList<QWidget*> blocks;
    for (QWidget* w : ws)
        if (!blocks.contains(blockOf(w))) blocks << blockOf(w);
    std::stable_sort(blocks.begin(), blocks.end(), [&](QWidget* a, QWidget* b) { return box(a).top() < box(b).top(); });
    QList<QList<QWidget*>> rows;
    int rowBottom = 0;
    for (QWidget* b : blocks) {
        if (rows.isEmpty() || box(b).top() > rowBottom) {
            rows.append(QList<QWidget*>());
            rowBottom = box(b).bottom();
        }
        rows.last() << b;
        rowBottom = std::max(rowBottom, box(b).bottom());
    }
    QList<QWidget*> out;
    for (QList<QWidget*>& row : rows) {
        std::stable_sort(row.begin(), row.end(), [&](QWidget* a, QWidget* b) { return box(a).left() < box(b).left(); });
        for (QWidget* b : row) {
            if (ws.contains(b)) { out << b; continue; }
            QList<QWidget*> inside;
            for (QWidget* w : ws)
                if (blockOf(w) == b) inside << w;
            out += inReadingOrder(inside, window, b);
        }
    }
    return out;
}

inline QString namesOf(const QList<QWidget*>& ws) {
    QStringList n;
    for (QWidget* w : ws) n << (w->objectName().isEmpty() ? nameOf(w) : w->objectName());
    return n.join(QStringLiteral(", "));
}

// Presses Tab in the shown, active `window` from the first of `stops` in
// reading order until the focus comes back to it; empty if Tab met the
// stops in reading order, else what it did. A group of radio buttons is
// entered once, so only the stops Tab met are compared.
inline QString readingOrderFault(QWidget* window, const QList<QWidget*>& stops) {
    if (stops.size() < 2) return QString();
    const QList<QWidget*> reading = inReadingOrder(stops, window);
    QWidget* first = reading.first();
    first->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != first) return QStringLiteral("%1 takes no focus").arg(first->objectName());
    QList<QWidget*> met{first};
    const int limit = 4 * int(window->findChildren<QWidget*>().size()) + 8;
    for (int i = 0; i < limit; ++i) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f ? f : window, Qt::Key_Tab);
        f = QApplication::focusWidget();
        if (f == first) break;
        if (f && stops.contains(f) && !met.contains(f)) met << f;
    }
    QList<QWidget*> expected;
    for (QWidget* w : reading)
        if (met.contains(w)) expected << w;
    if (expected == met) return QString();
    return QStringLiteral("Tab goes %1; they read %2").arg(namesOf(met), namesOf(expected));
}

// Every page of every page set of `window` made current in turn (an outer
// page before the page sets on it); `at` sees null first, for the window's
// own controls around the page sets.
inline void forEachPage(QWidget* window, const std::function<void(QWidget*)>& at) {
    at(nullptr);
    std::function<void(QStackedWidget*)> walk = [&](QStackedWidget* set) {
        for (int i = 0; i < set->count(); ++i) {
            QWidget* page = set->widget(i);
            set->setCurrentWidget(page);
            if (set->currentWidget() != page || !page->isVisible()) continue;
            at(page);
            for (QStackedWidget* inner : page->findChildren<QStackedWidget*>())
                if (pageOf(inner) == page) walk(inner);
        }
    };
    for (QStackedWidget* set : window->findChildren<QStackedWidget*>())
        if (!pageOf(set)) walk(set);
}

// Tab in reading order on every page and around the pages; the pages and
// windows whose Tab order is fixed by design are named in `given`
// ("TabSheet4" for a page, the window's object name for its own controls).
inline QStringList readingOrderFaults(QWidget* window, const QStringList& given) {
    QStringList out;
    forEachPage(window, [&](QWidget* page) {
        const QString where = page ? page->objectName() : window->objectName();
        if (given.contains(where)) return;
        const QString f = readingOrderFault(window, tabStopsOn(window, page));
        if (!f.isEmpty()) out << QStringLiteral("%1/%2: %3").arg(window->objectName(), where, f);
    });
    return out;
}

// ---- pictures -------------------------------------------------------------

// Whether `w` shows a picture: a picture control or a label with one, or a
// control of a class in `drawn` (charts, scenes, pictures drawn in code).
inline bool showsPicture(QWidget* w, const QStringList& drawn) {
    if (auto* p = qobject_cast<PictureBox*>(w)) return !p->picture().isNull();
    if (auto* l = qobject_cast<QLabel*>(w)) return !l->pixmap().isNull();
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass())
        if (drawn.contains(QLatin1String(m->className()))) return true;
    return w->inherits("FcImager");
}

// A picture on screen is either passed by a screen reader as decoration
// (not shown to it, no name) or read out: a name that says what it is and
// a description of what it shows.
inline QStringList pictureFaults(QWidget* window, const QStringList& drawn = {}) {
    QStringList out;
    forEachPage(window, [&](QWidget*) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->isWindow() || !showsPicture(w, drawn)) continue;
            const QString where = QStringLiteral("%1 (%2)").arg(pathOf(w, window), w->metaObject()->className());
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
            if (!i) continue;
            if (i->state().invisible) {
                if (!nameOf(w).isEmpty()) out << where + QStringLiteral(": decoration with a name");
                continue;
            }
            const QString name = nameOf(w);
            if (name.isEmpty() || name == w->objectName()) out << where + QStringLiteral(": picture without a name");
            else if (descriptionOf(w).isEmpty()) out << where + QStringLiteral(": picture without a description");
        }
    });
    out.removeDuplicates();
    return out;
}

} // namespace a11y
