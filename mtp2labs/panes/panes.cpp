#include "panes.h"

#include "panebase.h"
#include "panefasir.h"
#include "panepcp.h"
#include "panesu.h"

QScrollArea* createScrollBoxSU(QWidget* menu) { return new PaneSU(menu); }
QScrollArea* createScrollBoxFasir(QWidget* menu) { return new PaneFasir(menu); }
QScrollArea* createScrollBoxPCP(QWidget* menu) { return new PanePCP(menu); }
QScrollArea* createScrollBoxBase(QWidget* menu) { return new PaneBase(menu); }
