#pragma once

#include <QString>
#include <QtGlobal>

// What the opening road asks of the one who shows it: the window answers with its boxes, a test
// with a recording of what was asked.
class OpeningQuestions
{
public:
    enum class LargeFileAnswer { ReadOnly, Edit, Skip };

    virtual ~OpeningQuestions() = default;

    // How to open a file of that many mebibytes: an existing one, or one about to be made.
    virtual LargeFileAnswer askLargeFileQuestion(qint64 mebibytes, bool new_file) = 0;
    // Names the paths that opened nothing, one line each with its reason; the caller goes on
    // at once, the user reads it when the opening is done.
    virtual void showUnopenedFiles(const QString& text) = 0;
};
