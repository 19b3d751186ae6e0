#pragma once

#include <QObject>
#include <QPointer>

class ProgressDialog;
class TableModel;

// Shows the progress a model reports (its progress signals) in a ProgressDialog, and hands the
// dialog's Cancel back to the model. One per table view, for the model it shows.
class ModelProgressDialog : public QObject
{
    Q_OBJECT

public:
    explicit ModelProgressDialog(TableModel* model, QObject* parent = nullptr);
    ~ModelProgressDialog() override;

    // The open dialog, or null.
    ProgressDialog* dialog() const { return m_dialog; }

private:
    void onShown(const QString& label, bool cancel_disabled);
    void onValue(int value);
    void onCancelling();
    void onClosed();

    QPointer<TableModel> m_model;
    ProgressDialog* m_dialog = nullptr;
};
