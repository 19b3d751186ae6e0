#pragma once

#include <QWidget>

#include <functional>

class QLabel;

// One answered step of a multi-step prompt, shown above the launcher. A click on it goes
// back to that step.
class PrevOptionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PrevOptionWidget(QString prompt = QString(), QString response = QString(), QWidget* parent = nullptr);

    // Fixed height: extra plus 85 % of the two labels' size-hint heights.
    void adjustHeight(int extra);
    QString promptText() const { return m_promptText; }
    QString responseText() const { return m_responseText; }
    QLabel* promptLabel() const { return m_promptLabel; }
    QLabel* responseLabel() const { return m_responseLabel; }
    // How the answered step is answered again after a change of language: its prompt shown anew
    // and the same answer given, which puts a breadcrumb in the new language in this one's place.
    void setAnswerAgain(std::function<void()> show_again, QString answer);
    const std::function<void()>& showAgain() const { return m_showAgain; }
    QString answer() const { return m_answer; }

signals:
    void goHereSignal();
    void expandThisSignal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_promptText;
    QString m_responseText;
    QLabel* m_promptLabel = nullptr;
    QLabel* m_responseLabel = nullptr;
    std::function<void()> m_showAgain;
    QString m_answer;
};
