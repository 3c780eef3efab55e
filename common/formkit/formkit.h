#pragma once
#include "build.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

class LabBevel;

// Builders of the plain platform controls: one short line per control,
// named as in the original forms, placed in pixels (see lab::make).
namespace lab {

// The two ways the forms place a plain label (text with Windows line
// breaks, in its face and colour):
// label: transparent, plain text. A geometry with zero size makes it size
// itself to the text (the original's auto-size labels); it then reaches the
// parent's right edge so that a longer caption written later is never
// clipped.
QLabel* label(QWidget* parent, const char* name, QRect geometry, const QString& text,
              const QFont& font, const QColor& color,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, bool wordWrap = false);
// fittedLabel: text at the top left, never narrower or lower than its text
// (the layouts were measured with other fonts, and a clipped caption is
// worse than a slightly larger box), opaque in the parent's colour unless
// transparent.
QLabel* fittedLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                    const QFont& font, const QColor& color, bool transparent = false, bool wordWrap = false);

// A picture from the resources, stretched over its geometry.
QLabel* picture(QWidget* parent, const char* name, QRect geometry, const QString& resource);

// A bevel frame: lowered (default) or raised.
LabBevel* bevel(QWidget* parent, const char* name, QRect geometry, bool raised = false);

// Keeps a control's distances to the given sides of its parent as the
// parent is resized (the original's anchors). With neither left nor right
// (top nor bottom) the control keeps its centre at the same proportion of
// the parent. The control's current geometry and the parent's current size
// are taken as the design.
enum Side { Left = 1, Top = 2, Right = 4, Bottom = 8, AllSides = 15 };
void anchor(QWidget* w, int sides);

// One axis of the anchor rule: the position and length of a control placed
// at designPos/designLen in a parent of designParent, now that the parent
// is `parent` long; near/far: anchored to the left (top) / right (bottom).
void anchoredSpan(int& pos, int& len, int designPos, int designLen, int designParent, int parent,
                  bool near, bool far);

// Client size of a window whose outer size the original gives: the Windows
// sizeable frame adds 8 pixels across and 27 down (border and caption).
inline QSize clientOf(int outerWidth, int outerHeight) { return {outerWidth - 8, outerHeight - 27}; }
inline int outerWidthOf(int clientWidth) { return clientWidth + 8; }

} // namespace lab

// A window of the program. It opens modally without blocking the caller
// (the caller's code goes on; the window reports its end by finished()),
// centres itself on the screen the first time it is shown, and is not
// closed by Escape: only its own buttons and the close box end it.
class LabForm : public QDialog {
    Q_OBJECT
public:
    explicit LabForm(QWidget* parent = nullptr);
    // Shows the window application-modal and returns at once.
    void showModal();

protected:
    // The window opened by the program: shown for the first time or again
    // after it was hidden or closed, not brought back from the task bar
    // (a restored window goes on where the student left it).
    virtual void opened() {}

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_placed = false;
    bool m_open = false;
};
