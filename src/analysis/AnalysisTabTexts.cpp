/*
 * Sets the texts of the tabs' button groups and row headings, then refits what depends on their
 * length, so both functions can run again at a change of language.
 */
#include "analysis/AnalysisTabTexts.h"

#include "analysis/AnalysisTabParts.h"
#include "analysis/AnalysisTableModel.h"
#include "widgets/WidthFitting.h"

#include <QGroupBox>
#include <QLayout>
#include <QPushButton>

namespace {

// The width makeAnalysisButton gives a tab's buttons.
constexpr int kTabButtonWidth = 130;

} // namespace

void setButtonGroupTexts(QGroupBox* group, const QString& title,
                         std::initializer_list<std::pair<QPushButton*, QString>> buttons)
{
    group->setTitle(title);
    QList<QAbstractButton*> fitted;
    for (const auto& [button, text] : buttons) {
        button->setText(text);
        // Undoes any widening for an earlier text, so the fit below starts afresh.
        button->setFixedWidth(kTabButtonWidth);
        fitted << button;
    }
    group->setMinimumWidth(0);
    fitGroupBoxWidthImpl(group, group->layout(), fitted, kProcessWidthFittingLanguage);
}

void setRowHeadings(AnalysisTableView* view, AnalysisTableModel* model, const QStringList& labels)
{
    // Labels past the model's row count are dropped, so the rows must exist before this call.
    model->setHeaderLabels(Qt::Vertical, labels);
    // Twice, as the tabs fit a result that comes in.
    if (model->columnCount() > 0) {
        fitGridToContents(view);
        fitGridToContents(view);
    }
}
