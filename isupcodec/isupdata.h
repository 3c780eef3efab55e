#pragma once
// ISUP reference data the course shows: the message type codes of table 4 of
// Q.763, the parameter name codes of the Q.767 set on which the Russian
// national ISUP is based, and the parameter lists of the messages the theory
// explains in detail. The pictures of the message and parameter tables are
// drawn from these arrays, and the tests check them against the octets of
// captured messages, so a code is written down once.
#include <cstdint>

namespace isupdata {

struct MessageType {
    std::uint8_t code;
    const char* bits;       // the code as table 4 writes it, "0000 0001"
    const char* mnemonic;
    const char* english;
    const char* russian;
    bool national;          // "national use" in Q.763
};

// Table 4/Q.763, ordered by code (the order a student decoding an octet needs).
inline constexpr MessageType messageTypes[] = {
    {0x01, "0000 0001", "IAM", "Initial address", "Начальное адресное", false},
    {0x02, "0000 0010", "SAM", "Subsequent address", "Последующее адресное", false},
    {0x03, "0000 0011", "INR", "Information request", "Запрос информации", true},
    {0x04, "0000 0100", "INF", "Information", "Информация", true},
    {0x05, "0000 0101", "COT", "Continuity", "Проверка непрерывности", false},
    {0x06, "0000 0110", "ACM", "Address complete", "Адрес полный", false},
    {0x07, "0000 0111", "CON", "Connect", "Соединение", false},
    {0x08, "0000 1000", "FOT", "Forward transfer", "Передача вперёд", false},
    {0x09, "0000 1001", "ANM", "Answer", "Ответ", false},
    {0x0C, "0000 1100", "REL", "Release", "Разъединение", false},
    {0x0D, "0000 1101", "SUS", "Suspend", "Приостановка", false},
    {0x0E, "0000 1110", "RES", "Resume", "Возобновление", false},
    {0x10, "0001 0000", "RLC", "Release complete", "Подтверждение разъединения", false},
    {0x11, "0001 0001", "CCR", "Continuity check request", "Запрос проверки непрерывности", false},
    {0x12, "0001 0010", "RSC", "Reset circuit", "Сброс канала", false},
    {0x13, "0001 0011", "BLO", "Blocking", "Блокировка", false},
    {0x14, "0001 0100", "UBL", "Unblocking", "Разблокировка", false},
    {0x15, "0001 0101", "BLA", "Blocking acknowledgement", "Подтверждение блокировки", false},
    {0x16, "0001 0110", "UBA", "Unblocking acknowledgement", "Подтверждение разблокировки", false},
    {0x17, "0001 0111", "GRS", "Circuit group reset", "Сброс группы каналов", false},
    {0x18, "0001 1000", "CGB", "Circuit group blocking", "Блокировка группы каналов", false},
    {0x19, "0001 1001", "CGU", "Circuit group unblocking", "Разблокировка группы каналов", false},
    {0x1A, "0001 1010", "CGBA", "Circuit group blocking acknowledgement", "Подтв. блокировки группы каналов", false},
    {0x1B, "0001 1011", "CGUA", "Circuit group unblocking acknowledgement", "Подтв. разблокировки группы каналов", false},
    {0x1F, "0001 1111", "FAR", "Facility request", "Запрос услуги", false},
    {0x20, "0010 0000", "FAA", "Facility accepted", "Услуга принята", false},
    {0x21, "0010 0001", "FRJ", "Facility reject", "Услуга отклонена", false},
    {0x24, "0010 0100", "LPA", "Loop back acknowledgement", "Подтверждение шлейфа", true},
    {0x28, "0010 1000", "PAM", "Pass-along", "Транзитная передача", true},
    {0x29, "0010 1001", "GRA", "Circuit group reset acknowledgement", "Подтв. сброса группы каналов", false},
    {0x2A, "0010 1010", "CQM", "Circuit group query", "Запрос состояния группы каналов", true},
    {0x2B, "0010 1011", "CQR", "Circuit group query response", "Ответ о состоянии группы каналов", true},
    {0x2C, "0010 1100", "CPG", "Call progress", "Ход установления соединения", false},
    {0x2D, "0010 1101", "USR", "User-to-user information", "Информация пользователь-пользователь", false},
    {0x2E, "0010 1110", "UCIC", "Unequipped CIC", "Необорудованный канал (CIC)", true},
    {0x2F, "0010 1111", "CFN", "Confusion", "Нераспознанное сообщение", false},
    {0x30, "0011 0000", "OLM", "Overload", "Перегрузка", true},
    {0x31, "0011 0001", "CRG", "Charge information", "Информация о тарификации", true},
    {0x32, "0011 0010", "NRM", "Network resource management", "Управление ресурсами сети", false},
    {0x33, "0011 0011", "FAC", "Facility", "Услуга", false},
    {0x34, "0011 0100", "UPT", "User part test", "Проверка подсистемы пользователя", false},
    {0x35, "0011 0101", "UPA", "User part available", "Подсистема пользователя доступна", false},
    {0x36, "0011 0110", "IDR", "Identification request", "Запрос идентификации", false},
    {0x37, "0011 0111", "IRS", "Identification response", "Ответ на запрос идентификации", false},
    {0x38, "0011 1000", "SGM", "Segmentation", "Сегментация", false},
    {0x40, "0100 0000", "LOP", "Loop prevention", "Предотвращение петли", false},
    {0x41, "0100 0001", "APM", "Application transport", "Транспортировка приложения", false},
    {0x42, "0100 0010", "PRI", "Pre-release information", "Информация перед разъединением", false},
    {0x43, "0100 0011", "SDN", "Subsequent directory number", "Последующий номер справочника", true},
};

// Codes of earlier editions that table 4 now keeps reserved, so that a new
// message never takes them: the call modification messages and delayed
// release, marked "used in 1988 version" there.
struct ReservedCode {
    std::uint8_t code;
    const char* bits;
    const char* mnemonic;
    const char* english;
};
inline constexpr ReservedCode reservedCodes[] = {
    {0x1C, "0001 1100", "CMR", "Call modification request"},
    {0x1D, "0001 1101", "CMC", "Call modification completed"},
    {0x1E, "0001 1110", "CMRJ", "Call modification reject"},
    {0x27, "0010 0111", "DRS", "Delayed release"},
};

struct Parameter {
    std::uint8_t code;
    const char* bits;
    const char* english;
    const char* russian;
};

// Parameter name codes of the Q.767 set, ordered by code.
inline constexpr Parameter parameters[] = {
    {0x00, "0000 0000", "End of optional parameters", "Конец необязательных параметров"},
    {0x01, "0000 0001", "Call reference", "Ссылка на вызов"},
    {0x02, "0000 0010", "Transmission medium requirement", "Требование к среде передачи"},
    {0x03, "0000 0011", "Access transport", "Транспорт доступа"},
    {0x04, "0000 0100", "Called party number", "Номер вызываемого абонента"},
    {0x05, "0000 0101", "Subsequent number", "Последующий номер"},
    {0x06, "0000 0110", "Nature of connection indicators", "Индикаторы характера соединения"},
    {0x07, "0000 0111", "Forward call indicators", "Индикаторы вызова прямого направления"},
    {0x08, "0000 1000", "Optional forward call indicators", "Необязательные индикаторы вызова прямого направления"},
    {0x09, "0000 1001", "Calling party's category", "Категория вызывающего абонента"},
    {0x0A, "0000 1010", "Calling party number", "Номер вызывающего абонента"},
    {0x0B, "0000 1011", "Redirecting number", "Переадресующий номер"},
    {0x0C, "0000 1100", "Redirection number", "Номер переадресации"},
    {0x0D, "0000 1101", "Connection request", "Запрос соединения"},
    {0x0E, "0000 1110", "Information request indicators", "Индикаторы запроса информации"},
    {0x0F, "0000 1111", "Information indicators", "Индикаторы информации"},
    {0x10, "0001 0000", "Continuity indicators", "Индикаторы непрерывности"},
    {0x11, "0001 0001", "Backward call indicators", "Индикаторы вызова обратного направления"},
    {0x12, "0001 0010", "Cause indicators", "Индикаторы причины"},
    {0x13, "0001 0011", "Redirection information", "Информация о переадресации"},
    {0x15, "0001 0101", "Circuit group supervision message type ind.", "Индикатор типа сообщения контроля группы каналов"},
    {0x16, "0001 0110", "Range and status", "Диапазон и состояние"},
    {0x1A, "0001 1010", "Closed user group interlock code", "Код замкнутой группы пользователей"},
    {0x1D, "0001 1101", "User service information", "Информация об услуге пользователя"},
    {0x1E, "0001 1110", "Signalling point code", "Код сигнального пункта"},
    {0x20, "0010 0000", "User-to-user information", "Информация пользователь-пользователь"},
    {0x21, "0010 0001", "Connected number", "Подключённый номер"},
    {0x22, "0010 0010", "Suspend/resume indicators", "Индикаторы приостановки/возобновления"},
    {0x23, "0010 0011", "Transit network selection", "Выбор транзитной сети"},
    {0x24, "0010 0100", "Event information", "Информация о событии"},
    {0x26, "0010 0110", "Circuit state indicator", "Индикатор состояния канала"},
    {0x27, "0010 0111", "Automatic congestion level", "Уровень автоматической перегрузки"},
    {0x28, "0010 1000", "Original called number", "Исходный вызываемый номер"},
    {0x29, "0010 1001", "Optional backward call indicators", "Необязательные индикаторы вызова обратного направления"},
    {0x2A, "0010 1010", "User-to-user indicators", "Индикаторы пользователь-пользователь"},
};

// One row of a message's parameter table. The message type itself comes
// first in every message and has no parameter name code (`code` < 0).
enum class Kind : char { F = 'F', V = 'V', O = 'O' };
struct Row {
    int code;               // parameter name code, -1 for the message type
    Kind kind;
    int minOctets;          // length as the message tables of Q.763 count it:
    int maxOctets;          // V with its length octet, O with name and length;
                            // maxOctets 0: no upper bound ("?")
};

inline constexpr int messageTypeRow = -1;

// Initial address message, with the two optional parameters the course shows.
inline constexpr Row iamRows[] = {
    {messageTypeRow, Kind::F, 1, 1},
    {0x06, Kind::F, 1, 1},
    {0x07, Kind::F, 2, 2},
    {0x09, Kind::F, 1, 1},
    {0x02, Kind::F, 1, 1},
    {0x04, Kind::V, 4, 11},
    {0x0A, Kind::O, 4, 12},
    {0x08, Kind::O, 3, 3},
    {0x00, Kind::O, 1, 1},
};

inline constexpr Row acmRows[] = {
    {messageTypeRow, Kind::F, 1, 1},
    {0x11, Kind::F, 2, 2},
    {0x29, Kind::O, 3, 3},
    {0x01, Kind::O, 7, 7},
    {0x12, Kind::O, 4, 0},
    {0x2A, Kind::O, 3, 3},
    {0x20, Kind::O, 3, 131},
    {0x03, Kind::O, 3, 0},
    {0x00, Kind::O, 1, 1},
};

inline constexpr Row anmRows[] = {
    {messageTypeRow, Kind::F, 1, 1},
    {0x11, Kind::O, 4, 4},
    {0x29, Kind::O, 3, 3},
    {0x01, Kind::O, 7, 7},
    {0x2A, Kind::O, 3, 3},
    {0x20, Kind::O, 3, 131},
    {0x21, Kind::O, 4, 0},
    {0x03, Kind::O, 3, 0},
    {0x00, Kind::O, 1, 1},
};

inline constexpr Row relRows[] = {
    {messageTypeRow, Kind::F, 1, 1},
    {0x12, Kind::V, 3, 0},
    {0x13, Kind::O, 3, 4},
    {0x0C, Kind::O, 5, 0},
    {0x1E, Kind::O, 4, 4},
    {0x03, Kind::O, 3, 0},
    {0x20, Kind::O, 3, 131},
    {0x27, Kind::O, 3, 3},
    {0x2A, Kind::O, 3, 3},
    {0x00, Kind::O, 1, 1},
};

inline constexpr Row rlcRows[] = {
    {messageTypeRow, Kind::F, 1, 1},
    {0x12, Kind::O, 5, 6},
    {0x00, Kind::O, 1, 1},
};

// Bit fields in the order of transmission: the first field holds the lowest
// bits of the first octet (ITU-T figures draw it at the right).
struct BitField {
    const char* name;
    int bits;
};
// The three octets after the opening flag.
inline constexpr BitField mtp2Header[] = {
    {"BSN", 7}, {"BIB", 1}, {"FSN", 7}, {"FIB", 1}, {"LI", 6}, {"резерв", 2},
};
// Service information octet: service indicator, then the subservice field.
inline constexpr BitField serviceInformation[] = {
    {"SI", 4}, {"резерв", 2}, {"NI", 2},
};
inline constexpr int serviceIndicatorIsup = 0b0101;
// Routing label of an ISUP message followed by the circuit identification
// code: six octets that every ISUP message starts with.
inline constexpr BitField routingLabelAndCic[] = {
    {"DPC", 14}, {"OPC", 14}, {"SLS", 4}, {"CIC", 12}, {"резерв", 4},
};

// Looks a code up; nullptr when the table has none.
constexpr const MessageType* messageType(int code) {
    for (const auto& m : messageTypes)
        if (m.code == code) return &m;
    return nullptr;
}
constexpr const MessageType* messageType(const char* mnemonic) {
    for (const auto& m : messageTypes) {
        const char* a = m.mnemonic;
        const char* b = mnemonic;
        while (*a && *a == *b) ++a, ++b;
        if (*a == *b) return &m;
    }
    return nullptr;
}
constexpr const Parameter* parameter(int code) {
    for (const auto& p : parameters)
        if (p.code == code) return &p;
    return nullptr;
}

} // namespace isupdata
