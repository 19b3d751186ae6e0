/*
 * Asks for date, stamp and number formats and passes the choice to the table. DateConversionChain
 * gathers a source and a target kind, each with an optional format text, and converts once both
 * are known; StampChain goes from a chosen or typed format straight to placing the text. Both work
 * from one reference date/time handed in at the start. Number conversion needs a single step and
 * no chain class. Kind numbers tie the parts together: 1 is a custom format and 7 means that no
 * format was recognised.
 */
#include "mainwindow/prompts/DateNumberPrompts.h"

#include "core/DateTimeUtils.h"
#include "document/TableDocument.h"
#include "mainwindow/prompts/PromptChain.h"
#include "view/TableView.h"

#include <QDateTime>

namespace {

// Kinds 1 to 6 in option order: the option text and its second line.
struct FormatOption
{
    // This number is what the chains hand to dateTimeToText and convertDateTimeFormat, so it must
    // agree with the numbering those use; the position in the array sets just the order on screen.
    int kind;
    // The English text, which serves as key for the translation and as the answer that optionKind
    // compares.
    const char* name;
    const char* example;
};

// Kept out of kFormatOptions because it is offered for the source alone, and just when detection
// found a format.
constexpr const char* kAutoDetected = QT_TRANSLATE_NOOP("MainWindow", "Auto-Detected Format");

const FormatOption kFormatOptions[] = {
    {1, QT_TRANSLATE_NOOP("MainWindow", "Custom Format"),
     QT_TRANSLATE_NOOP("MainWindow", "Example: MMM. d, yyyy h:m ap -> Apr. 10, 2020 8:57 AM")},
    {2, QT_TRANSLATE_NOOP("MainWindow", "ISO 8601 Format"),
     QT_TRANSLATE_NOOP("MainWindow", "Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)")},
    {3, QT_TRANSLATE_NOOP("MainWindow", "ISO 8601 Format (date only)"), QT_TRANSLATE_NOOP("MainWindow", "Example: 2020-04-10")},
    {4, QT_TRANSLATE_NOOP("MainWindow", "Unix Epoch Time (seconds)"), QT_TRANSLATE_NOOP("MainWindow", "Example: 1586509063")},
    {5, QT_TRANSLATE_NOOP("MainWindow", "Unix Epoch Time (milliseconds)"),
     QT_TRANSLATE_NOOP("MainWindow", "Example: 1586509063578")},
    {6, QT_TRANSLATE_NOOP("MainWindow", "Excel Format"), QT_TRANSLATE_NOOP("MainWindow", "Example: 43931.3729166667")},
};
// Stands in for the example of kind 2 in the target list: the option's own line describes the
// variants that can be read, while this one shows a single written form.
constexpr const char* kTargetIsoExample = QT_TRANSLATE_NOOP("MainWindow", "Example: 2020-04-10T08:57:02Z");

// The kind of an option text, 7 for text that names none of them.
int optionKind(const QString& answer)
{
    // Compares with the English names, which addOption stores as the answers, so the result does
    // not depend on the interface language.
    for (const FormatOption& option : kFormatOptions)
        if (answer == QLatin1String(option.name))
            return option.kind;
    return 7;
}

void addOption(std::vector<OptionData>& options, const char* name, const QString& second_line)
{
    // The name is used twice: translated for display, and unchanged as the answer.
    options.emplace_back(DateNumberPrompts::tr(name), second_line, QString::fromLatin1(name));
}

const QString kExampleFormat = QStringLiteral("yyyy-MM-dd h:mm:ss.zzz AP");

// Lines 2 to 10 of the format guide; fractional names the target's variant of the seconds line.
QString guideLines(bool fractional)
{
    return DateNumberPrompts::tr("<br>Year: <b>yy</b> (20), <b>yyyy</b> (2020)") +
           DateNumberPrompts::tr("<br>Month: <b>M</b> (4), <b>MM</b> (04), <b>MMM</b> (Apr), <b>MMMM</b> (April)") +
           DateNumberPrompts::tr("<br>Day: <b>d</b> (8), <b>dd</b> (08), <b>ddd</b> (Wed), <b>dddd</b> (Wednesday)") +
           DateNumberPrompts::tr("<br>Hour: <b>h</b> (5), <b>hh</b> (05), <b>H</b> (5, 24 hour clock only), <b>HH</b> (05, 24 "
                          "hour clock only)") +
           DateNumberPrompts::tr("<br>Minutes: <b>m</b> (3), <b>mm</b> (03)") + DateNumberPrompts::tr("<br>Seconds: <b>s</b> (9), <b>ss</b> (09)") +
           (fractional ? DateNumberPrompts::tr("<br>Fractional Seconds: <b>z</b> (3), <b>zz</b> (37), <b>zzz</b> (372)")
                       : DateNumberPrompts::tr("<br>Milliseconds: <b>z</b> or <b>zzz</b> (372)")) +
           DateNumberPrompts::tr("<br>AM/PM: <b>AP</b> or <b>A</b> (AM), <b>ap</b> or <b>a</b> (am)") +
           DateNumberPrompts::tr("<br>Use double quotes for text you don't want parsed. Escape character is \\.");
}

// The date conversion: source format (optionally custom), then target format (optionally
// custom). The chosen kinds and formats live in the chain.
class DateConversionChain : public PromptChain
{
public:
    DateConversionChain(PromptHost& host, TableView* target, QDateTime reference)
        : PromptChain(host, target)
        , m_reference(std::move(reference))
    {
    }

protected:
    bool firstStep() override
    {
        TableView* table = target();
        // Detection below needs a document, so without one the chain reports that its first step
        // did not open.
        if (!table || !table->document())
            return false;
        // Detection runs each time the source step opens.
        QString example;
        // Reset before detecting, because this step can be opened again: a result from the
        // previous run must not remain if nothing is detected this time.
        m_detectedKind = 7;
        m_detectedFormat.clear();
        table->document()->detectDateTimeFormats(m_detectedKind, example, m_detectedFormat);
        Step step;
        step.prompt = DateNumberPrompts::tr("Select Format to Convert From:");
        step.again = [this] { firstStep(); };
        step.description = DateNumberPrompts::tr("Hit enter for auto-detected format.");
        // Kind 7 means detection found nothing, so there is no detected format to offer.
        if (m_detectedKind != 7)
            addOption(step.options, kAutoDetected, dateTimeFormatOptionText(m_detectedKind, example, m_detectedFormat));
        for (const FormatOption& option : kFormatOptions)
            addOption(step.options, option.name, DateNumberPrompts::tr(option.example));
        showStep(step, [this](const QString& answer) {
            // Any text that is no option asks for a custom format.
            const int kind = dateTimeFormatKindFromText(answer);
            // The source is not settled yet, so the custom step stores the kind and format itself
            // and then continues to the target.
            if (kind == 1) {
                askCustom(false);
                return;
            }
            // Kind 0 is the auto-detected choice and is replaced by what detection found: if that
            // was kind 4, the source becomes kind 4 with the detected format text.
            m_sourceKind = kind == 0 ? m_detectedKind : kind;
            // Emptied for a fixed format, since going back from a custom source would otherwise
            // leave the earlier text here.
            m_sourceFormat = kind == 0 ? m_detectedFormat : QString();
            stepOn(DateNumberPrompts::tr(qPrintable(answer)), [this] { firstStep(); });
            askTarget();
        });
        return true;
    }

private:
    // Serves both ends of the conversion. As the source format it leads on to the target step; as
    // the target format it is the last answer and starts the conversion. The flag also selects the
    // guide's line about fractions of a second.
    void askCustom(bool target_format)
    {
        Step step;
        step.prompt = target_format ? DateNumberPrompts::tr("Enter New Date Format:") : DateNumberPrompts::tr("Enter Current Date Format:");
        step.again = [this, target_format] { askCustom(target_format); };
        const QString example_line = target_format ? DateNumberPrompts::tr("<br>Example: <b>%1</b> -> <b>%2</b>")
                                                   : QStringLiteral("<br>Example: <b>%1</b> -> <b>%2</b>");
        // The first arg() call applies to the heading alone, since it binds tighter than +. The
        // guide and the example line, which has its own two placeholders, are joined on
        // afterwards.
        step.description =
            DateNumberPrompts::tr("Guide (Example date/time is now, %1):")
                .arg(formatDateTime(m_reference, QStringLiteral("MMMM d, yyyy, h:mm:ss.zzz A"))) +
            guideLines(target_format) + example_line.arg(kExampleFormat, formatDateTime(m_reference, kExampleFormat));
        step.feedback = true;
        showStep(
            step,
            [this, target_format](const QString& format) {
                if (target_format) {
                    m_targetKind = 1;
                    m_targetFormat = format;
                    convert();
                    return;
                }
                m_sourceKind = 1;
                m_sourceFormat = format;
                stepOn(format, [this] { askCustom(false); });
                askTarget();
            },
            [this](const QString& format) {
                // Formats the fixed reference on each change of the text, so the example changes
                // with the format and not with the clock.
                setFeedback(QStringLiteral("Example: ") + formatDateTime(m_reference, format));
            });
    }

    void askTarget()
    {
        Step step;
        step.prompt = DateNumberPrompts::tr("Select Format to Convert To:");
        step.again = [this] { askTarget(); };
        step.description = DateNumberPrompts::tr("Hit enter for custom format.");
        for (const FormatOption& option : kFormatOptions)
            addOption(step.options, option.name, DateNumberPrompts::tr(option.kind == 2 ? kTargetIsoExample : option.example));
        showStep(step, [this](const QString& answer) {
            // Uses optionKind and not the source step's dateTimeFormatKindFromText: there, unknown
            // text means a custom format, while here it has to come back as 7 and end the chain.
            const int kind = optionKind(answer);
            if (kind == 1) {
                askCustom(true);
                return;
            }
            if (kind == 7) {
                // Text that names no format converts nothing.
                finish();
                return;
            }
            m_targetKind = kind;
            convert();
        });
    }

    void convert()
    {
        // Closes the chain first and then asks for the table, which may have been closed during
        // the steps; in that case nothing is converted.
        finish();
        if (TableView* table = target())
            table->convertDateTimeFormat(m_sourceKind, m_targetKind, m_sourceFormat, m_targetFormat);
    }

    QDateTime m_reference;
    // Kept apart from the source members, so that choosing another format does not overwrite the
    // detected one.
    int m_detectedKind = 7;
    QString m_detectedFormat;
    // Both kinds start at 7, meaning not chosen. The source stays at 7 if the auto-detected format
    // is taken when none was found.
    int m_sourceKind = 7;
    int m_targetKind = 7;
    QString m_sourceFormat;
    QString m_targetFormat;
};

// The current date/time stamp: one of the formats, each shown with the stamp it writes, or a
// custom format with a live example.
class StampChain : public PromptChain
{
public:
    StampChain(PromptHost& host, TableView* target, QDateTime reference, bool custom_only)
        : PromptChain(host, target)
        , m_reference(std::move(reference))
        , m_customOnly(custom_only)
    {
    }

protected:
    bool firstStep() override
    {
        // The list is skipped and the typed format becomes the first step, which leaves no earlier
        // step to return to.
        if (m_customOnly) {
            askCustom();
            return true;
        }
        Step step;
        step.prompt = DateNumberPrompts::tr("Select Current Date/Time Format:");
        step.again = [this] { firstStep(); };
        // Each format shows the stamp it writes.
        for (const FormatOption& option : kFormatOptions) {
            const QString format = QStringLiteral("MM. d, yyyy h:m ap");
            // A custom format has no stamp of its own to show, so its line pairs a sample pattern
            // with its result. The other kinds show the very text that choosing them places.
            addOption(step.options, option.name,
                      option.kind == 1 ? DateNumberPrompts::tr("Example: %1 -> %2").arg(format, formatDateTime(m_reference, format))
                                       : DateNumberPrompts::tr("Example: %1").arg(dateTimeToText(m_reference, option.kind)));
        }
        showStep(step, [this](const QString& answer) {
            const int kind = optionKind(answer);
            if (kind == 1) {
                // Hands over the chosen label with a callback that opens the list again before the
                // custom step replaces it.
                stepOn(DateNumberPrompts::tr(qPrintable(answer)), [this] { firstStep(); });
                askCustom();
                return;
            }
            finish();
            // Text that matches no option gives 7 and places nothing; the chain has already
            // finished by then.
            if (kind != 7)
                place(dateTimeToText(m_reference, kind));
        });
        return true;
    }

private:
    void askCustom()
    {
        Step step;
        step.prompt = DateNumberPrompts::tr("Enter Date/Time Format:");
        step.again = [this] { askCustom(); };
        step.description = DateNumberPrompts::tr("Guide:") + guideLines(false) +
                           QStringLiteral("<br><b>%1</b> -> <b>%2</b>").arg(kExampleFormat, formatDateTime(m_reference, kExampleFormat));
        step.feedback = true;
        showStep(
            step,
            [this](const QString& format) {
                finish();
                // The same call as in the feedback callback below, so the text placed equals the
                // last example shown for that format.
                place(formatDateTime(m_reference, format));
            },
            [this](const QString& format) { setFeedback(formatDateTime(m_reference, format)); });
    }

    void place(const QString& text)
    {
        // The table may have closed while the prompt was open, and the stamp is then dropped.
        if (TableView* table = target())
            table->placeCurrentDateTimeStamp(text, RangeVector());
    }

    // Fixed when the chain is built. The examples and the placed stamp all come from it, so the
    // stamp shows this time and not the moment of the answer, however long the prompt stays open.
    QDateTime m_reference;
    bool m_customOnly;
};

} // namespace

bool DateNumberPrompts::askDateConversion(PromptHost& host, TableView* table, const QDateTime& reference)
{
    return PromptChain::start<DateConversionChain>(host, table, reference);
}

bool DateNumberPrompts::askStamp(PromptHost& host, TableView* table, const QDateTime& reference, StampFormat format)
{
    // The Typed format goes straight to the custom step; any other value opens the list first.
    return PromptChain::start<StampChain>(host, table, reference, format == StampFormat::Typed);
}

bool DateNumberPrompts::askNumberFormatConversion(PromptHost& host, TableView* table)
{
    PromptChain::Step step;
    step.prompt = tr("Select Format to Convert To:");
    // The host is captured by reference and so has to outlive the prompt, while the table is held
    // by QPointer and arrives as null once it has been closed.
    step.again = [&host, kept = QPointer<TableView>(table)] { askNumberFormatConversion(host, kept); };
    step.description = tr("(Assumes numbers are currently in the opposite format.)");
    // The third argument is the answer in fixed English, which the callback compares, so
    // translating the label does not affect the choice.
    step.options.emplace_back(tr("Dot Decimal"), tr("Example: 42137.24 or 42,137.24"), QStringLiteral("Dot Decimal"));
    step.options.emplace_back(tr("Comma Decimal"), tr("Example: 42137,24 or 42.137,24"), QStringLiteral("Comma Decimal"));
    return PromptChain::ask(host, table, step, [](TableView& target, const QString& answer) {
        // Text that names no format converts nothing.
        const int to = answer == QLatin1String("Dot Decimal") ? 0 : answer == QLatin1String("Comma Decimal") ? 1 : -1;
        // Format 0 is dot decimal and 1 is comma decimal. The source is taken to be the opposite
        // of the target: "Comma Decimal" gives to = 1 and calls convertNumberFormat(0, 1).
        if (to >= 0)
            target.convertNumberFormat(to == 0 ? 1 : 0, to);
    });
}
