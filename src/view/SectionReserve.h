#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class HugePageRoom;
class QHeaderView;
class QModelIndex;
class QString;

// Readies a header for the many rows a large table's load brings.
// QHeaderView keeps a record for every section and writes them on the window thread when the
// rows arrive. For millions of rows most of that time is the first touch of fresh memory, and
// most of the rest Qt's insert, which writes each record a field at a time. For a header of a
// few plain sections (an empty grid's placeholder rows) this makes a room of huge pages for the
// expected records as the load starts, which a thread of its own maps in meanwhile. When the
// rows arrive, the header is shown a stand-in model and then its own model again, which makes
// the records of all its rows at once, in that room; a header shown a model during the notice
// of the rows does not hear the notice itself, so it adds them once.
class SectionReserve : public QObject
{
    Q_OBJECT

public:
    // Readies the header for count sections (nothing when it has many or sized ones).
    static void start(QHeaderView* header, qint64 count);
    // Stops any readying of the header.
    static void stop(QHeaderView* header);
    // Shows the header a stand-in model of count sections and then its own model again (which
    // connects it to the model anew); false (and nothing done) when the header has many or sized
    // sections, or no model.
    static bool reserve(QHeaderView* header, int count);

    ~SectionReserve() override;

private:
    SectionReserve(QHeaderView* header, int target);
    void onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onRowsInserted(const QModelIndex& parent, int first, int last);

    QPointer<QHeaderView> m_header;
    // The memory of the records, mapped in ahead, until the rows arrive.
    std::unique_ptr<HugePageRoom> m_room;
    // The header's sections as the rows were about to arrive, when they were plain.
    int m_plainBefore = -1;
};

// The number of records a delimited file likely holds, judged by the length of its lines at the
// start and in the middle (the longer wins, so a file of varying lines is not overestimated);
// 0 for an empty, compressed or unreadable file.
qint64 estimateRecordCount(const QString& path);
