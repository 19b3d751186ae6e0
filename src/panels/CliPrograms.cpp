/*
 * Keeps a constant table that describes how command-line programs read their words, and looks up
 * an entry by program name. Programs that behave alike share one entry, whose names are a
 * blank-separated list. The table lives as long as the process, so a returned pointer stays valid
 * and is not to be deleted.
 */
#include "panels/CliPrograms.h"

#include <QStringList>

namespace {

// An entry sets the fields that differ from the defaults of CliProgram; the last one names no kind
// and is therefore Known. Designated initializers must follow the order in which the fields are
// declared. As an example, timeout has "ks" and one operand: in "timeout -k 5 10 sh", the 5
// belongs to -k, the 10 is the operand before the command, and sh is the command.
const CliProgram kPrograms[] = {
    {.names = "su",
     .kind = CliProgramKind::Su,
     .shortArguments = "cgGsw",
     .longArguments = "--group --supp-group --shell --whitelist-environment",
     .scriptOption = 'c',
     .scriptLongOptions = "--command --session-command",
     .clearingFlags = "l",
     .clearingLongOptions = "--login",
     .dashClears = true},
    {.names = "runuser",
     .kind = CliProgramKind::Su,
     .shortArguments = "cgGswu",
     .longArguments = "--group --supp-group --shell --whitelist-environment --user",
     .scriptOption = 'c',
     .scriptLongOptions = "--command --session-command",
     .clearingFlags = "l",
     .clearingLongOptions = "--login",
     .dashClears = true,
     .commandFlags = "u",
     .commandLongOptions = "--user"},
    {.names = "flock",
     .kind = CliProgramKind::Flock,
     .shortArguments = "wE",
     .longArguments = "--wait --timeout --conflict-exit-code"},
    {.names = "script",
     .kind = CliProgramKind::Script,
     .shortArguments = "EBIOTmo",
     .longArguments = "--echo --log-in --log-out --log-io --log-timing --logging-format --output-limit",
     .scriptOption = 'c',
     .scriptLongOptions = "--command"},
    {.names = "watch",
     .kind = CliProgramKind::Watch,
     .shortArguments = "nq",
     .longArguments = "--interval --equexit",
     .commandFlags = "x",
     .commandLongOptions = "--exec"},
    {.names = "ssh", .kind = CliProgramKind::Ssh, .shortArguments = "BbcDEeFIiJLlmOopQRSWw"},
    {.names = "eval", .kind = CliProgramKind::Eval},
    {.names = "trap", .kind = CliProgramKind::Trap},
    // Programs that run their operands as a command.
    {.names = "nohup setsid", .kind = CliProgramKind::Prefix},
    {.names = "sudo",
     .kind = CliProgramKind::Prefix,
     .shortArguments = "CDghpRrTtUu",
     .longArguments = "--close-from --chdir --group --host --prompt --chroot --role --type --command-timeout "
                      "--other-user --user",
     .assignments = true,
     .clearingFlags = "i",
     .clearingLongOptions = "--login",
     .resets = true,
     .keepingFlags = "E",
     .keepingLongOptions = "--preserve-env",
     .describingFlags = "elvV"},
    {.names = "doas", .kind = CliProgramKind::Prefix, .shortArguments = "uC", .resets = true},
    {.names = "env",
     .kind = CliProgramKind::Prefix,
     .shortArguments = "uCS",
     .longArguments = "--unset --chdir --split-string",
     .assignments = true,
     .clearingFlags = "i",
     .clearingLongOptions = "--ignore-environment",
     .dashClears = true},
    {.names = "nice", .kind = CliProgramKind::Prefix, .shortArguments = "n", .longArguments = "--adjustment"},
    {.names = "timeout",
     .kind = CliProgramKind::Prefix,
     .shortArguments = "ks",
     .longArguments = "--kill-after --signal",
     .operands = 1},
    {.names = "xargs",
     .kind = CliProgramKind::Prefix,
     .shortArguments = "adEILnPs",
     .longArguments = "--arg-file --delimiter --max-args --max-procs --max-chars --process-slot-var"},
    {.names = "command", .kind = CliProgramKind::Prefix, .describingFlags = "vV"},
    {.names = "exec", .kind = CliProgramKind::Prefix, .shortArguments = "a", .clearingFlags = "c"},
    {.names = "time", .kind = CliProgramKind::Prefix, .shortArguments = "fo", .longArguments = "--format --output"},
    {.names = "stdbuf",
     .kind = CliProgramKind::Prefix,
     .shortArguments = "ioe",
     .longArguments = "--input --output --error"},
    {.names = "ionice",
     .kind = CliProgramKind::Prefix,
     .shortArguments = "cnpPu",
     .longArguments = "--class --classdata --pid --pgid --uid"},
    {.names = "chroot", .kind = CliProgramKind::Prefix, .longArguments = "--userspec --groups", .operands = 1},
    // Programs whose -c takes no code: their quoted operands need no second look.
    {.names = "grep egrep fgrep rg wc head tail cut sort uniq stat tar gzip gunzip zcat bzip2 bunzip2 bzcat xz "
              "unxz xzcat zstd unzip ls file iconv curl column tr diff cmp od git md5sum sha1sum sha224sum "
              "sha256sum sha384sum sha512sum b2sum cksum cc gcc g++ c++ clang clang++ ping"},
};

} // namespace

// The comparison is exact and case-sensitive, so "env" is found while "/usr/bin/env" and "ENV"
// give null. Null and a Known entry are different answers: Known says that the operands run no
// code, null says that nothing is known about the program.
const CliProgram* CliProgram::find(const QString& name)
{
    for (const CliProgram& program : kPrograms) {
        // Splitting the list compares whole names, so a part such as "grep egrep" is not taken for
        // a name. Skipping empty parts means that an empty name finds nothing. The first entry
        // that holds the name wins, so a name listed twice would use the earlier entry.
        if (QString::fromLatin1(program.names).split(u' ', Qt::SkipEmptyParts).contains(name))
            return &program;
    }
    return nullptr;
}
