// How the keyboard drives the drill page wherever its focus is: a typed letter always lands in
// the answer field, Escape there asks for the solution, Space there shuffles the tiles, and
// Enter on a choice goes back to the answer field.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_answer;
};

} // namespace ui
