/*
 * Makes the rows of an option list and the rich text they show. A row is constructed with its
 * strings only; buildLabels later turns them into child labels, using the heights last given to
 * setSizes. Highlight positions pass through optionRichText into m_richText, which reaches the
 * main label at once if it exists and otherwise when it is built. Selection and background colour
 * are Qt properties, and a change of either has the style evaluated again through repolish.
 */
#include "view/OptionWidget.h"

#include "widgets/StyledBackground.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString kOptionFontFamily = QStringLiteral("Lucida Sans Unicode");

PillLabel* makePill(const QString& text, int point_size, int bottom_margin, QWidget* parent)
{
    auto* pill = new PillLabel(text, parent);
    // Plain text, so that a pill string containing markup is shown literally. The fixed size
    // policy keeps the pill at its size hint and leaves spare width to the spacer in the row.
    pill->setTextFormat(Qt::PlainText);
    pill->setFont(QFont(kOptionFontFamily, point_size));
    pill->setContentsMargins(0, 0, 0, bottom_margin);
    pill->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pill->setAlignment(Qt::AlignCenter);
    return pill;
}

} // namespace

// Walks the positions run by run; done is the index of the first character not yet written. With
// text "a<bcd" and positions {1, 2, 4} the pieces are "a", highlighted "&lt;b", "c", highlighted
// "d". Without positions the whole text is written by the final append.
QString optionRichText(const QString& text, const std::vector<int>& positions, const HighlightTags& tags)
{
    QString result;
    // Only an estimate of the room for tags; the string still grows if escaping or long tags need
    // more.
    result.reserve(text.size() + 40 + qsizetype(positions.size()) * 30);
    result.append(tags.text_open);
    qsizetype done = 0;
    std::size_t k = 0;
    while (k < positions.size()) {
        const qsizetype first = positions[k];
        qsizetype last = first;
        while (k + 1 < positions.size() && positions[k + 1] == last + 1)
            last = positions[++k];
        ++k;
        // Drops a whole run that is negative, repeats text already written or reaches past the
        // end. For {2, 2} the second 2 is below done, which is 3 by then, so no letter appears
        // twice.
        if (first < done || last >= text.size())
            continue;
        result.append(text.mid(done, first - done).toHtmlEscaped());
        result.append(tags.highlight_open);
        result.append(text.mid(first, last - first + 1).toHtmlEscaped());
        result.append(tags.highlight_close);
        done = last + 1;
    }
    result.append(text.mid(done).toHtmlEscaped());
    result.append(tags.text_close);
    return result;
}

void ListWidget::paintEvent(QPaintEvent*)
{
    paintStyledBackground(this);
}

void ListWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resizedSignal();
}

OptionWidget::OptionWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

// The tags are kept by pointer and not owned, so they must outlive the row. An empty response
// falls back to the display text. Whether the row gets an info line and pills is settled here from
// the data.
OptionWidget::OptionWidget(const OptionData& data, HighlightTags* tags, QWidget* parent)
    : QWidget(parent), m_text(data.text), m_info(data.info), m_firstPill(data.first_pill),
      m_secondPill(data.second_pill), m_response(data.response.isEmpty() ? data.text : data.response),
      m_hasInfo(!data.info.isEmpty()), m_hasFirstPill(!data.first_pill.isEmpty()),
      m_hasSecondPill(!data.second_pill.isEmpty()), m_tags(tags)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The main label interprets rich text, so the text is escaped even when there are no tags.
    m_richText = m_tags ? optionRichText(m_text, {}, *m_tags) : m_text.toHtmlEscaped();
}

OptionWidget::~OptionWidget() = default;

// Runs once; later calls return at once. The label heights are read here only, so setSizes has to
// come first: afterwards it changes the height of the row but not of its labels.
void OptionWidget::buildLabels()
{
    if (m_labelsBuilt)
        return;
    m_labelsBuilt = true;

    m_mainLabel = new QLabel(this);
    m_mainLabel->setTextFormat(Qt::RichText);
    m_mainLabel->setFont(QFont(kOptionFontFamily, 11));
    m_mainLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_mainLabel->setMinimumWidth(200);
    m_mainLabel->setFixedHeight(m_mainLabelHeight);
    m_mainLabel->setText(m_richText);

    if (m_hasFirstPill)
        m_firstPillLabel = makePill(m_firstPill, 9, 1, this);
    if (m_hasSecondPill)
        m_secondPillLabel = makePill(m_secondPill, 8, 2, this);

    auto* top = new QHBoxLayout;
    top->addWidget(m_mainLabel);
    top->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    if (m_firstPillLabel)
        top->addWidget(m_firstPillLabel);
    if (m_secondPillLabel)
        top->addWidget(m_secondPillLabel);
    else if (m_firstPillLabel)
        top->addSpacing(75); // keeps the pills of all rows in line
    top->setContentsMargins(4, 0, 4, 0);
    top->setSpacing(0);

    if (!m_hasInfo) {
        // Without an info line the single row of labels is the widget's layout; otherwise it is
        // nested in a column with the info row below.
        setLayout(top);
        return;
    }
    m_infoLabel = new QLabel(this);
    m_infoLabel->setTextFormat(Qt::PlainText);
    m_infoLabel->setFont(QFont(kOptionFontFamily, 8));
    m_infoLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_infoLabel->setFixedHeight(std::max(0, m_infoLabelHeight));
    m_infoLabel->setText(m_info);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_infoLabel);
    bottom->addStretch();
    bottom->setContentsMargins(4, 0, 4, 0);
    bottom->setSpacing(0);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addLayout(bottom);
    // An info line of no height must not leave a gap under the main label.
    column->setSpacing(m_infoLabelHeight < 1 ? 0 : 2);
    column->setContentsMargins(4, 0, 4, 0);
}

// The tags are read while the text is composed, so new colours show after the next call of this,
// not after updateOptionLabel alone.
void OptionWidget::setHighlightPositions(std::vector<int> positions)
{
    m_matchPositions = std::move(positions);
    static const HighlightTags kNoTags;
    m_richText = optionRichText(m_text, m_matchPositions, m_tags ? *m_tags : kNoTags);
    updateOptionLabel();
}

void OptionWidget::updateOptionLabel()
{
    // Rows without labels yet take the rich text when buildLabels makes them.
    if (m_mainLabel && m_mainLabel->text() != m_richText)
        m_mainLabel->setText(m_richText);
}

void OptionWidget::setSizes(int row_height, int main_label_height, int info_label_height)
{
    setFixedHeight(row_height);
    m_mainLabelHeight = main_label_height;
    m_infoLabelHeight = info_label_height;
}

// selectedSignal goes out only on becoming selected, and before m_selected changes: a slot
// connected to it directly still sees isSelected() as false. selectedChanged follows with the new
// state.
void OptionWidget::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    if (selected)
        emit selectedSignal(m_response);
    m_selected = selected;
    emit selectedChanged();
    repolish();
}

void OptionWidget::setBackgroundColor(QColor color)
{
    if (color == m_backgroundColor)
        return;
    // Stored before repolish: if a style sheet sets this property while polishing, the nested call
    // finds the same colour and returns instead of looping.
    m_backgroundColor = color;
    emit backgroundColorChanged();
    repolish();
}

void OptionWidget::setInfoText(QString text)
{
    m_info = std::move(text);
    if (m_infoLabel)
        m_infoLabel->setText(m_info);
}

void OptionWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clickedSignal(m_response);
}

void OptionWidget::paintEvent(QPaintEvent*)
{
    paintStyledBackground(this);
}

// Style sheet rules that depend on a property are not evaluated again when it changes; unpolishing
// and polishing forces that, and update schedules the repaint.
void OptionWidget::repolish()
{
    style()->unpolish(this);
    style()->polish(this);
    update();
}
