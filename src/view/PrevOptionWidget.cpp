#include "view/PrevOptionWidget.h"

#include "widgets/StyledBackground.h"
#include "widgets/TextLines.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The prompt line's height in a script the label's font draws.
constexpr int kPromptLineHeight = 20;
} // namespace

PrevOptionWidget::PrevOptionWidget(QString prompt, QString response, QWidget* parent)
    : QWidget(parent), m_promptText(std::move(prompt)), m_responseText(std::move(response))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The answer may be a cell's or a file's text: shown as plain text.
    m_promptLabel = new QLabel(m_promptText, this);
    m_promptLabel->setTextFormat(Qt::PlainText);
    m_promptLabel->setFont(QFont(QStringLiteral("Lucida Sans Unicode"), 13));
    m_responseLabel = new QLabel(m_responseText, this);
    m_responseLabel->setTextFormat(Qt::PlainText);
    m_responseLabel->setFont(QFont(QStringLiteral("Lucida Sans Unicode"), 10));
    // Each line as tall as its text needs: a Chinese, Japanese or Korean text is drawn in a
    // fallback font whose lines are taller than the label's own.
    m_promptLabel->setFixedHeight(std::max(kPromptLineHeight, textLineHeight(m_promptLabel->font(), m_promptText)));
    m_responseLabel->setFixedHeight(std::max(m_responseLabel->sizeHint().height(),
                                             textLineHeight(m_responseLabel->font(), m_responseText)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_promptLabel);
    layout->addWidget(m_responseLabel);
    layout->addStretch();
}

void PrevOptionWidget::setAnswerAgain(std::function<void()> show_again, QString answer)
{
    m_showAgain = std::move(show_again);
    m_answer = std::move(answer);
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
