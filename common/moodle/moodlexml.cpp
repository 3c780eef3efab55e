#include "moodlexml.h"

#include <QFile>
#include <QXmlStreamWriter>

namespace moodle {

namespace {

QString html(const QString& plain) {
    return plain.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

void textElement(QXmlStreamWriter& x, const QString& tag, const QString& text, const QString& format = {}) {
    x.writeStartElement(tag);
    if (!format.isEmpty()) x.writeAttribute(QStringLiteral("format"), format);
    x.writeTextElement(QStringLiteral("text"), text);
    x.writeEndElement();
}

void answer(QXmlStreamWriter& x, const QString& fraction, const QString& text, const QString& format,
            bool numerical = false) {
    x.writeStartElement(QStringLiteral("answer"));
    x.writeAttribute(QStringLiteral("fraction"), fraction);
    if (!format.isEmpty()) x.writeAttribute(QStringLiteral("format"), format);
    x.writeTextElement(QStringLiteral("text"), text);
    if (numerical) x.writeTextElement(QStringLiteral("tolerance"), QStringLiteral("0"));
    textElement(x, QStringLiteral("feedback"), QString(), QStringLiteral("html"));
    x.writeEndElement();
}

const char* typeName(Question::Kind k) {
    switch (k) {
    case Question::MultiChoice: return "multichoice";
    case Question::ShortAnswer: return "shortanswer";
    case Question::Numerical: return "numerical";
    case Question::Matching: return "matching";
    }
    return "";
}

void question(QXmlStreamWriter& x, const Question& q) {
    x.writeStartElement(QStringLiteral("question"));
    x.writeAttribute(QStringLiteral("type"), QLatin1String(typeName(q.kind)));
    textElement(x, QStringLiteral("name"), q.name);

    QString body = QStringLiteral("<p>%1</p>").arg(html(q.text));
    if (!q.pictureName.isEmpty())
        body += QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"Рисунок к вопросу\"></p>").arg(q.pictureName);
    if (!q.note.isEmpty()) body += QStringLiteral("<p><i>%1</i></p>").arg(html(q.note));
    x.writeStartElement(QStringLiteral("questiontext"));
    x.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    x.writeTextElement(QStringLiteral("text"), body);
    if (!q.pictureName.isEmpty()) {
        x.writeStartElement(QStringLiteral("file"));
        x.writeAttribute(QStringLiteral("name"), q.pictureName);
        x.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
        x.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
        x.writeCharacters(QString::fromLatin1(q.picturePng.toBase64()));
        x.writeEndElement();
    }
    x.writeEndElement();
    textElement(x, QStringLiteral("generalfeedback"), QString(), QStringLiteral("html"));
    x.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    x.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    x.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));

    switch (q.kind) {
    case Question::MultiChoice: {
        const int k = int(q.right.count(true));
        x.writeTextElement(QStringLiteral("single"), k == 1 ? QStringLiteral("true") : QStringLiteral("false"));
        x.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("false"));
        x.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("none"));
        // Several to tick: a wrong tick costs all, as in our test, where only
        // the exact set counts.
        const QString wrong = k == 1 ? QStringLiteral("0") : QStringLiteral("-100");
        for (int i = 0; i < q.options.size(); ++i)
            answer(x, q.right.value(i) ? fractionOf(k) : wrong, html(q.options[i]), QStringLiteral("html"));
        break;
    }
    case Question::ShortAnswer:
        x.writeTextElement(QStringLiteral("usecase"), QStringLiteral("0"));
        for (const QString& a : q.answers) answer(x, QStringLiteral("100"), a, QStringLiteral("moodle_auto_format"));
        break;
    case Question::Numerical:
        for (const QString& a : q.answers) answer(x, QStringLiteral("100"), a, QString(), true);
        break;
    case Question::Matching:
        x.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        for (const auto& [item, match] : q.pairs) {
            x.writeStartElement(QStringLiteral("subquestion"));
            x.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            x.writeTextElement(QStringLiteral("text"), html(item));
            x.writeStartElement(QStringLiteral("answer"));
            x.writeTextElement(QStringLiteral("text"), match);
            x.writeEndElement();
            x.writeEndElement();
        }
        break;
    }
    x.writeEndElement();
}

} // namespace

QString fractionOf(int k) {
    static const char* const listed[] = {"0", "100", "50", "33.33333", "25", "20", "16.66667", "14.28571",
                                         "12.5", "11.11111", "10"};
    return k >= 0 && k <= 10 ? QLatin1String(listed[k]) : QStringLiteral("0");
}

QByteArray toXml(const QList<Category>& categories) {
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("quiz"));
    for (const Category& c : categories) {
        x.writeStartElement(QStringLiteral("question"));
        x.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        textElement(x, QStringLiteral("category"), QStringLiteral("$course$/top/") + c.name);
        x.writeEndElement();
        for (const Question& q : c.questions) question(x, q);
    }
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

bool write(const QString& path, const QList<Category>& categories, QString* problem) {
    const QByteArray xml = toXml(categories);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(xml) == xml.size()) return true;
    if (problem) *problem = QStringLiteral("%1: %2").arg(path, f.errorString());
    return false;
}

} // namespace moodle
