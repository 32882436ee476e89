#!/usr/bin/env python3
"""Writes the compress-format golden files of the reader's tests: a plain
input (text and binary noise) and its twins made by the outside compress
tool with 12- and 16-bit codes.

usage: make_golden.py OUT_DIR       write the files
       make_golden.py --check DIR   regenerate into a temporary folder and
                                    compare with DIR (exit 77 without compress)"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile


def plain_input():
    # Text that repeats with variation, then noise: the 12-bit table fills
    # and is reset, and the 16-bit codes grow through every width.
    out = bytearray()
    x = 1
    while len(out) < 30000:
        x = (x * 1103515245 + 12345) & 0xffffffff
        out += b"(IOPATH a%d y (%d:%d:%d))\n" % (x % 3000, x % 7, x % 11, x % 13)
    for _ in range(40000):
        x = (x * 1103515245 + 12345) & 0xffffffff
        out.append((x >> 16) & 0xff)
    return bytes(out)


def write(folder):
    os.makedirs(folder, exist_ok=True)
    plain = os.path.join(folder, "mixed.bin")
    with open(plain, "wb") as f:
        f.write(plain_input())
    for bits in (12, 16):
        with open(os.path.join(folder, "mixed.b%d.Z" % bits), "wb") as z:
            subprocess.run(["compress", "-b%d" % bits, "-c", plain], stdout=z, check=True)


def main():
    if not shutil.which("compress"):
        print("compress not found: skipped")
        return 77
    if sys.argv[1] == "--check":
        with tempfile.TemporaryDirectory() as tmp:
            write(tmp)
            names = sorted(os.listdir(tmp))
            match, mismatch, errors = filecmp.cmpfiles(sys.argv[2], tmp, names, shallow=False)
            if mismatch or errors:
                print("differ:", mismatch + errors)
                return 1
        return 0
    write(sys.argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main())
