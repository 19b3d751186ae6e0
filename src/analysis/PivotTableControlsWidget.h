#pragma once

#include "analysis/PivotTableWidgetWorker.h"
#include "settings/Settings.h"
#include "widgets/TranslatedTexts.h"

#include <QColor>
#include <QWidget>

class ColumnListTableWidget;
class QBoxLayout;
class OverlayWidget;
class QCheckBox;
class QDropEvent;
class QPushButton;
class TableModel;
class ToggleButton;

// The strip of controls over the pivot tables: the four buttons, the Left Headers, Top
// Headers and Data lists (entries dragged between and within them, switched off, removed),
// the six measures and the thousands-separator option. It turns its state into a pivot
// configuration and reports every change; it computes nothing.
class PivotTableControlsWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor mouseDragColor READ mouseDragColor WRITE setMouseDragColor)
    Q_PROPERTY(QColor highlightedLineColor READ highlightedLineColor WRITE setHighlightedLineColor)

public:
    explicit PivotTableControlsWidget(QWidget* parent = nullptr);
    PivotTableControlsWidget(TableModel* model, QWidget* parent);

    PivotTableConfig getConfig() const;
    // Shows the configuration: one enabled entry per column, the set measures checked. No signal.
    void setConfig(PivotTableConfig config);
    // Empties the lists and unchecks the measures. No signal.
    void clear();
    bool getUseThousandsSeparators() const;
    void setUseThousandsSeparators(bool use);
    void applySettings(Settings settings);

    // A negative row means the end of the list.
    void insertItem(ColumnListTableWidget* list, int row, const QString& title, int column, bool enabled);
    void moveItem(ColumnListTableWidget* from_list, int from_row, ColumnListTableWidget* to_list, int to_row);

    QColor mouseDragColor() const { return m_mouseDragColor; }
    QColor highlightedLineColor() const { return m_highlightedLineColor; }
    void setMouseDragColor(QColor color);
    void setHighlightedLineColor(QColor color);

    ColumnListTableWidget* leftList() const { return m_leftList; }
    ColumnListTableWidget* topList() const { return m_topList; }
    ColumnListTableWidget* dataList() const { return m_dataList; }
    QCheckBox* measureBox(PivotTableDataType type) const;
    QPushButton* addButton() const { return m_addButton; }
    QPushButton* refreshButton() const { return m_refreshButton; }
    QPushButton* clearButton() const { return m_clearButton; }
    QPushButton* swapButton() const { return m_swapButton; }
    ToggleButton* thousandsToggle() const { return m_thousandsToggle; }
    OverlayWidget* overlay() const { return m_overlay; }
    // The titles of a list's entries, for tests and the picture.
    QStringList entryTitles(ColumnListTableWidget* list) const;

    // The least width with the measures and options groups one above the other, as they go where
    // the strip is narrower than with them side by side.
    QSize minimumSizeHint() const override;

signals:
    void addSelectedColsSignal();
    void refreshSignal();
    void clearSignal();
    void itemEnabledChangedSignal(int row);
    void itemDeletedSignal(int row);
    void colsChangedSignal();
    void configChangedSignal();
    void thousandsSeparatorsToggledSignal(bool use);

public slots:
    void onClearButtonClicked();
    void onSwapLeftAndTopClicked();
    void onDragStarted(QString str);
    void onDragMoved(QPoint pos, QPoint line_start_pos, int line_width);
    void onItemDropped(QDropEvent* event);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupLayout();
    void populateLists();
    void swapLeftAndTop();
    int widthOutsideSummary() const;
    // The least width with every group side by side.
    int rowWidth() const;
    // Puts the options under the measures while the strip is narrower than rowWidth(), taller
    // by what they need, and beside them again once it is not.
    void fitSummaryToWidth();

    TableModel* m_tableModel = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_swapButton = nullptr;
    ColumnListTableWidget* m_leftList = nullptr;
    ColumnListTableWidget* m_topList = nullptr;
    ColumnListTableWidget* m_dataList = nullptr;
    QCheckBox* m_measures[6] = {};
    ToggleButton* m_thousandsToggle = nullptr;
    // The measures and options groups, side by side or one above the other.
    QBoxLayout* m_summaryLayout = nullptr;
    OverlayWidget* m_overlay = nullptr;
    PivotTableConfig m_config;
    Settings m_settings;
    QColor m_mouseDragColor;
    QColor m_highlightedLineColor;
    // Every text of the strip, set at build and again at a change of language.
    TranslatedTexts m_texts;
};
