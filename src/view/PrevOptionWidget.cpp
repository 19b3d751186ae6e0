#include "view/PrevOptionWidget.h"

#include "widgets/StyledBackground.h"

#include <QLabel>
#include <QVBoxLayout>

PrevOptionWidget::PrevOptionWidget(QString prompt, QString response, QWidget* parent)
    : QWidget(parent), m_promptText(std::move(prompt)), m_responseText(std::move(response))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The answer may be a cell's or a file's text: shown as plain text.
    m_promptLabel = new QLabel(m_promptText, this);
    m_promptLabel->setTextFormat(Qt::PlainText);
    m_promptLabel->setFont(QFont(QStringLiteral("Lucida Sans Unicode"), 13));
    m_promptLabel->setFixedHeight(20);
    m_responseLabel = new QLabel(m_responseText, this);
    m_responseLabel->setTextFormat(Qt::PlainText);
    m_responseLabel->setFont(QFont(QStringLiteral("Lucida Sans Unicode"), 10));
    m_responseLabel->setFixedHeight(m_responseLabel->sizeHint().height());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_promptLabel);
    layout->addWidget(m_responseLabel);
    layout->addStretch();
}

void PrevOptionWidget::adjustHeight(int extra)
{
    const int labels = m_promptLabel->sizeHint().height() + m_responseLabel->sizeHint().height();
    setFixedHeight(extra + int(labels * 0.85));
}

void PrevOptionWidget::mousePressEvent(QMouseEvent*)
{
    emit goHereSignal();
}

void PrevOptionWidget::paintEvent(QPaintEvent*)
{
    paintStyledBackground(this);
}
