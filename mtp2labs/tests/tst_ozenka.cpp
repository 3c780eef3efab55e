// The result window: its first texts, and what each finished test writes.
#include "forms.h"
#include "menuwindow.h"
#include "resultwindow.h"
#include "startup.h"
#include "testutil.h"
#include "testwindow.h"

#include <QMessageBox>
#include <QTest>
#include <QToolButton>

class TestOzenka : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tu::setUpProgram(); }
    void cleanup() { tu::tearDownProgram(); }
    void beforeAnyTest();
    void eachFinishedTestReplacesAllValues();
};

namespace {
QStringList values() {
    return {FormOzenka->LabelSoname->text(), FormOzenka->LabelGroup->text(), FormOzenka->LabelVopros->text(),
            FormOzenka->LabelVerno->text(), FormOzenka->LabelTime->text(), FormOzenka->LabelResult->text()};
}
} // namespace

void TestOzenka::beforeAnyTest() {
    createForms();
    FormOzenka->show();
    QCOMPARE(FormOzenka->windowTitle(), QStringLiteral("Результат"));
    QCOMPARE(values(), (QStringList{"XXX", "XXX", "0", "0", "00:00", "0"}));
    const struct { QLabel* label; const char* text; } fixed[] = {
        {FormOzenka->Label7, "Студент"}, {FormOzenka->Label8, "группы"},
        {FormOzenka->Label9, "выполнил работу    с результатом :"}, {FormOzenka->Label10, "Всего вопросов :"},
        {FormOzenka->Label11, "Верных ответов :"}, {FormOzenka->Label12, "За время "},
        {FormOzenka->Label1, "Оценка :"}};
    for (const auto& f : fixed) QCOMPARE(f.label->text(), QString::fromUtf8(f.text));
    QVERIFY(!FormOzenka->Image1->pixmap().isNull());
    QCOMPARE(FormOzenka->Image1->geometry(), QRect(0, 0, 281, 347));
    QCOMPARE(FormOzenka->Shape1->geometry(), QRect(280, 0, 243, 347));
}

void TestOzenka::eachFinishedTestReplacesAllValues() {
    tu::registerStudent(1, QStringLiteral("петрова"), QStringLiteral("мтс-12"));
    QCOMPARE(FormOzenka->windowTitle(), QStringLiteral("Форматы сигнальных единиц"));
    tu::runTest(27, 65);
    QCOMPARE(values(), (QStringList{"ПЕТРОВА", "МТС-12", "30", "27", "1:5", "5"}));

    tu::runTest(0, 3);
    QCOMPARE(values(), (QStringList{"ПЕТРОВА", "МТС-12", "30", "0", "0:3", "2"}));

    // "Оценка" shows it, modal over the menu.
    tu::click(FormMenu->ToolButton3);
    QVERIFY(FormOzenka->isVisible());
    QVERIFY(FormMenu->isVisible());
}

QTEST_MAIN(TestOzenka)
#include "tst_ozenka.moc"
