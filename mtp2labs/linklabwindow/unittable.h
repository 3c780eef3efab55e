#pragma once
#include <QWidget>
#include <cstdint>
#include <vector>

class QLabel;
class QTableWidget;

// One signal unit taken apart as the coding example of the ISUP lab lays a
// message out: a row per octet between the flags with its number, its value
// in hex and in bits (bit 8 on the left) and what its bits mean. The fields
// come from the signal-unit decoder, the same one that reads the line.
class UnitTable : public QWidget {
    Q_OBJECT
public:
    explicit UnitTable(QWidget* parent = nullptr);

    // heading: what the unit is and where it was on the line.
    void showUnit(const QString& heading, const std::vector<std::uint8_t>& octets);
    void clear();

    QLabel* LabelUnit;
    QTableWidget* TableOctets;

    // The rows as shown: octet number, hex, bits, meaning (tests read them).
    struct Row { QString number, hex, bits, meaning; };
    static std::vector<Row> rowsFor(const std::vector<std::uint8_t>& octets);
};
