#include "analysis/AnalysisTabParts.h"

#include <algorithm>

#include "analysis/AnalysisTableModel.h"
#include "analysis/AnalysisTableView.h"
#include "widgets/ColorUtils.h"
#include "widgets/ProgressDialog.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>

QPushButton* makeAnalysisButton(const QString& text, QWidget* parent, int width, int height)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(width, height);
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSize(std::max(1, scaledPointSize(9, screenScaleFactor())));
    button->setFont(font);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setFlat(true);
    return button;
}

QGroupBox* makeFlatGroup(const QString& title, Qt::Alignment alignment, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    group->setFlat(true);
    group->setAlignment(alignment);
    return group;
}

void setGridFonts(AnalysisTableView* view, AnalysisTableModel* model)
{
    const int points = std::max(1, scaledPointSize(10, screenScaleFactor()));
    QFont headerFont(QStringLiteral("Lucida Sans Unicode"));
    headerFont.setPointSize(points);
    view->horizontalHeader()->setFont(headerFont);
    view->verticalHeader()->setFont(headerFont);
    if (model) {
        QFont cellFont = view->font();
        cellFont.setPointSize(points);
        model->font = cellFont;
    }
}

void fitGridToContents(AnalysisTableView* view)
{
    view->resizeColumnsToContents();
    QHeaderView* vertical = view->verticalHeader();
    QHeaderView* horizontal = view->horizontalHeader();
    // The view may not be shown yet: the header's own flag and its wanted width, not its place.
    const int headerWidth = vertical->isHidden() ? 0 : std::max(vertical->width(), vertical->sizeHint().width());
    const int cols = horizontal->count();
    int width = headerWidth + 1;
    if (cols > 0) {
        const int last = cols - 1;
        width = headerWidth + horizontal->sectionPosition(last) + horizontal->sectionSize(last) + 1;
    } else {
        width += 1;
    }
    const int rows = vertical->count();
    int height = horizontal->height() + 10;
    if (rows > 0)
        height += vertical->sectionPosition(rows - 1) + vertical->sectionSize(rows - 1);
    view->setMinimumWidth(headerWidth);
    view->setMaximumWidth(width);
    view->setFixedHeight(height);
    view->resize(width, height);
}

std::pair<char, char> numberSeparators(int numberFormat)
{
    return numberFormat == 0 ? std::make_pair('.', ',') : std::make_pair(',', '.');
}

AnalysisRunState::AnalysisRunState(QObject* parent)
    : QObject(parent)
    , m_flag(std::make_shared<bool>(false))
    , m_mutex(std::make_shared<QMutex>())
{
}

AnalysisRunState::~AnalysisRunState()
{
    closeDialog();
}

void AnalysisRunState::start(const QString& label, QWidget* parent)
{
    clearFlag();
    if (m_dialog)
        return;
    m_dialog = new ProgressDialog(label, tr("Cancel"), 0, 100, false, parent);
    connect(m_dialog, &QProgressDialog::canceled, this, &AnalysisRunState::cancel, Qt::UniqueConnection);
}

void AnalysisRunState::setValue(float proportion)
{
    setPercent(int(proportion * 100));
}

void AnalysisRunState::setPercent(int percent)
{
    if (m_dialog)
        m_dialog->setValue(std::clamp(percent, 0, 100));
}

void AnalysisRunState::cancel()
{
    {
        QMutexLocker lock(m_mutex.get());
        *m_flag = true;
    }
    emit canceledSignal();
}

void AnalysisRunState::clearFlag()
{
    QMutexLocker lock(m_mutex.get());
    *m_flag = false;
}

bool AnalysisRunState::isCancelled() const
{
    QMutexLocker lock(m_mutex.get());
    return *m_flag;
}

void AnalysisRunState::closeDialog()
{
    if (!m_dialog)
        return;
    ProgressDialog* dialog = m_dialog;
    m_dialog = nullptr;
    dialog->disconnect(this);
    dialog->close();
    dialog->deleteLater();
}
