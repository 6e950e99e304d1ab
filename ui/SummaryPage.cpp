// The day's summary in French: questions done, success rate and time spent over the whole day,
// or that nothing was left to do; then the day's missed racks with a button to copy them.
#include "SummaryPage.h"

#include "CommandGuard.h"
#include "DayReport.h"
#include "Fonts.h"
#include "Layout.h"
#include "TrainingWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

QString durationText(std::chrono::milliseconds time) {
    const qint64 seconds = (time.count() + 500) / 1000;
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(seconds);
    if (seconds < 3600)
        return QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return QStringLiteral("%1 h %2 min").arg(seconds / 3600).arg(seconds % 3600 / 60);
}

} // namespace

SummaryPage::SummaryPage(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    m_title = aquaLabel(QStringLiteral("Bilan du jour"), this, 18);
    layout->addWidget(m_title, 0, Qt::AlignHCenter);
    m_summary = aquaLabel(QString(), this, 14);
    m_summary->setObjectName(QStringLiteral("Summary"));
    m_summary->setAlignment(Qt::AlignCenter);
    m_summary->setWordWrap(true);
    setTextColour(m_summary, Qt::white);
    layout->addWidget(m_summary);
    layout->addStretch(1);

    m_day = new QDateEdit(this);
    m_day->setObjectName(QStringLiteral("MissedDay"));
    m_day->setCalendarPopup(true);
    m_day->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_day->setFont(layoutFont(kMsSansSerif, 11, true));
    setFieldColours(m_day, kSkyBlue, Qt::black);
    m_copy = button(QStringLiteral("Co&pier"), this, "CopyMissed");
    auto* row = new QHBoxLayout;
    row->addWidget(fieldLabel(QStringLiteral("Tirages manqués le &jour :"), m_day, this));
    row->addWidget(m_day);
    row->addStretch();
    row->addWidget(m_copy);
    layout->addLayout(row);
    m_missed = wordList(this, "MissedRacks", kMissingGround, kMissingText);
    layout->addWidget(m_missed, 2);

    connect(m_copy, &QPushButton::clicked, this, [this] { runCommand([this] { copyMissed(); }); });
    connect(m_day, &QDateEdit::userDateChanged, this,
            [this](QDate day) { runCommand([this, day] { emit dayChosen(day); }); });
}

void SummaryPage::showDay(const training::DayReport& report, QDate today) {
    const bool isToday = report.day == today;
    m_title->setText(
        isToday
            ? QStringLiteral("Bilan du jour")
            : QStringLiteral("Bilan du %1").arg(report.day.toString(QStringLiteral("dd/MM/yyyy"))));
    const training::Summary& summary = report.summary;
    if (summary.questions == 0) {
        m_summary->setText(isToday ? QStringLiteral("Aucune question pour aujourd'hui dans cet "
                                                    "exercice.\nRevenez demain, ou choisissez un "
                                                    "autre exercice.")
                                   : QStringLiteral("Aucune question faite ce jour-là."));
    } else {
        const QLocale french(QLocale::French);
        m_summary->setText(QStringLiteral("Questions faites : %1\nRéussite : %2 %\nTemps passé : "
                                          "%3%4")
                               .arg(summary.questions)
                               .arg(french.toString(summary.successRate * 100, 'f', 0))
                               .arg(durationText(summary.timeSpent))
                               .arg(isToday ? QStringLiteral("\n\nRevenez demain pour les "
                                                             "questions suivantes.")
                                            : QString()));
    }
    const QSignalBlocker quiet(m_day);
    m_day->setMaximumDate(today);
    m_day->setDate(report.day);
    m_missed->clear();
    m_missed->addItems(training::missedLines(report.missed));
    m_copy->setEnabled(!report.missed.isEmpty());
}

void SummaryPage::copyMissed() {
    QStringList lines;
    for (int i = 0; i < m_missed->count(); ++i)
        lines << m_missed->item(i)->text();
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

} // namespace ui
