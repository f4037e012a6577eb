#!/usr/bin/env python3
"""Brings the two libraries' text resources to the same entries.

Both TextResource_zh_CN.xml files (core/resources/ and coreui/resources/)
hold the same entries except for the keys in DIFFERENT, which each library
keeps as it is. Each file gets the entries of the other that it lacks, with
their group comments, in the other's order, ahead of its block of repeated
keys (or at the end). Nothing present is changed or removed; run it after
adding texts to either file.
"""
import os
import re
import xml.etree.ElementTree as ET

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
CORE = os.path.join(TOP, "core", "resources", "TextResource_zh_CN.xml")
COREUI = os.path.join(TOP, "coreui", "resources", "TextResource_zh_CN.xml")
# 712 to 776: the editor's toolbox names each analytic item after the curve it
# draws (712 the ellipse); the UI-core's subject toolbox keeps its own texts,
# which stand one item further on from 712.
ANALYTIC_ITEMS = {"712", "713", "720", "721", "722", "723", "761", "762", "763",
                  "771", "772", "773", "774", "775", "776"}
DIFFERENT = {"MACTypesetAreaDefaultFontDescr", "CDrawObject_Geometry_FontStrokeBasicFontShowFontName"} | ANALYTIC_ITEMS
TAIL_MARK = "later entries of repeated keys"


def keys(path):
    return {e.get("id", "") for e in ET.parse(path).getroot()}


def missing_lines(source, present):
    out, comment, comment_used = [], None, False
    for line in open(source, encoding="utf-8").read().split("\n"):
        text = line.strip()
        if text.startswith("<!--"):
            if TAIL_MARK in text:
                break
            comment, comment_used = line, False
            continue
        if not re.match(r"<\w+ ", text) or text.startswith("<context"):
            continue
        key = ET.fromstring(text).get("id", "")
        if key in present or key in DIFFERENT:
            continue
        if comment and not comment_used:
            out.append(comment)
            comment_used = True
        out.append(line)
        present.add(key)
    return out


def merge(target, source):
    lines = missing_lines(source, keys(target))
    if not lines:
        return 0
    text = open(target, encoding="utf-8").read().split("\n")
    at = next((i for i, l in enumerate(text) if TAIL_MARK in l),
              next(i for i, l in enumerate(text) if l.strip() == "</context>"))
    text[at:at] = lines
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(text))
    return sum(1 for l in lines if not l.strip().startswith("<!--"))


def main():
    print("core: %d entries added" % merge(CORE, COREUI))
    print("coreui: %d entries added" % merge(COREUI, CORE))


if __name__ == "__main__":
    main()
