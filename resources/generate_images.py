#!/usr/bin/env python3
"""Draws the theme-following images and writes the resource file that compiles them.

Each image exists once per colour that a built-in palette gives its picking role;
the application style sheet and the side buttons name an image by subject and the
colour's six lower-case hexadecimal digits, e.g. ":/images/Check Box - 2f343a.png".
The files are SVG drawings; the resource alias carries the ".png" name that the
style sheet uses, and Qt recognises the format from the contents.

The colours come from the palette definitions in src/settings/ThemePalettes.cpp, where
the picking roles are written as literal "#rrggbb" texts. Run this script again
after changing one of those colours:

    python3 resources/generate_images.py
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
THEME_SOURCE = ROOT / "src" / "settings" / "ThemePalettes.cpp"
IMAGE_DIR = ROOT / "resources" / "images"
QRC_FILE = ROOT / "src" / "widgets" / "quillgrid_images.qrc"
PALETTE_COUNT = 17

# Subject -> (width, height, SVG body with {c} for the colour).
DRAWINGS = {
    "Check Box": (15, 15,
        '<path d="M3.5 7.8 L6.3 10.6 L11.6 4.4" fill="none" stroke="{c}" stroke-width="2" '
        'stroke-linecap="round" stroke-linejoin="round"/>'),
    "ComboBox": (12, 8,
        '<path d="M2 2.2 L6 6 L10 2.2" fill="none" stroke="{c}" stroke-width="1.6" '
        'stroke-linecap="round" stroke-linejoin="round"/>'),
    "SpinBox Up": (10, 6, '<polygon points="1,5.5 5,1 9,5.5" fill="{c}"/>'),
    "SpinBox Down": (10, 6, '<polygon points="1,0.5 5,5 9,0.5" fill="{c}"/>'),
    "Search": (24, 16,
        '<circle cx="11.5" cy="7" r="4.6" fill="none" stroke="{c}" stroke-width="1.6"/>'
        '<path d="M15 10.5 L18.5 14" stroke="{c}" stroke-width="2" stroke-linecap="round"/>'),
    "Branch Closed": (10, 10, '<polygon points="3,1.5 7.5,5 3,8.5" fill="{c}"/>'),
    "Branch Open": (10, 10, '<polygon points="1.5,3 8.5,3 5,7.5" fill="{c}"/>'),
    "Sidebar Icon Left": (20, 20,
        '<rect x="2.75" y="3.75" width="14.5" height="12.5" rx="2" fill="none" stroke="{c}" '
        'stroke-width="1.5"/><rect x="4" y="5" width="4.5" height="10" rx="0.5" fill="{c}"/>'),
    "Sidebar Icon Right": (20, 20,
        '<rect x="2.75" y="3.75" width="14.5" height="12.5" rx="2" fill="none" stroke="{c}" '
        'stroke-width="1.5"/><rect x="11.5" y="5" width="4.5" height="10" rx="0.5" fill="{c}"/>'),
    "Go First": (16, 16, '<rect x="3" y="3" width="2" height="10" fill="{c}"/><polygon points="13,3 6,8 13,13" fill="{c}"/>'),
    "Go Previous": (16, 16, '<polygon points="11,3 4,8 11,13" fill="{c}"/>'),
    "Go Next": (16, 16, '<polygon points="5,3 12,8 5,13" fill="{c}"/>'),
    "Go Last": (16, 16, '<polygon points="3,3 10,8 3,13" fill="{c}"/><rect x="11" y="3" width="2" height="10" fill="{c}"/>'),
    "Sidebar Icon Bottom": (20, 20,
        '<rect x="2.75" y="3.75" width="14.5" height="12.5" rx="2" fill="none" stroke="{c}" '
        'stroke-width="1.5"/><rect x="4" y="10.5" width="12" height="4.5" rx="0.5" fill="{c}"/>'),
    # The find bar's options.
    "Case Sensitive": (24, 16,
        '<text x="12" y="12.5" text-anchor="middle" font-family="sans-serif" font-size="12" '
        'font-weight="bold" fill="{c}">Aa</text>'),
    "Regex": (24, 16,
        '<text x="12" y="13" text-anchor="middle" font-family="sans-serif" font-size="14" '
        'font-weight="bold" fill="{c}">.*</text>'),
    "Whole Word": (24, 16,
        '<text x="12" y="10.5" text-anchor="middle" font-family="sans-serif" font-size="10" '
        'font-weight="bold" fill="{c}">ab</text>'
        '<path d="M4 10 V14 H20 V10" fill="none" stroke="{c}" stroke-width="1.4"/>'),
    "Whole Cell": (24, 16,
        '<rect x="2.5" y="2.5" width="19" height="11" fill="none" stroke="{c}" stroke-width="1.4"/>'
        '<text x="12" y="11.5" text-anchor="middle" font-family="sans-serif" font-size="9" '
        'font-weight="bold" fill="{c}">ab</text>'),
    "In Selected Cells": (24, 16,
        '<rect x="2.5" y="2.5" width="19" height="11" fill="none" stroke="{c}" stroke-width="1.2" '
        'stroke-dasharray="2,1.5"/><rect x="6" y="5.5" width="5" height="5" fill="{c}"/>'
        '<rect x="13" y="5.5" width="5" height="5" fill="{c}"/>'),
    "Highlight Matches": (24, 16,
        '<rect x="3" y="3" width="18" height="10" rx="2" fill="{c}" fill-opacity="0.35"/>'
        '<text x="12" y="11.5" text-anchor="middle" font-family="sans-serif" font-size="9" '
        'font-weight="bold" fill="{c}">ab</text>'),
    "Preview Replace": (24, 16,
        '<path d="M2 8 Q12 -1 22 8 Q12 17 2 8 Z" fill="none" stroke="{c}" stroke-width="1.4"/>'
        '<circle cx="12" cy="8" r="2.8" fill="{c}"/>'),
    # The utilities panel's page buttons.
    "File Properties": (24, 24,
        '<path d="M6 3 H14 L19 8 V21 H6 Z" fill="none" stroke="{c}" stroke-width="1.6" '
        'stroke-linejoin="round"/><path d="M9 12 H16 M9 15 H16 M9 18 H14" stroke="{c}" stroke-width="1.4"/>'),
    "CLI Commands": (24, 24,
        '<rect x="2.75" y="4.75" width="18.5" height="14.5" rx="2" fill="none" stroke="{c}" '
        'stroke-width="1.5"/><path d="M6.5 9 L9.5 12 L6.5 15" fill="none" stroke="{c}" '
        'stroke-width="1.6" stroke-linecap="round"/><path d="M11 15.5 H16" stroke="{c}" stroke-width="1.6"/>'),
    "Filter Manager": (24, 24,
        '<path d="M3.5 5 H20.5 L14 12.5 V19 L10 17 V12.5 Z" fill="none" stroke="{c}" '
        'stroke-width="1.6" stroke-linejoin="round"/>'),
    # The row and list buttons of the CLI commands list and the filter manager.
    "Add": (20, 20, '<path d="M10 3.5 V16.5 M3.5 10 H16.5" stroke="{c}" stroke-width="2" '
        'stroke-linecap="round"/>'),
    "Run": (20, 20, '<polygon points="6,4 16,10 6,16" fill="{c}"/>'),
    "Edit": (20, 20,
        '<path d="M4 16 L4.8 12.6 L13.2 4.2 L15.8 6.8 L7.4 15.2 Z" fill="none" stroke="{c}" '
        'stroke-width="1.5" stroke-linejoin="round"/><path d="M11.6 5.8 L14.2 8.4" stroke="{c}" '
        'stroke-width="1.5"/>'),
    "Duplicate": (20, 20,
        '<rect x="3.5" y="6.5" width="9" height="10" rx="1" fill="none" stroke="{c}" stroke-width="1.5"/>'
        '<path d="M7.5 4.5 V3.5 H16.5 V13.5 H14.5" fill="none" stroke="{c}" stroke-width="1.5"/>'),
    "Remove": (20, 20, '<path d="M5 5 L15 15 M15 5 L5 15" stroke="{c}" stroke-width="2" '
        'stroke-linecap="round"/>'),
    "Refresh": (20, 20,
        '<path d="M15.5 10 A5.5 5.5 0 1 1 13.8 6" fill="none" stroke="{c}" stroke-width="1.7" '
        'stroke-linecap="round"/><polygon points="12,3 17,4.5 14,8.5" fill="{c}"/>'),
    "Filter Selected Column": (20, 20,
        '<rect x="2.5" y="2.5" width="5" height="15" fill="none" stroke="{c}" stroke-width="1.4"/>'
        '<path d="M9.5 5 H18 L14.8 9.5 V15 L12.8 14 V9.5 Z" fill="{c}"/>'),
    "Hide Selected Rows": (20, 20,
        '<path d="M3 5 H17 M3 10 H17 M3 15 H17" stroke="{c}" stroke-width="1.6"/>'
        '<path d="M4 17.5 L16 2.5" stroke="{c}" stroke-width="1.8" stroke-linecap="round"/>'),
    "Hide Selected Columns": (20, 20,
        '<path d="M5 3 V17 M10 3 V17 M15 3 V17" stroke="{c}" stroke-width="1.6"/>'
        '<path d="M2.5 16 L17.5 4" stroke="{c}" stroke-width="1.8" stroke-linecap="round"/>'),
}

# The bottom panel's close button: one image in one colour, under its own name.
FIXED_IMAGES = {
    "Close File X- Windows- Black": (18, 13,
        '<path d="M5.5 2.5 L12.5 10.5 M12.5 2.5 L5.5 10.5" stroke="#000000" stroke-width="1.4" '
        'stroke-linecap="round"/>'),
}

# Subject -> palette roles whose colours pick it.
PICKING_ROLES = {
    "Check Box": ["AccentColor", "DisabledTextColor"],
    "ComboBox": ["DisabledTextColor"],
    "SpinBox Up": ["DisabledTextColor"],
    "SpinBox Down": ["DisabledTextColor"],
    "Search": ["DisabledTextColor"],
    "Branch Closed": ["StaticTextColor"],
    "Branch Open": ["StaticTextColor"],
    "Sidebar Icon Left": ["StaticTextColor"],
    "Sidebar Icon Right": ["StaticTextColor"],
    "Sidebar Icon Bottom": ["StaticTextColor"],
    "Go First": ["AccentColor"],
    "Go Previous": ["AccentColor"],
    "Go Next": ["AccentColor"],
    "Go Last": ["AccentColor"],
}

# Subject -> colours drawn besides the palettes' (black stands for a colour not set).
EXTRA_COLOURS = {
    "Go First": ["000000"],
    "Go Previous": ["000000"],
    "Go Next": ["000000"],
    "Go Last": ["000000"],
}
for _subject in ("Case Sensitive", "Regex", "Whole Word", "Whole Cell", "In Selected Cells",
                 "Highlight Matches", "Preview Replace", "File Properties", "CLI Commands",
                 "Filter Manager"):
    PICKING_ROLES[_subject] = ["StaticTextColor"]
for _subject in ("Add", "Run", "Edit", "Duplicate", "Remove", "Refresh", "Filter Selected Column",
                 "Hide Selected Rows", "Hide Selected Columns"):
    PICKING_ROLES[_subject] = ["AccentColor"]

# Colours a widget starts with before the style sheet gives it its theme's colour.
START_COLOURS = {
    **{s: ["00cc00"] for s in ("Case Sensitive", "Regex", "Whole Word", "Whole Cell",
                               "In Selected Cells", "Highlight Matches", "Preview Replace")},
    **{s: ["000000"] for s in ("Add", "Run", "Edit", "Duplicate", "Remove", "Refresh",
                               "Filter Selected Column", "Hide Selected Rows",
                               "Hide Selected Columns", "File Properties", "CLI Commands",
                               "Filter Manager")},
}


def palette_colours(source: str) -> dict:
    roles = sorted({r for rs in PICKING_ROLES.values() for r in rs})
    colours = {}
    for role in roles:
        found = re.findall(r'\.' + role + r'\s*=\s*"(#[0-9a-fA-F]{6})"', source)
        if len(found) != PALETTE_COUNT:
            sys.exit(f"{THEME_SOURCE}: expected {PALETTE_COUNT} literal '#rrggbb' values "
                     f"for {role}, found {len(found)}")
        colours[role] = sorted({c[1:].lower() for c in found})
    return colours


def svg(subject: str, hex_digits: str) -> str:
    width, height, body = DRAWINGS[subject]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body.format(c="#" + hex_digits)}</svg>\n')


def main() -> None:
    colours = palette_colours(THEME_SOURCE.read_text(encoding="utf-8"))
    IMAGE_DIR.mkdir(parents=True, exist_ok=True)
    for old in IMAGE_DIR.glob("*.svg"):
        old.unlink()

    entries = []
    for subject, roles in PICKING_ROLES.items():
        digits = sorted({d for role in roles for d in colours[role]}
                        | set(START_COLOURS.get(subject, [])) | set(EXTRA_COLOURS.get(subject, [])))
        for d in digits:
            file_name = f"{subject} - {d}.svg"
            (IMAGE_DIR / file_name).write_text(svg(subject, d), encoding="utf-8")
            entries.append((f"images/{subject} - {d}.png",
                            f"../../resources/images/{file_name}"))

    for name, (width, height, body) in FIXED_IMAGES.items():
        file_name = f"{name}.svg"
        (IMAGE_DIR / file_name).write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>\n', encoding="utf-8")
        entries.append((f"images/{name}.png", f"../../resources/images/{file_name}"))

    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    lines += [f'    <file alias="{alias}">{path}</file>' for alias, path in entries]
    lines += ['</qresource>', '</RCC>', '']
    QRC_FILE.write_text("\n".join(lines), encoding="utf-8")
    print(f"{len(entries)} images written")


if __name__ == "__main__":
    main()
