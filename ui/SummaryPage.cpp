// The day's summary in French: questions done, success rate and time spent, or that nothing
// was left to do.
#include "SummaryPage.h"

#include "Drill.h"
#include "Layout.h"
#include "TrainingWidgets.h"

#include <QLabel>
#include <QLocale>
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
    auto* title = aquaLabel(QStringLiteral("Bilan du jour"), this, 18);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    m_summary = aquaLabel(QString(), this, 14);
    m_summary->setObjectName(QStringLiteral("Summary"));
    m_summary->setAlignment(Qt::AlignCenter);
    m_summary->setWordWrap(true);
    setTextColour(m_summary, Qt::white);
    layout->addWidget(m_summary);
    layout->addStretch(2);
}

void SummaryPage::showSummary(const training::Summary& summary) {
    if (summary.questions == 0) {
        m_summary->setText(QStringLiteral("Aucune question pour aujourd'hui dans cet exercice.\n"
                                          "Revenez demain, ou choisissez un autre exercice."));
        return;
    }
    const QLocale french(QLocale::French);
    m_summary->setText(QStringLiteral("Questions faites : %1\nRéussite : %2 %\nTemps passé : %3\n\n"
                                      "Revenez demain pour les questions suivantes.")
                           .arg(summary.questions)
                           .arg(french.toString(summary.successRate * 100, 'f', 0))
                           .arg(durationText(summary.timeSpent)));
}

} // namespace ui
