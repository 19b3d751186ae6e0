#pragma once

#include "core/NumberUtils.h"
#include "widgets/ProgressDialog.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <initializer_list>
#include <memory>
#include <utility>

class AnalysisTableModel;
class AnalysisTableView;
class QAbstractButton;
class QGroupBox;
class QPushButton;
class QWidget;

// Pieces the analysis tabs share: their buttons, groups and fonts, the fitting of a grid that
// never scrolls, and the cancel state and progress dialog of a run.

// A flat button of the control bars: fixed size, "Helvetica" at 9 points over the screen
// scale, focus by click only.
QPushButton* makeAnalysisButton(const QString& text, QWidget* parent, int width = 130, int height = 24);
// A flat group box with its title aligned as given.
QGroupBox* makeFlatGroup(const QString& title, Qt::Alignment alignment, QWidget* parent);
// "Lucida Sans Unicode" at 10 points over the screen scale on both headers; the model's cell
// font is the view's font at that size.
void setGridFonts(AnalysisTableView* view, AnalysisTableModel* model);
// Columns fitted to their contents, the view sized to show every row and column.
void fitGridToContents(AnalysisTableView* view);
// The decimal and group characters of a number format: '.' and ',' for 0, else ',' and '.'.
std::pair<char, char> numberSeparators(int numberFormat);

// The cancel flag and mutex a tab shares with its worker, and the progress dialog of the run
// in flight.
class AnalysisRunState : public QObject
{
    Q_OBJECT

public:
    explicit AnalysisRunState(QObject* parent = nullptr);
    ~AnalysisRunState() override;

    std::shared_ptr<bool> cancelFlag() const { return m_flag; }
    std::shared_ptr<QMutex> cancelMutex() const { return m_mutex; }

    // Clears the flag and opens the dialog (unless one is open); its Cancel sets the flag.
    void start(const QString& label, QWidget* parent);
    void setValue(float proportion);
    void setPercent(int percent);
    // Sets the flag, under the mutex.
    void cancel();
    void clearFlag();
    bool isCancelled() const;
    void closeDialog();
    ProgressDialog* dialog() const { return m_dialog; }

signals:
    void canceledSignal();

private:
    std::shared_ptr<bool> m_flag;
    std::shared_ptr<QMutex> m_mutex;
    QPointer<ProgressDialog> m_dialog;
};
