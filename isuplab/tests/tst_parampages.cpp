// The pages that explain the parameters of the initial address message: they
// are built into any page set, each with its picture, its texts and its own
// "Назад", and every text fits the label that shows it.
#include "colors.h"
#include "fcshapebtn.h"
#include "labfonts.h"
#include "parampages.h"
#include "picturebox.h"
#include "testutil.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <memory>

using namespace lab::col;

class TestParamPages : public QObject {
    Q_OBJECT
    std::unique_ptr<QStackedWidget> pages;
    isupref::ParameterPages built{};

private slots:
    void initTestCase() {
        lab::registerLabFonts();
        pages = std::make_unique<QStackedWidget>();
        pages->resize(708, 595);
        // The builder adds to whatever the window already holds.
        auto* first = new QWidget;
        first->setObjectName("TabSheet7");
        pages->addWidget(first);
        built = isupref::addParameterPages(pages.get());
    }

    void pagesAndTheirControls_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QPoint>("backAt");
        QTest::addColumn<QStringList>("children");
        QTest::newRow("forward call ind.") << "TabSheet8" << "fcShapeBtn9" << QPoint(624, 544)
                                           << QStringList{"Image12", "Label16"};
        QTest::newRow("category, medium") << "TabSheet9" << "fcShapeBtn10" << QPoint(624, 544)
                                          << QStringList{"Label17", "Label18"};
        QTest::newRow("called number") << "TabSheet10" << "fcShapeBtn11" << QPoint(624, 552)
                                       << QStringList{"Image8", "Label21"};
        QTest::newRow("calling number") << "TabSheet11" << "fcShapeBtn12" << QPoint(624, 552)
                                        << QStringList{"Image9", "Label26"};
        QTest::newRow("indicators") << "TabSheet12" << "fcShapeBtn13" << QPoint(624, 552)
                                    << QStringList{"Image11", "Label28", "Image10", "Label27"};
    }
    void pagesAndTheirControls() {
        QFETCH(QString, page);
        QFETCH(QString, back);
        QFETCH(QPoint, backAt);
        QFETCH(QStringList, children);
        auto* p = pages->findChild<QWidget*>(page, Qt::FindDirectChildrenOnly);
        QVERIFY(p);
        QVERIFY(pages->indexOf(p) > 0);
        auto* b = p->findChild<FcShapeBtn*>(back);
        QVERIFY(b);
        QCOMPARE(b->geometry(), QRect(backAt, QSize(75, 33)));
        QCOMPARE(b->caption(), QStringLiteral("      Назад"));
        QCOMPARE(b->shape(), FcShapeBtn::LeftArrow);
        QCOMPARE(b->color(), clSkyBlue);
        QVERIFY(b->font().bold());
        QCOMPARE(b->font().pixelSize(), 13);
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        for (const QString& c : children) QVERIFY2(p->findChild<QWidget*>(c), qPrintable(c));
    }

    // The struct hands the caller the very controls the pages hold.
    void structNamesItsControls() {
        QCOMPARE(built.TabSheet8->objectName(), QStringLiteral("TabSheet8"));
        QCOMPARE(built.TabSheet12->objectName(), QStringLiteral("TabSheet12"));
        QCOMPARE(built.fcShapeBtn9->parentWidget(), built.TabSheet8);
        QCOMPARE(built.fcShapeBtn10->parentWidget(), built.TabSheet9);
        QCOMPARE(built.fcShapeBtn11->parentWidget(), built.TabSheet10);
        QCOMPARE(built.fcShapeBtn12->parentWidget(), built.TabSheet11);
        QCOMPARE(built.fcShapeBtn13->parentWidget(), built.TabSheet12);
    }

    void backCaptionLightsUpUnderTheMouse() {
        for (FcShapeBtn* b : {built.fcShapeBtn9, built.fcShapeBtn10, built.fcShapeBtn11,
                              built.fcShapeBtn12, built.fcShapeBtn13}) {
            QCOMPARE(b->captionColor(), clBlack);
            QEnterEvent enter(QPointF(30, 15), QPointF(30, 15), QPointF(30, 15));
            QApplication::sendEvent(b, &enter);
            QCOMPARE(b->captionColor(), clRed);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(b, &leave);
            QCOMPARE(b->captionColor(), clBlack);
        }
    }

    void textsShowTheirFilesInTheirColours_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("color");
        QTest::newRow("Label16") << "Label16" << clBlack;
        QTest::newRow("Label17") << "Label17" << clMaroon;
        QTest::newRow("Label18") << "Label18" << clNavy;
        QTest::newRow("Label21") << "Label21" << clNavy;
        QTest::newRow("Label26") << "Label26" << clBlack;
        QTest::newRow("Label28") << "Label28" << clNavy;
        QTest::newRow("Label27") << "Label27" << clBlack;
    }
    void textsShowTheirFilesInTheirColours() {
        QFETCH(QString, label);
        QFETCH(QColor, color);
        auto* l = pages->findChild<QLabel*>(label);
        QVERIFY(l);
        QCOMPARE(l->palette().color(QPalette::WindowText), color);
        const QString text = isupref::parameterText(qPrintable(label));
        QVERIFY(text.size() > 200);
        QCOMPARE(l->text(), text);
        QCOMPARE(l->font().pixelSize(), 13);
        QVERIFY(!l->font().bold());
    }

    // Every text fits its label: laid out in the label's width with the
    // label's font, it is no taller than the label.
    void textsFitTheirLabels() {
        int n = 0;
        const isupref::ParameterText* t = isupref::parameterTexts(&n);
        QStringList over;
        for (int i = 0; i < n; ++i) {
            auto* l = pages->findChild<QLabel*>(t[i].label);
            QVERIFY(l);
            QCOMPARE(l->geometry(), t[i].place);
            QCOMPARE(l->parentWidget()->objectName(), QString::fromLatin1(t[i].page));
            const QFontMetrics fm(l->font());
            const int need = fm.boundingRect(QRect(0, 0, l->width(), 10000),
                                             Qt::TextWordWrap | Qt::AlignLeft, l->text()).height();
            const int laidOut = l->heightForWidth(l->width());
            // Where "Назад" lies over the label's lower right corner, the text
            // ends above it.
            int room = l->height();
            for (auto* b : l->parentWidget()->findChildren<FcShapeBtn*>())
                if (b->geometry().intersects(l->geometry())) room = std::min(room, b->y() - l->y());
            if (std::max(need, laidOut) > room)
                over << QStringLiteral("%1 needs %2 of %3").arg(t[i].label).arg(std::max(need, laidOut)).arg(room);
        }
        QVERIFY2(over.isEmpty(), qPrintable(over.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestParamPages)
#include "tst_parampages.moc"
