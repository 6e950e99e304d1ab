// "Bilan du jour": the whole day, every session and exercise together, shown in place of the
// question once no question is left in the exercise; and the racks missed on a day, to list
// and copy.
#pragma once

#include <QDate>
#include <QWidget>

class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;

namespace training {
struct DayReport;
}

namespace ui {

class SummaryPage : public QWidget {
    Q_OBJECT
public:
    explicit SummaryPage(QWidget* parent = nullptr);

    // The figures of `report`'s day; `today` says whether it is the day being drilled.
    void showDay(const training::DayReport& report, QDate today);

signals:
    // The player picked another day for the missed racks; emitted inside the command guard.
    void dayChosen(QDate day);

private:
    void copyMissed();

    QLabel* m_title = nullptr;
    QLabel* m_summary = nullptr;
    QDateEdit* m_day = nullptr;
    QListWidget* m_missed = nullptr;
    QPushButton* m_copy = nullptr;
};

} // namespace ui
