#pragma once

#include <QWidget>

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
};
