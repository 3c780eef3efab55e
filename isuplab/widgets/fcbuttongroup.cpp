#include "fcbuttongroup.h"
#include "fcshapebtn.h"

#include <QAbstractButton>

FcButtonGroup::FcButtonGroup(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
}

void FcButtonGroup::addButton(QAbstractButton* b) {
    b->setParent(this);
    m_buttons.push_back(b);
    // Connected before any window handler, so it runs first.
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
    for (QAbstractButton* x : m_buttons)
        if (auto* s = qobject_cast<FcShapeBtn*>(x)) s->setLatched(x == b);
}

void FcButtonGroup::onClicked(QAbstractButton* b) {
    if (m_style != Radio || b == m_selected) return;
    emit changing(m_selected, b);
    setSelected(b);
}
