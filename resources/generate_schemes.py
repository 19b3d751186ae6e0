#!/usr/bin/env python3
"""Writes the code editor's style schemes and the resource file that compiles them.

One scheme per built-in theme plus "default.xml"; each names every style the editor and its
highlighters read, with colours derived from a few base colours per theme. Run again after
changing a colour:

    python3 resources/generate_schemes.py
"""

import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCHEME_DIR = ROOT / "resources" / "schemes"
QRC_FILE = ROOT / "src" / "io" / "io_resources.qrc"

# The full list of style names; two shorter lists leave some out (see below).
STYLES = [
    "Text", "Link", "Selection", "LineNumber", "SearchResult", "SearchScope", "Parentheses",
    "ParenthesesMismatch", "AutoComplete", "CurrentLine", "CurrentLineNumber", "Occurrences",
    "Occurrences.Unused", "Occurrences.Rename", "Number", "String", "Type", "Local", "Global",
    "Field", "Static", "VirtualMethod", "Function", "Keyword", "PrimitiveType", "Operator",
    "Overloaded Operator", "Preprocessor", "Label", "Comment", "Doxygen.Comment", "Doxygen.Tag",
    "VisualWhitespace", "QmlLocalId", "QmlExternalId", "QmlTypeId", "QmlRootObjectProperty",
    "QmlScopeObjectProperty", "QmlExternalObjectProperty", "JsScopeVar", "JsImportVar",
    "JsGlobalVar", "QmlStateName", "Binding", "DisabledCode", "AddedLine", "RemovedLine",
    "DiffFile", "DiffLocation", "DiffFileLine", "DiffContextLine", "DiffSourceLine",
    "DiffSourceChar", "DiffDestLine", "DiffDestChar", "LogChangeLine", "Warning",
    "WarningContext", "Error", "ErrorContext", "Declaration", "FunctionDefinition",
    "OutputArgument",
]
assert len(STYLES) == 63


def styles_64():
    names = [s for s in STYLES if s != "Overloaded Operator"]
    at = names.index("VisualWhitespace") + 1
    return names[:at] + ["TreeWidgetSelected", "ButtonHovered"] + names[at:]


def styles_37():
    names = [s for s in STYLES if s != "Overloaded Operator"]
    first, last = names.index("QmlLocalId"), names.index("LogChangeLine")
    names = names[:first] + names[last + 1:]
    return [s for s in names if s not in ("WarningContext", "ErrorContext")]


assert len(styles_64()) == 64 and len(styles_37()) == 37

# file, name, text fg, text bg, selection bg, keyword fg, keyword bold, number, string, comment,
# type, function, style list
SCHEMES = [
    ("default", "Default", "#000000", "#ffffff", "#3daee9", "#808000", False,
     "#000080", "#008000", "#808080", "#800080", "#00677c", STYLES),
    ("dark", "Dark", "#e6e8f0", "#1f2024", "#3e3b8a", "#f76d82", True,
     "#f4b266", "#a5d6a7", "#7c8092", "#8fb8ff", "#79d0c4", STYLES),
    ("vintage-dark", "Vintage Dark", "white", "#222222", "#440044", "#bbbb00", True,
     "#ff8080", "#80ff80", "#808080", "#80c0ff", "#ffc080", STYLES),
    ("light", "Light", "#2F343A", "#F2F2F2", "#FFC078", "#FF922B", True,
     "#1c7ed6", "#2f9e44", "#868e96", "#ae3ec9", "#0c8599", STYLES),
    ("dracula", "Dracula", "#f8f8f2", "#282a36", "#44475a", "#ff79c6", True,
     "#bd93f9", "#f1fa8c", "#6272a4", "#8be9fd", "#50fa7b", STYLES),
    ("solarized-dark", "Solarized Dark", "#839496", "#073642", "#363862", "#d33682", True,
     "#2aa198", "#859900", "#586e75", "#268bd2", "#b58900", STYLES),
    ("solarized-light", "Solarized Light", "#657b83", "#eee8d5", "#a0b800", "#d33682", True,
     "#2aa198", "#859900", "#93a1a1", "#268bd2", "#b58900", STYLES),
    ("retro-green", "Retro Green", "#00EE00", "#000000", "#003300", "#00EE00", True,
     "#66ff66", "#99ff99", "#008800", "#33cc33", "#ccffcc", styles_64()),
    ("grayscale-dark", "Grayscale Dark", "#EEEEEE", "#000000", "#333333", "#EEEEEE", True,
     "#cccccc", "#aaaaaa", "#777777", "#dddddd", "#bbbbbb", styles_64()),
    ("grayscale-light", "Grayscale Light", "#111111", "#FFFFFF", "#CCCCCC", "#111111", True,
     "#333333", "#555555", "#888888", "#222222", "#444444", styles_64()),
    ("obsidian-dark", "Obsidian Dark", "#FFFFFF", "#121212", "#2A2A2A", "#FFD700", True,
     "#ff9e64", "#9ece6a", "#6b6b6b", "#7aa2f7", "#bb9af7", STYLES),
    ("cyberpunk", "Cyberpunk", "#E6E6E6", "#0A0F14", "#39005F", "#FF00FF", True,
     "#00ffff", "#f3e600", "#5a6b7a", "#00ff9f", "#ff6ec7", styles_37()),
    ("sepia", "Sepia", "#4D3A2C", "#F4ECD8", "#CBB69A", "#5A4535", True,
     "#8a5a2b", "#6b7b3a", "#9c8a72", "#7a4e6b", "#3f6b6b", styles_37()),
    ("radiant-red", "Radiant Red", "#f8e9ed", "#1c0f12", "#b83341", "#ff4f5e", True,
     "#ffa07a", "#ffd1a1", "#8a6a70", "#ff8fa3", "#f4c2c2", STYLES),
    ("nightfall-blue", "Nightfall Blue", "#e4ecf5", "#0d141f", "#1b6fb8", "#4bd6ff", True,
     "#ffb86c", "#a6e3a1", "#6c7a8c", "#89b4fa", "#94e2d5", STYLES),
    ("kind-of-blue", "Kind of Blue", "#e8f1fa", "#132338", "#2f8ed4", "#63d9ff", True,
     "#ffcf7a", "#b5e8a0", "#7488a0", "#9cc8ff", "#8ee6d6", STYLES),
    ("vintage-light", "Vintage Light", "black", "#f8f8f8", "#BBDDFF", "#4444ff", True,
     "#aa4400", "#008800", "#888888", "#880088", "#006688", STYLES),
    ("velvet-purple", "Velvet Purple", "#E0DEFF", "#2D2B55", "#4D21FC", "#A599E9", True,
     "#FF9D00", "#A5FF90", "#B362FF", "#9EFFFF", "#FAD000", STYLES),
]

NAMED = {"white": (255, 255, 255), "black": (0, 0, 0), "gray": (128, 128, 128)}


def rgb(colour):
    if colour in NAMED:
        return NAMED[colour]
    c = colour.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def blend(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def scheme_xml(name, text, bg, selection, keyword, bold, number, string, comment, typ, function, names):
    dim = blend(text, bg, 0.5)
    attrs = {
        "Text": {"foreground": text, "background": bg},
        "Link": {"foreground": function, "underlineStyle": "SingleUnderline"},
        "Selection": {"background": selection},
        "LineNumber": {"foreground": dim, "background": bg},
        "CurrentLineNumber": {"foreground": text, "bold": "true"},
        "CurrentLine": {"background": blend(bg, text, 0.08)},
        "Parentheses": {"foreground": text, "background": blend(bg, keyword, 0.35), "bold": "true"},
        "ParenthesesMismatch": {"background": blend(bg, "#ff0000", 0.5)},
        "Occurrences": {"background": blend(bg, selection, 0.55)},
        "Occurrences.Unused": {"foreground": dim, "underlineStyle": "SingleUnderline"},
        "Occurrences.Rename": {"background": blend(bg, "#ff8800", 0.4)},
        "SearchResult": {"background": blend(bg, "#ffcc00", 0.45)},
        "SearchScope": {"background": blend(bg, selection, 0.25)},
        "AutoComplete": {"background": blend(bg, keyword, 0.2)},
        "Number": {"foreground": number},
        "String": {"foreground": string},
        "Type": {"foreground": typ},
        "Function": {"foreground": function},
        "Keyword": {"foreground": keyword, **({"bold": "true"} if bold else {})},
        "PrimitiveType": {"foreground": typ, **({"bold": "true"} if bold else {})},
        "Comment": {"foreground": comment, "italic": "true"},
        "Doxygen.Comment": {"foreground": comment},
        "Doxygen.Tag": {"foreground": comment, "bold": "true"},
        "VisualWhitespace": {"foreground": blend(text, bg, 0.75)},
        "DisabledCode": {"foreground": dim},
        "AddedLine": {"foreground": string},
        "RemovedLine": {"foreground": keyword},
        "Warning": {"underlineColor": "#ffbe00", "underlineStyle": "WaveUnderline"},
        "Error": {"underlineColor": "#ff0000", "underlineStyle": "WaveUnderline"},
        "Declaration": {"bold": "true"},
        "FunctionDefinition": {"foreground": function},
        "TreeWidgetSelected": {"background": selection},
        "ButtonHovered": {"background": blend(bg, text, 0.15)},
    }
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<style-scheme version="1.0" name="%s">' % name]
    for style in names:
        a = attrs.get(style, {"foreground": text})
        body = " ".join('%s="%s"' % (k, v) for k, v in a.items())
        lines.append('  <style name="%s" %s/>' % (style, body))
    lines.append("</style-scheme>")
    return "\n".join(lines) + "\n"


def main():
    SCHEME_DIR.mkdir(parents=True, exist_ok=True)
    entries = []
    for file, name, *rest in SCHEMES:
        (SCHEME_DIR / (file + ".xml")).write_text(scheme_xml(name, *rest), encoding="utf-8")
        entries.append('    <file alias="themes/%s.xml">../../resources/schemes/%s.xml</file>' % (file, file))
    entries.append('    <file alias="languages/python.xml">../../resources/schemes/python.xml</file>')
    QRC_FILE.write_text('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/">\n'
                        + "\n".join(entries) + "\n</qresource>\n</RCC>\n", encoding="utf-8")


if __name__ == "__main__":
    main()
