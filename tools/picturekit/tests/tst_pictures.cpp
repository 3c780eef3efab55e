// The picture command run as the build runs it: every set rendered into a
// temporary folder, each picture held against its declaration and against
// the file committed beside its window; and the parts of the vocabulary
// whose conventions the pictures rely on.
#include "picturekit.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Declared {
    QString path;   // <set>/<file>, relative to the repository root
    QSize size;
};

// Runs the command; returns its standard output, or fails the test.
QByteArray run(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PK_COMMAND), args);
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s %s: %s", PK_COMMAND, qPrintable(args.join(' ')), p.readAllStandardError().constData());
        return QByteArray();
    }
    return p.readAllStandardOutput();
}

QVector<Declared> parseList(const QByteArray& out) {
    QVector<Declared> all;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() != 2) continue;
        const QList<QByteArray> wh = parts[1].split('x');
        all.append({QString::fromUtf8(parts[0]), QSize(wh.value(0).toInt(), wh.value(1).toInt())});
    }
    return all;
}

// Files (not folders) under `root`, relative to it.
QStringList filesUnder(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

bool isPicture(const QString& name) {
    return name.endsWith(".png", Qt::CaseInsensitive) || name.endsWith(".jpg", Qt::CaseInsensitive);
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
    QTemporaryDir m_out;
    QVector<Declared> m_declared;

private slots:
    void initTestCase();
    void everyPictureAsDeclared_data();
    void everyPictureAsDeclared();
    void eachPathDeclaredOnce();
    void noUndeclaredPictureInASet();
    void oneSetRendersAlone();
    void fieldsReadFromTheRight_data();
    void fieldsReadFromTheRight();
    void texturesTileWithoutSeams();
};

void TestPictures::initTestCase() {
    QVERIFY(m_out.isValid());
    m_declared = parseList(run({"--list"}));
    QVERIFY2(!m_declared.isEmpty(), "the command declares no picture");
    // Every set at once, as tools/pictures.sh renders them.
    run({"--out", m_out.path()});
    QVERIFY(!filesUnder(m_out.path()).isEmpty());
}

void TestPictures::everyPictureAsDeclared_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const Declared& d : m_declared) QTest::newRow(qPrintable(d.path)) << d.path << d.size;
}

// Drawn at its declared size, not blank, and the same pixels as the
// committed file (same fonts, same drawing: no tolerance).
void TestPictures::everyPictureAsDeclared() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage drawn(QDir(m_out.path()).filePath(path));
    QVERIFY2(!drawn.isNull(), "not written");
    QCOMPARE(drawn.size(), size);

    const QImage argb = drawn.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    bool visible = false;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) > 0) visible = true;
            if (colours.size() < 2) colours.insert(line[x]);
        }
    }
    QVERIFY2(visible, "fully transparent");
    QVERIFY2(colours.size() > 1, "one colour only");

    const QImage committed(QDir(QStringLiteral(PK_SOURCE_ROOT)).filePath(path));
    QVERIFY2(!committed.isNull(), "not committed (run tools/pictures.sh)");
    QCOMPARE(committed.size(), size);
    const QImage c = committed.convertToFormat(QImage::Format_ARGB32);
    int differ = 0, worst = 0;
    for (int y = 0; y < c.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(c.constScanLine(y));
        for (int x = 0; x < c.width(); ++x) {
            if (a[x] == b[x]) continue;
            ++differ;
            worst = std::max({worst, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                              std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
        }
    }
    QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels differ from the committed file (by up to %2 levels); "
                                                    "run tools/pictures.sh")
                                         .arg(differ)
                                         .arg(worst)));
}

void TestPictures::eachPathDeclaredOnce() {
    QSet<QString> seen;
    for (const Declared& d : m_declared) {
        QVERIFY2(!seen.contains(d.path), qPrintable(d.path));
        seen.insert(d.path);
        QVERIFY2(isPicture(d.path), qPrintable(d.path));
        QVERIFY2(d.path.contains("/pictures"), qPrintable(d.path));
    }
}

// A picture file lying in a set's folder that no definition draws is left
// over from a rename or a removed picture.
void TestPictures::noUndeclaredPictureInASet() {
    QSet<QString> declared, sets;
    for (const Declared& d : m_declared) {
        declared.insert(d.path);
        sets.insert(QFileInfo(d.path).path());
    }
    const QDir root(QStringLiteral(PK_SOURCE_ROOT));
    for (const QString& set : sets) {
        for (const QString& f : QDir(root.filePath(set)).entryList(QDir::Files)) {
            if (!isPicture(f)) continue;
            const QString path = set + '/' + f;
            QVERIFY2(declared.contains(path), qPrintable(path + " is drawn by no definition"));
        }
    }
}

// Naming a set renders the pictures whose path holds that name (the set and
// the sets in its subfolders) and nothing else.
void TestPictures::oneSetRendersAlone() {
    const QString set = QFileInfo(m_declared.first().path).path() + '/';
    QStringList expected;
    for (const Declared& d : m_declared)
        if (d.path.contains(set)) expected << d.path;
    expected.sort();
    QTemporaryDir one;
    QVERIFY(one.isValid());
    run({"--out", one.path(), set});
    QCOMPARE(filesUnder(one.path()), expected);
}

void TestPictures::fieldsReadFromTheRight_data() {
    QTest::addColumn<QVector<int>>("bits");
    QTest::addColumn<double>("minWidth");
    QTest::addColumn<QVector<double>>("widths");   // in the order given, first transmitted first
    // A routing label: DPC first (rightmost), then OPC, SLS.
    QTest::newRow("routing label") << QVector<int>{14, 14, 4} << 0.0 << QVector<double>{140, 140, 40};
    // One-bit fields get the minimum width; the rest share what is left.
    QTest::newRow("minimum width") << QVector<int>{7, 1, 7, 1} << 30.0 << QVector<double>{130, 30, 130, 30};
}

void TestPictures::fieldsReadFromTheRight() {
    QFETCH(QVector<int>, bits);
    QFETCH(double, minWidth);
    QFETCH(QVector<double>, widths);
    QVector<pk::Canvas::Field> fields;
    for (int b : bits) fields.append({QString::number(b), b});
    const QRectF row(20, 10, 320, 30);
    const QVector<QRectF> r = pk::Canvas::fieldRects(row, fields, minWidth);
    QCOMPARE(r.size(), widths.size());
    QCOMPARE(r.first().right(), row.right());
    QCOMPARE(r.last().left(), row.left());
    for (int i = 0; i < r.size(); ++i) {
        QCOMPARE(r[i].width(), widths[i]);
        if (i > 0) QCOMPARE(r[i].right(), r[i - 1].left());   // each field left of the one sent before it
    }
}

// The step across a tile's edge (last column to first, last row to first) is
// no larger than steps inside the tile: laid side by side, the tiles show no
// seam.
void TestPictures::texturesTileWithoutSeams() {
    auto check = [](const QString& name, int w, int h, auto value) {
        double inside = 0, across = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double v = value(x, y);
                if (x + 1 < w) inside = std::max(inside, std::abs(value(x + 1, y) - v));
                if (y + 1 < h) inside = std::max(inside, std::abs(value(x, y + 1) - v));
            }
        for (int y = 0; y < h; ++y) across = std::max(across, std::abs(value(0, y) - value(w - 1, y)));
        for (int x = 0; x < w; ++x) across = std::max(across, std::abs(value(x, 0) - value(x, h - 1)));
        QVERIFY2(across <= inside + 1e-9, qPrintable(name));
    };
    const pk::NoiseField fractal = pk::tileFractal(128, 11), marble = pk::tileMarble(128, 23, 2.0);
    check("fractal", 128, 128, [&](int x, int y) { return fractal.at(x, y); });
    check("marble", 128, 128, [&](int x, int y) { return marble.at(x, y); });
    QImage img(96, 64, QImage::Format_RGB32);
    {
        pk::Canvas c(img);
        c.noiseTexture(QColor(180, 170, 150), 0.4, 4, 7);
    }
    check("noiseTexture", img.width(), img.height(), [&](int x, int y) { return double(qGray(img.pixel(x, y))); });
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
