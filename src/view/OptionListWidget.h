#pragma once

#include "settings/Settings.h"
#include "view/OptionData.h"
#include "view/OptionWidget.h"

#include <QColor>
#include <QScrollArea>

#include <vector>

// The options below a launcher's editor. Typing narrows them to the fuzzy matches, best
// first, with the matched letters highlighted; the first shown row is selected. All rows
// are made at once, but only the first 20 get their labels at once; the rest are built
// in small chunks from the event loop, so a list of thousands of options never blocks
// input. Rows have one height, measured once, and are placed by the list itself: hidden
// rows stay where they are and only the shown rows are positioned.
class OptionListWidget : public QScrollArea
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)

public:
    explicit OptionListWidget(QWidget* parent = nullptr);
    OptionListWidget(std::vector<OptionData> options, Settings settings, QWidget* parent = nullptr);
    ~OptionListWidget() override;

    QString getSelectedResponse() const;
    void selectNext();
    void selectPrevious();
    void select(int index);
    void setSettings(Settings settings) { m_settings = std::move(settings); }
    void updateCurrentFileOption(QString filepath);

    int optionCount() const { return m_optionCount; }
    int shownCount() const { return m_shownCount; }
    int selectedIndex() const { return m_selectedIndex; }
    bool isFilled() const { return m_filled; }
    int rowHeight() const { return m_rowHeight; }
    ListWidget* listWidget() const { return m_listWidget; }
    // The row at a layout position (shown rows first, best match first), or null.
    OptionWidget* rowAt(int position) const;
    // The row of the caller's option index, or null.
    OptionWidget* rowOfOption(int option_index) const;

    QColor textColor() const { return m_textColor; }
    void setTextColor(QColor color);
    QColor highlightedTextColor() const { return m_highlightedTextColor; }
    void setHighlightedTextColor(QColor color);

    // Rows whose labels are built per turn of the event loop while filling.
    static constexpr int kFillChunk = 5;
    // Rows whose labels are built at once (at construction and after each filter).
    static constexpr int kBuiltAtOnce = 20;

public slots:
    void updateOptionList(QString prompt_string);
    void updateOptionList();
    void fillListWidgets();

signals:
    void itemClicked(QString response);
    void selectionChangedSignal(QString response_str);

private:
    // The heights of every row, from the tallest line the options' texts need.
    void measureRowHeights(const std::vector<OptionData>& options);
    void buildFirstRows();
    void setSelectedRow(int index);
    void placeShownRows();
    void rebuildTags();

    bool m_stop = false;
    ListWidget* m_listWidget = nullptr;
    std::vector<OptionWidget*> m_rows;  // in the order of the options
    std::vector<OptionWidget*> m_order; // layout order: shown rows first
    int m_optionCount = 0;
    bool m_filled = false;
    int m_nextToFill = kBuiltAtOnce;
    int m_shownCount = 0;
    int m_selectedIndex = 0;
    Settings m_settings;
    HighlightTags m_tags;
    QColor m_textColor;
    QColor m_highlightedTextColor;
    OptionWidget* m_selectedRow = nullptr;
    int m_rowHeight = 0;
    int m_mainLabelHeight = 15;
    int m_infoLabelHeight = 0;
};
