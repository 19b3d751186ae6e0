#pragma once

#include "core/QueryRecords.h"
#include "core/Range.h"
#include "settings/Settings.h"

#include <QWidget>

class QLabel;
class TableModel;

// The "Pivot Table" tab. The pivot tables are not built yet: the tab says so, keeps its
// thousands-separator option in step with the other tabs, and computes nothing.
class PivotTableWidget : public QWidget
{
    Q_OBJECT

public:
    PivotTableWidget(TableModel* model, Settings settings, QWidget* parent = nullptr);

    void applySettings(Settings settings) { m_settings = std::move(settings); }
    void setUseThousandsSeparators(bool use, bool refresh);
    bool useThousandsSeparators() const { return m_useThousandsSeparators; }
    // The launcher's request: shows the notice that pivot tables are not available yet.
    void pivotSelectedColumns();
    QString message() const;

signals:
    void thousandsSeparatorsToggledSignal(bool use);
    void includeFilterInListSignal(FilterData filter);
    void removeFilterSignal(Range range);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TableModel* m_model;
    Settings m_settings;
    QLabel* m_message = nullptr;
    bool m_useThousandsSeparators = false;
};
