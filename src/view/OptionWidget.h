#pragma once

#include "view/OptionData.h"

#include <QColor>
#include <QLabel>
#include <QWidget>

#include <vector>

// The tags that colour an option's text and its matched letters, shared by the rows of
// one list. All empty until the list's colours are set: the rows then show plain text.
struct HighlightTags
{
    QString text_open;
    QString text_close;
    QString highlight_open;
    QString highlight_close;
};

// The row's rich text: the display text HTML-escaped piece by piece, each run of
// consecutive matched positions (ascending indices into text) between the highlight tags,
// the whole between the text tags. Escaping the pieces keeps the positions valid and stops
// markup in table-derived texts (column or file names) from reaching the label.
QString optionRichText(const QString& text, const std::vector<int>& positions, const HighlightTags& tags);

// A label with no behaviour of its own; the style sheet gives it a rounded background.
class PillLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
};

// The scroll area's inner widget; it only paints the style's background, so that the
// style sheet's ListWidget rule applies.
class ListWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void resizedSignal();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// One row of an option list. Its labels are built on demand (buildLabels), so that a long
// list appears at once and completes in the background.
class OptionWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setSelected NOTIFY selectedChanged)

public:
    explicit OptionWidget(QWidget* parent = nullptr);
    OptionWidget(const OptionData& data, HighlightTags* tags, QWidget* parent = nullptr);
    ~OptionWidget() override;

    void buildLabels();
    bool labelsBuilt() const { return m_labelsBuilt; }
    void setHighlightPositions(std::vector<int> positions);
    void setSizes(int row_height, int main_label_height, int info_label_height);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(QColor color);
    void setInfoText(QString text);

    int optionIndex() const { return m_optionIndex; }
    void setOptionIndex(int index) { m_optionIndex = index; }
    int score() const { return m_score; }
    void setScore(int score) { m_score = score; }
    const std::vector<int>& matchPositions() const { return m_matchPositions; }
    QString text() const { return m_text; }
    QString info() const { return m_info; }
    QString response() const { return m_response; }
    QString richText() const { return m_richText; }
    QLabel* mainLabel() const { return m_mainLabel; }
    QLabel* infoLabel() const { return m_infoLabel; }
    PillLabel* firstPillLabel() const { return m_firstPillLabel; }
    PillLabel* secondPillLabel() const { return m_secondPillLabel; }

public slots:
    void updateOptionLabel();

signals:
    void clickedSignal(QString response);
    void selectedSignal(QString response);
    void backgroundColorChanged();
    void selectedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void repolish();

    int m_optionIndex = 0;
    int m_score = 0;
    bool m_labelsBuilt = false;
    bool m_selected = false;
    std::vector<int> m_matchPositions;
    QLabel* m_mainLabel = nullptr;
    QLabel* m_infoLabel = nullptr;
    PillLabel* m_firstPillLabel = nullptr;
    PillLabel* m_secondPillLabel = nullptr;
    int m_mainLabelHeight = 15;
    int m_infoLabelHeight = 15;
    QString m_text;
    QString m_richText;
    QString m_info;
    QString m_firstPill;
    QString m_secondPill;
    QString m_response;
    bool m_hasInfo = false;
    bool m_hasFirstPill = false;
    bool m_hasSecondPill = false;
    HighlightTags* m_tags = nullptr;
    QColor m_backgroundColor;
};
