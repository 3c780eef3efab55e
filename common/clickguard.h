#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

// One rule for every window of both programs: a click is a press and a
// release on the same control, and a click that began on a page that has
// since gone does not act on the page that replaced it. Students double-click
// "Далее" and hold Enter; without the rule the second half of a double-click
// lands on whatever the next question put under the pointer, and a held key
// answers question after question with nothing typed. Every other control
// gets every click, as on any desktop: a scroll bar's arrow steps twice for
// a double-click, a text box selects the word.
//
// Installed once on the application, it
//  - cancels the second click of a double-click that lands on a control that
//    was not under the pointer, or not enabled, when the first click was
//    pressed, or after the first click closed its control's page (the
//    control was hidden) or put a new page in front of the student
//    (pageReplaced): the double-click event is dropped and the release after
//    it reaches its control outside the control, so the control lets go
//    without acting;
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

    // Called by a handler that puts a new page (a new question) where the
    // old one was, under the same pointer, while its control stays: the
    // rest of the click being handled must not act on the new page.
    static void pageReplaced();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterPress(QWidget* w, QEvent* e);
    bool filterRelease(QWidget* w, QEvent* e);
    // Delivers the release to w as a release outside w.
    void cancelRelease(QWidget* w, QEvent* e);

    QPointer<QWidget> m_pressed;   // control that took the last press
    quint64 m_pressStamp = 0;
    bool m_pressedEnabled = false; // it was enabled when pressed
    bool m_spent = false;          // the click closed or replaced its page
    bool m_dropDouble = false;     // the last double-click was dropped
    bool m_cancelNextRelease = false;
    bool m_forwarding = false;
};
