#include "journalwindow.h"
#include "journalexport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Column { Program, Work, Surname, Group, Date, Start, End, Time, Asked, Right, Grade, Finished, Pc };
constexpr int kSortRole = Qt::UserRole + 1;
constexpr int kRecordRole = Qt::UserRole + 2;

// The rows whose group, date, work and grade match the four filters (the
// first entry of a filter, "все", lets every row through).
class RecordFilter : public QSortFilterProxyModel {
public:
    struct Rule { QComboBox* box; int column; };
    QList<Rule> rules;
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void refresh() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        for (const Rule& r : rules) {
            if (r.box->currentIndex() <= 0) continue;
            if (sourceModel()->index(row, r.column, parent).data().toString() != r.box->currentText()) return false;
        }
        return true;
    }
};

QComboBox* filterBox(QWidget* parent, const char* name, const QString& spoken) {
    auto* b = new QComboBox(parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(spoken);
    b->setMinimumContentsLength(8);
    b->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return b;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return b;
}

} // namespace

JournalWindow::JournalWindow(const QString& dir, QWidget* parent) : QWidget(parent), m_dir(dir) {
    setObjectName(QStringLiteral("JournalWindow"));
    setWindowTitle(QStringLiteral("Журнал результатов"));
    setAccessibleName(windowTitle());
    resize(1180, 660);

    groupFilter = filterBox(this, "groupFilter", QStringLiteral("Группа"));
    dateFilter = filterBox(this, "dateFilter", QStringLiteral("Дата"));
    workFilter = filterBox(this, "workFilter", QStringLiteral("Работа"));
    gradeFilter = filterBox(this, "gradeFilter", QStringLiteral("Оценка"));
    auto* filters = new QHBoxLayout;
    for (auto [box, text] : {std::pair{groupFilter, "&Группа:"}, std::pair{dateFilter, "&Дата:"},
                             std::pair{workFilter, "&Работа:"}, std::pair{gradeFilter, "&Оценка:"}}) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(box);
        filters->addWidget(l);
        filters->addWidget(box, box == workFilter ? 2 : 0);
    }
    filters->addStretch(1);

    m_model = new QStandardItemModel(0, journal::columnTitles().size(), this);
    m_model->setHorizontalHeaderLabels(journal::columnTitles());
    m_proxy = new RecordFilter(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(kSortRole);
    static_cast<RecordFilter*>(m_proxy)->rules = {
        {groupFilter, Group}, {dateFilter, Date}, {workFilter, Work}, {gradeFilter, Grade}};

    table = new QTableView(this);
    table->setObjectName(QStringLiteral("table"));
    table->setAccessibleName(QStringLiteral("Результаты"));
    table->setModel(m_proxy);
    table->setSortingEnabled(true);
    table->sortByColumn(Date, Qt::DescendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);

    answers = new QTableWidget(0, 4, this);
    answers->setObjectName(QStringLiteral("answers"));
    answers->setAccessibleName(QStringLiteral("Ответы выбранного студента"));
    answers->setHorizontalHeaderLabels(
        {QStringLiteral("№"), QStringLiteral("Вопрос"), QStringLiteral("Ответ"), QStringLiteral("Итог")});
    answers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    answers->setTabKeyNavigation(false);
    answers->setWordWrap(true);
    answers->verticalHeader()->hide();
    answers->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    answers->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(table);
    split->addWidget(answers);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    reloadButton = button(this, "reloadButton", QStringLiteral("О&бновить"));
    csvButton = button(this, "csvButton", QStringLiteral("Экспорт в &CSV…"));
    pdfButton = button(this, "pdfButton", QStringLiteral("Экспорт в &PDF…"));
    closeButton = button(this, "closeButton", QStringLiteral("&Закрыть"));
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status, 1);
    for (QPushButton* b : {reloadButton, csvButton, pdfButton, closeButton}) buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    chooseSavePath = [this](const QString& title, const QString& filter, const QString& suggested) {
        return QFileDialog::getSaveFileName(this, title, QDir::home().filePath(suggested), filter);
    };

    for (QComboBox* b : {groupFilter, dateFilter, workFilter, gradeFilter})
        connect(b, &QComboBox::currentIndexChanged, this, [this] { static_cast<RecordFilter*>(m_proxy)->refresh(); });
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &JournalWindow::showAnswers);
    connect(reloadButton, &QPushButton::clicked, this, &JournalWindow::reload);
    connect(csvButton, &QPushButton::clicked, this, [this] { saveAs(false); });
    connect(pdfButton, &QPushButton::clicked, this, [this] { saveAs(true); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(groupFilter, dateFilter);
    setTabOrder(dateFilter, workFilter);
    setTabOrder(workFilter, gradeFilter);
    setTabOrder(gradeFilter, table);
    setTabOrder(table, answers);
    setTabOrder(answers, reloadButton);
    setTabOrder(reloadButton, csvButton);
    setTabOrder(csvButton, pdfButton);
    setTabOrder(pdfButton, closeButton);

    reload();
}

JournalWindow* JournalWindow::openOver(QWidget* owner) {
    auto* w = new JournalWindow(journal::folder(), owner);
    w->setWindowFlags(Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    return w;
}

void JournalWindow::reload() {
    const journal::Contents c = journal::read(m_dir);
    m_records = c.records;
    m_model->removeRows(0, m_model->rowCount());
    for (int i = 0; i < m_records.size(); ++i) {
        const journal::Record& r = m_records[i];
        QList<QStandardItem*> row;
        const QStringList texts = journal::cells(r);
        for (int col = 0; col < texts.size(); ++col) {
            auto* item = new QStandardItem(texts[col]);
            QVariant key = texts[col].toLower();
            if (col == Date || col == Start) key = r.start;
            else if (col == End) key = r.end;
            else if (col == Time) key = r.start.secsTo(r.end);
            else if (col == Asked) key = r.asked;
            else if (col == Right) key = r.right;
            item->setData(key, kSortRole);
            item->setData(i, kRecordRole);
            if (!r.finished) item->setToolTip(QStringLiteral("Тест прерван до конца"));
            row << item;
        }
        m_model->appendRow(row);
    }
    fillFilter(groupFilter, Group);
    fillFilter(dateFilter, Date);
    fillFilter(workFilter, Work);
    fillFilter(gradeFilter, Grade);

    QString text = QStringLiteral("Папка журнала: %1. Записей: %2.")
                       .arg(QDir::toNativeSeparators(m_dir))
                       .arg(m_records.size());
    if (!c.warnings.isEmpty()) {
        text += QStringLiteral(" Пропущено повреждённых строк: %1 (%2).").arg(c.warnings.size()).arg(c.warnings.first());
        status->setToolTip(c.warnings.join(QLatin1Char('\n')));
        for (const QString& w : c.warnings) qWarning("journal: %s", qPrintable(w));
    } else {
        status->setToolTip(QString());
    }
    status->setText(text);
    status->setAccessibleName(text);
    showAnswers();
}

void JournalWindow::fillFilter(QComboBox* box, int column) {
    const QString kept = box->currentIndex() > 0 ? box->currentText() : QString();
    QStringList values;
    for (const journal::Record& r : m_records) values << journal::cells(r).at(column);
    values.removeDuplicates();
    values.removeAll(QString());
    if (column == Date) {
        std::sort(values.begin(), values.end(), [](const QString& a, const QString& b) {
            return QDate::fromString(a, QStringLiteral("dd.MM.yyyy")) > QDate::fromString(b, QStringLiteral("dd.MM.yyyy"));
        });
    } else {
        values.sort(Qt::CaseInsensitive);
    }
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(QStringLiteral("все"));
    box->addItems(values);
    box->setCurrentIndex(std::max(0, box->findText(kept)));
    static_cast<RecordFilter*>(m_proxy)->refresh();
}

QList<journal::Record> JournalWindow::shownRecords() const {
    QList<journal::Record> out;
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        out << m_records.at(m_proxy->index(row, 0).data(kRecordRole).toInt());
    return out;
}

void JournalWindow::showAnswers() {
    answers->setRowCount(0);
    const QModelIndex current = table->currentIndex();
    if (!current.isValid()) return;
    const journal::Record& r = m_records.at(current.siblingAtColumn(0).data(kRecordRole).toInt());
    answers->setRowCount(r.answers.size());
    for (int i = 0; i < r.answers.size(); ++i) {
        const journal::Answer& a = r.answers[i];
        const QStringList texts{QString::number(i + 1), a.asked, a.given,
                                a.right ? QStringLiteral("верно") : QStringLiteral("неверно")};
        for (int col = 0; col < texts.size(); ++col) answers->setItem(i, col, new QTableWidgetItem(texts[col]));
    }
    answers->resizeRowsToContents();
}

bool JournalWindow::exportCsv(const QString& path) {
    QFile f(path);
    const QByteArray csv = journal::toCsv(shownRecords());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(csv) == csv.size()) return true;
    QMessageBox::warning(this, windowTitle(), QStringLiteral("Файл %1 не записан: %2").arg(path, f.errorString()));
    return false;
}

bool JournalWindow::exportPdf(const QString& path) {
    QString problem;
    if (journal::writeListPdf(shownRecords(), windowTitle(), path, &problem)) return true;
    QMessageBox::warning(this, windowTitle(), QStringLiteral("Файл не записан: %1").arg(problem));
    return false;
}

void JournalWindow::saveAs(bool pdf) {
    const QString name = QStringLiteral("журнал-%1.%2")
                             .arg(QDate::currentDate().toString(Qt::ISODate), pdf ? QStringLiteral("pdf") : QStringLiteral("csv"));
    const QString path = chooseSavePath(pdf ? QStringLiteral("Экспорт в PDF") : QStringLiteral("Экспорт в CSV"),
                                        pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("CSV (*.csv)"), name);
    if (path.isEmpty()) return;
    if (pdf) exportPdf(path);
    else exportCsv(path);
}
