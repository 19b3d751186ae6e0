/*
 * Compresses and decompresses whole files through zlib, one buffer at a time, so memory use does
 * not grow with file size. Both directions check the paths, open both ends, copy until a read
 * returns 0, and then close. Success needs a complete copy as well as a clean close; otherwise the
 * output is removed and the first failure is reported. The error text is optional throughout and
 * is cleared at the start of each run.
 */
#include "core/GzipUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

namespace {

// Must stay within int and unsigned, the types zlib uses for its counts, and small enough for the
// stack, where both buffers live.
constexpr int chunkSize = 65536;

gzFile openGzip(const QString& path, const char* mode)
{
    return gzopen(QFile::encodeName(path).constData(), mode);
}

// Returns false so that a caller can set the message and leave in one statement.
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// Shared by both directions: the input must be a regular file and the output must have a
// name and a folder.
bool checkPaths(const QString& inputPath, const QString& outputPath, const QString& missingInputText,
                QString* error)
{
    const QFileInfo input(inputPath);
    if (!input.exists() || !input.isFile())
        return fail(error, missingInputText.arg(inputPath));
    if (outputPath.isEmpty())
        return fail(error, QStringLiteral("Output path is empty."));
    // Creates missing folders as a side effect; they stay even if a later step fails.
    return ensureParentDirectory(outputPath, error);
}

} // namespace

bool gzipCompressFile(const QString& inputPath, const QString& outputPath, QString* error)
{
    if (error)
        error->clear();
    if (!checkPaths(inputPath, outputPath,
                    QStringLiteral("Input file '%1' does not exist or is not a file."), error))
        return false;

    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("Failed to open input file '%1': %2").arg(inputPath, input.errorString()));

    gzFile output = openGzip(outputPath, "wb");
    if (!output)
        return fail(error, QStringLiteral("Failed to open gzip file '%1' for writing.").arg(outputPath));

    char buffer[chunkSize];
    QString message;
    // Becomes true only when the input is read to its end, so after the loop it tells a finished
    // copy from a broken one.
    bool copied = false;
    for (;;) {
        const qint64 count = input.read(buffer, chunkSize);
        if (count < 0) {
            message = QStringLiteral("Failed while reading input file '%1': %2").arg(inputPath, input.errorString());
            break;
        }
        if (count == 0) {
            copied = true;
            break;
        }
        const int written = gzwrite(output, buffer, static_cast<unsigned>(count));
        // gzwrite returns the number of uncompressed bytes it took, and 0 on an error, so it is
        // compared with the count read.
        if (written < 1 || written != count) {
            // The text has to be fetched here, because gzerror needs a handle that is still open.
            message = gzipErrorText(output, written,
                                    QStringLiteral("Failed while writing gzip output '%1'.").arg(outputPath));
            break;
        }
    }

    input.close();
    // Closing writes out the remaining compressed data and the gzip trailer, so a full disk may
    // show up only now. It also runs after a failed copy, to release the handle, but then the
    // earlier message is kept.
    const int closeResult = gzclose(output);
    if (copied && closeResult != Z_OK)
        message = QStringLiteral("Failed to finalize gzip output '%1' (zlib error %2).").arg(outputPath, QString::number(closeResult));
    if (copied && closeResult == Z_OK)
        return true;
    QFile::remove(outputPath);
    return fail(error, message);
}

bool gzipDecompressFile(const QString& inputPath, const QString& outputPath, QString* error)
{
    if (error)
        error->clear();
    if (!checkPaths(inputPath, outputPath,
                    QStringLiteral("Input gzip file '%1' does not exist or is not a file."), error))
        return false;

    // zlib reads input without a gzip header as it stands, so a plain file is copied through
    // unchanged instead of being refused.
    gzFile input = openGzip(inputPath, "rb");
    if (!input)
        return fail(error, QStringLiteral("Failed to open gzip file '%1' for reading.").arg(inputPath));

    QFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // A gzFile does not close itself when it goes out of scope, so this early return must do
        // it.
        gzclose(input);
        return fail(error, QStringLiteral("Failed to open output file '%1': %2").arg(outputPath, output.errorString()));
    }

    // Builds the message when called, so it picks up the error string of that moment, for a failed
    // write as well as for the close.
    const auto writeFailure = [&] {
        return QStringLiteral("Failed while writing decompressed output '%1': %2").arg(outputPath, output.errorString());
    };

    char buffer[chunkSize];
    QString message;
    bool copied = false;
    for (;;) {
        const int count = gzread(input, buffer, chunkSize);
        if (count < 0) {
            message = gzipErrorText(input, count,
                                    QStringLiteral("Failed while reading gzip data from '%1'.").arg(inputPath));
            break;
        }
        if (count == 0) {
            copied = true;
            break;
        }
        if (output.write(buffer, count) != count) {
            message = writeFailure();
            break;
        }
    }

    // Buffered bytes reach the disk only at the flush in close(); a full disk shows up there.
    output.close();
    if (copied && output.error() != QFileDevice::NoError) {
        copied = false;
        message = writeFailure();
    }
    // For reading, the close result matters too: zlib reports here that the data ended in the
    // middle of a gzip stream, which gzread may have passed off as a normal end.
    const int closeResult = gzclose(input);
    if (copied && closeResult != Z_OK)
        message = QStringLiteral("Failed to finalize gzip read for '%1' (zlib error %2).").arg(inputPath, QString::number(closeResult));
    if (copied && closeResult == Z_OK)
        return true;
    QFile::remove(outputPath);
    return fail(error, message);
}

bool ensureParentDirectory(const QString& filePath, QString* error)
{
    const QDir folder = QFileInfo(filePath).absoluteDir();
    // mkpath(".") creates the folder itself along with any missing parents. A bare file name
    // resolves to the current directory.
    if (folder.exists() || folder.mkpath(QStringLiteral(".")))
        return true;
    return fail(error, QStringLiteral("Failed to create directory '%1'.").arg(folder.absolutePath()));
}

bool isGzipPath(const QString& filePath)
{
    // Judges by the last suffix alone, not the contents: "a.csv.GZ" passes, "a.gz.bak" does not.
    return QFileInfo(filePath).suffix().compare(QLatin1String("gz"), Qt::CaseInsensitive) == 0;
}

QString gzipErrorText(gzFile_s* file, int code, const QString& message)
{
    if (!file)
        return message;
    int errorNumber = Z_OK;
    const char* text = gzerror(file, &errorNumber);
    // Unsigned on purpose: only "no error" and "end of stream" pass, every negative code counts.
    if (static_cast<unsigned>(errorNumber) <= 1u)
        return message;
    // The number shown is the caller's return value from gzread or gzwrite; errorNumber only
    // decides whether there is a detail to add.
    if (!text || !*text)
        return QStringLiteral("%1 (zlib error %2)").arg(message, QString::number(code));
    return QStringLiteral("%1 (zlib error %2: %3)").arg(message, QString::number(code), QString::fromUtf8(text));
}
