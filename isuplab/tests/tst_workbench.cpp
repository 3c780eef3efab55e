// The message workbench: what it shows comes from the decoder, the form
// builds messages that decode back to the values chosen, a capture's units are
// listed and picked, bad input is said and not shown as a message, and the
// way in from theory section two leads back to its reference pages.
#include "fcimagebtn.h"
#include "fcshapebtn.h"
#include "mainwindow.h"
#include "teor2window.h"
#include "workbench.h"

#include "pcap.h"
#include "su.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

class TestWorkbench : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheExample() {
        IsupWorkbench w;
        QCOMPARE(w.shown().messageType, 0x01);
        QVERIFY(w.shown().faults.empty());
        const QString text = w.BrowserResult->toPlainText();
        QVERIFY(text.contains(QStringLiteral("IAM (Начальное адресное)")));
        // every octet row of the decoder is in the table, its bits with it
        for (const isup::Row& r : w.shown().rows)
            if (r.kind == isup::Row::Octet && !r.lines.empty())
                QVERIFY2(text.contains(QString::fromStdString(r.lines.front())), r.lines.front().c_str());
        // the called party number links to its reference page (10)
        QVERIFY(w.BrowserResult->toHtml().contains(QStringLiteral("page:10")));
    }

    void formBuildsWhatDecodesBack_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        const int types[] = {0x01, 0x06, 0x09, 0x0C, 0x10};
        for (int k = 0; k < 5; ++k) QTest::newRow(isup::messageMnemonic(types[k])) << k << types[k];
    }
    void formBuildsWhatDecodesBack() {
        QFETCH(int, index);
        QFETCH(int, type);
        IsupWorkbench w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ComboType->setCurrentIndex(index);
        w.EditCic->setValue(1234);
        w.EditDpc->setValue(16383);
        w.EditOpc->setValue(1);
        QTest::mouseClick(w.ButtonBuild, Qt::LeftButton);
        const isup::Decoded& d = w.shown();
        QCOMPARE(d.messageType, type);
        QVERIFY(d.faults.empty());
        QCOMPARE(d.field("cic"), std::string("1234"));
        QCOMPARE(d.field("dpc"), std::string("16383"));
        QCOMPARE(d.field("opc"), std::string("1"));
        if (type == 0x01) QCOMPARE(d.field("cdpn.digits"), std::string("3952229882F"));
        if (type == 0x0C) QCOMPARE(d.field("cause.value"), std::string("16"));
        if (type == 0x06) QCOMPARE(d.field("bci.charge"), std::string("2"));   // 16h: charge
        // the hex written into the box decodes to the same again
        isup::Octets again;
        std::string error;
        QVERIFY(isup::parseHex(w.EditHex->toPlainText().toStdString(), again, error));
        QCOMPARE(isup::toHex(again), isup::toHex(d.octets));
    }

    void badInputIsSaid() {
        IsupWorkbench w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.EditHex->setPlainText(QStringLiteral("D7 C9 2"));
        QTest::mouseClick(w.ButtonDecode, Qt::LeftButton);
        QVERIFY(w.BrowserResult->toPlainText().contains(QStringLiteral("Вход не разобран")));
        QVERIFY(w.BrowserResult->toPlainText().contains(QStringLiteral("нечётное число цифр")));
        QCOMPARE(w.shown().messageType, -1);
    }

    void captureUnitsArePicked() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("three.pcap"));
        {
            ss7::PcapWriter out(path.toStdString(), ss7::kDltMtp2WithPhdr, false);
            for (int type : {0x01, 0x0C, 0x10}) {
                isup::Message m;
                m.type = type;
                m.cic = type;
                m.called.digits = "123";
                isup::Octets u = isup::encode(m);
                const std::uint16_t ck = ss7::checkBits(u);
                u.push_back(std::uint8_t(ck & 0xFF));
                u.push_back(std::uint8_t(ck >> 8));
                out.write(type * 1000, true, u);
            }
            QVERIFY(out.close());
        }
        IsupWorkbench w;
        QVERIFY(w.openCapture(path));
        QCOMPARE(w.ListUnits->count(), 3);
        QVERIFY(w.ListUnits->item(1)->text().contains(QStringLiteral("REL")));
        w.ListUnits->setCurrentRow(1);
        QCOMPARE(w.shown().messageType, 0x0C);
        QCOMPARE(w.shown().field("cic"), std::string("12"));
        // a file that is no capture is refused with the reason
        QVERIFY(!w.openCapture(dir.filePath(QStringLiteral("missing.pcap"))));
        QVERIFY(w.BrowserResult->toPlainText().contains(QStringLiteral("не удалось открыть")));
    }

    // From theory section two: the column's button opens the workbench; a
    // parameter's link closes it and opens that page in the theory window.
    void theoryLinksLeadToTheirPages() {
        Tteor2 t;
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QVERIFY(t.WorkbenchButton->isVisible());
        QTest::mouseClick(t.WorkbenchButton, Qt::LeftButton);
        QPointer<IsupWorkbench> w = t.findChild<IsupWorkbench*>();
        QVERIFY(w && w->isVisible());
        w->BrowserResultLink(QUrl(QStringLiteral("page:10")));
        QVERIFY(!w || !w->isVisible());
        QCOMPARE(t.currentPage()->objectName(), QStringLiteral("TabSheet10"));
    }

    // The title page offers it beside the about page, inside the window.
    void titlePageOffersIt() {
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.WorkbenchBtn->isVisible() && f.WorkbenchBtn->isEnabled());
        QVERIFY(f.rect().contains(f.WorkbenchBtn->geometry()));
        QVERIFY(!f.WorkbenchBtn->geometry().intersects(f.fcImageBtn9->geometry()));
        QVERIFY(!f.WorkbenchBtn->geometry().intersects(f.fcImageBtn1->geometry()));
    }
};

QTEST_MAIN(TestWorkbench)
#include "tst_workbench.moc"
