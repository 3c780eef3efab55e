#include "answerreading.h"
#include "access.h"
#include "fcimagebtn.h"
#include "fclabel.h"
#include "fcshapebtn.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

namespace isup {

namespace {

QString textOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* l = qobject_cast<const FcLabel*>(w)) return l->caption();
    if (auto* b = qobject_cast<const FcShapeBtn*>(w)) return b->caption();
    if (auto* b = qobject_cast<const FcImageBtn*>(w)) return b->caption();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return w->accessibleName();
}

// Top to bottom, then left to right, in the panel's own coordinates.
void readingOrder(QList<QWidget*>& ws, QWidget* panel) {
    std::stable_sort(ws.begin(), ws.end(), [panel](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(panel, QPoint()), pb = b->mapTo(panel, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
}

bool isText(const QWidget* w) { return qobject_cast<const QLabel*>(w) || qobject_cast<const FcLabel*>(w); }

} // namespace

QString askedText(QWidget* page, QWidget* panel) {
    if (page)
        for (QWidget* w : page->findChildren<QWidget*>())
            if (isText(w) && lab::spoken(textOf(w)).startsWith(QStringLiteral("Вопрос"))) return lab::spoken(textOf(w));
    if (!panel) return {};
    QList<QWidget*> texts;
    for (QWidget* w : panel->findChildren<QWidget*>())
        if (isText(w) && !w->isHidden() && !lab::spoken(textOf(w)).isEmpty()) texts << w;
    readingOrder(texts, panel);
    return texts.isEmpty() ? QString() : lab::spoken(textOf(texts.first()));
}

QString givenText(QWidget* panel, const QObject* clicked, const QList<QPointer<QWidget>>& placed,
                  const QString& placeholder) {
    if (!panel) return {};
    QList<QWidget*> controls = panel->findChildren<QWidget*>();
    readingOrder(controls, panel);
    QStringList parts;
    for (QWidget* w : controls) {
        if (w->isHidden()) continue;
        if (auto* b = qobject_cast<QCheckBox*>(w); b && b->isChecked()) parts << lab::spoken(b->text());
        else if (auto* r = qobject_cast<QRadioButton*>(w); r && r->isChecked()) parts << lab::spoken(r->text());
        else if (auto* e = qobject_cast<QLineEdit*>(w)) parts << (e->text().isEmpty() ? QStringLiteral("—") : e->text());
    }
    // An ordering question: its places from the first, filled or not.
    QList<QWidget*> places;
    for (const QPointer<QWidget>& p : placed) {
        if (!p || !panel->isAncestorOf(p)) continue;
        for (QWidget* w : p->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->metaObject() == p->metaObject() && w->isEnabled() && !places.contains(w) &&
                (textOf(w) == placeholder || std::any_of(placed.begin(), placed.end(), [w](auto& q) { return q == w; })))
                places << w;
        break;
    }
    std::stable_sort(places.begin(), places.end(), [](QWidget* a, QWidget* b) {
        return a->x() != b->x() ? a->x() < b->x() : a->y() < b->y();
    });
    for (QWidget* w : places) parts << lab::spoken(textOf(w));
    // A question answered by a click on one of its pictures or texts.
    if (auto* w = qobject_cast<const QWidget*>(clicked); w && !qobject_cast<const FcImageBtn*>(w) && parts.isEmpty()) {
        QString said = w->accessibleName();
        if (said.isEmpty()) said = lab::spoken(textOf(w));
        if (said.isEmpty()) said = w->objectName();
        parts << said;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace isup
