# SPDX-License-Identifier: GPL-3.0-or-later
"""The licence as a package installs it: the Debian copyright file is in the machine-readable
format, puts the whole tree under GPL-3+ with every licence it names written out, and the
AppStream metainfo names the same licence in SPDX form.

    check_licence.py <installed prefix> <source folder>
"""
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

from debian import copyright

prefix, source = map(pathlib.Path, sys.argv[1:3])
failures = []

copyright_file = prefix / "share/doc/quorvil/copyright"
try:
    with copyright_file.open(encoding="utf-8") as f:
        parsed = copyright.Copyright(f, strict=True)
except (OSError, copyright.Error) as error:
    sys.exit(f"{copyright_file}: {error}")
if parsed.header.upstream_name != "Quorvil":
    failures.append(f"Upstream-Name is {parsed.header.upstream_name!r}")
whole = parsed.find_files_paragraph("shell/main.cpp")
if whole is None or whole.license.synopsis != "GPL-3+":
    failures.append("the program's sources are not under GPL-3+")
named = {p.license.synopsis for p in parsed.all_files_paragraphs()}
written = {p.license.synopsis for p in parsed.all_license_paragraphs() if p.license.text}
written |= {p.license.synopsis for p in parsed.all_files_paragraphs() if p.license.text}
for licence in sorted(named - written):
    failures.append(f"the licence {licence} is named but not written out")

metainfo = prefix / "share/metainfo/org.quorvil.Quorvil.metainfo.xml"
project_licence = ElementTree.parse(metainfo).getroot().findtext("project_license")
if project_licence != "GPL-3.0-or-later":
    failures.append(f"the metainfo's project_license is {project_licence!r}")

gpl = pathlib.Path("/usr/share/common-licenses/GPL-3")
if (source / "COPYING").read_bytes() != gpl.read_bytes():
    failures.append(f"COPYING is not the text of {gpl}")

for failure in failures:
    print(f"check_licence: {failure}", file=sys.stderr)
sys.exit(1 if failures else 0)
