#include "formkit.h"
#include "labpanel.h"
#include "picturebox.h"
#include "screenfit.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace lab {

namespace {
// What both label builders do.
QLabel* placeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                   const QFont& font, const QColor& color, Qt::Alignment align, bool wordWrap) {
    auto* l = make<QLabel>(parent, name, geometry);
    l->setText(caption(text));
    l->setFont(font);
    l->setAlignment(align);
    l->setWordWrap(wordWrap);
    setColors(l, color);
    return l;
}
} // namespace

QLabel* label(QWidget* parent, const char* name, QRect geometry, const QString& text,
              const QFont& font, const QColor& color, Qt::Alignment align, bool wordWrap) {
    if (geometry.size().isEmpty()) {
        const int h = QFontMetrics(font).height();
        geometry.setSize({qMax(parent->width() - geometry.left(), 1), h});
    }
    QLabel* l = placeLabel(parent, name, geometry, text, font, color, align, wordWrap);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAutoFillBackground(false);
    return l;
}

QLabel* fittedLabel(QWidget* parent, const char* name, const QRect& g, const QString& text,
                    const QFont& font, const QColor& color, bool transparent, bool wordWrap) {
    QLabel* l = placeLabel(parent, name, g, text, font, color, Qt::AlignLeft | Qt::AlignTop, wordWrap);
    l->setAutoFillBackground(!transparent);
    const QSize need = wordWrap ? QSize(g.width(), l->heightForWidth(g.width())) : l->sizeHint();
    l->resize(std::max(g.width(), need.width()), std::max(g.height(), need.height()));
    return l;
}

QLabel* picture(QWidget* parent, const char* name, QRect geometry, const QString& resource) {
    auto* l = make<QLabel>(parent, name, geometry);
    l->setPixmap(QPixmap::fromImage(readPicture(resource)));
    l->setScaledContents(true);
    return l;
}

LabBevel* bevel(QWidget* parent, const char* name, QRect geometry, bool raised) {
    auto* b = make<LabBevel>(parent, name, geometry);
    b->setLook(raised ? LabBevel::Raised : LabBevel::Lowered);
    return b;
}

void anchoredSpan(int& pos, int& len, int designPos, int designLen, int designParent, int parent,
                  bool near, bool far) {
    const int delta = parent - designParent;
    pos = designPos;
    len = designLen;
    if (near && far) len = designLen + delta;
    else if (far) pos = designPos + delta;
    else if (!near && designParent > 0)
        pos = (2 * designPos + designLen) * parent / (2 * designParent) - designLen / 2;
}

namespace {
// Re-places the anchored children of one parent whenever it is resized,
// from their design geometry, so that nothing drifts over many resizes.
class AnchorKeeper : public QObject {
public:
    explicit AnchorKeeper(QWidget* parent) : QObject(parent), m_parent(parent) {
        setObjectName(QStringLiteral("AnchorKeeper"));
        parent->installEventFilter(this);
    }
    void add(QWidget* w, int sides) {
        m_items.push_back({w, w->geometry(), m_parent->size(), sides});
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_parent && e->type() == QEvent::Resize) apply();
        return false;
    }

private:
    struct Item { QPointer<QWidget> w; QRect design; QSize parentDesign; int sides; };

    void apply() {
        const QSize now = m_parent->size();
        for (const Item& it : m_items) {
            if (!it.w) continue;
            int x, w, y, h;
            anchoredSpan(x, w, it.design.x(), it.design.width(), it.parentDesign.width(),
                         now.width(), it.sides & Left, it.sides & Right);
            anchoredSpan(y, h, it.design.y(), it.design.height(), it.parentDesign.height(),
                         now.height(), it.sides & Top, it.sides & Bottom);
            it.w->setGeometry(x, y, qMax(w, 0), qMax(h, 0));
        }
    }

    QWidget* m_parent;
    std::vector<Item> m_items;
};
} // namespace

void anchor(QWidget* w, int sides) {
    QWidget* parent = w->parentWidget();
    auto* keeper = parent->findChild<AnchorKeeper*>(QStringLiteral("AnchorKeeper"),
                                                    Qt::FindDirectChildrenOnly);
    if (!keeper) keeper = new AnchorKeeper(parent);
    keeper->add(w, sides);
}

} // namespace lab

LabForm::LabForm(QWidget* parent) : QDialog(parent) {}

void LabForm::showModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
}

void LabForm::showEvent(QShowEvent* e) {
    if (!m_placed) {
        m_placed = true;
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            // Before the window manager has framed the window its frame is
            // unknown: centre the frame it will most likely get, so that the
            // caption does not land above a small screen's top.
            QRect r = frameGeometry();
            const bool framed = r == geometry() && !(windowFlags() & Qt::FramelessWindowHint);
            if (framed) r.setSize(lab::withFrameAllowance(size()));
            r.moveCenter(s->availableGeometry().center());
            // A window's position is its frame's corner, frame known or not.
            move(r.topLeft());
        }
    }
    QDialog::showEvent(e);
    if (m_open) return;
    m_open = true;
    opened();
}

void LabForm::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // Minimising hides the window too, but only the program's hide or a
    // close ends what it shows.
    if (!e->spontaneous() && !isMinimized()) m_open = false;
}

void LabForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
