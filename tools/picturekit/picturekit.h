#pragma once
// The drawing vocabulary of the course's pictures and the registry the
// picture definitions fill. A definition is a function drawing on a Canvas of
// its declared size; the `picturekit` command renders every registered
// picture (or the sets named on its command line) into the source tree.
//
// Text is drawn with the same embedded faces the programs use (common/
// labfonts), so a caption in a picture measures like a label laid over it.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace pk {

struct Font {
    // Sans, Serif, Mono: the Liberation faces (metrics of Arial, Times New
    // Roman, Courier New); Heavy: the bold DejaVu Sans the programs show for
    // Arial Black and the System face.
    enum Face { Sans, Serif, Mono, Heavy };
    Face face = Sans;
    double px = 13;        // character height in pixels
    bool bold = false;
    bool italic = false;
};

// The embedded Liberation face of `f` at its pixel size.
QFont font(const Font& f);
// The sans face, the one most captions of the pictures are set in.
inline Font sans(double px, bool bold = false, bool italic = false) { return {Font::Sans, px, bold, italic}; }
// The definitions are UTF-8 source: their Russian texts as QString.
inline QString u(const char* s) { return QString::fromUtf8(s); }

// Small colour and noise helpers shared by the photo-like pictures.
int clamp255(double v);
QColor mix(const QColor& a, const QColor& b, double t);
// A hash of a lattice point into 0..1.
double hash2(int x, int y, int seed);
// Smooth value noise in 0..1; with period > 0 it repeats every `period`
// lattice cells in both directions (a seamless tile).
double valueNoise(double x, double y, int seed, int period = 0);
// Fractal sum of value noise, 0..1; octaves double the frequency (and the
// period, so a tiled pattern stays seamless when factor is 2).
double fbm(double x, double y, int octaves, int seed, double factor = 2.03, int period = 0);

class Canvas {
public:
    explicit Canvas(QImage& img);     // antialiased QPainter over img
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The painter, begun on first use after image() ended it.
    QPainter& painter();
    // The image for direct pixel work: ends the painter first so everything
    // drawn so far is in it; the next painter() begins a fresh one (the
    // painter's state - transform, pen, clip - does not carry over).
    QImage& image();
    void end();

    int width() const;
    int height() const;

    void fill(const QColor&);
    void box(const QRectF&, const QColor& fill, const QColor& line = Qt::black, double lineWidth = 1);
    void text(const QRectF&, const QString&, const Font&, const QColor& = Qt::black,
              int align = Qt::AlignCenter | Qt::TextWordWrap);
    void textAt(const QPointF& baselineLeft, const QString&, const Font&, const QColor& = Qt::black);
    // The size a text takes, word-wrapped to `width` (unwrapped when width <= 0):
    // for laying out rows that must hold their text.
    static QSizeF textSize(const QString&, const Font&, double width = 0);
    void line(const QPointF&, const QPointF&, const QColor& = Qt::black, double width = 1,
              Qt::PenStyle = Qt::SolidLine);
    // A straight arrow with a filled head whose tip is at `to`.
    void arrow(const QPointF& from, const QPointF& to, const QColor& = Qt::black, double width = 1.5,
               double head = 8);
    void doubleArrow(const QPointF& a, const QPointF& b, const QColor& = Qt::black, double width = 1.5,
                     double head = 8);
    // A filled arrow head with its tip at `tip`, pointing from `from`.
    void arrowHead(const QPointF& from, const QPointF& tip, const QColor& = Qt::black, double head = 8);
    // A message-flow arrow between two time lines at height y, label centred above it.
    void flowArrow(double x0, double x1, double y, const QString& label, const Font&,
                   const QColor& = Qt::black);

    // A row of fields drawn as ITU-T figures draw them: fields[0] is the FIRST
    // transmitted and is drawn at the RIGHT end; widths proportional to bits
    // (or to `minWidth` at least); name inside, bit count under the row.
    struct Field {
        QString name;
        int bits;
        QColor fill = Qt::white;
    };
    void fieldRow(const QRectF& row, const QVector<Field>& fields, const Font& nameFont, const Font& bitsFont,
                  bool showBits = true, double minWidth = 0);
    // The x extents the fields of fieldRow occupy, fields[0] rightmost (for
    // drawing braces or captions over chosen fields).
    static QVector<QRectF> fieldRects(const QRectF& row, const QVector<Field>& fields, double minWidth = 0);

    // An octet table: one row per octet, 8 bit columns (bit 8 left ... bit 1
    // right), each cell span {hiBit, loBit, label}; optional bit-number header
    // row and octet names at the left.
    struct Span {
        int hiBit;
        int loBit;
        QString label;
        QColor fill = Qt::white;
    };
    void octetTable(const QRectF& area, const QVector<QVector<Span>>& octets, const Font&, bool bitHeader = true,
                    const QStringList& octetNames = {}, double nameWidth = 0);

    // A general table: column widths, header row, rows of cells; per-column alignment.
    struct Table {
        QVector<double> widths;
        QStringList header;
        QVector<QStringList> rows;
        Font font;
        Font headFont;
        QVector<int> align;
        QColor headFill = QColor(0xE0, 0xE0, 0xE0);
        double rowHeight = 20;
        double headHeight = 24;
        QColor grid = Qt::black;
        // Optional per-row heights and fills (rows beyond them use rowHeight
        // and rowFill; with stripe set, every second row takes it instead).
        QVector<double> rowHeights;
        QVector<QColor> rowFills;
        QColor rowFill = Qt::white;
        QColor stripe = Qt::transparent;
        QColor textColor = Qt::black;
    };
    double table(const QPointF& topLeft, const Table&);   // returns the bottom y

    // Shapes with an explicit pen, as the line drawings use them.
    void rect(const QRectF&, const QBrush& fill, const QPen& = QPen(Qt::NoPen), double radius = 0);
    void ellipse(const QPointF& centre, double rx, double ry, const QBrush& fill, const QPen& = QPen(Qt::NoPen));
    void polyline(const QVector<QPointF>&, const QPen&);
    void polygon(const QVector<QPointF>&, const QBrush& fill, const QPen& = QPen(Qt::NoPen));

    // Text lines ('\n' starts the next) with the first baseline at `at`,
    // starting at, centred on or ending at at.x(); leading 0 is 1.2 x the
    // character height, rounded; `angle` turns the text (degrees,
    // clockwise) about `at`.
    enum Anchor { Start, Middle, End };
    void label(const QPointF& at, const QString&, const Font&, const QColor& = Qt::black, Anchor = Start,
               double leading = 0, double angle = 0);
    static double advance(const QString&, const Font&);

    // A seamless tiled texture (value noise) of the canvas size: `cells`
    // lattice cells across the coarsest octave, brightness varying by
    // +-contrast/2 around `base`.
    void noiseTexture(const QColor& base, double contrast, int cells, int seed);

private:
    QImage& img_;
    QPainter p_;
};

// A pen for line drawings: flat caps and mitred corners; dashes and gaps
// in pixels (not in pen widths as QPen counts them).
QPen pen(const QColor& c, double width = 1, const QVector<qreal>& dash = {});

// A colour from "#RRGGBB".
inline QColor rgb(const char* hex) { return QColor(QString::fromLatin1(hex)); }

// Noise fields of a square, seamless tile and the way the textures colour them.
struct NoiseField {
    int size = 0;
    QVector<double> v;   // size x size values, 0..1 (roughly)
    double at(int x, int y) const { return v[y * size + x]; }
};
// Value noise over `cells` x `cells` lattice cells that wraps at the edges.
NoiseField tileNoise(int size, int cells, int seed);
// Octaves of tileNoise weighted and summed (periods 4, 8, 16, 32 by default).
NoiseField tileFractal(int size, int seed, const QVector<int>& cells = {4, 8, 16, 32},
                       const QVector<double>& weights = {0.5, 0.25, 0.15, 0.1});
// The fractal bent through a sine along the diagonal: the soft veins of
// polished stone, `veins` of them across the tile.
NoiseField tileMarble(int size, int seed, double veins);
// The field shaded from `dark` (0) to `light` (1) into the canvas, tiled.
void paintField(Canvas&, const NoiseField&, const QColor& dark, const QColor& light);

// A shaded ball or oval filling the canvas inside its rim, lit from the upper
// left: the light's centre and its brightest point in parts of the canvas
// width (x) and height (y), its reach in parts of the width. Buttons take
// the outline for their click area, so it fills the canvas to within the rim.
struct Shading {
    QPointF centre;
    QPointF focus;
    double radius;
    QGradientStops stops;
    QColor rim;
};
void shadedOval(Canvas&, const Shading&);

// ---- decoding tables: a message taken apart octet by octet -------------------

// One row of a decoding table: an octet (its number, its value in hex and in
// bits grouped by field, comment lines), a band over a field that spans
// several octets, or a note that sums up the octets above it. A comment
// line about several fields is cut by '|' into pieces, one for each of the
// '|'-separated field names; every piece, and the bits of its field, take
// the field's colour.
struct DecodeRow {
    enum Kind { Band, Octet, Note };
    struct Bits {
        int bits;
        QString field;
    };
    struct Line {
        QString text;
        QString field;
    };
    Kind kind = Octet;
    int octet = 0;        // Octet: its number; shown in the number column
    int value = 0;
    QVector<Bits> groups; // Octet: bit 8 first, adding up to 8 bits
    QString title;        // Band: its text; Octet: the heading of the field it begins (may be empty)
    QString range;        // Band: what its number columns say ("октеты 5–8")
    QVector<Line> lines;
};
// Where comments start in a decoding table; links laid over row headings start here.
constexpr double decodeTextX = 248;
// A link the program lays over a row heading, in picture coordinates: the
// row whose heading starts with `heading` is placed so that its heading
// begins at link.top() (a link two lines high makes the heading that tall).
struct DecodeAnchor {
    QString heading;
    QRectF link;
};
// The rows over the canvas width, from the top; `accent` colours the hex
// values and band titles. Spare height is shared out among the rows; a
// heading that cannot lie under its link stops the program, so a picture
// never goes out with its links astray.
void decodeTable(Canvas&, const QVector<DecodeRow>&, const QColor& accent, const QVector<DecodeAnchor>& = {});
// The heading row over decoding tables: the captions of the number, hex,
// bits and comment columns, and the bit numbers 8..1 over the bit slots.
void decodeHead(Canvas&, const QStringList& captions);
// Hex digits in one colour on a light rounded chip centred on the canvas,
// the face shrunk until they fit.
void hexChip(Canvas&, const QString& text, const QColor& colour);

// Registry: each definition file registers its pictures in one place.
using DrawFn = void (*)(Canvas&);
struct Picture {
    const char* set;      // output folder relative to the repository root
    const char* file;     // file name; ".png" or ".jpg" picks the format
    int width;
    int height;
    DrawFn draw;
    int quality = -1;     // JPEG quality (-1: Qt's default)
    bool opaque = false;  // draw on an RGB32 image (no alpha channel)
};
int add(const Picture&);
const QVector<Picture>& pictures();

// Renders one picture into an image of its declared size.
QImage render(const Picture&);

} // namespace pk

#define PK_PICTURE(set, file, w, h, fn) static const int fn##_registered = pk::add({set, file, w, h, fn})
// The same with a JPEG quality and the opaque flag.
#define PK_PICTURE_EX(set, file, w, h, fn, quality, opaque) \
    static const int fn##_registered = pk::add({set, file, w, h, fn, quality, opaque})
