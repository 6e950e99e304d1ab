// "Bilan du jour": what the player did in the session that just ended, shown in place of the
// question once no question is left for the day.
#pragma once

#include <QWidget>

class QLabel;

namespace training {
struct Summary;
}

namespace ui {

class SummaryPage : public QWidget {
    Q_OBJECT
public:
    explicit SummaryPage(QWidget* parent = nullptr);

    void showSummary(const training::Summary& summary);

private:
    QLabel* m_summary = nullptr;
};

} // namespace ui
