// open-window-floor: what Qt's widgets alone take to show a table of the file's shape, the floor
// under open-window. A plain QMainWindow holding a plain QTableView, on a model with the file's
// row and column counts, under the offscreen platform, until the first frame of the table is
// painted: on the same clock as open-window (it starts once the application exists), but with
// no load, no menus, panels or settings, and no column fit. The model's shape and the texts of
// its first rows are read from the file before the clock starts; every later row repeats them.
#include "Figures.h"
#include "FirstFrame.h"
#include "Offscreen.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTableView>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// The file's shape: its lines (the records of a file without line breaks in cells) and the
// fields of its first line; the texts of the first lines (up to 100 whole lines of its first
// block), split at the commas.
class FileShapeModel : public QAbstractTableModel
{
public:
    bool read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        constexpr qint64 Block = 1 << 22;
        QByteArray block;
        for (bool first = true; !(block = file.read(Block)).isEmpty(); first = false) {
            if (first)
                keepRows(block);
            m_rows += int(block.count('\n'));
        }
        if (m_firstRows.isEmpty())
            return false;
        m_cols = int(m_firstRows.first().size());
        return m_rows > 0 && m_cols > 0;
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_cols; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        const QStringList& row = m_firstRows.at(index.row() % m_firstRows.size());
        return row.value(index.column());
    }

private:
    static constexpr int KeptRows = 100;

    void keepRows(const QByteArray& block)
    {
        qsizetype start = 0;
        while (m_firstRows.size() < KeptRows) {
            const qsizetype end = block.indexOf('\n', start);
            if (end < 0)
                return;
            const qsizetype length = end - start - (end > start && block.at(end - 1) == '\r' ? 1 : 0);
            m_firstRows.append(QString::fromUtf8(block.mid(start, length)).split(QLatin1Char(',')));
            start = end + 1;
        }
    }

    QList<QStringList> m_firstRows;
    int m_rows = 0;
    int m_cols = 0;
};

} // namespace

int benchWindowFloor(int argc, char** argv)
{
    useOffscreenPlatform();
    FileShapeModel model;
    if (!model.read(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "open-window-floor: no rows could be read from the file\n");
        return 1;
    }
    QApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    QMainWindow window;
    auto* view = new QTableView;
    view->setModel(&model);
    window.setCentralWidget(view);
    window.resize(1280, 800);
    window.show();
    const FirstFrame frame(view->viewport(), clock);
    QTimer::singleShot(600000, &app, &QCoreApplication::quit);
    app.exec();
    if (!frame.painted()) {
        std::fprintf(stderr, "open-window-floor: no frame of the table was painted\n");
        return 1;
    }
    printFigure("first_frame_seconds", frame.seconds());
    std::_Exit(0);
}
