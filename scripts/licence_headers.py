#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file of the tree starts with its licence in one SPDX line, in the file's own
comment form: the first line, after a #! line or an XML declaration.

    scripts/licence_headers.py          # lists the files that lack it; fails if there are any
    scripts/licence_headers.py --add    # writes it into those files

Source files: C++, CMake, shell and Python scripts (and any file starting with #!), Qt resource
lists and XML, the desktop entry and the manual page. The AppStream metadata carries CC0-1.0,
as software centres ask of it (and as the Debian copyright file says).
"""
import fnmatch
import pathlib
import subprocess
import sys

top = pathlib.Path(__file__).resolve().parent.parent
tag = "SPDX-License-Identifier:"
licence = "GPL-3.0-or-later"
other_licences = {"*.metainfo.xml.in": "CC0-1.0"}

# (name patterns, comment form of the header)
forms = [
    (("*.cpp", "*.h"), "// {}"),
    (("CMakeLists.txt", "*.cmake", "*.sh", "*.py", "*.desktop"), "# {}"),
    (("*.qrc", "*.xml", "*.xml.in"), "<!-- {} -->"),
    (("*.1",), '.\\" {}'),
]


def header_form(path, first_line):
    for patterns, form in forms:
        if any(fnmatch.fnmatch(path.name, p) for p in patterns):
            return form
    if first_line.startswith("#!"):
        return "# {}"
    return None


def expected_licence(path):
    for pattern, other in other_licences.items():
        if fnmatch.fnmatch(path.name, pattern):
            return other
    return licence


def header_line(lines):
    """The index the header belongs at: after a #! line or an XML declaration."""
    return 1 if lines and (lines[0].startswith("#!") or lines[0].startswith("<?xml")) else 0


def tree_files():
    listed = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "-z"],
        cwd=top, check=True, capture_output=True).stdout.decode().split("\0")
    return [top / name for name in listed if name and (top / name).is_file()]


def main():
    add = sys.argv[1:] == ["--add"]
    if sys.argv[1:] not in ([], ["--add"]):
        sys.exit("usage: licence_headers.py [--add]")
    lacking = []
    for path in tree_files():
        text = path.read_text(encoding="utf-8", errors="surrogateescape")
        lines = text.splitlines(keepends=True)
        form = header_form(path, lines[0] if lines else "")
        if form is None:
            continue
        wanted = form.format(f"{tag} {expected_licence(path)}")
        at = header_line(lines)
        if at < len(lines) and lines[at].rstrip("\n") == wanted:
            continue
        if not add:
            lacking.append(path.relative_to(top))
            continue
        if any(tag in line for line in lines[:at + 2]):
            sys.exit(f"{path.relative_to(top)}: another licence line in the way")
        lines.insert(at, wanted + "\n")
        path.write_text("".join(lines), encoding="utf-8", errors="surrogateescape")
        print(f"added: {path.relative_to(top)}")
    for path in lacking:
        print(f"no licence header: {path}", file=sys.stderr)
    if lacking:
        print(f"{len(lacking)} files without '{tag} {licence}' (scripts/licence_headers.py --add)",
              file=sys.stderr)
        sys.exit(1)


main()
