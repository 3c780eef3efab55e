#include "fcbuttongroup.h"
#include "fcshapebtn.h"
#include "labpanel.h"

#include <QAbstractButton>
#include <QPainter>

FcButtonGroup::FcButtonGroup(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
}

void FcButtonGroup::setBevels(Bevel outer, Bevel inner, int borderWidth, bool singleLine) {
    m_frame = {lab::Edge(outer), lab::Edge(inner), 1, borderWidth, singleLine};
    update();
}

void FcButtonGroup::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    m_frame.draw(p, rect().adjusted(0, 0, -1, -1));
}

void FcButtonGroup::addButton(QAbstractButton* b) {
    b->setParent(this);
    m_buttons.push_back(b);
    connect(b, &QAbstractButton::clicked, this, [this, b] { onClicked(b); });
    relayout();
    b->show();
}

void FcButtonGroup::relayout() {
    int pos = m_margin;
    for (QAbstractButton* b : m_buttons) {
        if (m_vertical) {
            b->move(m_margin, pos);
            pos += b->height() + m_spacing;
        } else {
            b->move(pos, m_margin);
            pos += b->width() + m_spacing;
        }
    }
}

void FcButtonGroup::setSelected(QAbstractButton* b) {
    m_selected = b;
    for (QAbstractButton* x : m_buttons) {
        if (auto* s = qobject_cast<FcShapeBtn*>(x)) s->setLatched(x == b);
        if (m_autoBold && b) {
            QFont f = x->font();
            f.setBold(x == b);
            x->setFont(f);
        }
    }
}

void FcButtonGroup::onClicked(QAbstractButton* b) {
    if (m_style != Radio || b == m_selected) return;
    QAbstractButton* from = m_selected;
    setSelected(b);
    emit changing(from, b);
}
