#!/usr/bin/env python3
"""Makes the window's two faces at build time: the glyphs the program can
show, cut out of Liberation Sans Regular and Bold, under a family name of
their own.

    subset-fonts.py <font dir> <out dir> <source file>...
    subset-fonts.py --header <out file> <source file>...

Writes <out dir>/LedcalcSans-Regular.ttf and <out dir>/LedcalcSans-Bold.ttf.
With --header it writes no font but a C++ header whose string
faces::kCharacters holds, in UTF-8, every character the faces keep: the
fuzz targets check the core's texts against it.
The glyphs kept are printable ASCII, the letters and signs listed below, and
every other character that occurs in the given source files (their texts,
and the odd sign of a comment, which costs a glyph and nothing else), so a
new text of the program brings its letters along by itself.

The faces keep their hinting (the bold 11 px labels are grid-fitted, which
keeps them clear of the fields) and their layout tables for the glyphs
kept. Under the SIL Open Font License a subset is a Modified Version, which
must not carry the Reserved Font Names ("Liberation", and "Arimo" of the
design it is based on); the faces are therefore named "Ledcalc Sans", and
their description says what was changed. Copyright, trademark and licence
records stay as they are. The time stamp of the original is kept, so the
same fonts give the same bytes.

Making the faces needs fontTools (Debian: python3-fonttools); the header
needs nothing but Python.
"""
import os
import shutil
import subprocess
import sys

FAMILY = "Ledcalc Sans"
POSTSCRIPT_FAMILY = "LedcalcSans"
FACES = [("LiberationSans-Regular.ttf", "Regular"), ("LiberationSans-Bold.ttf", "Bold")]

# Beyond what the sources hold: the Turkish alphabet, the signs of numbers,
# units and advice texts, and common punctuation, so that texts put together
# at run time from pieces, and the windows to come, find their glyphs.
EXTRA = (
    "ÇçĞğİıÖöŞşÜüÂâÎîÛû"
    "0123456789,.+-−%‰±×÷°µμΩΩ¼½¾⅛⅜⅝⅞"
    "→←↑↓≈≠≤≥–—‘’“”…•·€"
    "\u00a0"
)


def characters(sources):
    chars = {chr(c) for c in range(0x20, 0x7F)} | set(EXTRA)
    for path in sources:
        with open(path, encoding="utf-8") as source:
            chars |= {c for c in source.read() if c.isprintable()}
    return "".join(sorted(chars))


def write_header(path, text):
    """Writes the characters as a C++ string of byte escapes, which reads
    the same under every source encoding."""
    data = text.encode("utf-8")
    lines = []
    for start in range(0, len(data), 16):
        lines.append('    "' + "".join(f"\\x{b:02x}" for b in data[start:start + 16]) + '"')
    with open(path, "w", encoding="ascii") as header:
        header.write("// Made by tools/subset-fonts.py --header: every character the window's\n"
                     "// faces keep, in UTF-8, in code point order.\n"
                     "#pragma once\n\n#include <string_view>\n\nnamespace faces {\n\n"
                     "inline constexpr std::string_view kCharacters =\n" + "\n".join(lines) + ";\n\n"
                     "}  // namespace faces\n")


def rename(font, style):
    """Sets the face's names to FAMILY and records what was changed."""
    names = font["name"]
    version = names.getDebugName(5) or ""
    full = FAMILY if style == "Regular" else f"{FAMILY} {style}"
    new = {
        1: FAMILY,
        2: style,
        3: f"{full}: ledcalc subset, {version}",
        4: full,
        6: f"{POSTSCRIPT_FAMILY}-{style}",
        10: "Liberation Sans " + style + " " + version.removeprefix("Version ").strip() +
            ", reduced to the glyphs the ledcalc program shows and renamed " + FAMILY +
            "; outlines, metrics and hinting of the glyphs kept are unchanged.",
    }
    for record in list(names.names):
        if record.nameID in (16, 17, 18, 21, 22):  # typographic names: none of our own
            names.removeNames(nameID=record.nameID)
    for name_id, text in new.items():
        names.removeNames(nameID=name_id)
        names.setName(text, name_id, 3, 1, 0x409)


def package_of(path):
    """The Debian package a file belongs to, for the message that names it."""
    if shutil.which("dpkg-query"):
        found = subprocess.run(["dpkg-query", "-S", os.path.realpath(path)],
                               capture_output=True, text=True, check=False)
        if found.returncode == 0 and ":" in found.stdout:
            return found.stdout.split(":", 1)[0].split(",")[0].strip()
    return "fonts-liberation2"


def unusable(path, why):
    package = package_of(path)
    sys.exit(f"subset-fonts.py: {path}: {why}. The window's faces are made from this file; "
             f"it comes from the package {package}: reinstall it (Debian: "
             f"apt-get install --reinstall {package}) or set -DLEDCALC_FONT_DIR "
             f"to a folder with intact copies.")


def describe(error):
    return f"{type(error).__name__}: {error}" if str(error) else type(error).__name__


def open_face(path):
    """Reads a source face, or stops with a message naming the file and its
    package: a missing, empty or damaged font file would otherwise end the
    build in a library traceback."""
    try:
        size = os.path.getsize(path)
    except OSError as error:
        unusable(path, f"cannot be read ({error.strerror})")
    if size == 0:
        unusable(path, "the file is empty (0 bytes)")
    from fontTools.ttLib import TTFont

    try:
        font = TTFont(path, recalcTimestamp=False, lazy=False)
        if "glyf" not in font or "cmap" not in font:
            unusable(path, "not a TrueType font with outlines")
        font.getBestCmap()
        return font
    except SystemExit:
        raise
    except Exception as error:  # fontTools raises many kinds on damaged data
        unusable(path, f"not a readable TrueType font ({describe(error)})")


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: subset-fonts.py <font dir> <out dir> <source file>...\n"
                 "       subset-fonts.py --header <out file> <source file>...")
    if sys.argv[1] == "--header":
        write_header(sys.argv[2], characters(sys.argv[3:]))
        return
    from fontTools import subset

    font_dir, out_dir, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    text = characters(sources)
    options = subset.Options()
    options.hinting = True
    options.name_IDs = ["*"]  # keep copyright, trademark and licence records
    options.notdef_outline = True
    options.recalc_timestamp = False
    options.drop_tables += ["FFTM"]  # the font editor's own time stamps
    os.makedirs(out_dir, exist_ok=True)
    for file, style in FACES:
        path = os.path.join(font_dir, file)
        font = open_face(path)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        try:
            subsetter.subset(font)
        except Exception as error:  # damage in a table the reader did not touch
            unusable(path, f"its tables cannot be cut ({describe(error)})")
        rename(font, style)
        font.save(os.path.join(out_dir, f"{POSTSCRIPT_FAMILY}-{style}.ttf"))


if __name__ == "__main__":
    main()
