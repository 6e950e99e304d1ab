// "Statistiques" of the training window: per exercise the questions new, learning and in
// review; a bar chart of the questions due on each of the next days; a line of the success
// rate per day. Drawn with Qt Charts in the main window's colours.
#pragma once

#include "Statistics.h"

#include <QList>
#include <QString>
#include <QWidget>

class QBarSet;
class QCategoryAxis;
class QChart;
class QChartView;
class QDateTimeAxis;
class QGridLayout;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace ui {

class TrainingStatistics : public QWidget {
    Q_OBJECT
public:
    explicit TrainingStatistics(QWidget* parent = nullptr);

    void showFigures(const training::StatisticsFigures& figures);

    // What the charts hold, for tests.
    const QBarSet& dueBars() const { return *m_dueBars; }
    const QLineSeries& successLine() const { return *m_successLine; }
    // The labels under the bars, and the bar each one stands under.
    QStringList dayLabels() const;
    QList<int> labelledDays() const;
    // The table's rows as shown, cells joined by " | ".
    QStringList tableRows() const;

private:
    QChartView* makeView(QChart* chart, const char* name);
    void styleAxis(QObject* axis);

    QGridLayout* m_table = nullptr;
    QChart* m_dueChart = nullptr;
    QBarSet* m_dueBars = nullptr;
    QCategoryAxis* m_dueDays = nullptr;
    QValueAxis* m_dueCount = nullptr;
    QChart* m_successChart = nullptr;
    QLineSeries* m_successLine = nullptr;
    QScatterSeries* m_successPoints = nullptr;
    QDateTimeAxis* m_successDays = nullptr;
    QValueAxis* m_successRate = nullptr;
};

} // namespace ui
