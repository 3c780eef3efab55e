#include "questionbank.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <vector>

namespace {

// Every record of the four banks as the course fixes it: kind with its picture
// or scene code, then the accepted answers in slot order, or for a choice
// question the number of options and the options (from 1) to tick.
struct Expected {
    // Work 1
    const char* const work1[54] = {
        "typed|12|13", // 1.0
        "typed|8|7", // 1.1
        "typed|9 8|8 9", // 1.2
        "typed|7|6", // 1.3
        "typed|69|70", // 1.4
        "typed|8|9", // 1.5
        "typed|0", // 1.6
        "typed|0", // 1.7
        "typed|0000000|0", // 1.8
        "typed|0000000|0", // 1.9
        "typed|127", // 1.10
        "typed|127", // 1.11
        "typed|1111111", // 1.12
        "typed|1111111", // 1.13
        "typed|01111110", // 1.14
        "typed|0 1|1 0", // 1.15
        "typed|0 1|1 0", // 1.16
        "typed|62", // 1.17
        "typed|29|28", // 1.18
        "typed|39|40", // 1.19
        "typed|55|56", // 1.20
        "typed|ПСО 000|SF 000", // 1.21
        "typed|ПСО 100|SF 100", // 1.22
        "typed|ПСО 001|SF 001", // 1.23
        "typed|ПСО 101|SF 101", // 1.24
        "typed|ПСО 010|SF 010", // 1.25
        "typed|0111", // 1.26
        "typed|1010", // 1.27
        "typed|1101", // 1.28
        "typed|1111", // 1.29
        "typed|1110", // 1.30
        "typed|БСИ ИП 0100|SIO SI 0100", // 1.31
        "typed|БСИ ИС 10|SIO NI 10", // 1.32
        "typed|БСИ ИС 00|SIO NI 00", // 1.33
        "typed|БСИ ИП 0001|SIO SI 0001", // 1.34
        "picture 135|1110 0110 0001|1110 0110 0010|0110 1110 0001|0110 1110 0010", // 1.35
        "picture 136|1111 0111 0110|1111 0111 0111|0111 1111 0110|0111 1111 0111", // 1.36
        "picture 137|0011 0111 1000|0011 0111 1001|0111 0011 1000|0111 0011 1001", // 1.37
        "picture 138|0110 1110 0010|0110 1110 0011|1110 0110 0010|1110 0110 0011", // 1.38
        "picture 135|1110 0110 0101|1110 0110 0110|0110 1110 0101|0110 1110 0110", // 1.39
        "picture 136|1111 0111 0001|1111 0111 0010|0111 1111 0001|0111 1111 0010", // 1.40
        "picture 137|0011 0111 1011|0011 0111 1100|0111 0011 1011|0111 0011 1100", // 1.41
        "picture 138|0110 1110 1010|0110 1110 1011|1110 0110 1010|1110 0110 1011", // 1.42
        "typed|ПСИ|SIF", // 1.43
        "typed|БСИ|ИС|SI|SIO", // 1.44
        "typed|СЗС|SLS", // 1.45
        "typed|ПСИ|SIF", // 1.46
        "typed|КИК|CIC", // 1.47
        "typed|ЗПСЕ|СЕСЗ|FISU|LSSU", // 1.48
        "typed|ЗНСЕ|MSU", // 1.49
        "typed|62", // 1.50
        "typed|SI|SIO|ИП|БСИ", // 1.51
        "typed|SCCP|ПУСС", // 1.52
        "typed|БСИ ИП 0101|SIO SI 0101", // 1.53
    };
    // Work 2
    const char* const work2[54] = {
        "choice 3|1", // 2.0
        "choice 4|3", // 2.1
        "typed|УСЗ", // 2.2
        "typed|УВС", // 2.3
        "typed|УСЗ", // 2.4
        "typed|8|9", // 2.5
        "choice 4|4", // 2.6
        "typed|01111110", // 2.7
        "choice 3|1", // 2.8
        "choice 5|3", // 2.9
        "choice 7|1,2,4,5", // 2.10
        "choice 6|1,3,4,6", // 2.11
        "choice 3|1", // 2.12
        "choice 5|1,5", // 2.13
        "choice 4|1,3", // 2.14
        "choice 7|1,2,4,5,6", // 2.15
        "choice 3|3", // 2.16
        "choice 4|3", // 2.17
        "choice 4|1,4", // 2.18
        "choice 6|1,3,5,6", // 2.19
        "choice 5|2,5", // 2.20
        "choice 4|3", // 2.21
        "choice 5|2,5", // 2.22
        "choice 5|2,4", // 2.23
        "choice 4|2,4", // 2.24
        "typed|ПСО 000|SF 000", // 2.25
        "typed|ПСО 100|SF 100", // 2.26
        "typed|ПСО 001|SF 001", // 2.27
        "typed|ПСО 101|SF 101", // 2.28
        "typed|ПСО 010|SF 010", // 2.29
        "typed|УСЗ", // 2.30
        "typed|ЗПСЕ|FISU", // 2.31
        "typed|0,5|0.5", // 2.32
        "typed|СИН|SIN", // 2.33
        "picture 234|8.2|8,2", // 2.34
        "picture 235|0.5|0,5", // 2.35
        "picture 235|8.2|8,2", // 2.36
        "picture 234|8,2|8.2", // 2.37
        "picture 236|0.5|0,5", // 2.38
        "picture 236|8.2|8,2", // 2.39
        "picture 237|0.5|0,5", // 2.40
        "typed|2", // 2.41
        "typed|3", // 2.42
        "typed|4", // 2.43
        "typed|1", // 2.44
        "typed|5", // 2.45
        "typed|5", // 2.46
        "typed|8.2|8,2", // 2.47
        "typed|0.5|0,5", // 2.48
        "typed|МОВС", // 2.49
        "typed|ДА", // 2.50
        "typed|УВС", // 2.51
        "typed|000001 000010|000010 000001", // 2.52
        "typed|СИН|SIN", // 2.53
    };
    // Work 3
    const char* const work3[54] = {
        "typed|ППН|FSN", // 3.0
        "typed|102 101 102", // 3.1
        "typed|ДА", // 3.2
        "typed|56", // 3.3
        "typed|1", // 3.4
        "typed|0|000000", // 3.5
        "typed|4", // 3.6
        "typed|УСЗ", // 3.7
        "typed|УСЗ", // 3.8
        "typed|127 1|1 127", // 3.9
        "choice 4|3", // 3.10
        "choice 5|3,4", // 3.11
        "choice 4|2", // 3.12
        "choice 4|2", // 3.13
        "choice 4|2", // 3.14
        "choice 4|4", // 3.15
        "choice 4|3,4", // 3.16
        "typed|УИ", // 3.17
        "typed|3", // 3.18
        "typed|2", // 3.19
        "typed|7", // 3.20
        "typed|ПОЛОЖИТЕЛЬНОЕ", // 3.21
        "typed|00000000|000000", // 3.22
        "typed|2 3|3 2", // 3.23
        "typed|6", // 3.24
        "typed|УСЗ", // 3.25
        "typed|ДА", // 3.26
        "typed|1 2|2 1", // 3.27
        "typed|0 127|127 0", // 3.28
        "typed|1", // 3.29
        "typed|52 50 51 52", // 3.30
        "typed|127", // 3.31
        "typed|ЗАДЕРЖКОЙ|ЗАДЕРЖКА", // 3.32
        "typed|57 58|58 57", // 3.33
        "choice 3|2", // 3.34
        "choice 4|3", // 3.35
        "typed|ЗАДЕРЖКА ПОДТВЕРЖДЕНИЯ", // 3.36
        "typed|ЗАДЕРЖКА", // 3.37
        "scene 338|50 51|51 50", // 3.38
        "scene 339|81", // 3.39
        "scene 340|82", // 3.40
        "scene 341|41 42|42 41", // 3.41
        "scene 342|21 22|22 21", // 3.42
        "scene 343|60", // 3.43
        "scene 344|41 42 43 44|44 43 42 41", // 3.44
        "scene 345|ДА", // 3.45
        "scene 346|13 14|14 13", // 3.46
        "scene 347|36 37 38|38 37 36|37 36 38|37 38 36", // 3.47
        "typed|127 126 127", // 3.48
        "typed|112 111 112", // 3.49
        "typed|33", // 3.50
        "typed|41", // 3.51
        "typed|57", // 3.52
        "typed|36", // 3.53
    };
    // Work 4
    const char* const work4[54] = {
        "typed|ППН|FSN", // 4.0
        "typed|УТРАТА|ИСЧЕЗАНИЕ|ПОТЕРЯ|ИСЧЕЗНОВЕНИЕ", // 4.1
        "typed|1001", // 4.2
        "typed|25 26|26 25", // 4.3
        "typed|СЕСЗ ЗНСЕ|LSSU MSU", // 4.4
        "typed|0|000000", // 4.5
        "typed|4", // 4.6
        "typed|ДА", // 4.7
        "typed|1|ОДИН", // 4.8
        "typed|УСЗ", // 4.9
        "typed|УИ", // 4.10
        "choice 5|3,4", // 4.11
        "choice 4|2", // 4.12
        "typed|3", // 4.13
        "typed|7", // 4.14
        "choice 4|4", // 4.15
        "typed|000000", // 4.16
        "typed|2 3|3 2", // 4.17
        "typed|6", // 4.18
        "typed|1 2|2 1", // 4.19
        "typed|УСЗ", // 4.20
        "typed|0 127|127 0", // 4.21
        "scene 422|НЕТ", // 4.22
        "scene 423|НЕТ", // 4.23
        "scene 424|НЕТ", // 4.24
        "scene 425|36 0|0 36", // 4.25
        "scene 426|21 0|0 21", // 4.26
        "scene 427|16 0|0 16", // 4.27
        "scene 428|21 1|1 21", // 4.28
        "scene 429|11 0|0 11", // 4.29
        "scene 430|20 0|0 20", // 4.30
        "scene 431|20 1|1 20", // 4.31
        "scene 432|08 1|1 08|8 1|1 8", // 4.32
        "scene 433|76 0|0 76", // 4.33
        "scene 423|НЕТ", // 4.34
        "typed|09 10|9 10", // 4.35
        "typed|123", // 4.36
        "typed|НЕТ", // 4.37
        "scene 438|11 1|1 11", // 4.38
        "scene 439|21 1|1 21", // 4.39
        "scene 440|36 1|1 36", // 4.40
        "scene 441|27 0|0 27", // 4.41
        "scene 442|НЕТ", // 4.42
        "scene 443|ДА", // 4.43
        "scene 444|32 0|0 32", // 4.44
        "scene 445|0", // 4.45
        "scene 446|37 1|1 37", // 4.46
        "scene 447|86 0|0 86", // 4.47
        "scene 448|36 1|1 36", // 4.48
        "scene 449|96 0|0 96", // 4.49
        "scene 450|23 1|1 23", // 4.50
        "scene 451|13 14 15", // 4.51
        "scene 452|15 1|1 15", // 4.52
        "typed|3", // 4.53
    };
};

const char* const* expectedOf(int work) {
    static const Expected e;
    const char* const* all[] = {e.work1, e.work2, e.work3, e.work4};
    return all[work - 1];
}

const Bank& bankOf(int work) {
    const Bank* all[] = {&VoprLab1(), &VoprLab2(), &VoprLab3(), &VoprLab4()};
    return *all[work - 1];
}

QString describe(const vopr& q) {
    QStringList parts;
    if (q.multi) {
        int options = 0;
        QStringList ticks;
        for (int i = 0; i < 7; ++i) {
            if (!q.varianty[i].isEmpty()) ++options;
            if (q.verno[i]) ticks << QString::number(i + 1);
        }
        return QStringLiteral("choice %1|%2").arg(options).arg(ticks.join(QLatin1Char(',')));
    }
    QString kind = QStringLiteral("typed");
    if (q.image) kind = QStringLiteral("picture %1").arg(q.image);
    if (q.anima) kind = QStringLiteral("scene %1").arg(q.anima);
    parts << kind;
    for (const QString& a : q.otvet)
        if (!a.isEmpty()) parts << a;
    return parts.join(QLatin1Char('|'));
}

bool isLatin(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isCyrillic(QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; }

// Words that mix Latin and Cyrillic letters.
QStringList mixedWords(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\w+"));
    QStringList found;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        if (std::any_of(w.begin(), w.end(), isLatin) && std::any_of(w.begin(), w.end(), isCyrillic))
            found << w;
    }
    return found;
}

QString where(int work, int index) { return QStringLiteral("%1.%2").arg(work).arg(index); }

// A sound bank file of work 1 in which question i asks "Вопрос i" and accepts "i".
QByteArray soundFile() {
    QByteArray s = "# a comment\n\n";
    for (int i = 0; i < 54; ++i)
        s += QStringLiteral("[1.%1] typed\n? Вопрос %1\n= %1\n\n").arg(i).toUtf8();
    return s;
}

} // namespace

class TestQuestionBank : public QObject {
    Q_OBJECT
private slots:
    void works_data() {
        QTest::addColumn<int>("work");
        for (int w = 1; w <= 4; ++w) QTest::addRow("work %d", w) << w;
    }

    void bankFilesAreSound_data() { works_data(); }
    void bankFilesAreSound() {
        QFETCH(int, work);
        QFile f(QStringLiteral(":/testrun/bank/lab%1.txt").arg(work));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        Bank bank;
        const QString fault = parseBank(work, f.readAll(), bank);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(bankForWork(QString::number(work)), &bankOf(work));
    }

    void recordsAreTheCoursesOwn_data() { works_data(); }
    void recordsAreTheCoursesOwn() {
        QFETCH(int, work);
        const Bank& bank = bankOf(work);
        for (int i = 0; i < 54; ++i)
            QVERIFY2(describe(bank[i]) == QString::fromUtf8(expectedOf(work)[i]),
                     qPrintable(where(work, i) + QStringLiteral(": ") + describe(bank[i])));
    }

    // The length questions, checked against a field model of the signal units
    // rather than against remembered figures: flag 1, BSN/BIB 1, FSN/FIB 1,
    // LI 1, then SIO and SIF (MSU) or SF (LSSU), check bits 2, and the closing
    // flag, which the next unit may share. A question that names no flag count
    // (or names both readings) accepts the length with one flag and with both;
    // one that names both flags accepts only that reading.
    void lengthsFollowTheFieldModel_data() {
        QTest::addColumn<int>("work");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("units"); // octets between the flags, one per unit shape asked
        QTest::addColumn<bool>("bothFlagsOnly");
        const auto msu = [](int sif) { return 3 + 1 + sif + 2; };
        const auto lssu = [](int sf) { return 3 + sf + 2; };
        const int fisu = 3 + 2;
        // The shortest message: routing label (4) and heading (1), as the theory says.
        QTest::newRow("1.0 shortest MSU") << 1 << 0 << QList<int>{msu(5)} << false;
        QTest::newRow("1.1 shortest LSSU") << 1 << 1 << QList<int>{lssu(1)} << false;
        QTest::newRow("1.2 both LSSU lengths") << 1 << 2 << QList<int>{lssu(2), lssu(1)} << true;
        QTest::newRow("1.3 FISU") << 1 << 3 << QList<int>{fisu} << false;
        QTest::newRow("1.4 longest MSU") << 1 << 4 << QList<int>{msu(62)} << false;
        QTest::newRow("1.5 longest LSSU") << 1 << 5 << QList<int>{lssu(2)} << false;
        QTest::newRow("1.18 SIF 21") << 1 << 18 << QList<int>{msu(21)} << false;
        QTest::newRow("1.19 SIF 32") << 1 << 19 << QList<int>{msu(32)} << false;
        QTest::newRow("1.20 SIF 48") << 1 << 20 << QList<int>{msu(48)} << false;
        QTest::newRow("2.5 longest LSSU") << 2 << 5 << QList<int>{lssu(2)} << false;
    }
    void lengthsFollowTheFieldModel() {
        QFETCH(int, work);
        QFETCH(int, index);
        QFETCH(QList<int>, units);
        QFETCH(bool, bothFlagsOnly);
        const vopr& q = bankOf(work)[index];
        const QString text = QString(q.vopros).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        QStringList right;
        if (bothFlagsOnly) {
            QVERIFY2(text.contains(QStringLiteral("обоих флагов")), qPrintable(text));
            QStringList asc, desc;
            for (int u : units) asc << QString::number(u + 2);
            for (auto it = units.crbegin(); it != units.crend(); ++it) desc << QString::number(*it + 2);
            right << asc.join(' ') << desc.join(' ');
        } else {
            // Nothing in the wording may pin the count to both flags.
            QVERIFY2(!text.contains(QStringLiteral("с учетом обоих флагов")), qPrintable(text));
            for (int u : units) right << QString::number(u + 1) << QString::number(u + 2);
        }
        QStringList accepted;
        for (const QString& a : q.otvet)
            if (!a.isEmpty()) accepted << a;
        std::sort(right.begin(), right.end());
        right.removeDuplicates();
        std::sort(accepted.begin(), accepted.end());
        QCOMPARE(accepted, right);
    }

    void kindsPerWork_data() {
        QTest::addColumn<int>("work");
        QTest::addColumn<std::vector<int>>("kinds"); // typed, picture, scene, choice
        QTest::newRow("work 1") << 1 << std::vector<int>{46, 8, 0, 0};
        QTest::newRow("work 2") << 2 << std::vector<int>{27, 7, 0, 20};
        QTest::newRow("work 3") << 3 << std::vector<int>{35, 0, 10, 9};
        QTest::newRow("work 4") << 4 << std::vector<int>{23, 0, 28, 3};
    }
    void kindsPerWork() {
        QFETCH(int, work);
        QFETCH(std::vector<int>, kinds);
        std::vector<int> seen(4);
        for (const vopr& q : bankOf(work)) ++seen[int(kindOf(q))];
        QCOMPARE(seen, kinds);
    }

    void recordsKeepTheirShape_data() { works_data(); }
    void recordsKeepTheirShape() {
        QFETCH(int, work);
        const Bank& bank = bankOf(work);
        for (int i = 0; i < 54; ++i) {
            const vopr& q = bank[i];
            const QByteArray at = where(work, i).toUtf8();
            QVERIFY2(!q.vopros.trimmed().isEmpty(), at);
            QVERIFY2(!(q.anima && q.image), at);
            int options = 0, answers = 0;
            while (options < 7 && !q.varianty[options].isEmpty()) ++options;
            while (answers < 4 && !q.otvet[answers].isEmpty()) ++answers;
            for (int k = options; k < 7; ++k) QVERIFY2(q.varianty[k].isEmpty() && !q.verno[k], at);
            for (int k = answers; k < 4; ++k) QVERIFY2(q.otvet[k].isEmpty(), at);
            if (q.multi) {
                QVERIFY2(answers == 0 && q.anima == 0 && q.image == 0, at);
                QVERIFY2(options >= 3, at);
                QVERIFY2(std::find(q.verno.begin(), q.verno.end(), true) != q.verno.end(), at);
            } else {
                QVERIFY2(answers >= 1 && options == 0, at);
            }
            for (int k = 0; k < answers; ++k) {
                const QString& a = q.otvet[k];
                QVERIFY2(std::none_of(a.begin(), a.end(), [](QChar c) { return c.isLower(); }), at);
                QVERIFY2(mixedWords(a).isEmpty(), at);
                // Each accepted answer, typed as it stands, is taken as right.
                QVERIFY2(checkTypedAnswer(q, a), at);
            }
        }
    }

    // Look-alike letters belong only where the pictures and scenes print them.
    void textsMixLettersOnlyOnPurpose_data() { works_data(); }
    void textsMixLettersOnlyOnPurpose() {
        QFETCH(int, work);
        const QStringList allowed{QStringLiteral("ПСa"), QStringLiteral("ПСb"), QStringLiteral("cекундах")};
        for (int i = 0; i < 54; ++i) {
            const vopr& q = bankOf(work)[i];
            QStringList texts = {q.vopros};
            for (const QString& v : q.varianty) texts << v;
            for (const QString& t : texts)
                for (const QString& w : mixedWords(t))
                    QVERIFY2(allowed.contains(w), qPrintable(where(work, i) + QStringLiteral(": ") + w));
        }
    }

    void sharedTextsAreExactlyTheseGroups_data() {
        QTest::addColumn<int>("work");
        QTest::addColumn<std::vector<std::vector<int>>>("groups");
        QTest::newRow("work 1") << 1 << std::vector<std::vector<int>>{{35, 36, 37, 38}, {40, 41, 42}};
        QTest::newRow("work 2") << 2 << std::vector<std::vector<int>>{{12, 13}};
        QTest::newRow("work 3") << 3 << std::vector<std::vector<int>>{};
        QTest::newRow("work 4") << 4 << std::vector<std::vector<int>>{{25, 33}, {26, 27, 31, 32}, {42, 43}};
    }
    void sharedTextsAreExactlyTheseGroups() {
        QFETCH(int, work);
        QFETCH(std::vector<std::vector<int>>, groups);
        std::map<QString, std::vector<int>> byText;
        for (int i = 0; i < 54; ++i) byText[bankOf(work)[i].vopros].push_back(i);
        std::vector<std::vector<int>> shared;
        for (const auto& [text, indexes] : byText)
            if (indexes.size() > 1) shared.push_back(indexes);
        std::sort(shared.begin(), shared.end());
        QCOMPARE(shared, groups);
    }

    void quotedTextsAreExact_data() {
        QTest::addColumn<int>("work");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.0") << 1 << 0
            << QStringLiteral("Какова минимальная длина значащей сигнальной единицы MSU (в байтах)?");
        QTest::newRow("1.35") << 1 << 35
            << QStringLiteral("Сформируйте этикетку маршрутизации в составе ЗНСЕ (MSU) для сообщения, "
                              "передаваемого от ПСa к ПСb по любому из звеньев.\r\n\r\nКоличество разрядов "
                              "КИП (OPC) и КПН (DPC) сведено к четырем.\r\n\r\n(Коды полей вводите через пробел)");
        QTest::newRow("2.10") << 2 << 10 << QStringLiteral("Укажите функции, выполняемые на втором уровне:");
        QTest::newRow("2.34") << 2 << 34
            << QStringLiteral("Звенья 1 и 2 исправны и не перегружены.\r\n\r\nТребуется фазирование звена 3."
                              "\r\n\r\nКакой период проверки будет выбран инициатором ПСа (или ПСb)?\r\n\r\n"
                              "(Ответ в cекундах)");
        QTest::newRow("3.47") << 3 << 47
            << QStringLiteral("После СЕ с ОПН=35 принята СЕ с ОПН=38. Введите ППН СЕ, которые стираются "
                              "из БПП (через пробел)");
        QTest::newRow("4.32") << 4 << 32
            << QStringLiteral("Введите значения ОПН и ОБИ СЕ, передаваемой от ПСb к ПСа после приема ЗНСЕ "
                              "с нарушением нумерации (через пробел)");
        const QString negative =
            QStringLiteral("Присутствует ли отрицательное подтверждение в группе СЕ, принятых в ПСа (да/нет)?");
        QTest::newRow("4.42") << 4 << 42 << negative;
        QTest::newRow("4.43") << 4 << 43 << negative;
    }
    void quotedTextsAreExact() {
        QFETCH(int, work);
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(bankOf(work)[index].vopros, text);
    }

    void quotedOptionsAreExact() {
        const Vari expected = {
            QStringLiteral("Обнаружение ошибок"), QStringLiteral("Исправление ошибок"),
            QStringLiteral("Распределение СЕ по подсистемам пользователя"),
            QStringLiteral("Контроль за перегрузкой звена"), QStringLiteral("Фазирование"),
            QStringLiteral("Маршрутизация СЕ"), QStringLiteral("Генерация сообщений пользователя")};
        QCOMPARE(VoprLab2()[10].varianty, expected);
    }

    void typedAnswers_data() {
        QTest::addColumn<int>("work");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        auto row = [](const char* name, int w, int i, const QString& typed, bool right) {
            QTest::newRow(name) << w << i << typed << right;
        };
        row("first question, 12", 1, 0, "12", true);
        row("first question, 13", 1, 0, "13", true);
        row("first question, 14", 1, 0, "14", false);
        row("empty, two answers", 1, 0, "", false);
        row("blanks only, two answers", 1, 0, "   ", false);
        row("controls only", 1, 0, "\t\r\n", false);
        row("empty, one answer", 3, 39, "", false);
        row("empty, four answers", 1, 35, "", false);
        row("the number once stored in empty slots", 1, 0, "3.1415926535897932", false);
        row("the number, one answer", 4, 53, "3.1415926535897932", false);
        row("outer blanks dropped", 3, 38, "  51 50  ", true);
        row("outer controls dropped", 3, 38, "\t51 50\r\n", true);
        row("control character before", 1, 0, QStringLiteral("\u0001") + "12", true);
        row("no-break space is not a blank", 1, 0, QStringLiteral("12\u00A0"), false);
        row("inner blanks count", 3, 38, "51  50", false);
        row("no blank at all", 3, 38, "5150", false);
        row("stored order", 3, 47, "36 37 38", true);
        row("reverse order", 3, 47, "38 37 36", true);
        row("middle first", 3, 47, "37 36 38", true);
        row("middle first, then the last", 3, 47, "37 38 36", true);
        row("order not stored", 3, 47, "36 38 37", false);
        row("decimal point", 2, 34, "8.2", true);
        row("decimal comma", 2, 34, "8,2", true);
        row("no numeric comparison", 2, 34, "8.20", false);
        row("leading zero", 4, 32, "08 1", true);
        row("no leading zero", 4, 32, "8 1", true);
        row("zero where none is stored", 4, 32, "8 01", false);
        row("same text, no", 4, 42, "НЕТ", true);
        row("same text, yes is wrong", 4, 42, "ДА", false);
        row("other scene, yes", 4, 43, "ДА", true);
        row("other scene, no is wrong", 4, 43, "НЕТ", false);
        row("no case folding", 4, 43, "да", false);
        row("Cyrillic form", 1, 21, "ПСО 000", true);
        row("Latin form", 1, 21, "SF 000", true);
        row("look-alike Latin letters", 1, 21, "ПCO 000", false);
    }
    void typedAnswers() {
        QFETCH(int, work);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QCOMPARE(checkTypedAnswer(bankOf(work)[index], typed), right);
    }

    void ticks_data() {
        QTest::addColumn<int>("work");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("ticked"); // one character per check-list item
        QTest::addColumn<bool>("right");
        QTest::newRow("exactly the right four") << 2 << 10 << "1101100" << true;
        QTest::newRow("one wrong option too") << 2 << 10 << "1101110" << false;
        QTest::newRow("one right option missing") << 2 << 10 << "1101000" << false;
        QTest::newRow("nothing ticked") << 2 << 10 << "0000000" << false;
        QTest::newRow("everything ticked") << 2 << 10 << "1111111" << false;
        QTest::newRow("three options, the right one") << 2 << 0 << "1000000" << true;
        QTest::newRow("an empty item ticked too") << 2 << 0 << "1000001" << false;
    }
    void ticks() {
        QFETCH(int, work);
        QFETCH(int, index);
        QFETCH(QString, ticked);
        QFETCH(bool, right);
        std::array<bool, 7> boxes{};
        for (int i = 0; i < 7; ++i) boxes[i] = ticked[i] == u'1';
        QCOMPARE(checkTicks(bankOf(work)[index], boxes), right);
    }

    void kindOrder_data() {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<int>("image");
        QTest::addColumn<int>("anima");
        QTest::addColumn<int>("kind");
        QTest::newRow("plain") << false << 0 << 0 << int(QuestionKind::Typed);
        QTest::newRow("picture") << false << 135 << 0 << int(QuestionKind::WithPicture);
        QTest::newRow("scene") << false << 0 << 338 << int(QuestionKind::WithScene);
        QTest::newRow("picture before scene") << false << 135 << 338 << int(QuestionKind::WithPicture);
        QTest::newRow("choice before all") << true << 135 << 338 << int(QuestionKind::MultipleChoice);
        QTest::newRow("negative codes") << false << -1 << -1 << int(QuestionKind::Typed);
    }
    void kindOrder() {
        QFETCH(bool, multi);
        QFETCH(int, image);
        QFETCH(int, anima);
        QFETCH(int, kind);
        vopr q;
        q.multi = multi;
        q.image = image;
        q.anima = anima;
        QCOMPARE(int(kindOf(q)), kind);
    }

    void workNumbers_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("work"); // 0: none
        for (int w = 1; w <= 4; ++w) QTest::newRow(qPrintable(QString::number(w))) << QString::number(w) << w;
        for (const char* s : {"", "0", "5", " 1", "1 ", "01", "12"})
            QTest::newRow(qPrintable(QStringLiteral("\"%1\"").arg(s))) << QString::fromLatin1(s) << 0;
    }
    void workNumbers() {
        QFETCH(QString, number);
        QFETCH(int, work);
        QCOMPARE(bankForWork(number), work ? &bankOf(work) : nullptr);
    }

    void soundFileReadsAsWritten() {
        QByteArray file = soundFile();
        file.replace("[1.7] typed\n? Вопрос 7\n= 7\n",
                     "[1.7] choice\r\n? Первая строка\r\n?\r\n? Третья\r\n+ Да\r\n- Нет\r\n+ Может быть\r\n");
        file.replace("[1.9] typed\n", "[1.9] scene 440\n");
        file.replace("[1.8] typed\n", "[1.8] picture 135\n= ПСО 000\n= SF 000\n= ИП\n");
        Bank bank;
        const QString fault = parseBank(1, file, bank);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(bank[0].vopros, QStringLiteral("Вопрос 0"));
        QCOMPARE(bank[53].otvet, (vari_no{"53", "", "", ""}));
        QCOMPARE(bank[7].vopros, QStringLiteral("Первая строка\r\n\r\nТретья"));
        QVERIFY(bank[7].multi);
        QCOMPARE(bank[7].varianty, (Vari{"Да", "Нет", "Может быть", "", "", "", ""}));
        QCOMPARE(bank[7].verno, (std::array<bool, 7>{true, false, true, false, false, false, false}));
        QCOMPARE(bank[8].image, 135);
        QCOMPARE(bank[8].otvet, (vari_no{"ПСО 000", "SF 000", "ИП", "8"}));
        QCOMPARE(bank[9].anima, 440);
        QCOMPARE(bank[9].image, 0);
    }

    void faultyFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line"); // where the fault is reported; 0: no line
        const QByteArray sound = soundFile();
        auto with = [&](const char* from, const char* to) { return QByteArray(sound).replace(from, to); };
        QTest::newRow("question missing") << with("[1.5] typed\n? Вопрос 5\n= 5\n", "") << 24;
        QTest::newRow("out of order") << with("[1.5]", "[1.6]") << 23;
        QTest::newRow("other work") << with("[1.5]", "[2.5]") << 23;
        QTest::newRow("one question short") << with("[1.53] typed\n? Вопрос 53\n= 53\n", "") << 0;
        QTest::newRow("one question more") << sound + "[1.54] typed\n? Лишний\n= 1\n" << 219;
        QTest::newRow("five answers") << with("= 5\n", "= 5\n= A\n= B\n= C\n= D\n") << 29;
        QTest::newRow("eight options")
            << with("[1.5] typed\n? Вопрос 5\n= 5\n", "[1.5] choice\n? В\n+ 1\n- 2\n- 3\n- 4\n- 5\n- 6\n- 7\n- 8\n")
            << 32;
        QTest::newRow("typed without answer") << with("? Вопрос 5\n= 5\n", "? Вопрос 5\n") << 23;
        QTest::newRow("choice with an answer") << with("[1.5] typed\n", "[1.5] choice\n+ Да\n") << 23;
        QTest::newRow("choice without options") << with("[1.5] typed\n? Вопрос 5\n= 5\n", "[1.5] choice\n? В\n") << 23;
        QTest::newRow("no text") << with("? Вопрос 5\n", "") << 23;
        QTest::newRow("picture without code") << with("[1.5] typed", "[1.5] picture") << 23;
        QTest::newRow("zero code") << with("[1.5] typed", "[1.5] scene 0") << 23;
        QTest::newRow("typed with a code") << with("[1.5] typed", "[1.5] typed 135") << 23;
        QTest::newRow("unknown kind") << with("[1.5] typed", "[1.5] multi") << 23;
        QTest::newRow("unknown line") << with("= 5\n", "= 5\n* 6\n") << 26;
        QTest::newRow("no blank after the mark") << with("= 5\n", "=5\n") << 25;
        QTest::newRow("empty answer") << with("= 5\n", "= 5\n=\n") << 26;
        QTest::newRow("trailing blank") << with("= 5\n", "= 5 \n") << 25;
        QTest::newRow("text before the first question") << with("# a comment\n", "? Вопрос\n") << 1;
        QTest::newRow("not UTF-8") << with("Вопрос 5", "\xc2\xc2") << 0;
    }
    void faultyFilesAreRefused() {
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        Bank bank = VoprLab1();
        const QString fault = parseBank(1, file, bank);
        QVERIFY(!fault.isEmpty());
        if (line) QVERIFY2(fault.startsWith(QStringLiteral("line %1:").arg(line)), qPrintable(fault));
        // A refused file leaves the bank as it was.
        QCOMPARE(bank[0].vopros, VoprLab1()[0].vopros);
    }
};

QTEST_GUILESS_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
