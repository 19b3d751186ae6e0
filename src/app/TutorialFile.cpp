/*
 * Builds a sample table in memory and saves it to a file. The texts sit in two constant arrays,
 * one for the header and one for the people, which other code can read through the two accessors.
 * The function that takes a path does the work: it enlarges a new TableModel to the full grid,
 * writes the header into row 0 and the people below it, and returns what the model's save reports.
 * The function without a path passes on the standard tutorial path and drops the result. The ID is
 * not stored with the people but made while the cells are filled.
 */
#include "app/TutorialFile.h"

#include "core/ConfigPaths.h"
#include "model/TableModel.h"

namespace {

// The position in this array becomes the ID in the file, so inserting, removing or sorting entries
// changes the ID of each entry that moves. Names are not unique: entries 0 and 23 share both names
// and differ in birthdate and income. The size is fixed by kTutorialDataRows: one entry too many
// does not compile, but one too few does, and leaves a last row of null pointers. The texts are
// plain ASCII, which keeps the Latin-1 conversion below exact.
constexpr std::array<TutorialRow, kTutorialDataRows> kRows = {{
    {"Pellham", "Dorian", "1988-07-10T11:32:00Z", "148000"},
    {"Norcross", "Maren", "1994-06-05T15:14:00Z", "123000"},
    {"Castell", "Bettina", "1991-09-17T14:43:00Z", "122000"},
    {"Whitlock", "Silas", "1974-06-17T23:29:00Z", "183000"},
    {"Abbott", "Fintan", "1994-05-08T11:00:00Z", "148000"},
    {"Quayle", "Jolyon", "1983-05-17T13:38:00Z", "134000"},
    {"Yardley", "Nolan", "1978-07-13T11:28:00Z", "71000"},
    {"Eckert", "Anselm", "1977-10-21T21:41:00Z", "140000"},
    {"Quayle", "Anselm", "1992-02-21T09:05:00Z", "167000"},
    {"Ulrich", "Lee-Ann", "1991-02-03T22:12:00Z", "153000"},
    {"Gilmore", "Gwendolyn", "1976-06-01T23:37:00Z", "53000"},
    {"Barlow", "Celia", "1982-02-03T11:27:00Z", "124000"},
    {"Vickery", "Ada", "1976-01-24T11:13:00Z", "119000"},
    {"Corliss", "Hollis", "1979-08-05T14:22:00Z", "188000"},
    {"Iverson", "Zinnia", "1975-08-18T15:00:00Z", "147000"},
    {"Stanwick", "Dulcie", "1977-02-05T12:57:00Z", "128000"},
    {"Kendrick", "Quilla", "1994-11-16T17:49:00Z", "124000"},
    {"Fenwick", "Xanthe", "1983-04-14T13:51:00Z", "158000"},
    {"Kendrick", "Bram", "1991-01-28T10:06:00Z", "92000"},
    {"Mabry", "Jean-Luc", "1974-02-14T23:57:00Z", "154000"},
    {"Mabry", "Xanthe", "1992-09-09T19:53:00Z", "197000"},
    {"Ng", "Zinnia", "1979-12-11T19:47:00Z", "125000"},
    {"Vance", "Florian", "1988-03-08T10:44:00Z", "142000"},
    {"Pellham", "Dorian", "1986-07-02T15:11:00Z", "147000"},
    {"Ormsby", "Imogen", "1975-11-21T12:14:00Z", "126000"},
    {"Holloway", "Delphine", "1986-06-25T14:48:00Z", "125000"},
    {"Zeller", "Auden", "1975-09-23T23:16:00Z", "60000"},
    {"Hartigan", "Bram", "1988-08-17T07:38:00Z", "110000"},
    {"Bramwell", "Leonie", "1990-05-08T21:25:00Z", "188000"},
    {"Garnett", "Elsbeth", "1992-07-05T22:00:00Z", "144000"},
    {"Marchetti", "Perrin", "1981-03-01T09:56:00Z", "141000"},
    {"Yost", "Rosalind", "1980-08-25T15:58:00Z", "136000"},
    {"Jansen", "Nolan", "1984-07-10T11:08:00Z", "122000"},
    {"Quint", "Cormac", "1976-07-09T20:24:00Z", "81000"},
    {"Faraday", "Wendell", "1978-07-09T20:35:00Z", "185000"},
    {"Lyle", "Ulric", "1987-11-18T13:42:00Z", "129000"},
    {"Brannock", "Verity", "1974-04-15T07:30:00Z", "121000"},
    {"Nettles", "Kester", "1993-07-21T10:54:00Z", "62000"},
    {"Esposito", "Rosalind", "1980-06-28T21:24:00Z", "171000"},
    {"Ellery", "Emrys", "1994-03-05T12:32:00Z", "62000"},
    {"Thornbury", "Yorick", "1984-12-28T13:05:00Z", "173000"},
    {"Vance", "Delphine", "1983-02-07T13:55:00Z", "71000"},
    {"Faraday", "Greta", "1990-01-23T07:09:00Z", "153000"},
    {"Rowntree", "Jo-Beth", "1982-03-19T15:42:00Z", "103000"},
    {"Delacey", "Lionel", "1983-06-28T22:04:00Z", "84000"},
    {"Abbott", "Odette", "1989-02-12T22:18:00Z", "67000"},
    {"Jessop", "Zelda", "1983-07-05T22:41:00Z", "63000"},
    {"Lindqvist", "Thaddeus", "1981-10-10T20:13:00Z", "167000"},
    {"Jansen", "Casimir", "1990-05-21T23:30:00Z", "63000"},
    {"Stanwick", "Wilhelmina", "1994-02-26T13:30:00Z", "121000"},
    {"Cordova", "Briony", "1985-01-08T10:12:00Z", "163000"},
    {"Upshaw", "Tamsin", "1974-03-16T20:53:00Z", "155000"},
    {"Wendell", "Quilla", "1982-08-05T09:14:00Z", "56000"},
    {"Radford", "Isolde", "1975-07-14T09:11:00Z", "180000"},
    {"Zeller", "Saffron", "1987-07-02T08:43:00Z", "81000"},
    {"Castell", "Bettina", "1983-09-20T15:12:00Z", "80000"},
    {"Zabel", "Fenella", "1987-09-09T11:21:00Z", "176000"},
    {"Whitlock", "Ada", "1982-03-15T08:03:00Z", "131000"},
    {"Gilmore", "Milo", "1986-12-11T17:03:00Z", "72000"},
    {"Quint", "Tamsin", "1977-10-27T09:45:00Z", "157000"},
    {"Brannock", "Jasper", "1987-01-27T13:55:00Z", "118000"},
    {"Upshaw", "Yorick", "1988-08-21T10:33:00Z", "168000"},
    {"Ashby", "Elsbeth", "1982-04-13T10:40:00Z", "143000"},
    {"Pruitt", "Lionel", "1976-10-25T14:23:00Z", "65000"},
    {"Yardley", "Silas", "1979-05-28T07:58:00Z", "112000"},
    {"Radford", "Gideon", "1983-12-02T12:26:00Z", "94000"},
    {"Kowal", "Juniper", "1992-05-23T11:34:00Z", "111000"},
    {"Delacey", "Lark", "1993-11-01T10:42:00Z", "177000"},
    {"Eckert", "Kirra", "1974-01-04T08:51:00Z", "153000"},
    {"Rowntree", "Horatio", "1985-09-18T16:09:00Z", "117000"},
    {"Iverson", "Evander", "1986-09-14T18:13:00Z", "116000"},
    {"Dale", "Una", "1987-08-24T11:56:00Z", "126000"},
    {"O'Dell", "Nerys", "1992-05-24T23:47:00Z", "172000"},
    {"Corliss", "Odette", "1974-05-02T17:17:00Z", "112000"},
    {"Pruitt", "Hester", "1977-09-10T21:22:00Z", "70000"},
    {"Holloway", "Hollis", "1979-05-03T07:29:00Z", "191000"},
    {"Ives", "Kirra", "1977-09-24T20:57:00Z", "156000"},
    {"Dunmore", "Greta", "1976-07-19T15:35:00Z", "172000"},
    {"Jessop", "Rose-Ellen", "1987-05-22T07:33:00Z", "56000"},
    {"Ives", "Fenella", "1986-01-08T11:27:00Z", "170000"},
    {"Hartigan", "Emrys", "1980-01-11T16:47:00Z", "168000"},
    {"Marchetti", "Yves", "1985-12-25T07:49:00Z", "135000"},
    {"Garnett", "Perrin", "1994-08-08T20:43:00Z", "115000"},
    {"Ng", "Ulric", "1977-04-08T19:14:00Z", "54000"},
    {"Fenwick", "Ignatius", "1993-10-06T09:47:00Z", "130000"},
    {"Norcross", "Maren", "1988-11-25T08:25:00Z", "126000"},
    {"Lindqvist", "Celia", "1984-07-26T17:23:00Z", "123000"},
    {"Ormsby", "Anna-Maria", "1982-06-14T17:06:00Z", "197000"},
    {"Ashby", "Gideon", "1990-09-01T09:39:00Z", "81500"},
    {"Sayer", "Mary-Kate", "1987-03-01T22:53:00Z", "154000"},
    {"Barlow", "Jasper", "1974-09-09T15:53:00Z", "197000"},
    {"O'Dell", "Orson", "1985-03-03T17:39:00Z", "128000"},
    {"Nettles", "Casimir", "1994-03-06T16:52:00Z", "159000"},
    {"Dunmore", "Vaughn", "1975-09-13T12:56:00Z", "78000"},
    {"Thornbury", "Rufus", "1984-05-10T09:05:00Z", "62000"},
    {"Ellery", "Fintan", "1986-08-08T19:43:00Z", "138000"},
    {"Lyle", "Philippa", "1982-01-19T21:27:00Z", "146000"},
    {"Sayer", "Wendell", "1990-11-18T21:33:00Z", "150000"},
    {"Tolliver", "Verity", "1988-01-18T07:07:00Z", "126000"},
    {"Kowal", "Imogen", "1993-03-27T17:28:00Z", "166000"},
}};

// The order here is the column order of the file, and the loop over the people repeats it with the
// fixed column numbers 0 to 4, so the two must change together. "ID" has no field in TutorialRow,
// hence five texts for four fields.
constexpr std::array<const char*, 5> kHeader = {"ID", "Last Name", "First Name", "Birthdate", "Income"};

} // namespace

// Hands out a reference to the constant itself, which lasts as long as the program, so a caller
// may hold on to it without copying.
const std::array<const char*, 5>& tutorialHeader()
{
    return kHeader;
}

// Also a reference to static data. The ID of an entry is its index, and its row in the finished
// table is that index plus one because of the header.
const std::array<TutorialRow, kTutorialDataRows>& tutorialRows()
{
    return kRows;
}

// Calls the overload with a path and ignores its bool, so a caller that must know whether the file
// was written needs the other one.
void makeTutorialFile()
{
    makeTutorialFile(tutorialFilePath());
}

// The model is a local object and is gone on return, so the file and the returned bool are what
// remains.
bool makeTutorialFile(const QString& path)
{
    // A new model carries the parameters of a new table: comma, UTF-8, CR LF, RFC 4180.
    TableModel model;
    // Adds 100 rows, while the loops below fill 101 (the header and the data): the code counts on
    // a new model already having one row.
    model.insertRows(0, kTutorialDataRows);
    // Likewise 5 - 1 = 4 columns join the one that is already there. The cast turns the unsigned
    // size() into an int before the subtraction.
    model.insertColumns(0, static_cast<int>(kHeader.size()) - 1);
    auto set = [&model](int row, int column, const QString& text) {
        // The index has to name an existing cell, so both inserts must come before the first use
        // of this helper.
        model.setData(model.index(row, column), text, Qt::EditRole);
    };
    for (int column = 0; column < static_cast<int>(kHeader.size()); ++column)
        set(0, column, QString::fromLatin1(kHeader[column]));
    // Row 0 holds the header, so entry i lands in row i + 1: entry 0 goes to row 1 with ID "0",
    // and entry 99 to row 100 with ID "99".
    for (int i = 0; i < kTutorialDataRows; ++i) {
        const TutorialRow& row = kRows[i];
        set(i + 1, 0, QString::number(i));
        set(i + 1, 1, QString::fromLatin1(row.lastName));
        set(i + 1, 2, QString::fromLatin1(row.firstName));
        set(i + 1, 3, QString::fromLatin1(row.birthdate));
        set(i + 1, 4, QString::fromLatin1(row.income));
    }
    // The model's own result is handed back unchanged, and the path is used as given.
    return model.saveFileAs(path, true, false);
}
