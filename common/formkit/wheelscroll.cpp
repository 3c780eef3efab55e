#include "wheelscroll.h"

#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>

namespace {

class WheelStepper : public QObject {
public:
    WheelStepper(QWidget* area, QScrollBar* bar) : QObject(area), m_bar(bar) {}

    bool eventFilter(QObject*, QEvent* e) override {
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
    area->installEventFilter(stepper);
    // The bar's own wheel handling would move several lines a notch.
    bar->installEventFilter(stepper);
}

} // namespace lab
