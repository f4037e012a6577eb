#!/usr/bin/env python3
"""Runs scripts/gen_pinyin.py into a temporary folder and compares its two
files with the committed ones; skips (77) without the Unicode data."""
import filecmp
import os
import subprocess
import sys
import tempfile

SOURCE = "/usr/share/unicode"
root = sys.argv[1]
if not any(os.path.exists(os.path.join(SOURCE, name))
           for name in ("Unihan_Readings.txt", "Unihan_Readings.txt.bz2", "Unihan.zip")):
    print("no Unihan readings in " + SOURCE)
    sys.exit(77)
with tempfile.TemporaryDirectory() as out:
    subprocess.run([sys.executable, os.path.join(root, "scripts", "gen_pinyin.py"),
                    "--out", out, "--source", SOURCE], check=True)
    for name in ("HanziCodedf.dat", "PinyinCodedf.dat"):
        committed = os.path.join(root, "core", "resources", "pinyin", name)
        if not filecmp.cmp(os.path.join(out, name), committed, shallow=False):
            sys.exit("%s differs from what the generator makes" % name)
print("tables match")
