#!/usr/bin/env python3
"""Writes the pinyin reading tables of the core library:
core/resources/pinyin/HanziCodedf.dat and core/resources/pinyin/PinyinCodedf.dat.

Source: the readings of the Unihan database in Debian's unicode-data package
(/usr/share/unicode/Unihan_Readings.txt(.bz2), or Unihan.zip there). The
package is read where it is installed, or else fetched with
"apt-get download" into a temporary folder; nothing is installed.

Readings of a character: every GB2312 hanzi (in GB2312 order, rows 16 to 87)
takes the readings of the first of these fields that has the character:
  kXHC1983   the modern standard dictionary's readings (all its entries),
  kTGHZ2013  the 2013 general table, for the few the dictionary lacks,
  kMandarin  the customary reading, for the rest (mostly radicals).
The dictionary field comes first because it lists the modern readings and
only those (了: le, liǎo, liào); kHanyuPinyin also carries classical ones
(啊 è) and is not used. Readings keep their source order, repeats dropped.

Letters: every plain a becomes ɑ (U+0251) and every g becomes ɡ (U+0261), the
typographic forms of school texts; a vowel with a tone mark keeps its
precomposed form. Each reading is checked: at most one tone mark, placed on
a or e if present, else on the o of ou, else on the last vowel (m and n
carry it in syllables without vowels).

PinyinCodedf: every reading used, one 12-byte record each: the syllable in
UTF-8 padded with zeros to 10 bytes, then its own index as u16 little-endian.
Order: by the toneless letters (ü after u, as v; ê after e), then tone 1, 2,
3, 4 and the toneless form.

HanziCodedf: one 8-byte record per reading: the character in UTF-8 padded
with zeros to 6 bytes, then the reading's PinyinCodedf index as i16
little-endian; the records of one character are adjacent. One record of
zeros ends the table.

Running it again on the same data gives the same bytes.
"""
import argparse
import bz2
import io
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unicodedata
import zipfile

PACKAGE = "unicode-data"
DATA_DIR = "usr/share/unicode"
HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "..", "core", "resources", "pinyin")
FIELDS = ("kXHC1983", "kTGHZ2013", "kMandarin")
TONES = {"\u0304": 1, "\u0301": 2, "\u030c": 3, "\u0300": 4}
VOWELS = "aeiouüê"
MAX_PER_CHARACTER = 8  # the lookup window reaches eight records


def open_readings(folder):
    for name in ("Unihan_Readings.txt", "Unihan_Readings.txt.bz2"):
        path = os.path.join(folder, name)
        if os.path.exists(path):
            if name.endswith(".bz2"):
                return io.TextIOWrapper(bz2.open(path), encoding="utf-8")
            return open(path, encoding="utf-8")
    path = os.path.join(folder, "Unihan.zip")
    if os.path.exists(path):
        archive = zipfile.ZipFile(path)
        return io.TextIOWrapper(archive.open("Unihan_Readings.txt"), encoding="utf-8")
    return None


def read_fields(stream):
    fields = {name: {} for name in FIELDS}
    with stream:
        text = stream.read()
    pattern = r"^U\+([0-9A-F]+)\t(%s)\t(.*)$" % "|".join(FIELDS)
    for code, name, value in re.findall(pattern, text, re.M):
        fields[name][int(code, 16)] = value
    return fields


def split_field(name, value):
    """The readings of one field value, in source order."""
    if name == "kMandarin":
        return value.split()
    # "0684.060:le 0711.150:liǎo": locations, then one reading
    return [item.split(":", 1)[1] for item in value.split() if ":" in item]


def gb2312_hanzi():
    for row in range(0xB0, 0xF8):
        for cell in range(0xA1, 0xFF):
            try:
                yield bytes([row, cell]).decode("gb2312")
            except UnicodeDecodeError:
                pass  # the five empty cells at the end of row 55


def tone_and_letters(syllable):
    """(tone 0-4, toneless letters, index of the marked letter or -1)."""
    tone, mark_at, letters = 0, -1, []
    for ch in unicodedata.normalize("NFD", syllable):
        if ch in TONES:
            if tone:
                raise ValueError("two tone marks in %r" % syllable)
            tone, mark_at = TONES[ch], len(letters) - 1
        elif unicodedata.combining(ch) and letters:
            letters[-1] = unicodedata.normalize("NFC", letters[-1] + ch)
        else:
            letters.append(ch)
    return tone, "".join(letters), mark_at


def expected_mark(letters):
    plain = letters.replace("ɑ", "a")
    for vowel in "aeê":
        if vowel in plain:
            return plain.index(vowel)
    if "ou" in plain:
        return plain.index("ou")
    last = max((i for i, ch in enumerate(plain) if ch in VOWELS), default=-1)
    if last >= 0:
        return last
    return 0  # m, n, ng, hm, hng: on the first nasal


def typographic(reading):
    syllable = unicodedata.normalize("NFC", reading).lower()
    tone, letters, mark_at = tone_and_letters(syllable)
    if not letters or any(not (ch.isalpha() and ch.isascii()) and ch not in "üê" for ch in letters):
        raise ValueError("not a pinyin syllable: %r" % reading)
    if tone and mark_at != expected_mark(letters):
        raise ValueError("tone mark misplaced in %r" % reading)
    return syllable.replace("a", "ɑ").replace("g", "ɡ")


def sort_key(syllable):
    tone, letters, _ = tone_and_letters(syllable)
    letters = letters.replace("ɑ", "a").replace("ɡ", "g").replace("ü", "v").replace("ê", "e\x7f")
    return (letters, tone if tone else 5)


def build(fields):
    readings = []  # (character, [syllables])
    for character in gb2312_hanzi():
        code = ord(character)
        for name in FIELDS:
            if code in fields[name]:
                found = []
                for reading in split_field(name, fields[name][code]):
                    syllable = typographic(reading)
                    if syllable not in found:
                        found.append(syllable)
                if found:
                    if len(found) > MAX_PER_CHARACTER:
                        raise ValueError("%s has %d readings" % (character, len(found)))
                    readings.append((character, found))
                    break
    syllables = sorted({s for _, found in readings for s in found}, key=sort_key)
    index = {s: i for i, s in enumerate(syllables)}

    pinyin = bytearray()
    for i, syllable in enumerate(syllables):
        encoded = syllable.encode("utf-8")
        if len(encoded) > 8:
            raise ValueError("syllable too long: %r" % syllable)
        pinyin += encoded.ljust(10, b"\0") + struct.pack("<H", i)

    hanzi = bytearray()
    for character, found in readings:
        for syllable in found:
            hanzi += character.encode("utf-8").ljust(6, b"\0") + struct.pack("<h", index[syllable])
    hanzi += bytes(8)
    return bytes(hanzi), bytes(pinyin), len(readings)


def load_source(tmp, source):
    if source:
        stream = open_readings(source)
        if stream is None:
            sys.exit("no Unihan readings in %s" % source)
        return stream
    stream = open_readings("/" + DATA_DIR)
    if stream is not None:
        return stream
    subprocess.run(["apt-get", "download", PACKAGE], cwd=tmp, check=True)
    deb = next(f for f in os.listdir(tmp) if f.endswith(".deb"))
    subprocess.run(["dpkg-deb", "-x", deb, "root"], cwd=tmp, check=True)
    return open_readings(os.path.join(tmp, "root", DATA_DIR))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=OUT_DIR, help="folder the two files go to")
    parser.add_argument("--source", help="folder holding the Unihan readings")
    args = parser.parse_args()
    tmp = tempfile.mkdtemp()
    try:
        hanzi, pinyin, characters = build(read_fields(load_source(tmp, args.source)))
    finally:
        shutil.rmtree(tmp)
    os.makedirs(args.out, exist_ok=True)
    for name, data in (("HanziCodedf.dat", hanzi), ("PinyinCodedf.dat", pinyin)):
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(data)
    print("%d characters, %d readings, %d syllables" % (characters, len(hanzi) // 8 - 1, len(pinyin) // 12))


if __name__ == "__main__":
    main()
