#include "journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace journal {

namespace {

const auto kFormat = Qt::ISODateWithMs;

QString folderFromSettings() {
    // The teacher's one line for every PC of the classroom:
    //   [journal]
    //   folder=/mnt/class/ss7labs
    QSettings system(QSettings::SystemScope, QStringLiteral("ss7labs"));
    return system.value(QStringLiteral("journal/folder")).toString().trimmed();
}

} // namespace

QByteArray toLine(const Record& r) {
    QJsonArray answers;
    for (const Answer& a : r.answers)
        answers.append(QJsonObject{{"asked", a.asked}, {"given", a.given}, {"right", a.right}});
    const QJsonObject o{
        {"program", r.program}, {"work", r.work},       {"surname", r.surname},
        {"group", r.group},     {"start", r.start.toString(kFormat)},
        {"end", r.end.toString(kFormat)},              {"asked", r.asked},
        {"right", r.right},     {"grade", r.grade},     {"finished", r.finished},
        {"pc", r.pc},           {"answers", answers},
    };
    // Compact JSON escapes line breaks inside strings: the record is one line.
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<Record> fromLine(const QByteArray& line) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    // A record names at least its program and its start; anything less is
    // not one of ours.
    if (!o.value("program").isString() || !o.value("start").isString()) return std::nullopt;
    Record r;
    r.program = o.value("program").toString();
    r.work = o.value("work").toString();
    r.surname = o.value("surname").toString();
    r.group = o.value("group").toString();
    r.start = QDateTime::fromString(o.value("start").toString(), kFormat);
    r.end = QDateTime::fromString(o.value("end").toString(), kFormat);
    r.asked = o.value("asked").toInt();
    r.right = o.value("right").toInt();
    r.grade = o.value("grade").toString();
    r.finished = o.value("finished").toBool(true);
    r.pc = o.value("pc").toString();
    for (const QJsonValue& v : o.value("answers").toArray()) {
        const QJsonObject a = v.toObject();
        r.answers.append({a.value("asked").toString(), a.value("given").toString(), a.value("right").toBool()});
    }
    return r;
}

QString localFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/ss7labs");
}

QString folder() {
    const QString env = qEnvironmentVariable("SS7LABS_JOURNAL").trimmed();
    if (!env.isEmpty()) return env;
    const QString set = folderFromSettings();
    return set.isEmpty() ? localFolder() : set;
}

QString pcName() {
    QString name = QSysInfo::machineHostName();
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return name.isEmpty() ? QStringLiteral("pc") : name;
}

bool appendLine(const QString& path, const QByteArray& line, QString* problem) {
    auto fail = [problem](const QString& why) {
        if (problem) *problem = why;
        return false;
    };
    QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("папку %1 нельзя создать").arg(QDir::toNativeSeparators(info.absolutePath())));
    QByteArray whole = line + '\n';
    // A record torn by a power cut has no line break; the next one must not
    // be glued to it, or the reader would lose both.
    if (info.isFile() && info.size() > 0) {
        QFile tail(path);
        if (tail.open(QIODevice::ReadOnly) && tail.seek(info.size() - 1) && tail.read(1) != "\n")
            whole.prepend('\n');
    }
    QFile f(path);
    // Unbuffered append: one write() of the whole record at the file's end
    // (O_APPEND), so two programs on one PC never interleave their lines.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return fail(f.errorString());
    if (f.write(whole) != whole.size()) return fail(f.errorString());
    if (::fsync(f.handle()) != 0 && errno != EINVAL) return fail(QString::fromLocal8Bit(strerror(errno)));
    return true;
}

Written write(Record r, const QString& dir) {
    if (r.pc.isEmpty()) r.pc = pcName();
    const QByteArray line = toLine(r);
    const QString name =
        QStringLiteral("%1_%2.jsonl").arg(pcName(), QDate::currentDate().toString(Qt::ISODate));
    Written w;
    QString problem;
    if (appendLine(dir + QLatin1Char('/') + name, line, &problem)) {
        w.recorded = true;
        w.file = dir + QLatin1Char('/') + name;
        return w;
    }
    w.problem = problem.isEmpty() ? QStringLiteral("запись не удалась") : problem;
    const QString temp = QDir::tempPath();
    const QStringList instead{localFolder(), temp.isEmpty() ? QString() : temp + QStringLiteral("/ss7labs")};
    for (const QString& d : instead) {
        if (d.isEmpty() || QDir(d).absolutePath() == QDir(dir).absolutePath()) continue;
        if (appendLine(d + QLatin1Char('/') + name, line)) {
            w.file = d + QLatin1Char('/') + name;
            break;
        }
    }
    return w;
}

Contents read(const QString& dir) {
    Contents c;
    const QDir d(dir);
    const QStringList files = d.entryList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile f(d.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            c.warnings << QStringLiteral("%1: не читается (%2)").arg(name, f.errorString());
            continue;
        }
        const QList<QByteArray> lines = f.readAll().split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            if (line.isEmpty()) continue;
            if (auto r = fromLine(line)) c.records << *r;
            else c.warnings << QStringLiteral("%1, строка %2: запись неполна, пропущена").arg(name).arg(i + 1);
        }
    }
    return c;
}

QString notice(const Written& w) {
    if (w.recorded) return {};
    if (w.file.isEmpty())
        return QStringLiteral("Результат не записан в журнал (%1) и хранится только на этом экране: "
                              "распечатайте или сохраните его.")
            .arg(w.problem);
    return QStringLiteral("Результат не записан в общий журнал (%1). Он сохранён в %2.")
        .arg(w.problem, QDir::toNativeSeparators(w.file));
}

void Run::begin(const QString& program, const QString& work, const QString& surname, const QString& group) {
    m_record = Record{};
    m_record.program = program;
    m_record.work = work;
    m_record.surname = surname;
    m_record.group = group;
    m_record.start = QDateTime::currentDateTime();
    m_active = true;
}

void Run::add(const QString& asked, const QString& given, bool right) {
    if (!m_active) return;
    m_record.answers.append({asked, given, right});
}

Written Run::finish(int asked, int right, const QString& grade) {
    m_record.end = QDateTime::currentDateTime();
    m_record.asked = asked;
    m_record.right = right;
    m_record.grade = grade;
    m_record.finished = true;
    m_active = false;
    return write(m_record);
}

void Run::abandon() {
    if (!m_active) return;
    m_active = false;
    m_record.end = QDateTime::currentDateTime();
    m_record.asked = int(m_record.answers.size());
    m_record.right = int(std::count_if(m_record.answers.cbegin(), m_record.answers.cend(),
                                       [](const Answer& a) { return a.right; }));
    m_record.finished = false;
    const Written w = write(m_record);
    if (!w.recorded) qWarning("%s", qPrintable(notice(w)));
}

} // namespace journal
