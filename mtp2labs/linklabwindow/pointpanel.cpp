#include "pointpanel.h"
#include "labfonts.h"
#include "ladderstyle.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QString seconds(std::int64_t ns) {
    return QString::number(double(ns) / 1e9, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" с");
}

QLabel* valueLabel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QString& spoken) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(spoken);
    b->setAutoDefault(false);
    return b;
}

// A progress bar paints itself and goes to the screen at once when its
// value changes, outside the window's own painting; with its painting held
// back it is drawn with the rest of the window instead.
void setFill(QProgressBar* bar, int value, int maximum) {
    bar->setUpdatesEnabled(false);
    bar->setRange(0, maximum);
    bar->setValue(value);
    bar->setUpdatesEnabled(true);
}

const QColor kBar{0x0B, 0x4F, 0x9C};
const QColor kBarLow{0xC0, 0x00, 0x00};
constexpr int kTimerRow = 16;
} // namespace

TimerBars::TimerBars(QWidget* parent) : QWidget(parent), m_font(lab::font(QStringLiteral("Arial"), 12)) {
    setMinimumHeight(3 * kTimerRow);
}

QSize TimerBars::sizeHint() const { return {200, 3 * kTimerRow}; }

void TimerBars::setTimers(const std::vector<PointView::Timer>& timers) {
    std::vector<std::pair<int, int>> drawn;
    const int barW = qMax(10, width() - 110);
    for (const auto& t : timers) {
        const double f = t.total > 0 ? double(t.remaining) / double(t.total) : 0;
        drawn.emplace_back(int(f * barW), int(t.remaining / 100'000'000));
    }
    const bool same = drawn == m_drawn && timers.size() == m_timers.size();
    m_timers = timers;
    if (same) return;
    m_drawn = std::move(drawn);
    QString said;
    for (const auto& t : m_timers) said += t.name + QLatin1Char(' ') + seconds(t.remaining) + QStringLiteral("; ");
    setAccessibleDescription(said.isEmpty() ? QStringLiteral("нет") : said);
    update();
}

void TimerBars::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(m_font);
    if (m_timers.empty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect().adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Таймеры не запущены"));
        return;
    }
    const int barW = qMax(10, width() - 110);
    int y = 0;
    for (const auto& t : m_timers) {
        if (y + kTimerRow > height()) break;
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(2, y, 28, kTimerRow), Qt::AlignLeft | Qt::AlignVCenter, t.name);
        const double f = t.total > 0 ? std::clamp(double(t.remaining) / double(t.total), 0.0, 1.0) : 0;
        const QRect frame(32, y + 3, barW, kTimerRow - 6);
        p.setPen(QColor(0x59, 0x59, 0x59));
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame.adjusted(0, 0, -1, -1));
        p.fillRect(QRect(frame.x() + 1, frame.y() + 1, int(f * (barW - 2)), frame.height() - 2),
                   f < 0.2 ? kBarLow : kBar);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(36 + barW, y, 72, kTimerRow), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 / %2").arg(seconds(t.remaining).chopped(2), seconds(t.total)));
        y += kTimerRow;
    }
}

PointPanel::PointPanel(QChar point, QWidget* parent)
    : QGroupBox(QStringLiteral("Пункт ") + point, parent), m_point(point) {
    const QString s(point);
    setObjectName(QStringLiteral("GroupPunkt") + s);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    int row = 0;
    auto caption = [&](const QString& text) {
        auto* c = new QLabel(text, this);
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
        grid->addWidget(c, row++, 0, 1, 2);
        return c;
    };
    caption(QStringLiteral("Управление состоянием звена (LSC):"));
    LabelLsc = valueLabel(this, QStringLiteral("LabelLsc") + s);
    grid->addWidget(LabelLsc, row++, 0, 1, 2);
    caption(QStringLiteral("Начальное фазирование (IAC):"));
    LabelIac = valueLabel(this, QStringLiteral("LabelIac") + s);
    grid->addWidget(LabelIac, row++, 0, 1, 2);
    caption(QStringLiteral("Таймеры:"));
    Timers = new TimerBars(this);
    Timers->setObjectName(QStringLiteral("Timers") + s);
    Timers->setAccessibleName(QStringLiteral("Таймеры пункта ") + s);
    grid->addWidget(Timers, row++, 0, 1, 2);
    LabelMonitors = valueLabel(this, QStringLiteral("LabelMonitors") + s);
    grid->addWidget(LabelMonitors, row++, 0, 1, 2);
    auto fill = [&](const char* name, const QString& text) {
        grid->addWidget(new QLabel(text, this), row, 0);
        auto* bar = new QProgressBar(this);
        bar->setObjectName(QString::fromLatin1(name) + s);
        bar->setAccessibleName(text + QStringLiteral(" пункта ") + s);
        bar->setFormat(QStringLiteral("%v"));
        bar->setMaximumHeight(16);
        grid->addWidget(bar, row++, 1);
        return bar;
    };
    BarTb = fill("BarTb", QStringLiteral("Буфер передачи (TB)"));
    BarRtb = fill("BarRtb", QStringLiteral("Буфер повтора (RTB)"));
    LabelNumbers = valueLabel(this, QStringLiteral("LabelNumbers") + s);
    grid->addWidget(LabelNumbers, row++, 0, 1, 2);
    LabelMethod = valueLabel(this, QStringLiteral("LabelMethod") + s);
    grid->addWidget(LabelMethod, row++, 0, 1, 2);

    // The student's controls of the point.
    const QString of = QStringLiteral(" в пункте ") + s;
    BtnPusk = button(this, QStringLiteral("BtnPusk") + s, QStringLiteral("Пуск"), QStringLiteral("Пуск, нормальное фазирование") + of);
    BtnPuskAvar = button(this, QStringLiteral("BtnPuskAvar") + s, QStringLiteral("Пуск аварийный"),
                         QStringLiteral("Пуск, аварийное фазирование") + of);
    BtnStop = button(this, QStringLiteral("BtnStop") + s, QStringLiteral("Стоп"), QStringLiteral("Стоп") + of);
    BtnOtkaz = button(this, QStringLiteral("BtnOtkaz") + s, QStringLiteral("Отказ процессора"),
                      QStringLiteral("Отказ процессора") + of);
    BtnVosst = button(this, QStringLiteral("BtnVosst") + s, QStringLiteral("Восстановление"),
                      QStringLiteral("Восстановление процессора") + of);
    BtnMsu = button(this, QStringLiteral("BtnMsu") + s, QStringLiteral("1 MSU"),
                    QStringLiteral("Передать одну значащую сигнальную единицу из пункта ") + s);
    BtnPachka = button(this, QStringLiteral("BtnPachka") + s, QStringLiteral("Пачка"),
                       QStringLiteral("Передать пачку значащих сигнальных единиц из пункта ") + s);
    SpinPachka = new QSpinBox(this);
    SpinPachka->setObjectName(QStringLiteral("SpinPachka") + s);
    SpinPachka->setAccessibleName(QStringLiteral("Число единиц в пачке, пункт ") + s);
    SpinPachka->setRange(2, 200);
    SpinPachka->setValue(10);
    CheckNagruzka = new QCheckBox(QStringLiteral("Нагрузка, %"), this);
    CheckNagruzka->setObjectName(QStringLiteral("CheckNagruzka") + s);
    CheckNagruzka->setAccessibleName(QStringLiteral("Постоянная нагрузка из пункта ") + s);
    SpinNagruzka = new QSpinBox(this);
    SpinNagruzka->setObjectName(QStringLiteral("SpinNagruzka") + s);
    SpinNagruzka->setAccessibleName(QStringLiteral("Нагрузка в процентах ёмкости звена, пункт ") + s);
    SpinNagruzka->setRange(1, 95);
    SpinNagruzka->setValue(40);

    auto* controls = new QGridLayout;
    controls->setSpacing(3);
    controls->addWidget(BtnPusk, 0, 0);
    controls->addWidget(BtnPuskAvar, 0, 1);
    controls->addWidget(BtnStop, 1, 0);
    controls->addWidget(BtnOtkaz, 1, 1);
    controls->addWidget(BtnVosst, 2, 1);
    controls->addWidget(BtnMsu, 2, 0);
    controls->addWidget(BtnPachka, 3, 0);
    controls->addWidget(SpinPachka, 3, 1);
    controls->addWidget(CheckNagruzka, 4, 0);
    controls->addWidget(SpinNagruzka, 4, 1);
    grid->addLayout(controls, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);

    connect(BtnPusk, &QPushButton::clicked, this, [this] { emit startPressed(false); });
    connect(BtnPuskAvar, &QPushButton::clicked, this, [this] { emit startPressed(true); });
    connect(BtnStop, &QPushButton::clicked, this, &PointPanel::stopPressed);
    connect(BtnOtkaz, &QPushButton::clicked, this, &PointPanel::outagePressed);
    connect(BtnVosst, &QPushButton::clicked, this, &PointPanel::recoveredPressed);
    connect(BtnMsu, &QPushButton::clicked, this, [this] { emit sendPressed(1); });
    connect(BtnPachka, &QPushButton::clicked, this, [this] { emit sendPressed(SpinPachka->value()); });
    auto load = [this] { emit loadChanged(CheckNagruzka->isChecked() ? SpinNagruzka->value() : 0); };
    connect(CheckNagruzka, &QCheckBox::toggled, this, load);
    connect(SpinNagruzka, &QSpinBox::valueChanged, this, [this, load] {
        if (CheckNagruzka->isChecked()) load();
    });
}

void PointPanel::show(const PointView& v) {
    Timers->setTimers(v.timers);
    // The rest changes far less often than the timers run down.
    if (m_any && v.lsc == m_shown.lsc && v.iac == m_shown.iac && v.cs == m_shown.cs && v.ca == m_shown.ca &&
        v.cp == m_shown.cp && v.tb == m_shown.tb && v.rtb == m_shown.rtb && v.fsnSent == m_shown.fsnSent &&
        v.bsnSent == m_shown.bsnSent && v.fsnAccepted == m_shown.fsnAccepted &&
        v.bsnAccepted == m_shown.bsnAccepted && v.method == m_shown.method && v.congested == m_shown.congested)
        return;
    m_shown = v;
    m_any = true;
    LabelLsc->setText(stateText(v.lsc) + (v.congested ? QStringLiteral(", перегрузка") : QString()));
    LabelIac->setText(stateText(v.iac));
    LabelMonitors->setText(QStringLiteral("SUERM: Cs = %1    AERM: Ca = %2, Cp = %3").arg(v.cs).arg(v.ca).arg(v.cp));
    setFill(BarTb, v.tb, qMax(v.tb, 200));
    setFill(BarRtb, v.rtb, qMax(1, v.rtbCapacity));
    LabelNumbers->setText(QStringLiteral("Передано: FSN %1, BSN %2\nПринято: FSN %3, BSN %4")
                              .arg(v.fsnSent).arg(v.bsnSent).arg(v.fsnAccepted).arg(v.bsnAccepted));
    LabelMethod->setText(QStringLiteral("Метод защиты от ошибок: ") +
                         (v.method.compare(QLatin1String("PCR"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("ПЦП (PCR)")
                              : QStringLiteral("основной (basic)")));
}
