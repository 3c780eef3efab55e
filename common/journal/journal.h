#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The journal of results: every finished (or abandoned) work of a student,
// kept where the teacher finds it. Many classroom PCs write into one shared
// folder at once, without locks: each PC writes its own file per day
// ("<pc>_<yyyy-MM-dd>.jsonl"), only ever appends to it, and writes each
// record whole as one line of JSON in one write, flushed to the disk. A power
// cut can leave at most the last line torn; the reader skips such a line
// with a warning and reads the rest.
namespace journal {

struct Answer {
    QString asked;    // the question as the student saw it
    QString given;    // what the student answered
    bool right = false;

    friend bool operator==(const Answer&, const Answer&) = default;
};

struct Record {
    QString program;  // "isuplab", "mtp2labs"
    QString work;     // the work's title
    QString surname, group;
    QDateTime start, end;
    int asked = 0, right = 0;
    QString grade;
    bool finished = true;   // false: the student left the test before its end
    QString pc;             // the machine that wrote it
    QList<Answer> answers;

    friend bool operator==(const Record&, const Record&) = default;
};

// One line of JSON, without its line break.
QByteArray toLine(const Record& r);
// The record of one line; nothing for a line that is not a whole record.
std::optional<Record> fromLine(const QByteArray& line);

// Where the journal is kept, in this order: the environment variable
// SS7LABS_JOURNAL, the key "journal/folder" of the system-wide settings
// (/etc/xdg/ss7labs.conf), the user's data folder (~/.local/share/ss7labs).
QString folder();
// The user's own data folder, where a record goes when the journal's folder
// cannot take it.
QString localFolder();
// The name this PC signs its files with: the host name, safe as a file name.
QString pcName();

struct Written {
    bool recorded = false;  // written into the journal's folder
    QString file;           // the file that holds the record; empty when none could
    QString problem;        // why the journal's folder refused it (empty when recorded)
};

// Appends one record to today's file of this PC in `dir` (made if missing).
// When `dir` cannot take it, the record goes to the user's data folder or
// else the temporary folder, and the answer says where; it is never
// dropped without saying so.
Written write(Record r, const QString& dir = folder());
// Appends to one given file; false with the reason when it could not.
bool appendLine(const QString& file, const QByteArray& line, QString* problem = nullptr);

struct Contents {
    QList<Record> records;
    QStringList warnings;   // one per line skipped
};
// Every record of every journal file in `dir`.
Contents read(const QString& dir = folder());

// The sentence the result page shows when a record could not go into the
// journal: where it is kept instead.
QString notice(const Written& w);

// One student's work as it goes: begun at registration or at the start of a
// test, an answer added as each is judged, written to the journal when the
// work ends or when the student leaves it unfinished.
class Run {
public:
    void begin(const QString& program, const QString& work, const QString& surname, const QString& group);
    void add(const QString& asked, const QString& given, bool right);
    bool active() const { return m_active; }
    const Record& record() const { return m_record; }
    // The end of the work: counts and grade as the program shows them.
    Written finish(int asked, int right, const QString& grade);
    // The student left before the end: what was answered so far, marked
    // unfinished. Nothing when no work is under way.
    void abandon();

private:
    Record m_record;
    bool m_active = false;
};

} // namespace journal
