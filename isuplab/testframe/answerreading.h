#pragma once
#include <QList>
#include <QPointer>
#include <QString>

class QObject;
class QWidget;

// How the journal reads a question of the test windows: what it asked and
// what the student answered, from the controls as the student left them,
// before a wrong answer is overwritten with the right one.
namespace isup {

// The question's wording: the page's line beginning with "Вопрос", or else
// the topmost text of the question panel.
QString askedText(QWidget* page, QWidget* panel);

// The answer: ticked boxes, typed texts, the places filled in an ordering
// question (`placed`: the places the student filled), or the control the
// student clicked to answer (`clicked`, unless it is the panel's "Принять").
QString givenText(QWidget* panel, const QObject* clicked, const QList<QPointer<QWidget>>& placed,
                  const QString& placeholder);

} // namespace isup
