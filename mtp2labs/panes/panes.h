#pragma once
class QScrollArea;
class QWidget;

// The theory pane of each work, built as a child of the menu window, hidden.
// The menu window places them and shows the chosen one.
QScrollArea* createScrollBoxSU(QWidget* menu);
QScrollArea* createScrollBoxFasir(QWidget* menu);
QScrollArea* createScrollBoxPCP(QWidget* menu);
QScrollArea* createScrollBoxBase(QWidget* menu);
