#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Question banks as Moodle XML, the format of Moodle's question import:
// one category per work, and the four kinds our questions map onto.
// Pictures travel inside the file (base64), referred to from the question
// text as "@@PLUGINFILE@@/<name>".
namespace moodle {

struct Question {
    enum Kind { MultiChoice, ShortAnswer, Numerical, Matching };
    Kind kind = ShortAnswer;
    QString name;
    QString text;                      // plain text; line breaks kept
    QString pictureName;               // PNG, empty when none
    QByteArray picturePng;
    QString note;                      // said under the question text, in italics
    // MultiChoice: the options and which must be chosen.
    QStringList options;
    QList<bool> right;
    // ShortAnswer, Numerical: the accepted answers, each worth full marks.
    QStringList answers;
    // Matching: item and its match.
    QList<QPair<QString, QString>> pairs;
};

struct Category {
    QString name;                      // e.g. "ОКС-7 МТР-2/Работа 1"
    QList<Question> questions;
};

QByteArray toXml(const QList<Category>& categories);
// Writes the file; false with the reason when it could not.
bool write(const QString& path, const QList<Category>& categories, QString* problem = nullptr);

// Moodle takes only certain fractions; k right options of a multiple-answer
// question are worth this each (100/k rounded as Moodle lists it).
QString fractionOf(int k);

} // namespace moodle
