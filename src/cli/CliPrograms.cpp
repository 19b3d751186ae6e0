#include "cli/CliPrograms.h"

#include <QStringList>

namespace {

const CliProgram kPrograms[] = {
    // The shells: the first operand names the script file they run, unless -c gave the script.
    {.names = "sh bash dash zsh ksh ksh93 mksh pdksh ash yash posh rbash", .kind = CliProgramKind::Shell},
    // Programs that hand a script to a shell.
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
    {.names = "nohup setsid builtin", .kind = CliProgramKind::Prefix},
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
    // busybox runs the program its first operand names.
    {.names = "busybox", .kind = CliProgramKind::Prefix},
    {.names = "nice", .kind = CliProgramKind::Prefix, .shortArguments = "n", .longArguments = "--adjustment"},
    {.names = "timeout",
     .kind = CliProgramKind::Prefix,
     .shortArguments = "ks",
     .longArguments = "--kill-after --signal",
     .operands = 1},
    {.names = "xargs",
     .kind = CliProgramKind::Prefix,
     .shortArguments = "adEILnPs",
     .longArguments = "--arg-file --delimiter --max-args --max-procs --max-chars --process-slot-var",
     .operandsFromInput = true},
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
    {.names = "taskset", .kind = CliProgramKind::Prefix, .longArguments = "--cpu-list", .operands = 1},
    {.names = "strace",
     .kind = CliProgramKind::Prefix,
     .shortArguments = "abeEIoOpPsSuUX",
     .longArguments = "--output --expr --env --user --attach --string-limit --trace-path --summary-sort-by"},
    // find: its paths, then an expression, whose tests take a name, a pattern, a file or a number
    // as data (also -newerXY); -exec and its kin run a command; the others take no value.
    {.names = "find",
     .kind = CliProgramKind::Find,
     .dataLongOptions = "-name -iname -path -ipath -wholename -iwholename -regex -iregex -lname -ilname -samefile "
                        "-user -group -size -perm -type -xtype -mtime -atime -ctime -mmin -amin -cmin -used -links "
                        "-inum -uid -gid -fstype -printf -anewer -cnewer"},

    // Where programs take data. Each entry is read against the program's manual; a position is
    // listed only where nothing the program does with the text runs it.
    // echo(1) and the shells' echo: write their words; -n and -e only change how.
    {.names = "echo", .position = CliDataPosition::Any, .echoes = true},
    // printf(1): the words after the format are only converted by it; bash's -v names a variable.
    {.names = "printf", .shortArguments = "v", .position = CliDataPosition::AfterFirst, .echoes = true},
    // test(1): strings and file names, compared or checked; the comparisons of numbers and bash's
    // -v, which evaluate arithmetic, are refused apart.
    // A value after a unary operator of strings or files, or beside a binary one, is data
    // whatever it begins with.
    {.names = "test [",
     .position = CliDataPosition::Test,
     .dataOptions = "bcdefghkLnNOGprsSuwxz",
     .dataLongOptions = "= == != < > -nt -ot -ef =~"},
    {.names = "[[",
     .kind = CliProgramKind::DoubleBracket,
     .position = CliDataPosition::Test,
     .dataOptions = "bcdefghkLnNOGprsSuwxz",
     .dataLongOptions = "= == != < > -nt -ot -ef =~"},
    // grep(1): a pattern and file names; its options select and show lines, -e and -f give patterns.
    {.names = "grep egrep fgrep",
     .shortArguments = "efmABCdD",
     .longArguments = "--regexp --file --max-count --after-context --before-context --context --devices "
                      "--directories --label --include --exclude --exclude-from --exclude-dir --binary-files "
                      "--group-separator",
     .position = CliDataPosition::Operands,
     .dataOptions = "ef",
     .dataLongOptions = "--regexp --file",
     .readsInput = true},
    // rg(1): a pattern and paths; --pre and --hostname-bin name programs to run, so their values
    // are no data.
    {.names = "rg",
     .shortArguments = "ABCEMTdefgjmrt",
     .longArguments = "--pre --pre-glob --hostname-bin --regexp --file --glob --iglob --type --type-not --type-add "
                      "--type-clear --replace --max-count --max-depth --max-columns --max-filesize --threads "
                      "--encoding --engine --sort --sortr --context-separator --field-context-separator "
                      "--field-match-separator --path-separator --colors --dfa-size-limit --regex-size-limit "
                      "--ignore-file --after-context --before-context --context --hyperlink-format --generate",
     .position = CliDataPosition::Operands,
     .dataOptions = "ef",
     .dataLongOptions = "--regexp --file",
     .readsInput = true},
    // cat(1): reads its files and writes them out; no option takes a value.
    {.names = "cat", .position = CliDataPosition::Operands, .readsInput = true},
    // wc(1): counts its files; --files0-from names a list of them.
    {.names = "wc", .longArguments = "--files0-from", .position = CliDataPosition::Operands, .readsInput = true},
    // ls(1): lists its files; the values of its options are patterns, widths and formats.
    {.names = "ls",
     .shortArguments = "ITw",
     .longArguments = "--hide --ignore --tabsize --width",
     .position = CliDataPosition::Operands},
    // cp(1), mv(1): source and target files; -S takes a suffix, -t a folder.
    {.names = "cp mv",
     .shortArguments = "St",
     .longArguments = "--suffix --target-directory",
     .position = CliDataPosition::Operands},
    // mkdir(1): folders to make; -m takes a mode.
    {.names = "mkdir", .shortArguments = "m", .longArguments = "--mode", .position = CliDataPosition::Operands},
    // touch(1): files to stamp; -d, -r and -t take a date, a file and a stamp.
    {.names = "touch",
     .shortArguments = "drt",
     .longArguments = "--date --reference",
     .position = CliDataPosition::Operands},
    // xdg-open(1): one file or address, handed to the desktop's handler for it.
    {.names = "xdg-open", .position = CliDataPosition::Operands},
    // The shells' cd and pushd: a folder to enter.
    {.names = "cd pushd", .position = CliDataPosition::Operands},
    // awk(1) and its kin: the first operand is the program unless -f, -e (--source) or -E gave
    // it; the rest are files and assignments. Every option that takes a value is listed, so that
    // no value of one is taken for the program; -i and -l load code, -v's value is refused apart.
    {.names = "awk gawk mawk nawk",
     .shortArguments = "FfveEilW",
     .longArguments = "--field-separator --file --assign --source --exec --include --load",
     .position = CliDataPosition::AfterProgram,
     .programOptions = "feE",
     .programLongOptions = "--file --source --exec"},
    // sed(1): the first operand is the script unless -e or -f gave one; the rest are files.
    // -i takes its suffix attached.
    {.names = "sed",
     .shortArguments = "efl",
     .longArguments = "--expression --file --line-length",
     .position = CliDataPosition::AfterProgram,
     .programOptions = "ef",
     .programLongOptions = "--expression --file",
     .flags = "nrEsuzb"},
    // sqlite3(1): the database, then SQL and dot-commands (.shell runs programs). Its options may
    // stand anywhere; only those known to take a value are listed, as one taken for an operand
    // moves the SQL onward, never back onto the database.
    {.names = "sqlite3",
     .longArguments = "-cmd -init -separator -newline -nullvalue -vfs -mmap -heap -maxsize -nonce -lookaside "
                      "-pagecache -escape",
     .position = CliDataPosition::First,
     .wordOptions = true},
    // Interpreters: the first operand names the script they run, unless an option gave the
    // program (perl -e, python3 -c or -m, node -e, ruby -e, php -r); the operands after it are
    // the script's arguments. Every option that takes a value is listed, so that no value of one
    // is taken for the script and the script for an argument.
    {.names = "perl",
     .shortArguments = "eEIMmx",
     .position = CliDataPosition::Script,
     .programOptions = "eE",
     .flags = "nplaswtTWXcu"},
    {.names = "python3 python",
     .shortArguments = "cmWXQ",
     .longArguments = "--check-hash-based-pycs",
     .position = CliDataPosition::Script,
     .programOptions = "cm",
     .flags = "bBdEhiIOPqsSuvVx"},
    {.names = "node nodejs",
     .shortArguments = "eprC",
     .longArguments = "--eval --print --require --import --loader --experimental-loader --input-type --conditions "
                      "--env-file --title",
     .position = CliDataPosition::Script,
     .programOptions = "ep",
     .programLongOptions = "--eval --print",
     .flags = "ic"},
    {.names = "ruby",
     .shortArguments = "eIrCEFx",
     .position = CliDataPosition::Script,
     .programOptions = "e",
     .flags = "acdlnpsSvwWy"},
    {.names = "php",
     .shortArguments = "rfdcBRFEztS",
     .position = CliDataPosition::Script,
     .programOptions = "rfBRFE",
     .flags = "aCHhilmnqsv"},
    // Launchers that hand their operands to a shell as one command line: the group of sg, then
    // the command; every word of parallel's command and of its arguments.
    {.names = "sg", .operands = 1, .position = CliDataPosition::Command},
    {.names = "parallel",
     .shortArguments = "adEIjLnNsS",
     .longArguments = "--arg-file --delimiter --jobs --max-args --max-lines --sshlogin --colsep --results --tmpdir "
                      "--workdir --env --timeout --retries --halt --memfree --load --nice --tag-string --joblog",
     .position = CliDataPosition::Command},
    // Filters that read their input as text and write text; their own words are not data.
    // sort(1) runs the program its --compress-program names.
    {.names = "sort", .longArguments = "--compress-program", .readsInput = true},
    {.names = "uniq head tail cut tr tee tac nl od column base64 md5sum sha256sum", .readsInput = true},

    // The shell's own commands: it reads their words itself, as names, numbers, options or code.
    {.names = "read", .kind = CliProgramKind::Builtin, .readsInput = true},
    // mapfile's -C runs a callback with each line it reads as arguments, which eval would run.
    {.names = "mapfile readarray", .kind = CliProgramKind::Builtin},
    {.names = ": true false pwd alias unalias bg fg jobs disown wait kill suspend logout exit return break "
              "continue shift set unset shopt enable caller compgen complete compopt fc history bind help hash "
              "type times ulimit umask getopts let dirs popd print whence where integer float autoload emulate "
              "setopt unsetopt zmodload sched vared zle bindkey nameref",
     .kind = CliProgramKind::Builtin},
    {.names = "export local readonly declare typeset", .kind = CliProgramKind::Declaration},
    {.names = ". source", .kind = CliProgramKind::Source},
};

} // namespace

const CliProgram* CliProgram::find(const QString& name)
{
    for (const CliProgram& program : kPrograms) {
        if (QString::fromLatin1(program.names).split(u' ', Qt::SkipEmptyParts).contains(name))
            return &program;
    }
    return nullptr;
}
