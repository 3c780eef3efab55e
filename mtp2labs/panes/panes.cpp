#include "panes.h"

#include <QScrollArea>

// Empty panes until their content is written.
namespace {
QScrollArea* emptyPane(QWidget* menu, const char* name) {
    auto* box = new QScrollArea(menu);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(6, 48, 517, 305);
    box->hide();
    return box;
}
} // namespace

QScrollArea* createScrollBoxSU(QWidget* menu) { return emptyPane(menu, "ScrollBoxSU"); }
QScrollArea* createScrollBoxFasir(QWidget* menu) { return emptyPane(menu, "ScrollBoxFasir"); }
QScrollArea* createScrollBoxPCP(QWidget* menu) { return emptyPane(menu, "ScrollBoxPCP"); }
QScrollArea* createScrollBoxBase(QWidget* menu) { return emptyPane(menu, "ScrollBoxBase"); }
