#pragma once
#include <QFrame>
#include <QVector>

class QAbstractButton;

// A framed row or column of buttons laid out edge to edge. In radio mode one
// button stays latched down; the change is announced before the clicked
// button's own click handler runs.
class FcButtonGroup : public QFrame {
    Q_OBJECT
public:
    enum ClickStyle { Plain, Radio };
    explicit FcButtonGroup(QWidget* parent = nullptr);

    void setClickStyle(ClickStyle s) { m_style = s; }
    void setVertical(bool v) { m_vertical = v; relayout(); }
    void setSpacing(int px) { m_spacing = px; relayout(); }
    void setMargin(int px) { m_margin = px; relayout(); }
    // Buttons keep the size they were given; the group places them in order.
    void addButton(QAbstractButton* b);
    const QVector<QAbstractButton*>& buttons() const { return m_buttons; }
    QAbstractButton* selected() const { return m_selected; }
    void setSelected(QAbstractButton* b);

signals:
    // Emitted before the newly clicked button's clicked() reaches its handler.
    void changing(QAbstractButton* from, QAbstractButton* to);

private:
    void relayout();
    void onClicked(QAbstractButton* b);
    QVector<QAbstractButton*> m_buttons;
    QAbstractButton* m_selected = nullptr;
    ClickStyle m_style = Plain;
    bool m_vertical = true;
    int m_spacing = 1, m_margin = 2;
};
