#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class HugePageRoom;
class QHeaderView;
class QModelIndex;
class QString;

// Readies a header's per-section records while a large table loads.
// QHeaderView keeps a record for every section and writes them on the window thread when the
// rows arrive; for millions of rows most of that time is the first touch of fresh memory. While
// the header has only a few plain sections (an empty grid's placeholder rows), this shows it a
// stand-in model of the expected count for a moment and then its own model again: the emptied
// record list keeps its memory, so the real rows fill memory already touched. It steps through
// the event loop, a million sections at first and twice as many at each step after
// (nextReserveStep), so the window stays responsive, and stops as soon as the header has many
// sections or sized ones. The records of a reserve of one step are written into huge pages
// mapped in beforehand, whether the step makes them or the rows arrive first.
class SectionReserve : public QObject
{
    Q_OBJECT

public:
    // Starts readying count sections of the header (nothing when it has many or sized ones).
    static void start(QHeaderView* header, qint64 count);
    // Stops any readying of the header.
    static void stop(QHeaderView* header);
    // Shows the header a stand-in model of count sections and then its own model again; false
    // (and nothing done) when the header has many or sized sections, or no model.
    static bool reserve(QHeaderView* header, int count);

    ~SectionReserve() override;

private:
    SectionReserve(QHeaderView* header, int target);
    void step();
    void onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);

    QPointer<QHeaderView> m_header;
    int m_target;
    int m_reserved = 0;
    QTimer m_timer;
    // The memory of the records of a reserve of one step, until the header has made them.
    std::unique_ptr<HugePageRoom> m_room;
    bool m_opened = false;
};

// The sections readied once the step after `reserved` of `target` sections has run. Each step
// shows the header a stand-in of that many sections, which writes all their records again, so
// the count doubles from step to step (the first readies a million): readying n sections then
// writes fewer than 4n records in all, where steps of a million each wrote about n² / 2,000,000.
int nextReserveStep(int reserved, int target);

// The number of records a delimited file likely holds, judged by the length of its lines at the
// start and in the middle (the longer wins, so a file of varying lines is not overestimated);
// 0 for an empty, compressed or unreadable file.
qint64 estimateRecordCount(const QString& path);
