#include "pointview.h"

namespace {
struct Name { const char* q703; const char* ru; };
// Link state control and initial alignment control (Q.703 figures 8 and 9).
const Name kStates[] = {
    {"POWER OFF", "Питание выключено"},
    {"OUT OF SERVICE", "Вне работы"},
    {"INITIAL ALIGNMENT", "Начальное фазирование"},
    {"ALIGNED READY", "Сфазировано, готово"},
    {"ALIGNED NOT READY", "Сфазировано, не готово"},
    {"IN SERVICE", "В работе"},
    {"PROCESSOR OUTAGE", "Отказ процессора"},
    {"IDLE", "Исходное"},
    {"NOT ALIGNED", "Не сфазировано"},
    {"ALIGNED", "Сфазировано"},
    {"PROVING", "Испытание"},
};
// Timers of Q.703 § 12.3.
const Name kTimers[] = {
    {"T1", "сфазировано, готово"},
    {"T2", "не сфазировано"},
    {"T3", "сфазировано"},
    {"T4", "период испытания"},
    {"T5", "передача SIB"},
    {"T6", "удалённая перегрузка"},
    {"T7", "задержка подтверждения"},
};
} // namespace

QString stateText(const QString& q703Name) {
    const QString up = q703Name.toUpper().replace(QLatin1Char('_'), QLatin1Char(' '));
    for (const Name& n : kStates)
        if (up == QLatin1String(n.q703))
            return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(n.ru), QString::fromLatin1(n.q703));
    return q703Name;
}

QString timerPurpose(const QString& name) {
    for (const Name& n : kTimers)
        if (name == QLatin1String(n.q703)) return QString::fromUtf8(n.ru);
    return QString();
}
