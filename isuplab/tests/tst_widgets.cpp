#include "fcimagebtn.h"
#include "fclabel.h"
#include "fcstatusbar.h"
#include "labfonts.h"
#include "photo.h"
#include "picturebox.h"
#include "testutil.h"

#include <QFile>
#include <QFontInfo>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { lab::registerLabFonts(); }

    void originalFamiliesMapToEmbeddedFaces_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("face");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Arial Black") << "Arial Black" << "DejaVu Sans";
    }
    void originalFamiliesMapToEmbeddedFaces() {
        QFETCH(QString, family);
        QFETCH(QString, face);
        QCOMPARE(QFontInfo(lab::font(family, 19)).family(), face);
        QCOMPARE(QFontInfo(lab::font(family, 19)).pixelSize(), 19);
    }

    // A white square with a black disc: white is transparent.
    static FcImageBtn* discButton(QWidget* host) {
        auto* b = new FcImageBtn(host);
        b->setGeometry(0, 0, 100, 100);
        QImage pic(100, 100, QImage::Format_RGB32);
        pic.fill(Qt::white);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if ((x - 50) * (x - 50) + (y - 50) * (y - 50) < 40 * 40) pic.setPixel(x, y, 0xFF000000);
        b->setPicture(pic, QImage(), true);
        return b;
    }

    void imageButtonTakesClicksOnlyOnItsPicture() {
        QWidget host;
        host.resize(200, 200);
        auto* b = discButton(&host);
        host.show();
        QSignalSpy spy(b, &QAbstractButton::clicked);
        tu::click(b, QPoint(3, 3));
        QCOMPARE(spy.count(), 0);
        tu::click(b, QPoint(50, 50));
        QCOMPARE(spy.count(), 1);
        b->setEnabled(false);
        tu::click(b, QPoint(50, 50));
        QCOMPARE(spy.count(), 1);
    }

    void imageButtonHoverFollowsThePictureOutline() {
        QWidget host;
        host.resize(200, 200);
        auto* b = discButton(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy in(b, &FcImageBtn::entered), out(b, &FcImageBtn::left);
        QTest::mouseMove(b, QPoint(3, 3));          // inside the rectangle, off the disc
        QVERIFY(!b->isHovered());
        QCOMPARE(b->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(b, QPoint(50, 50));
        QVERIFY(b->isHovered());
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(b, QPoint(96, 4));
        QTest::mouseMove(&host, QPoint(150, 150));  // off the button altogether
        QCOMPARE(in.count(), 1);
        QCOMPARE(out.count(), 1);
        QTest::mouseMove(b, QPoint(50, 50));
        b->setEnabled(false);                       // a disabled button drops its hover
        QVERIFY(!b->isHovered());
        QCOMPARE(out.count(), 2);
    }

    void clockPanelShowsHoursAndMinutesOfTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ru morning") << "ru_RU" << QTime(9, 5, 41) << "09:05";
        QTest::newRow("ru afternoon") << "ru_RU" << QTime(14, 30, 0) << "14:30";
        QTest::newRow("en 12-hour") << "en_US" << QTime(14, 30, 7) << "2:30 PM";
        QTest::newRow("C") << "C" << QTime(9, 5, 41) << "09:05";
    }
    void clockPanelShowsHoursAndMinutesOfTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        FcStatusBar bar;
        FcStatusBar::Panel p;
        p.name = "Panel0";
        p.kind = FcStatusBar::Clock;
        bar.addPanel(p);
        FcStatusBar::setTimeSource([time] { return time; });
        QString text = bar.panelText("Panel0");
        text.replace(QChar(' '), QChar(0x202f));
        QCOMPARE(text, shown);
        QCOMPARE(bar.panelText(0), bar.panelText("Panel0"));
        FcStatusBar::setTimeSource(nullptr);
        QLocale::setDefault(QLocale::system());
    }

    // The title photograph is decoded by the JPEG library directly; what it
    // shows must be what the image plugin shows, and a damaged file must
    // neither end the program (the library's default on a fault) nor leave
    // a half-made picture behind where the plugin gives none.
    void photoDecodesAsThePluginDoes_data() {
        QTest::addColumn<int>("keep");  // bytes of the photograph kept; -1 all
        QTest::addColumn<QByteArray>("replaced");
        QTest::newRow("whole") << -1 << QByteArray();
        QTest::newRow("cut short") << 20000 << QByteArray();
        QTest::newRow("header only") << 600 << QByteArray();
        QTest::newRow("empty") << 0 << QByteArray();
        QTest::newRow("not a JPEG") << 0 << QByteArray("\x89PNG not really", 16);
        QTest::newRow("broken marker") << 0 << QByteArray("\xff\xd8\xff\xc0\x00\x02\xff\xff\xff\xff", 10);
    }
    void photoDecodesAsThePluginDoes() {
        QFETCH(int, keep);
        QFETCH(QByteArray, replaced);
        QFile title(":/main/pictures/title.jpg");
        QVERIFY(title.open(QIODevice::ReadOnly));
        QByteArray bytes = title.readAll();
        if (keep >= 0) bytes = bytes.left(keep) + replaced;
        QTemporaryDir dir;
        const QString file = dir.filePath("photo.jpg");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();

        const QImage got = lab::readPhoto(file);
        const QImage plugin = lab::readPicture(file);
        QCOMPARE(got.isNull(), plugin.isNull());
        if (keep < 0) {
            QCOMPARE(got.format(), QImage::Format_RGB888);
            QCOMPARE(got.size(), QSize(794, 590));
            QCOMPARE(got.convertToFormat(QImage::Format_RGB32), plugin.convertToFormat(QImage::Format_RGB32));
        }
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
