#pragma once
#include "journal.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QTableWidget;

// The teacher's window onto the journal: every record of the journal's
// folder in one table, sorted by any column and narrowed by group, date,
// work and grade; the answers of the selected student question by
// question; the rows shown exported to CSV or PDF.
class JournalWindow : public QWidget {
    Q_OBJECT
public:
    explicit JournalWindow(const QString& dir = journal::folder(), QWidget* parent = nullptr);
    // The menu entry "Журнал результатов" of a program: the window over
    // `owner`, modal, gone when closed.
    static JournalWindow* openOver(QWidget* owner);

    QComboBox *groupFilter, *dateFilter, *workFilter, *gradeFilter;
    QTableView* table;
    QTableWidget* answers;
    QPushButton *reloadButton, *csvButton, *pdfButton, *closeButton;
    QLabel* status;

    // Asks where to save (title, file filter, suggested name); empty = cancelled.
    // A test puts its own answer here.
    std::function<QString(const QString&, const QString&, const QString&)> chooseSavePath;

    // Reads the folder again.
    void reload();
    // The records of the rows on screen, in their order.
    QList<journal::Record> shownRecords() const;
    bool exportCsv(const QString& path);
    bool exportPdf(const QString& path);

private:
    void fillFilter(QComboBox* box, int column);
    void showAnswers();
    void saveAs(bool pdf);
    QString m_dir;
    QList<journal::Record> m_records;
    QStandardItemModel* m_model;
    QSortFilterProxyModel* m_proxy;
};
