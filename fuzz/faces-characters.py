#!/usr/bin/env python3
"""Writes the characters the window's faces hold as a C++ initialiser list
of code points, for the fuzz targets' check of figure texts:

    faces-characters.py <subset-fonts.py> <out file> <source file>...

The set is the one tools/subset-fonts.py cuts the faces to, taken from that
script's own characters() with the same source files, so the check follows
every change of the subset. The fuzz build needs no fontTools: where it is
missing, the script's font imports are stood in for (characters() does not
use them).
"""
import importlib.util
import sys
import types


def load(path):
    try:
        import fontTools.subset  # noqa: F401
        import fontTools.ttLib  # noqa: F401
    except ImportError:
        package = types.ModuleType("fontTools")
        package.subset = types.ModuleType("fontTools.subset")
        package.ttLib = types.ModuleType("fontTools.ttLib")
        package.ttLib.TTFont = None
        sys.modules.update({"fontTools": package, "fontTools.subset": package.subset,
                            "fontTools.ttLib": package.ttLib})
    spec = importlib.util.spec_from_file_location("subset_fonts", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: faces-characters.py <subset-fonts.py> <out file> <source file>...")
    script, out, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    characters = sorted(ord(c) for c in load(script).characters(sources))
    lines = [", ".join(f"0x{c:04X}" for c in characters[i:i + 12]) + "," for i in range(0, len(characters), 12)]
    with open(out, "w", encoding="ascii") as file:
        file.write("// Made by fuzz/faces-characters.py; not to be edited.\n")
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
