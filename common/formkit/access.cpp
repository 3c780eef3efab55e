#include "access.h"
#include "build.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QHash>
#include <QStackedWidget>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <algorithm>

namespace lab {

QString spoken(const QString& caption) {
    QString s = lab::caption(caption);
    // "&Далее" reads "Далее"; "&&" is a real ampersand.
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) out += QLatin1Char('&'), ++i;
            continue;
        }
        out += s[i];
    }
    return out.simplified();
}

static const char* const kAutoName = "labSpokenCaption";

void nameFromCaption(QWidget* w, const QString& caption) {
    const QString current = w->accessibleName();
    if (!current.isEmpty() && current != w->property(kAutoName).toString()) return;
    const QString name = spoken(caption);
    w->setProperty(kAutoName, name);
    w->setAccessibleName(name);
}

void describe(QWidget* w, const QString& name, const QString& description) {
    w->setAccessibleName(spoken(name));
    if (!description.isNull()) w->setAccessibleDescription(spoken(description));
}

void drawFocusFrame(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const QRect box = r.adjusted(1, 1, -2, -2);
    p.setPen(QPen(Qt::white, 3));
    p.drawRect(box);
    QPen dots(Qt::black, 1, Qt::DotLine);
    p.setPen(dots);
    p.drawRect(box);
    p.restore();
}

namespace {

bool keyboardCues = false;

class CueWatch : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (keyboardCues) return false;
        if (e->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(e)->key()) {
            case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Alt:
            case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
                keyboardCues = true;
                break;
            default:
                break;
            }
        } else if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            keyboardCues = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
        }
        // The control that already has the focus gets its frame now.
        if (keyboardCues && QApplication::focusWidget()) QApplication::focusWidget()->update();
        return false;
    }
};

} // namespace

bool showsFocus(const QWidget* w) {
    static QPointer<CueWatch> watch;
    if (!watch && qApp) {
        watch = new CueWatch;
        watch->setParent(qApp);
        qApp->installEventFilter(watch);
    }
    return w->hasFocus() && keyboardCues;
}

bool isActivationKey(const QKeyEvent* e) {
    if (e->modifiers() & ~Qt::KeypadModifier) return false;
    return e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

void revealFocus(QScrollBar* bar) {
    QWidget* view = bar->parentWidget();
    QObject::connect(qApp, &QApplication::focusChanged, bar, [bar, view](QWidget*, QWidget* now) {
        if (!now || now == bar || !view || !view->isAncestorOf(now)) return;
        // The scroll handler moves the picture and its controls at once, so
        // each step can be measured; a control taller than the place shows
        // its top.
        for (int i = 0; i < 1000; ++i) {
            const QRect r(now->mapTo(view, QPoint(0, 0)), now->size());
            int step = 0;
            if (r.top() < 0) step = -1;
            else if (r.bottom() >= view->height() && r.top() > 0) step = 1;
            if (!step) return;
            const int before = bar->value();
            bar->setValue(before + step * std::max(1, bar->singleStep()));
            if (bar->value() == before) return;
        }
    });
}

namespace {
bool focusLost(QWidget* window) {
    QWidget* f = window->focusWidget();
    return !f || f == window || !f->isEnabled() || !f->isVisible();
}

// Hands the focus to a control that is still hidden when the lock comes:
// the window shows it in the same step, or never (then the watch is gone
// by the next turn of the event loop).
class FocusOnShow : public QObject {
public:
    explicit FocusOnShow(QWidget* target) : QObject(target), m_target(target) {
        target->installEventFilter(this);
        QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_target && e->type() == QEvent::Show && m_target->isVisible() && m_target->isEnabled()) {
            if (focusLost(m_target->window())) m_target->setFocus(Qt::OtherFocusReason);
            m_target->removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget* m_target;
};
} // namespace

void lockPanel(QWidget* panel, QWidget* goOn) {
    QWidget* window = panel->window();
    QWidget* had = window->focusWidget();
    const bool inPanel = had && panel->isAncestorOf(had);
    lab::lockPanel(panel);
    if (!goOn || !(inPanel || focusLost(window))) return;
    if (goOn->isVisible() && goOn->isEnabled()) goOn->setFocus(Qt::OtherFocusReason);
    else new FocusOnShow(goOn);
}

namespace {
// The page of a page set a control is on, or null around the page sets.
QWidget* pageOf(QWidget* w, QWidget* window) {
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QStackedWidget*>(p->parentWidget())) return p;
    return nullptr;
}

bool inScrollAreaMachinery(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->objectName().startsWith(QLatin1String("qt_scrollarea"))) return true;
    return false;
}

QList<QWidget*> readingOrder(const QList<QWidget*>& ws, QWidget* window, QWidget* within) {
    auto box = [window](QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    auto blockOf = [within](QWidget* w) {
        while (w->parentWidget() && w->parentWidget() != within) w = w->parentWidget();
        return w;
    };
    QList<QWidget*> blocks;
    for (QWidget* w : ws)
        if (!blocks.contains(blockOf(w))) blocks << blockOf(w);
    std::stable_sort(blocks.begin(), blocks.end(), [&](QWidget* a, QWidget* b) { return box(a).top() < box(b).top(); });
    QList<QWidget*> out;
    for (int i = 0; i < blocks.size();) {
        // One row: every block whose height meets the row's so far.
        int j = i + 1, bottom = box(blocks[i]).bottom();
        while (j < blocks.size() && box(blocks[j]).top() <= bottom) bottom = std::max(bottom, box(blocks[j++]).bottom());
        QList<QWidget*> row = blocks.mid(i, j - i);
        std::stable_sort(row.begin(), row.end(), [&](QWidget* a, QWidget* b) { return box(a).left() < box(b).left(); });
        for (QWidget* b : row) {
            if (ws.contains(b)) {
                out << b;
                continue;
            }
            QList<QWidget*> inside;
            for (QWidget* w : ws)
                if (blockOf(w) == b) inside << w;
            out += readingOrder(inside, window, b);
        }
        i = j;
    }
    return out;
}
} // namespace

void focusFirstIn(QWidget* page) {
    QList<QWidget*> stops;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (!w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            !inScrollAreaMachinery(w))
            stops << w;
    const QList<QWidget*> order = readingOrder(stops, page->window(), page);
    (order.isEmpty() ? page : order.first())->setFocus(Qt::OtherFocusReason);
}

void orderTabsByReading(QWidget* window, const QStringList& keep) {
    QHash<QWidget*, QList<QWidget*>> stops;
    QList<QWidget*> pages;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus) || inScrollAreaMachinery(w)) continue;
        QWidget* page = pageOf(w, window);
        if (page && keep.contains(page->objectName())) continue;
        if (!stops.contains(page)) pages << page;
        stops[page] << w;
    }
    for (QWidget* page : pages) {
        const QList<QWidget*> order = readingOrder(stops[page], window, page ? page : window);
        for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

namespace {
// A drawn control that either only shows something or acts on a click; its
// press action is the control's "activate" method, the same as a click.
class DrawnControl : public QAccessibleWidget {
public:
    DrawnControl(QWidget* w, QAccessible::Role shown) : QAccessibleWidget(w, shown), m_shown(shown) {}
    bool acts() const { return widget()->property("labActs").toBool(); }
    QAccessible::Role role() const override { return acts() ? QAccessible::Button : m_shown; }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (acts()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (acts() && name == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(widget(), "activate");
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QAccessible::Role m_shown;
};

// Not shown to a screen reader and nameless; it stays in the tree, as its
// parent's children are counted from the widgets.
class Decoration : public QAccessibleWidget {
public:
    explicit Decoration(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
    QString text(QAccessible::Text) const override { return QString(); }
};

QAccessibleInterface* kitFactory(const QString& className, QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return nullptr;
    if (w->property("labDecorative").toBool()) return new Decoration(w);
    // The filler is a page's background texture.
    if (className == QLatin1String("FcImager")) return new Decoration(w);
    if (className == QLatin1String("FcLabel")) return new DrawnControl(w, QAccessible::StaticText);
    if (className == QLatin1String("PictureBox")) return new DrawnControl(w, QAccessible::Graphic);
    return nullptr;
}
} // namespace

void markDecorative(QWidget* w) {
    installAccessibility();
    w->setProperty("labDecorative", true);
}

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(kitFactory);
        return true;
    }();
    (void)installed;
}

} // namespace lab
