#pragma once
#include "labpanel.h"

#include <QFrame>
#include <QVector>

class QAbstractButton;

// A framed row or column of buttons laid out edge to edge. In radio mode one
// button stays latched down once pressed (none is at first); pressing another
// moves the latch and announces the change before the clicked button's own
// click handler runs. With automatic bold, from the first press on the
// pressed button's caption is bold and every other caption normal weight.
class FcButtonGroup : public QFrame {
    Q_OBJECT
public:
    enum ClickStyle { Plain, Radio };
    enum Bevel { BevelNone, BevelRaised, BevelLowered };
    explicit FcButtonGroup(QWidget* parent = nullptr);

    void setClickStyle(ClickStyle s) { m_style = s; }
    ClickStyle clickStyle() const { return m_style; }
    void setAutoBold(bool on) { m_autoBold = on; }
    void setVertical(bool v) { m_vertical = v; relayout(); }
    void setSpacing(int px) { m_spacing = px; relayout(); }
    void setMargin(int px) { m_margin = px; relayout(); }
    // The frame: outer and inner bevel (each one pixel of light and shade)
    // with a border of borderWidth pixels between them; optionally a single
    // dark line around all.
    void setBevels(Bevel outer, Bevel inner, int borderWidth = 0, bool singleLine = false);
    // Buttons keep the size they were given; the group places them in order.
    // Add a button before connecting its own click handler: the group's
    // bookkeeping must run first.
    void addButton(QAbstractButton* b);
    const QVector<QAbstractButton*>& buttons() const { return m_buttons; }
    QAbstractButton* selected() const { return m_selected; }
    void setSelected(QAbstractButton* b);

signals:
    // The pressed button changed from `from` (null at first) to `to`; emitted
    // once the latch has moved, before `to`'s clicked() reaches its handler.
    void changing(QAbstractButton* from, QAbstractButton* to);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void relayout();
    void onClicked(QAbstractButton* b);
    QVector<QAbstractButton*> m_buttons;
    QAbstractButton* m_selected = nullptr;
    ClickStyle m_style = Plain;
    bool m_vertical = true;
    bool m_autoBold = false;
    int m_spacing = 1, m_margin = 2;
    lab::PanelFrame m_frame;
};
