#!/usr/bin/env python3
"""Generates the command table headers of src/commands from a markdown description.

Usage: scripts/generate_commands.py docs/commands.md [OUTPUT_DIR]
       scripts/generate_commands.py --slots SLOTS.md OUTPUT_DIR SOURCE_DIR

TABLES.md holds the two command tables in markdown: first the commands with an action of
their own (columns: position, name, menu text, default shortcut, required, excluded, handler,
slot, method, values; a row "**Category "..."**" opens each run of one category), then the setting
commands (position, name, category, setting id and name, scope, required, excluded, default
shortcut, handler, slot, method, values), and the sentence "Commands that the command palette does not offer
...: "A", "B", ...". Shortcut cells list alternatives as "a" / "b"; masks are sums of hex flags
or "any". The handler cell names the class whose method runs the command (`MainWindow` for the
window's own); the slot cell says which forms the window's slot has and who writes its body:
"path" (with and without a path; the body forwards to the handler's method of the command's
name, generated), "path, by hand" (both forms, bodies written by hand), "bare" (without a path
only; with a handler, the body calls its method without a target, generated) or "bare, by hand"
(without a path only, written by hand). The method cell names the handler's method where it is not
named after the command, and the values cell lists the enumerators, or integers for a parameter that
is one, the generated body passes after the target, so that commands that differ by one value share
one method; the script refuses values the method's declaration does not take.

Writes CommandTable.h (one row per command, with the main window's slot of the command and whether
it has the form with a path; CommandConnections.h and src/mainwindow/MainWindowCommandSlots.h
connect and declare the slots from it) and
CommandTexts.cpp (the names and categories, marked for Qt's extraction in the context the
program translates them with) into OUTPUT_DIR, src/commands by default; and
MainWindowCommandForwards.cpp (the generated forwards) into OUTPUT_DIR, src/mainwindow by
default.

It reads as well slots.md beside TABLES.md: the window's slots and public methods whose body is one
call (columns: the slot's name, with "const" for a const method of the window; the class that does
the work; its method; the values passed first; and for a method a note). It reads the method's
declaration from the class's header under src/mainwindow for the slot's result and parameters, and
writes MainWindowForwardSlots.h (their declarations) and MainWindowSlotForwards.cpp (their bodies)
beside the command slots. The output is committed; the build never runs this script.
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from generate_settings import NO_SETTING, enumerator_of  # noqa: E402

# Context flag names of src/core/Context.h.
CONTEXT_NAMES = {
    0x1: "FileOpen",
    0x2: "FoldersOpen",
    0x4: "Navigating",
    0x8: "Editing",
    0x10: "EditorPaneOpen",
    0x20: "EntireLinesSelected",
    0x80: "FileOnDisk",
    0x100: "LauncherOpen",
    0x200: "FindReplaceOpen",
    0x400: "FindOpen",
    0x800: "ReplaceOpen",
    0x4000: "FiltersApplied",
    0x10000: "FilterImplied",
    0x20000: "ReadOnly",
}

# Slots whose names do not follow the naming rule.
SLOT_EXCEPTIONS = {
    "Import from JSON or XML": "commandImport",
    "Export to JSON or XML": "commandExport",
    "Clear Cell Contents": "commandClearCellContentsNavigate",
    "Find": "commandFindPrompt",
    "Find Previous Match": "commandFindPrevMatch",
    "Replace": "commandReplacePrompt",
    "Set Minimum File Size for Read-Only Mode Query (MB)": "commandSetMinFileSizeReadOnlyModeQueryMb",
}

# How the window reaches the object that does the work of a slot, by the object's class: a member
# holding it (called through ->) or a call answering it (called through .). A class absent here
# offers only static methods to slots.md (called through ::). A command's handler is a member.
SLOT_HANDLERS = {
    "AppearancePrompts": "m_viewCommands->appearancePrompts()",
    "ChoicePrompts": "m_sharedPrompts->choices()",
    "ContentPrompts": "m_dataCommands->contentPrompts()",
    "DataCommands": "m_dataCommands",
    "FileCommands": "m_fileCommands",
    "FileParameterCommands": "m_fileParameterCommands",
    "FileParameterPrompts": "m_fileParameterCommands->prompts()",
    "FilePrompts": "m_fileCommands->filePrompts()",
    "FilterListPrompts": "m_sharedPrompts->filterLists()",
    "NavigationPrompts": "m_viewCommands->navigationPrompts()",
    "NumberPrompts": "m_sharedPrompts->numbers()",
    "OutsideChanges": "m_outsideChanges",
    "PositionPrompts": "m_sharedPrompts->positions()",
    "PromptHighlights": "m_sharedPrompts->highlights()",
    "RowColPrompts": "m_sharedPrompts->rowCols()",
    "ToolCommands": "m_toolCommands",
    "ViewCommands": "m_viewCommands",
    "WindowCommands": "m_windowCommands",
    "Workspace": "m_workspace",
}
WINDOW = "MainWindow"
SLOT_FORMS = ("path", "path, by hand", "bare", "bare, by hand")

CPP_KEYWORDS = {"delete", "new", "import", "export", "default", "register", "operator", "template",
                "class", "union", "this", "switch", "case", "return", "break", "continue"}


def fail(message):
    sys.exit("generate_commands.py: " + message)


def cells_of(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def unquote(cell):
    match = re.fullmatch(r'"(.*)"', cell)
    if not match:
        fail("expected a quoted text, got: " + cell)
    return match.group(1)


def shortcut_of(cell):
    if not cell:
        return ""
    return "|".join(unquote(part.strip()) for part in cell.split(" / "))


def mask_of(cell):
    if cell == "any":
        return -1
    value = 0
    for part in cell.split("+"):
        value |= int(part, 16)
    return value


def mask_expression(value):
    if value == -1:
        return "Context(-1)"
    if value == 0:
        return "Context(0)"
    names = []
    for bit in sorted(CONTEXT_NAMES):
        if value & bit:
            names.append(CONTEXT_NAMES[bit])
            value &= ~bit
    if value:
        fail("unnamed context flag 0x%x" % value)
    return " | ".join(names)


def rule_words(name):
    text = name.replace("(s)", "s").replace("'", "")
    words = [w for w in re.split(r"[^A-Za-z0-9]+", text) if w]
    result = []
    for word in words:
        if len(word) >= 2 and word.isalpha() and word.isupper():
            result.append(word[0] + word[1:].lower())
        else:
            result.append(word[0].upper() + word[1:])
    return result


def slot_of(name):
    return SLOT_EXCEPTIONS.get(name) or "command" + "".join(rule_words(name))


def member_of(name):
    words = rule_words(name)
    member = words[0][0].lower() + words[0][1:] + "".join(words[1:])
    if member in CPP_KEYWORDS:
        member += "Command"
    return member


def method_of(row):
    if row["method"]:
        return row["method"]
    slot = slot_of(row["name"])
    return slot[len("command")].lower() + slot[len("command") + 1:]


VALUES_RULE = ("enumerators such as `RowColPrompts::Count::InsertRows`, or integers for a parameter that is "
               "one, separated by commas")


def values_of(cell):
    """The values of a values cell, without their quotes; None for a cell that breaks VALUES_RULE."""
    values = [v.strip() for v in cell.split(",")] if cell else []
    if any(not re.fullmatch(r"`(?:\w+(?:::\w+)+|-?\d+)`", v) for v in values):
        return None
    return [v.strip("`") for v in values]


def is_integer(value):
    return re.fullmatch(r"-?\d+", value) is not None


def handler_of(cells, position):
    handler = re.fullmatch(r"`(\w+)`", cells[0])
    if not handler or (handler.group(1) != WINDOW
                       and not re.fullmatch(r"m_\w+", SLOT_HANDLERS.get(handler.group(1), ""))):
        fail("bad handler cell in row %d" % position)
    if cells[1] not in SLOT_FORMS:
        fail("bad slot cell in row %d" % position)
    if handler.group(1) == WINDOW and cells[1].endswith(", by hand"):
        fail("the window's own slot in row %d is written by hand anyway: say \"%s\""
             % (position, cells[1][:-len(", by hand")]))
    method = re.fullmatch(r"`(\w+)`", cells[2]) if cells[2] else None
    if cells[2] and not method:
        fail("bad method cell in row %d" % position)
    values = values_of(cells[3])
    if values is None:
        fail("bad values cell in row %d: %s" % (position, VALUES_RULE))
    if (method or values) and (handler.group(1) == WINDOW or cells[1] not in ("path", "bare")):
        fail("row %d names a method or values for a body that is not generated" % position)
    return dict(handler=handler.group(1), form=cells[1], method=method.group(1) if method else "",
                values=values)


def write_if_changed(path, text):
    # An unchanged file keeps its time, so that the build does not recompile its readers.
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def parse(text):
    rows = []
    hidden_from_palette = None
    category = None
    section = None
    for line in text.splitlines():
        stripped = line.strip()
        if stripped.startswith("Table A"):
            section = "A"
            continue
        if stripped.startswith("Table B"):
            section = "B"
            continue
        if stripped.startswith("Commands that the command palette does not offer"):
            hidden_from_palette = re.findall(r'"([^"]*)"', stripped.split(":", 1)[1])
            section = None
            continue
        if section is None or not stripped.startswith("|"):
            continue
        cells = cells_of(stripped)
        heading = re.fullmatch(r'\*\*Category "(.*)"\*\*', cells[1]) if len(cells) > 1 else None
        if section == "A" and not cells[0] and heading:
            category = heading.group(1)
            continue
        if not cells[0].isdigit():
            continue
        position = int(cells[0])
        if section == "A":
            if len(cells) != 10 or category is None:
                fail("bad row %d" % position)
            name = unquote(cells[1])
            rows.append(dict(position=position, name=name, category=category,
                             menu=unquote(cells[2]) if cells[2] else name,
                             shortcut=shortcut_of(cells[3]), required=mask_of(cells[4]),
                             excluded=mask_of(cells[5]), scope=0, setting=NO_SETTING,
                             **handler_of(cells[6:10], position)))
        else:
            if len(cells) != 12:
                fail("bad row %d" % position)
            setting = re.fullmatch(r'(\d+) "(.*)"', cells[3])
            if not setting:
                fail("bad setting cell in row %d" % position)
            name = unquote(cells[1])
            rows.append(dict(position=position, name=name, category=unquote(cells[2]), menu=name,
                             shortcut=shortcut_of(cells[7]), required=mask_of(cells[5]),
                             excluded=mask_of(cells[6]), scope=int(cells[4]),
                             setting=int(setting.group(1)), setting_name=setting.group(2),
                             **handler_of(cells[8:12], position)))
    if hidden_from_palette is None:
        fail("no list of commands that the palette does not offer")
    return rows, hidden_from_palette


def check(rows, hidden_from_palette):
    if [r["position"] for r in rows] != list(range(len(rows))):
        fail("positions are not contiguous from 0")
    names = [r["name"] for r in rows]
    for what, values in (("name", names), ("slot", [slot_of(n) for n in names]),
                         ("member", [member_of(n) for n in names])):
        if len(set(values)) != len(values):
            fail("repeated %s" % what)
    for r in rows:
        if "&" in r["name"] or r["menu"].replace("&", "", 1) != r["name"] or r["menu"].count("&") > 1:
            fail("menu text of %s" % r["name"])
    unknown = set(hidden_from_palette) - set(names)
    if unknown:
        fail("unknown commands in the palette list: %s" % sorted(unknown))
    settings = sorted(r["setting"] for r in rows if r["setting"] != NO_SETTING)
    if settings != list(range(len(settings))):
        fail("setting ids are not each used once")
    if set(SLOT_EXCEPTIONS) - set(names):
        fail("slot exception for a missing command")


HEADER = """// Generated by scripts/generate_commands.py; edit the tables it reads, not this file.
"""


def setting_expression(row):
    if row["setting"] == NO_SETTING:
        return "SettingId::None"
    return "SettingId::" + enumerator_of(row["setting"], row["setting_name"])


def write_table(rows, hidden_from_palette, path):
    hidden = set(hidden_from_palette)
    lines = [HEADER,
             "#pragma once",
             "",
             '#include "core/Context.h"',
             '#include "settings/SettingIds.h"',
             "",
             "// Every command in its fixed order, one row each:",
             "// X(position, member, slot, form, name, category, scope, showInCommandLauncher,",
             "//   requiredContext, excludedContext, defaultShortcut, menuText, settingId)",
             "// slot is the main window's slot of the command, public and returning bool. Every one has a",
             "// form without arguments, which the command's action calls; form `path` says the slot has as",
             "// well a form taking a file's path, `bare` that it has not.",
             "// SettingId::None is no setting; Context(-1) requires nothing.",
             "#define QUILLGRID_COMMAND_TABLE(X) \\"]
    for r in rows:
        fields = [str(r["position"]), member_of(r["name"]), slot_of(r["name"]), slot_form(r),
                  c_string(r["name"]), c_string(r["category"]),
                  str(r["scope"]), "false" if r["name"] in hidden else "true",
                  mask_expression(r["required"]), mask_expression(r["excluded"]),
                  c_string(r["shortcut"]), c_string(r["menu"]), setting_expression(r)]
        lines.append("    X(" + ", ".join(fields) + ") \\")
    lines[-1] = lines[-1][:-2]
    lines.append("")
    lines.append("inline constexpr int QuillgridCommandCount = %d;" % len(rows))
    lines.append("")
    write_if_changed(path, "\n".join(lines))


def slot_form(row):
    # "path" where the window's slot has a form taking a path as well, else "bare".
    return "path" if row["form"].startswith("path") else "bare"


def write_texts(rows, path):
    # The program looks a menu text up without its '&', which check() makes the command's name,
    # and a category path as a whole (commandNameTr); "-" is no category.
    texts = []
    for text in [r["name"] for r in rows] + [r["category"] for r in rows]:
        if text != "-" and text not in texts:
            texts.append(text)
    lines = [HEADER.rstrip("\n"),
             "// The command names (the menu texts without their '&') and the category paths, for Qt's",
             "// extraction: the program translates them at run time in the context \"Commands\"",
             "// (commands/CommandActions.cpp), from the table, where lupdate cannot see them.",
             "",
             "#include <QtGlobal>",
             "",
             "namespace {",
             "",
             "[[maybe_unused]] constexpr const char* kCommandTranslationSources[] = {"]
    lines += ['    QT_TRANSLATE_NOOP("Commands", %s),' % c_string(t) for t in texts]
    lines += ["};", "", "} // namespace", ""]
    write_if_changed(path, "\n".join(lines))


def write_forwards(rows, index, path):
    handled = [r for r in rows if r["handler"] != WINDOW and r["form"] in ("path", "bare")]
    lines = [HEADER.rstrip("\n"),
             "// The window's command slots whose bodies are their handler's method, both forms each.",
             "",
             '#include "mainwindow/MainWindow.h"',
             '#include "mainwindow/TableCommandSlot.h"']
    try:
        includes = sorted({index.include_of(r["handler"]) for r in handled})
    except SlotFault as fault:
        fail(str(fault))
    lines += ['#include "%s"' % include for include in includes]
    lines.append("")
    for r in handled:
        macro = "QUILLGRID_FORWARD" if r["form"] == "path" else "QUILLGRID_FORWARD_BARE"
        lines.append("%s(%s)" % (macro, ", ".join([slot_of(r["name"]), SLOT_HANDLERS[r["handler"]],
                                                    method_of(r)] + r["values"])))
    lines.append("")
    write_if_changed(path, "\n".join(lines))


# The parameter type the window fills with itself.
PROMPT_HOST = "PromptHost&"
INTEGER_TYPES = {"short", "int", "long", "unsigned", "qint64", "quint64", "qsizetype", "size_t", "int64_t",
                 "uint64_t"}
BUILTIN_TYPES = INTEGER_TYPES | {"bool", "char", "float", "double"}


class SlotFault(Exception):
    """A row of slots.md that the script refuses; it names every such row before it stops."""


def parse_forward_slots(text, faults):
    rows = []
    kind = None
    for line in text.splitlines():
        stripped = line.strip()
        if stripped.startswith("| Slot |") or stripped.startswith("| Window method |"):
            kind = "slot" if stripped.startswith("| Slot |") else "method"
            continue
        if not stripped.startswith("| `"):
            continue
        cells = cells_of(stripped)
        if kind is None or len(cells) != (4 if kind == "slot" else 5):
            faults.append("bad row: " + stripped)
            continue
        name = re.fullmatch(r"`(\w+)`( const)?", cells[0])
        handler = re.fullmatch(r"`(\w+)`", cells[1])
        method = re.fullmatch(r"`(\w+)`", cells[2])
        if not name or not handler or not method or (kind == "slot" and name.group(2)):
            faults.append("bad row: " + stripped)
            continue
        values = values_of(cells[3])
        if values is None:
            faults.append("%s: bad values: %s" % (name.group(1), VALUES_RULE))
            continue
        rows.append(dict(name=name.group(1), constness=name.group(2) or "", handler=handler.group(1),
                         method=method.group(1), values=values, kind=kind))
    names = [r["name"] for r in rows]
    faults += ["%s: a slot named twice" % n for n in sorted({n for n in names if names.count(n) > 1})]
    return rows


def split_top(text, separator):
    """Splits text at separator outside (), <>, {} and []."""
    parts, depth, current = [], 0, ""
    for char in text:
        if char in "(<{[":
            depth += 1
        elif char in ")>}]":
            depth -= 1
        if char == separator and depth == 0:
            parts.append(current)
            current = ""
        else:
            current += char
    parts.append(current)
    return parts


def class_body(text, name):
    """The text between the braces of class name's definition, or None."""
    match = re.search(r"\b(?:class|struct)\s+%s\b(?:\s+final)?\s*(?::[^;{]*)?\{" % name, text)
    if not match:
        return None
    depth, position = 1, match.end()
    while depth:
        if position == len(text):
            fail("unbalanced braces after class %s" % name)
        depth += {"{": 1, "}": -1}.get(text[position], 0)
        position += 1
    return text[match.end():position - 1]


def member_statements(body):
    """The class body's declarations at its own level, one line each; bodies of inline methods and
    nested types dropped (a nested type keeps its head, "enum class Id")."""
    body = re.sub(r"//[^\n]*", "", body)
    body = re.sub(r"/\*.*?\*/", "", body, flags=re.S)
    body = re.sub(r"^\s*Q_\w+(\([^)]*\))?\s*$", "", body, flags=re.M)
    body = re.sub(r"\b(?:public|protected|private)(?:\s+(?:Q_SLOTS|slots|Q_SIGNALS))?\s*:(?!:)|\bQ_SIGNALS\s*:",
                  ";", body)
    statements, current, depth, parens = [], "", 0, 0
    for char in body:
        if depth:
            depth += {"{": 1, "}": -1}.get(char, 0)
            continue
        if char == "(":
            parens += 1
        elif char == ")":
            parens -= 1
        if char == "{" and parens == 0 and not re.search(r"=\s*$", current):
            depth = 1
            statements.append(current)
            current = ""
        elif char == ";" and parens == 0:
            statements.append(current)
            current = ""
        else:
            current += char
    return [" ".join(s.split()) for s in statements + [current] if s.strip()]


def parameter_of(text):
    """A parameter's type, name and default; None for one this script does not read (a function
    pointer, or no name)."""
    declaration, *default = [part.strip() for part in split_top(text, "=")]
    match = re.fullmatch(r"([\w:<>,\s&*]+?[\s&*>])(\w+)", declaration)
    if not match or match.group(1).strip() in ("", "const"):
        return None
    return dict(type=" ".join(match.group(1).split()).replace(" &", "&").replace(" *", "*"),
                name=match.group(2), default=default[0] if default else "")


class HeaderIndex:
    """Finds a class of src/mainwindow by name and reads its methods from its header."""

    def __init__(self, src):
        self.src = src
        self.read = {}
        self.headers = {}
        for header in sorted((src / "mainwindow").rglob("*.h")):
            text = header.read_text(encoding="utf-8")
            for name in re.findall(r"^(?:class|struct)\s+(\w+)\b(?:\s+final)?\s*(?::[^;{]*)?\{?\s*$", text, re.M):
                self.headers.setdefault(name, (header, text))
        self.enums = set()
        for header in src.rglob("*.h"):
            self.enums.update(re.findall(r"\benum\s+(?:class\s+)?(\w+)", header.read_text(encoding="utf-8")))

    def window_aliases(self):
        if WINDOW not in self.headers:
            fail("no header under src/mainwindow defines class %s" % WINDOW)
        return set(re.findall(r"\busing\s+(\w+)\s*=", class_body(self.headers[WINDOW][1], WINDOW) or ""))

    def enumerators(self, enumeration):
        """The enumerators of a class's nested enum ("Class::Enum"), or None for another enum."""
        owner, _, name = enumeration.rpartition("::")
        if owner not in self.headers:
            return None
        body = class_body(self.headers[owner][1], owner) or ""
        match = re.search(r"\benum\s+(?:class\s+)?%s\b[^{;]*\{([^}]*)\}" % name, re.sub(r"//[^\n]*", "", body))
        if not match:
            return None
        return [e.split("=")[0].strip() for e in match.group(1).split(",") if e.strip()]

    def include_of(self, name):
        if name not in self.headers:
            raise SlotFault("no header under src/mainwindow defines class %s" % name)
        return self.headers[name][0].relative_to(self.src).as_posix()

    def methods(self, name):
        if name not in self.read:
            self.read[name] = self.read_methods(name)
        return self.read[name]

    def read_methods(self, name):
        include = self.include_of(name)
        body = class_body(self.headers[name][1], name)
        if body is None:
            fail("%s defines no class %s" % (include, name))
        statements = member_statements(body)
        nested = set()
        for statement in statements:
            head = re.match(r"(?:enum\s+class|enum|struct|class)\s+(\w+)|using\s+(\w+)\s*=", statement)
            if head:
                nested.add(head.group(1) or head.group(2))
        # The window's own alias of a name stands for the class's type in the window's declarations.
        nested -= self.window_aliases()
        methods = []
        for statement in statements:
            match = re.fullmatch(r"((?:(?:static|virtual|inline|explicit|\[\[nodiscard\]\])\s+)*)(.*?)\b(\w+)\s*"
                                 r"\((.*)\)\s*(const)?\s*(?:noexcept\s*)?(?:override|final)?\s*(?:=\s*0)?",
                                 statement)
            if not match or match.group(2).strip() in ("", "explicit", "~") or "operator" in statement:
                continue
            parameters = [parameter_of(p) for p in split_top(match.group(4), ",") if p.strip()]
            if None in parameters:
                methods.append(dict(name=match.group(3), unreadable=statement))
                continue
            qualify = (lambda text: re.sub(r"(?<![\w:])(%s)\b" % "|".join(sorted(nested)), name + r"::\1", text)
                       if nested else text)
            for parameter in parameters:
                parameter["type"] = qualify(parameter["type"])
                parameter["default"] = qualify(parameter["default"])
            methods.append(dict(name=match.group(3), unreadable="", static="static" in match.group(1),
                                result=qualify(" ".join(match.group(2).split())), parameters=parameters,
                                const=bool(match.group(5))))
        return methods


def enumeration_of(value):
    return value.rsplit("::", 1)[0]


def takes(parameters, values):
    """Whether the parameters are as many as the values and each takes its value: an enumerator
    its enumeration, an integer an integer type."""
    def fits(parameter, value):
        if is_integer(value):
            return re.sub(r"^const |&$", "", parameter["type"]) in INTEGER_TYPES
        return parameter["type"] in (enumeration_of(value), "const " + enumeration_of(value) + "&")
    return len(parameters) == len(values) and all(fits(p, v) for p, v in zip(parameters, values))


def unknown_enumerator(values, index):
    """The first value that names no enumerator of its enumeration, where the script knows the
    enumeration's enumerators; None when there is none."""
    for value in values:
        if is_integer(value):
            continue
        known = index.enumerators(enumeration_of(value))
        if known is not None and value.rpartition("::")[2] not in known:
            return value
    return None


def resolve_forward(row, index):
    """The slot's declaration and call, from its handler's method: the values fill the leading
    parameters of their enumerations, a PromptHost& parameter before them is the window, and the
    rest are the slot's parameters."""
    where = "%s (%s::%s)" % (row["name"], row["handler"], row["method"])
    candidates = []
    try:
        methods = index.methods(row["handler"])
    except SlotFault as fault:
        raise SlotFault("%s: %s" % (where, fault))
    for method in methods:
        if method["name"] != row["method"]:
            continue
        if method["unreadable"]:
            raise SlotFault("%s: the script cannot read the parameters of %s" % (where, method["unreadable"]))
        parameters = method["parameters"]
        host = bool(parameters) and parameters[0]["type"] == PROMPT_HOST
        if takes(parameters[int(host):int(host) + len(row["values"])], row["values"]):
            candidates.append((method, host))
    unknown = unknown_enumerator(row["values"], index)
    if unknown:
        raise SlotFault("%s: %s names no enumerator of %s" % (where, unknown, enumeration_of(unknown)))
    if not any(m["name"] == row["method"] for m in methods):
        raise SlotFault("%s: %s declares no method %s" % (where, row["handler"], row["method"]))
    if not candidates:
        raise SlotFault("%s: no overload of the method takes the values %s first" % (where, ", ".join(row["values"])
                                                                                     or "(none)"))
    if len(candidates) > 1:
        raise SlotFault("%s: overloads of the method take these values; name one method" % where)
    method, host = candidates[0]
    rest = method["parameters"][int(host) + len(row["values"]):]
    if any(p["type"] == PROMPT_HOST for p in rest):
        raise SlotFault("%s: the method takes the window after its values" % where)
    if row["constness"] and not method["const"] and not method["static"]:
        raise SlotFault("%s: a const method of the window calls a method that is not const" % where)
    if method["static"]:
        reach = row["handler"] + "::"
    elif row["handler"] not in SLOT_HANDLERS:
        raise SlotFault("%s: the window does not hold a %s; add it to SLOT_HANDLERS" % (where, row["handler"]))
    else:
        owner = SLOT_HANDLERS[row["handler"]]
        reach = owner + ("." if owner.endswith(")") else "->")

    def passed(parameter):
        by_value = not re.search(r"[&*]$", parameter["type"])
        plain = parameter["type"].split("::")[-1] in BUILTIN_TYPES | index.enums
        return "std::move(%s)" % parameter["name"] if by_value and not plain else parameter["name"]

    def declared(parameter):
        # A slot takes by value what the method takes by const reference, as Qt's slots do.
        by_reference = re.fullmatch(r"const (.+)&", parameter["type"])
        if row["kind"] == "slot" and by_reference:
            return dict(parameter, type=by_reference.group(1))
        return parameter

    arguments = (["*this"] if host else []) + row["values"] + [passed(p) for p in rest]
    return dict(row, result=method["result"], parameters=[declared(p) for p in rest], static=method["static"],
                call="%s%s(%s)" % (reach, row["method"], ", ".join(arguments)))


def check_command_values(rows, index):
    """Refuses a generated command body whose values its handler's method does not take after the
    target (a path form's TableView& or TableDocument&), or that names no enumerator."""
    targets = ("TableView&", "TableDocument&")
    faults = []
    for r in rows:
        if not r["values"] or r["handler"] == WINDOW:
            continue
        where = "%s (%s::%s)" % (r["name"], r["handler"], method_of(r))
        unknown = unknown_enumerator(r["values"], index)
        if unknown:
            faults.append("%s: %s names no enumerator of %s" % (where, unknown, enumeration_of(unknown)))
            continue
        taken = False
        for method in index.methods(r["handler"]):
            if method["name"] != method_of(r) or method["unreadable"]:
                continue
            parameters = method["parameters"]
            if r["form"] == "path":
                if not parameters or parameters[0]["type"] not in targets:
                    continue
                parameters = parameters[1:]
            taken = taken or takes(parameters[:len(r["values"])], r["values"])
        if not taken:
            faults.append("%s: no overload of the method takes the values %s after the target"
                          % (where, ", ".join(r["values"])))
    if faults:
        fail("%d command(s) whose values their method does not take:\n  %s" % (len(faults), "\n  ".join(faults)))


def forward_includes(rows, index):
    """The headers of the classes the bodies call and of the window's members they go through."""
    members = dict((member, owned or pointed) for owned, pointed, member in
                   re.findall(r"(?:std::unique_ptr<(\w+)>|(\w+)\*)\s+(m_\w+)(?: = nullptr)?;",
                              (index.src / "mainwindow" / "MainWindow.h").read_text(encoding="utf-8")))
    classes = set()
    for r in rows:
        classes.add(r["handler"])
        member = re.match(r"m_\w+", SLOT_HANDLERS.get(r["handler"], "")) if not r["static"] else None
        if member:
            if member.group(0) not in members:
                fail("MainWindow.h holds no member %s" % member.group(0))
            classes.add(members[member.group(0)])
    return sorted({index.include_of(c) for c in classes})


def declaration_of(row, defaults):
    parameters = ", ".join("%s %s%s" % (p["type"], p["name"], " = " + p["default"] if defaults and p["default"]
                                        else "") for p in row["parameters"])
    return "%s %s(%s)%s" % (row["result"], ("%s" if defaults else "MainWindow::%s") % row["name"], parameters,
                            row["constness"])


def write_forward_slot_declarations(rows, path):
    lines = [HEADER,
             "#pragma once",
             "",
             "// The window's public methods and slots whose body is one call (docs/slots.md), for the",
             "// body of MainWindow (moc reads the expansion). The macro ends in the public slots section.",
             "#define QUILLGRID_FORWARD_SLOT_DECLARATIONS \\",
             "public: \\"]
    lines += ["    %s; \\" % declaration_of(r, True) for r in rows if r["kind"] == "method"]
    lines.append("public Q_SLOTS: \\")
    lines += ["    %s; \\" % declaration_of(r, True) for r in rows if r["kind"] == "slot"]
    lines[-1] = lines[-1][:-2]
    lines.append("")
    write_if_changed(path, "\n".join(lines))


def write_slot_forwards(includes, rows, path):
    lines = [HEADER.rstrip("\n"),
             "// The bodies of the window's slots and methods that are one call each (docs/slots.md).",
             "",
             '#include "mainwindow/MainWindow.h"',
             ""]
    lines += ['#include "%s"' % include for include in includes]
    for r in rows:
        answer = "" if r["result"] == "void" else "return "
        lines += ["", declaration_of(r, False), "{", "    %s%s;" % (answer, r["call"]), "}"]
    lines.append("")
    write_if_changed(path, "\n".join(lines))


def write_forward_slots(table, index, window_out):
    """Reads slots.md and writes the window's forward slots; returns how many rows it holds."""
    faults = []
    slots = []
    for row in parse_forward_slots(table.read_text(encoding="utf-8"), faults):
        try:
            slots.append(resolve_forward(row, index))
        except SlotFault as fault:
            faults.append(str(fault))
    if faults:
        fail("%s: %d refused row(s):\n  %s" % (table.name, len(faults), "\n  ".join(faults)))
    write_forward_slot_declarations(slots, window_out / "MainWindowForwardSlots.h")
    write_slot_forwards(forward_includes(slots, index), slots, window_out / "MainWindowSlotForwards.cpp")
    return len(slots)


def main():
    src = pathlib.Path(__file__).resolve().parent.parent / "src"
    if len(sys.argv) == 5 and sys.argv[1] == "--slots":
        # The slots table alone, its classes' headers read under SOURCE_DIR.
        count = write_forward_slots(pathlib.Path(sys.argv[2]), HeaderIndex(pathlib.Path(sys.argv[4])),
                                    pathlib.Path(sys.argv[3]))
        print("%d forwarding slots and methods" % count)
        return
    if len(sys.argv) not in (2, 3):
        fail("usage: generate_commands.py TABLES.md [OUTPUT_DIR], or --slots SLOTS.md OUTPUT_DIR SOURCE_DIR")
    source = pathlib.Path(sys.argv[1])
    out = pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else src / "commands"
    window_out = pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else src / "mainwindow"
    rows, hidden_from_palette = parse(source.read_text(encoding="utf-8"))
    check(rows, hidden_from_palette)
    write_table(rows, hidden_from_palette, out / "CommandTable.h")
    write_texts(rows, out / "CommandTexts.cpp")
    index = HeaderIndex(src)
    check_command_values(rows, index)
    write_forwards(rows, index, window_out / "MainWindowCommandForwards.cpp")
    slots = write_forward_slots(source.parent / "slots.md", index, window_out)
    print("%d commands, %d shortcuts, %d mnemonics, %d not in the palette, %d generated forwards" % (
        len(rows), sum(1 for r in rows if r["shortcut"]), sum(1 for r in rows if "&" in r["menu"]),
        len(hidden_from_palette), sum(1 for r in rows if r["handler"] != WINDOW and r["form"] in ("path", "bare"))))
    print("%d forwarding slots and methods" % slots)


if __name__ == "__main__":
    main()
