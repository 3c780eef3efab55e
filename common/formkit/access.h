#pragma once
#include <QString>
#include <QStringList>

class QKeyEvent;
class QPainter;
class QRect;
class QScrollBar;
class QWidget;

// What a screen reader and a keyboard-only student need of the kit's
// controls, written once: names spoken from captions, a role for the
// drawn controls Qt knows nothing about, a focus frame that reads on any
// picture, and Space or Enter acting like a click.
namespace lab {

// A caption as it is read out: one line, single blanks, no accelerator mark.
QString spoken(const QString& caption);

// Names a control after its caption unless the window gave it a name of its
// own; a later caption renames it only while the name is still the caption's.
void nameFromCaption(QWidget* w, const QString& caption);

// Name and, where the caption does not say it, what the control is for.
void describe(QWidget* w, const QString& name, const QString& description = QString());

// The focus frame of the drawn controls: a dark dotted line on a light one,
// visible on light and dark pictures alike.
void drawFocusFrame(QPainter& p, const QRect& r);

// Whether a drawn control shows its focus frame: it has the focus and the
// student has steered with the keyboard (Tab, arrows, Alt) since the program
// started, as desktop programs hide focus cues from mouse users.
bool showsFocus(const QWidget* w);

// Space, Enter and Return on a focused control that acts on a click.
bool isActivationKey(const QKeyEvent* e);

// A picture taller than its place, scrolled by `bar` (the bar's parent is
// the place): a control over the picture that gets the focus while it is
// scrolled out of sight is scrolled into sight, so that the keyboard never
// lands on a control nobody can see.
void revealFocus(QScrollBar* bar);

// Locks a panel as the other lockPanel does and keeps the focus where a
// keyboard user sees it: if the control that had it was in the panel (or no
// control has it), `goOn`, the control that leads on, takes it, at once or
// as soon as it comes on screen while the lock is being handled.
void lockPanel(QWidget* panel, QWidget* goOn);

// Puts the keyboard focus on the first control Tab reaches on `page`, in
// reading order, or, where the page has none, on the page itself, where
// nothing acts: a page that replaces the one the focus was on must not hand
// it to whatever comes next in the window (a command column, a button that
// leaves the window), where a stray Enter would act.
void focusFirstIn(QWidget* page);

// Chains the Tab stops of a window (shown or not yet) in the order the
// window reads: each page of a page set on its own, and the controls around
// the page sets; a frame or panel is read as one block, blocks and controls
// in rows from the top (those whose heights overlap make one row), each row
// from left to right. The pages named in `keep` (by object name) keep the
// order their builder gave them.
void orderTabsByReading(QWidget* window, const QStringList& keep = {});

// A picture that only adorns its window (a texture, a photo): a screen
// reader passes it by, as it has nothing to read.
void markDecorative(QWidget* w);

// Registers the accessibility interfaces of the kit's drawn controls (a 3-D
// label is static text, or a button when it acts on a click; a picture is a
// graphic, or a button). Called by the controls themselves; once only.
void installAccessibility();

} // namespace lab
