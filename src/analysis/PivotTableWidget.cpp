#include "analysis/PivotTableWidget.h"

#include "widgets/StyledBackground.h"

#include <QLabel>
#include <QVBoxLayout>

PivotTableWidget::PivotTableWidget(TableModel* model, Settings settings, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_settings(std::move(settings))
{
    m_message = new QLabel(tr("Pivot tables are not available yet."), this);
    m_message->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
}

void PivotTableWidget::setUseThousandsSeparators(bool use, bool) { m_useThousandsSeparators = use; }

void PivotTableWidget::pivotSelectedColumns() { m_message->show(); }

QString PivotTableWidget::message() const { return m_message->text(); }

void PivotTableWidget::paintEvent(QPaintEvent*) { paintStyledBackground(this); }
