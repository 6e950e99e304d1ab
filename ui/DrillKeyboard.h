// How the keyboard drives the drill page wherever its focus is: a typed letter always lands in
// the answer field, Escape there asks for the solution, Space there shuffles the tiles, and
// Enter on a choice goes back to the answer field, or says so when there is none.
#pragma once

#include <QObject>

class QLineEdit;
class QWidget;

namespace ui {

class DrillKeyboard : public QObject {
    Q_OBJECT
public:
    // Watches `answer` and every control of `page` that can take the focus.
    DrillKeyboard(QLineEdit* answer, QWidget* page);

signals:
    void solutionAsked();
    void shuffleAsked();
    // Enter on a choice while no question is on screen (the day's summary).
    void enterWithoutQuestion();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_answer;
};

} // namespace ui
