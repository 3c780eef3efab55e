#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

// One rule for every window of both programs: a click is a press and a
// release on the same control, and a click that began on a page that has
// since gone does not act on the page that replaced it. Students double-click
// "Далее" and hold Enter; without the rule the second half of a double-click
// lands on whatever the next question put under the pointer, and a held key
// answers question after question with nothing typed.
//
// Installed once on the application, it
//  - cancels the second click of a double-click: the double-click event is
//    dropped and the release after it reaches its control outside the
//    control, so the control lets go without acting;
//  - cancels a release whose press went to another control, or to a control
//    that has been hidden or destroyed since;
//  - drops auto-repeated presses of Enter and Return (and of Space, except
//    where text is typed): holding the key acts once.
class ClickGuard : public QObject {
    Q_OBJECT
public:
    explicit ClickGuard(QObject* parent = nullptr);

    // Installs the guard on the running application; once only, however
    // often it is called.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterPress(QWidget* w, QEvent* e);
    bool filterRelease(QWidget* w, QEvent* e);
    // Delivers the release to w as a release outside w.
    void cancelRelease(QWidget* w, QEvent* e);

    QPointer<QWidget> m_pressed;   // control that took the last press
    quint64 m_pressStamp = 0;
    bool m_cancelNextRelease = false;
    bool m_forwarding = false;
};
