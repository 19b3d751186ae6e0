#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class AnalysisTableModel;
class AnalysisTableView;
class QGroupBox;
class QPushButton;

// Titles a group of an analysis tab's buttons and names its buttons, at build and again at a
// change of language: the buttons go back to the width they are made with and widen, with the
// group, where the texts need it, in any language and back.
void setButtonGroupTexts(QGroupBox* group, const QString& title,
                         std::initializer_list<std::pair<QPushButton*, QString>> buttons);

// The row headings of a result grid; a result shown keeps its grid as wide as its headings.
void setRowHeadings(AnalysisTableView* view, AnalysisTableModel* model, const QStringList& labels);
