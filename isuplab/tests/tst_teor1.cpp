// Theory section one: its pages, the level buttons over the scrolled
// reference model, the field strip and the texts it colours.
#include "colors.h"
#include "fcbuttongroup.h"
#include "fcimagebtn.h"
#include "fcshapebtn.h"
#include "labfonts.h"
#include "labpanel.h"
#include "picturebox.h"
#include "teor1window.h"
#include "testutil.h"

#include <QEnterEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <memory>

using namespace lab::col;

namespace {

QColor textColor(QWidget* root, const char* name) {
    return tu::find<QLabel>(root, name)->palette().color(QPalette::WindowText);
}

FcShapeBtn* field(Tteor1* w, int position) {
    return tu::find<FcShapeBtn>(w, qPrintable(QStringLiteral("fcButtonGroup2fcShapeBtn%1").arg(position)));
}

} // namespace

class TestTeor1 : public QObject {
    Q_OBJECT
    std::unique_ptr<Tteor1> w;

    // Goes to the field strip's page the way the student does.
    void toPage3() {
        while (w->PageNo < 3) tu::click(w->fcButtonGroup1fcImageBtn1);
        QCOMPARE(w->currentPage(), w->page(3));
    }

private slots:
    void initTestCase() {
        lab::registerLabFonts();
        QApplication::setFont(lab::defaultFont());
    }
    void init() {
        w = std::make_unique<Tteor1>();
        w->show();
    }
    void cleanup() { w.reset(); }

    void pagesCarryTheirHeadingsTextsAndPictures_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("1") << 1 << "1.     Характеристика ОКС №7.";
        QTest::newRow("2") << 2 << "1.2.   Эталонная модель системы ОКС №7.";
        QTest::newRow("3") << 3 << "1.3.  Функции и коды полей сигнальных единиц (СЕ).";
        QTest::newRow("4") << 4 << "1.2.1.   Уровень 1 подсистемы МТР.";
        QTest::newRow("5") << 5 << "1.2.2.   Уровень 2 подсистемы МТР.";
        QTest::newRow("6") << 6 << "1.2.3.   Уровень 3 подсистемы МТР.";
        for (int p = 7; p <= 12; ++p) QTest::newRow(qPrintable(QString::number(p))) << p << QString();
    }
    void pagesCarryTheirHeadingsTextsAndPictures() {
        QFETCH(int, page);
        QFETCH(QString, heading);
        QWidget* p = w->page(page);
        QVERIFY(p);
        auto* bar = p->findChild<LabPanel*>(p->objectName() + "Header");
        QCOMPARE(bar ? bar->caption() : QString(), heading);
        // Every text of the page has its content.
        for (QLabel* l : p->findChildren<QLabel*>())
            QVERIFY2(!l->text().trimmed().isEmpty(), qPrintable(l->objectName()));
        // ... and every picture is there, at the size of its place.
        for (PictureBox* img : p->findChildren<PictureBox*>()) {
            QVERIFY2(!img->picture().isNull(), qPrintable(img->objectName()));
            QCOMPARE(img->picture().size(), img->size());
        }
    }

    // The level buttons lie below the page until the model is scrolled up;
    // coming back from a level page finds the model where it was left.
    void levelButtonsComeIntoViewByScrolling() {
        tu::click(w->fcButtonGroup1fcImageBtn1);
        QWidget* page = w->page(2);
        for (FcShapeBtn* b : {w->fcShapeBtn1, w->fcShapeBtn2, w->fcShapeBtn3})
            QVERIFY(b->y() >= page->height());
        w->ScrollBar1->setValue(100);
        for (FcShapeBtn* b : {w->fcShapeBtn1, w->fcShapeBtn2, w->fcShapeBtn3})
            QVERIFY(page->rect().contains(b->geometry()));
        tu::click(w->fcShapeBtn2);
        tu::click(w->fcImageBtn1);
        QCOMPARE(w->ScrollBar1->value(), 100);
        QCOMPARE(w->fcShapeBtn2->y(), 360);
    }

    // Every detail page, entered from its main page and left by "Назад".
    void detailPagesReturnToTheirMainPage_data() {
        QTest::addColumn<int>("main");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("detail");
        QTest::newRow("help from page 1") << 1 << "fcButtonGroup3fcShapeBtn4" << 12;
        QTest::newRow("MTP-1") << 2 << "fcShapeBtn1" << 4;
        QTest::newRow("MTP-2") << 2 << "fcShapeBtn2" << 5;
        QTest::newRow("MTP-3") << 2 << "fcShapeBtn3" << 6;
        const char* fields[] = {"F", "CK", "SIF", "SIO", "X", "LI", "FIB", "FSN", "BIB", "BSN", "F"};
        const int pages[] = {7, 7, 11, 10, 0, 9, 8, 8, 8, 8, 7};
        for (int i = 0; i < 11; ++i)
            if (pages[i])
                QTest::newRow(qPrintable(QStringLiteral("field %1 %2").arg(i + 1).arg(fields[i])))
                    << 3 << QStringLiteral("fcButtonGroup2fcShapeBtn%1").arg(i + 1) << pages[i];
    }
    void detailPagesReturnToTheirMainPage() {
        QFETCH(int, main);
        QFETCH(QString, control);
        QFETCH(int, detail);
        while (w->PageNo < main) tu::click(w->fcButtonGroup1fcImageBtn1);
        w->ScrollBar1->setValue(100);
        tu::click(tu::find<QWidget>(w.get(), qPrintable(control)));
        QCOMPARE(w->currentPage(), w->page(detail));
        QVERIFY(!w->fcButtonGroup1->isVisible());
        QVERIFY(w->fcImageBtn1->isVisible());
        tu::click(w->fcImageBtn1);
        QCOMPARE(w->currentPage(), w->page(main));
        QCOMPARE(w->PageNo, main);
        QVERIFY(w->fcButtonGroup1->isVisible());
        QVERIFY(!w->fcImageBtn1->isVisible());
    }

    void scrolledPictures_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QList<int>>("tops");
        const QStringList model{"Image1", "fcShapeBtn1", "fcShapeBtn2", "fcShapeBtn3"};
        const QStringList ack{"Image5", "Label12", "Label13"};
        QTest::newRow("model at 0") << "ScrollBar1" << 0 << model << QList<int>{0, 817, 760, 685};
        QTest::newRow("model at 50") << "ScrollBar1" << 50 << model << QList<int>{-200, 617, 560, 485};
        QTest::newRow("model at 100") << "ScrollBar1" << 100 << model << QList<int>{-400, 417, 360, 285};
        QTest::newRow("ack at 0") << "ScrollBar2" << 0 << ack << QList<int>{0, 16, 546};
        QTest::newRow("ack at 100") << "ScrollBar2" << 100 << ack << QList<int>{-300, -284, 246};
    }
    void scrolledPictures() {
        QFETCH(QString, bar);
        QFETCH(int, position);
        QFETCH(QStringList, controls);
        QFETCH(QList<int>, tops);
        auto* s = tu::find<QScrollBar>(w.get(), qPrintable(bar));
        QCOMPARE(s->minimum(), 0);
        QCOMPARE(s->maximum(), 100);
        QCOMPARE(s->value(), 0);
        QList<int> lefts;
        for (const QString& c : controls) lefts << tu::find<QWidget>(w.get(), qPrintable(c))->x();
        s->setValue(100 - position);   // arrive from elsewhere
        s->setValue(position);
        for (int i = 0; i < controls.size(); ++i) {
            auto* c = tu::find<QWidget>(w.get(), qPrintable(controls[i]));
            QCOMPARE(c->y(), tops[i]);
            QCOMPARE(c->x(), lefts[i]);
        }
    }

    void scrollBarSteps_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("small");
        QTest::addColumn<int>("large");
        QTest::newRow("model") << "ScrollBar1" << 50 << 50;
        QTest::newRow("ack") << "ScrollBar2" << 20 << 20;
    }
    void scrollBarSteps() {
        QFETCH(QString, bar);
        QFETCH(int, small);
        QFETCH(int, large);
        auto* s = tu::find<QScrollBar>(w.get(), qPrintable(bar));
        s->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(s->value(), small);
        s->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(s->value(), qMin(100, small + large));
    }

    // Clicks on the field strip (by position, 0 for "Назад"), the page then
    // shown and the colours of the flag and sequence-number texts.
    void fieldStrip_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("maroon");
        const QStringList none;
        QTest::newRow("F") << QList<int>{1} << 7 << QStringList{"Label9"};
        QTest::newRow("CK") << QList<int>{2} << 7 << QStringList{"Label10"};
        QTest::newRow("F, back, CK") << QList<int>{1, 0, 2} << 7 << QStringList{"Label10"};
        QTest::newRow("second F after first") << QList<int>{1, 0, 11} << 7 << QStringList{"Label9"};
        QTest::newRow("CK, back, last F") << QList<int>{2, 0, 11} << 7 << QStringList{"Label9"};
        QTest::newRow("pressed again opens nothing") << QList<int>{4, 0, 4} << 3 << none;
        QTest::newRow("SIF") << QList<int>{3} << 11 << none;
        QTest::newRow("SIO") << QList<int>{4} << 10 << none;
        QTest::newRow("LI") << QList<int>{6} << 9 << none;
        QTest::newRow("X cannot be pressed") << QList<int>{5} << 3 << none;
        QTest::newRow("X after SIO") << QList<int>{4, 0, 5} << 3 << none;
        QTest::newRow("FIB") << QList<int>{7} << 8 << QStringList{"Label16"};
        QTest::newRow("FSN") << QList<int>{8} << 8 << QStringList{"Label15"};
        QTest::newRow("BIB") << QList<int>{9} << 8 << QStringList{"Label14"};
        QTest::newRow("BSN") << QList<int>{10} << 8 << QStringList{"Label11"};
        QTest::newRow("BSN, back, FIB") << QList<int>{10, 0, 7} << 8 << QStringList{"Label16"};
        QTest::newRow("BIB, back, SIO keeps colours") << QList<int>{9, 0, 4} << 10 << QStringList{"Label14"};
    }
    void fieldStrip() {
        QFETCH(QList<int>, clicks);
        QFETCH(int, page);
        QFETCH(QStringList, maroon);
        toPage3();
        for (int c : clicks) tu::click(c ? static_cast<QWidget*>(field(w.get(), c)) : w->fcImageBtn1);
        QCOMPARE(w->currentPage(), w->page(page));
        QCOMPARE(w->PageNo, 3);
        QCOMPARE(w->fcImageBtn1->isVisible(), page != 3);
        // Flag page texts start navy, sequence-number texts black.
        for (const char* l : {"Label9", "Label10"})
            QCOMPARE(textColor(w.get(), l), maroon.contains(l) ? clMaroon : clNavy);
        for (const char* l : {"Label11", "Label14", "Label15", "Label16"})
            QCOMPARE(textColor(w.get(), l), maroon.contains(l) ? clMaroon : clBlack);
    }

    void fieldStripLatchesOneButtonAndBoldsIt() {
        toPage3();
        FcButtonGroup* g = w->fcButtonGroup2;
        QCOMPARE(g->selected(), nullptr);
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(field(w.get(), i)->font().bold(), i != 5);
        tu::click(field(w.get(), 8));
        tu::click(w->fcImageBtn1);
        tu::click(field(w.get(), 5));
        QCOMPARE(g->selected(), field(w.get(), 8));
        for (int i = 1; i <= 11; ++i) {
            QCOMPARE(field(w.get(), i)->latched(), i == 8);
            QCOMPARE(field(w.get(), i)->font().bold(), i == 8);
        }
        QVERIFY(!field(w.get(), 5)->isEnabled());
    }

    void hoverColoursFieldCaptions() {
        toPage3();
        for (int i : {1, 4, 11}) {
            FcShapeBtn* b = field(w.get(), i);
            QCOMPARE(b->captionColor(), clRed);
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(b, &enter);
            QCOMPARE(b->captionColor(), clLime);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(b, &leave);
            QCOMPARE(b->captionColor(), clRed);
        }
        QCOMPARE(field(w.get(), 5)->captionColor(), clWindowText);
    }

    // What the strip and the texts show lasts for the window: stepping pages
    // and coming back keeps it.
    void stripStateSurvivesStepping() {
        toPage3();
        tu::click(field(w.get(), 2));
        tu::click(w->fcImageBtn1);
        tu::click(w->fcButtonGroup1fcImageBtn2);
        tu::click(w->fcButtonGroup1fcImageBtn1);
        QCOMPARE(w->fcButtonGroup2->selected(), field(w.get(), 2));
        QCOMPARE(textColor(w.get(), "Label10"), clMaroon);
    }
};

QTEST_MAIN(TestTeor1)
#include "tst_teor1.moc"
