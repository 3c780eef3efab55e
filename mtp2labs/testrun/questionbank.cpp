#include "questionbank.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtGlobal>

// The banks live in testrun/bank/labN.txt, one block per question:
//
//   [N.index] typed | picture <code> | scene <code> | choice
//   ? a line of the question text ("?" alone: an empty line)
//   = an accepted typed answer           (typed, picture, scene)
//   + an option that must be ticked      (choice)
//   - an option that must stay unticked  (choice)
//
// Blank lines and lines starting with '#' are ignored. The blocks come in
// index order 0..53; the text lines are joined with "\r\n".

namespace {

struct Block {
    vopr q;
    int textLines = 0;
    int answers = 0;
    int options = 0;
    bool typed = false;
};

QString checkBlock(const Block& b) {
    if (b.q.vopros.trimmed().isEmpty())
        return QStringLiteral("question without text");
    if (b.typed) {
        if (b.answers == 0) return QStringLiteral("typed question without an accepted answer");
        if (b.options > 0) return QStringLiteral("typed question with options");
    } else {
        if (b.options == 0) return QStringLiteral("choice question without options");
        if (b.answers > 0) return QStringLiteral("choice question with typed answers");
    }
    return {};
}

} // namespace

QString parseBank(int work, const QByteArray& utf8, Bank& bank) {
    QStringDecoder decode(QStringConverter::Utf8);
    const QString text = decode(utf8);
    if (decode.hasError()) return QStringLiteral("the file is not valid UTF-8");

    static const QRegularExpression header(
        QStringLiteral(R"(^\[(\d)\.(\d+)\] (typed|picture|scene|choice)(?: (\d+))?$)"));

    Bank parsed{};
    Block cur;
    int count = 0;      // blocks finished so far
    bool open = false;  // a block is being read
    int headerLine = 0;

    auto finish = [&]() -> QString {
        if (!open) return {};
        if (QString fault = checkBlock(cur); !fault.isEmpty())
            return QStringLiteral("line %1: %2").arg(headerLine).arg(fault);
        parsed[count++] = cur.q;
        open = false;
        return {};
    };

    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const int lineNo = n + 1;
        auto fail = [lineNo](const QString& what) {
            return QStringLiteral("line %1: %2").arg(lineNo).arg(what);
        };
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.back().isSpace()) return fail(QStringLiteral("trailing blank"));

        if (line.startsWith(QLatin1Char('['))) {
            const auto m = header.match(line);
            if (!m.hasMatch()) return fail(QStringLiteral("bad header \"%1\"").arg(line));
            if (QString fault = finish(); !fault.isEmpty()) return fault;
            if (m.captured(1).toInt() != work)
                return fail(QStringLiteral("block of work %1 in the bank of work %2")
                                .arg(m.captured(1)).arg(work));
            if (m.captured(2).toInt() != count)
                return fail(QStringLiteral("expected question %1.%2").arg(work).arg(count));
            if (count >= int(bank.size())) return fail(QStringLiteral("more than 54 questions"));
            const QString kind = m.captured(3);
            const bool withCode = kind == QLatin1String("picture") || kind == QLatin1String("scene");
            if (withCode != m.hasCaptured(4))
                return fail(withCode ? QStringLiteral("%1 without its code").arg(kind)
                                     : QStringLiteral("%1 takes no code").arg(kind));
            cur = Block{};
            cur.typed = kind != QLatin1String("choice");
            cur.q.multi = !cur.typed;
            if (kind == QLatin1String("picture")) cur.q.image = m.captured(4).toInt();
            if (kind == QLatin1String("scene")) cur.q.anima = m.captured(4).toInt();
            if (withCode && m.captured(4).toInt() <= 0) return fail(QStringLiteral("zero code"));
            open = true;
            headerLine = lineNo;
            continue;
        }

        if (!open) return fail(QStringLiteral("text outside a question block"));
        const QChar tag = line.front();
        if (!QStringLiteral("?=+-").contains(tag))
            return fail(QStringLiteral("unknown line \"%1\"").arg(line));
        if (line.size() > 1 && line[1] != QLatin1Char(' '))
            return fail(QStringLiteral("a blank must follow \"%1\"").arg(tag));
        const QString body = line.mid(2);
        if (tag == QLatin1Char('?')) {
            if (cur.textLines++ > 0) cur.q.vopros += QStringLiteral("\r\n");
            cur.q.vopros += body;
        } else if (body.isEmpty()) {
            return fail(QStringLiteral("empty \"%1\" line").arg(tag));
        } else if (tag == QLatin1Char('=')) {
            if (cur.answers >= int(cur.q.otvet.size()))
                return fail(QStringLiteral("more than four accepted answers"));
            cur.q.otvet[cur.answers++] = body;
        } else {
            if (cur.options >= int(cur.q.varianty.size()))
                return fail(QStringLiteral("more than seven options"));
            cur.q.verno[cur.options] = tag == QLatin1Char('+');
            cur.q.varianty[cur.options++] = body;
        }
    }
    if (QString fault = finish(); !fault.isEmpty()) return fault;
    if (count != int(bank.size()))
        return QStringLiteral("%1 questions instead of 54").arg(count);
    bank = parsed;
    return {};
}

namespace {

Bank loadBank(int work) {
    const QString path = QStringLiteral(":/testrun/bank/lab%1.txt").arg(work);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Question bank %s is missing", qPrintable(path));
    Bank bank;
    const QString fault = parseBank(work, file.readAll(), bank);
    if (!fault.isEmpty())
        qFatal("Question bank %s: %s", qPrintable(path), qPrintable(fault));
    return bank;
}

} // namespace

const Bank& VoprLab1() { static const Bank b = loadBank(1); return b; }
const Bank& VoprLab2() { static const Bank b = loadBank(2); return b; }
const Bank& VoprLab3() { static const Bank b = loadBank(3); return b; }
const Bank& VoprLab4() { static const Bank b = loadBank(4); return b; }

const Bank* bankForWork(const QString& workNumber) {
    if (workNumber == QLatin1String("1")) return &VoprLab1();
    if (workNumber == QLatin1String("2")) return &VoprLab2();
    if (workNumber == QLatin1String("3")) return &VoprLab3();
    if (workNumber == QLatin1String("4")) return &VoprLab4();
    return nullptr;
}

QuestionKind kindOf(const vopr& q) {
    if (q.multi) return QuestionKind::MultipleChoice;
    if (q.image > 0) return QuestionKind::WithPicture;
    if (q.anima > 0) return QuestionKind::WithScene;
    return QuestionKind::Typed;
}

bool checkTypedAnswer(const vopr& q, const QString& typed) {
    // Blanks and control characters around the answer are slips of the hand;
    // everything inside it counts.
    qsizetype from = 0, to = typed.size();
    while (from < to && typed[from].unicode() <= 0x20) ++from;
    while (to > from && typed[to - 1].unicode() <= 0x20) --to;
    const QStringView answer = QStringView(typed).mid(from, to - from);
    // An empty slot holds no answer: it must never match, not even an empty one.
    for (const QString& accepted : q.otvet)
        if (!accepted.isEmpty() && answer == accepted) return true;
    return false;
}

bool checkTicks(const vopr& q, const std::array<bool, 7>& ticked) {
    return ticked == q.verno;
}
