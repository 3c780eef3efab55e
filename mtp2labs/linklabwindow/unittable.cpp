#include "unittable.h"

#include "su.h"
#include "labfonts.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString statusMeaning(ss7::LinkStatus s) {
    switch (s) {
    case ss7::LinkStatus::SIO: return QStringLiteral("SIO — нет фазирования (out of alignment)");
    case ss7::LinkStatus::SIN: return QStringLiteral("SIN — нормальное фазирование (normal)");
    case ss7::LinkStatus::SIE: return QStringLiteral("SIE — аварийное фазирование (emergency)");
    case ss7::LinkStatus::SIOS: return QStringLiteral("SIOS — вне работы (out of service)");
    case ss7::LinkStatus::SIPO: return QStringLiteral("SIPO — отказ процессора (processor outage)");
    case ss7::LinkStatus::SIB: return QStringLiteral("SIB — перегрузка (busy)");
    }
    return QString();
}

QString bitsOf(std::uint8_t v) {
    QString s;
    for (int b = 7; b >= 0; --b) {
        s += QLatin1Char((v >> b) & 1 ? '1' : '0');
        if (b == 4) s += QLatin1Char(' ');
    }
    return s;
}
} // namespace

UnitTable::UnitTable(QWidget* parent) : QWidget(parent) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(2, 2, 2, 2);
    LabelUnit = new QLabel(QStringLiteral("Щёлкните по единице на диаграмме, чтобы разобрать её по октетам."), this);
    LabelUnit->setObjectName(QStringLiteral("LabelUnit"));
    LabelUnit->setWordWrap(true);
    TableOctets = new QTableWidget(0, 4, this);
    TableOctets->setObjectName(QStringLiteral("TableOctets"));
    TableOctets->setAccessibleName(QStringLiteral("Октеты сигнальной единицы"));
    TableOctets->setHorizontalHeaderLabels({QStringLiteral("Октет"), QStringLiteral("HEX"),
                                            QStringLiteral("Биты 8…1"), QStringLiteral("Значение")});
    TableOctets->verticalHeader()->hide();
    TableOctets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableOctets->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableOctets->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    TableOctets->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    TableOctets->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    TableOctets->horizontalHeader()->setStretchLastSection(true);
    TableOctets->verticalHeader()->setDefaultSectionSize(18);
    box->addWidget(LabelUnit);
    box->addWidget(TableOctets, 1);
}

std::vector<UnitTable::Row> UnitTable::rowsFor(const std::vector<std::uint8_t>& octets) {
    const ss7::Decoded d = ss7::decode(octets);
    const ss7::SignalUnit& su = d.su;
    std::vector<Row> rows;
    const std::size_t n = octets.size();
    const std::size_t checkFrom = n >= 2 ? n - 2 : n;
    for (std::size_t i = 0; i < n; ++i) {
        QString m;
        if (i >= checkFrom && n >= ss7::kMinUnitOctets) {
            m = i == checkFrom ? QStringLiteral("CK — проверочные биты, младший октет")
                               : QStringLiteral("CK — проверочные биты, старший октет");
            if (d.error == ss7::DecodeError::BadCheckBits) m += QStringLiteral(" (не сходятся: единица искажена)");
        } else if (i == 0) {
            m = QStringLiteral("BSN = %1 (биты 7…1), BIB = %2 (бит 8)").arg(su.bsn).arg(su.bib);
        } else if (i == 1) {
            m = QStringLiteral("FSN = %1 (биты 7…1), FIB = %2 (бит 8)").arg(su.fsn).arg(su.fib);
        } else if (i == 2) {
            const QString kind = su.kind() == ss7::SuKind::Fisu   ? QStringLiteral("FISU")
                                 : su.kind() == ss7::SuKind::Lssu ? QStringLiteral("LSSU")
                                                                  : QStringLiteral("MSU");
            m = QStringLiteral("LI = %1 (биты 6…1): %2; биты 8, 7 — резерв").arg(su.li).arg(kind);
        } else if (su.kind() == ss7::SuKind::Lssu && i == 3) {
            const auto st = su.status();
            m = QStringLiteral("SF: ") + (st ? statusMeaning(*st) : QStringLiteral("не определено"));
        } else if (su.kind() == ss7::SuKind::Msu && i == 3) {
            m = QStringLiteral("SIO: индикатор службы = %1 (биты 4…1), поле подвида = %2 (биты 8…5)")
                    .arg(su.sio() & 0x0F).arg(su.sio() >> 4);
        } else {
            m = su.kind() == ss7::SuKind::Msu ? QStringLiteral("SIF, октет %1").arg(i - 3)
                                              : QStringLiteral("SF, октет %1").arg(i - 2);
        }
        rows.push_back({QString::number(i + 1), QStringLiteral("%1").arg(octets[i], 2, 16, QLatin1Char('0')).toUpper(),
                        bitsOf(octets[i]), m});
    }
    return rows;
}

void UnitTable::showUnit(const QString& heading, const std::vector<std::uint8_t>& octets) {
    LabelUnit->setText(heading);
    const auto rows = rowsFor(octets);
    TableOctets->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const Row& row = rows[std::size_t(r)];
        const QString cells[4] = {row.number, row.hex, row.bits, row.meaning};
        for (int c = 0; c < 4; ++c) {
            auto* it = new QTableWidgetItem(cells[c]);
            if (c == 1 || c == 2) it->setFont(lab::font(QStringLiteral("Courier New"), 12));
            TableOctets->setItem(r, c, it);
        }
    }
}

void UnitTable::clear() {
    TableOctets->setRowCount(0);
    LabelUnit->setText(QStringLiteral("Щёлкните по единице на диаграмме, чтобы разобрать её по октетам."));
}
