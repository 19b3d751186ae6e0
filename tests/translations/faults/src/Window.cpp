// A program of three texts, which the catalogues beside this folder disagree with.

#include <QCoreApplication>
#include <QWidget>

class Window : public QWidget
{
    Q_OBJECT

public:
    void build()
    {
        setWindowTitle(tr("Open"));
        setToolTip(tr("Close"));
        setStatusTip(QCoreApplication::translate("Other", "Kept", "a comment"));
    }
};
