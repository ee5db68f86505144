#!/usr/bin/env bash
# A document read from a file may hold characters XML forbids (control characters, U+FFFE):
# the workbook and the SVG made from it are still well-formed XML, which an XML parser reads.
# Usage: xml_wellformed_check.sh KUVALAN_CLI KUVALAN DOCUMENT OUT_DIR
set -euo pipefail
cli=$1 editor=$2 doc=$3 out=$4
mkdir -p "$out"
"$cli" export --format xlsx --lang en "$doc" -o "$out/forbidden.xlsx"
QT_QPA_PLATFORM= DISPLAY= "$editor" --export svg "$doc" -o "$out/forbidden.svg"
python3 - "$out/forbidden.xlsx" "$out/forbidden.svg" <<'PY'
import sys, zipfile, xml.dom.minidom
book, svg = sys.argv[1], sys.argv[2]
names = []
with zipfile.ZipFile(book) as z:
    for name in z.namelist():
        if name.endswith(".xml") or name.endswith(".rels"):
            xml.dom.minidom.parseString(z.read(name))
            names.append(name)
xml.dom.minidom.parse(svg)
text = open(svg, encoding="utf-8").read()
assert "Badname!" in text, "the name without its forbidden characters"
print(f"xml: {len(names)} workbook parts and the SVG are well-formed")
PY
