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
        digits = sorted({d for role in roles for d in colours[role]} | set(EXTRA_COLOURS.get(subject, [])))
        for d in digits:
            file_name = f"{subject} - {d}.svg"
            (IMAGE_DIR / file_name).write_text(svg(subject, d), encoding="utf-8")
            entries.append((f"images/{subject} - {d}.png",
                            f"../../resources/images/{file_name}"))

    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    lines += [f'    <file alias="{alias}">{path}</file>' for alias, path in entries]
    lines += ['</qresource>', '</RCC>', '']
    QRC_FILE.write_text("\n".join(lines), encoding="utf-8")
    print(f"{len(entries)} images written")


if __name__ == "__main__":
    main()
