#include "wheelscroll.h"

#include <QChildEvent>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>

namespace {

// Watches the area and everything on it (also what is put there later), so
// the wheel acts wherever the pointer is over the picture, whatever lies on
// it and whether or not the control under the pointer hands the wheel on.
class WheelStepper : public QObject {
public:
    WheelStepper(QWidget* area, QScrollBar* bar) : QObject(area), m_bar(bar) { watch(area); }

    void watch(QObject* o) {
        if (!o->isWidgetType()) return;
        o->installEventFilter(this);
        for (QObject* c : o->children()) watch(c);
    }

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ChildAdded) {
            watch(static_cast<QChildEvent*>(e)->child());
            return false;
        }
        if (e->type() != QEvent::Wheel || !m_bar || !m_bar->isEnabled()) return false;
        auto* w = static_cast<QWheelEvent*>(e);
        // Wheel up (away from the student) shows the upper part of the picture.
        m_rest += w->angleDelta().y();
        const int notches = m_rest / QWheelEvent::DefaultDeltasPerStep;
        m_rest -= notches * QWheelEvent::DefaultDeltasPerStep;
        const auto action = notches > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
        for (int i = 0; i < std::abs(notches); ++i) m_bar->triggerAction(action);
        w->accept();
        return true;
    }

private:
    QPointer<QScrollBar> m_bar;
    int m_rest = 0;
};

} // namespace

namespace lab {

void wheelScrolls(QWidget* area, QScrollBar* bar) {
    auto* stepper = new WheelStepper(area, bar);
    // The bar's own wheel handling would move several lines a notch; a bar
    // beside the area rather than on it follows the same rule.
    if (!area->isAncestorOf(bar)) stepper->watch(bar);
}

} // namespace lab
