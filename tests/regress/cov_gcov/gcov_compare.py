#!/usr/bin/env python3
"""The statement counts of a coverage gold (the kernel's "coverage report
-lines" of a VHDL design, which its regression run checks) against the line
counts gcov gives for the same design built by GHDL's GCC backend with
profiling and run to the same time. Lines the two count differently by
construction are listed, with the reason, in the folder's differ.txt
("FILE LINE reason"); every other line either names must carry the same
count in both. Skips (77) without ghdl-gcc or gcov.

usage: gcov_compare.py DESIGN_DIR GOLD TOP STOP DIFFER"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

design, gold, top, stop, differ = sys.argv[1:6]
ghdl = shutil.which("ghdl-gcc")
gcov = shutil.which("gcov")
if not ghdl or not gcov:
    print("ghdl-gcc or gcov not installed")
    sys.exit(77)
source = os.path.join(design, top + ".vhd")


def kernel_counts():
    """Line -> count of the design's file in the gold's listing."""
    counts, inside = {}, False
    for line in open(gold):
        words = line.split()
        if len(words) == 4 and words[0].endswith(".vhd"):
            inside = words[0] == top + ".vhd"
        elif inside and len(words) == 2 and words[0].isdigit():
            counts[int(words[0])] = int(words[1])
    return counts


def gcov_counts():
    """Line -> count of gcov's summary listing (the blocks of single
    routines that gcov shows inside it are left out)."""
    work = tempfile.mkdtemp()
    try:
        shutil.copy(source, work)
        run = lambda *a: subprocess.run(a, cwd=work, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=True)
        run(ghdl, "-a", "-Wc,-fprofile-arcs", "-Wc,-ftest-coverage", top + ".vhd")
        run(ghdl, "-e", "-Wl,-lgcov", top)
        run("./" + top, "--stop-time=" + stop)
        run(gcov, top + ".vhd")
        text = open(os.path.join(work, top + ".vhd.gcov")).read().splitlines()
    finally:
        shutil.rmtree(work)
    counts, in_block, after_rule = {}, False, False
    for line in text:
        if line.startswith("-----"):
            after_rule = True
            continue
        m = re.match(r"\s*([0-9]+\*?|-|#####):\s*([0-9]+):", line)
        if after_rule:
            in_block = m is None
            after_rule = False
            if in_block:
                continue
        if in_block or not m:
            continue
        n = int(m.group(2))
        if n and m.group(1)[0].isdigit():
            counts[n] = int(m.group(1).rstrip("*"))
    return counts


listed = {}
for line in open(differ):
    words = line.split(None, 2)
    if len(words) == 3 and words[0] == top + ".vhd":
        listed[int(words[1])] = words[2].strip()
ours, theirs = kernel_counts(), gcov_counts()
status = 0
for n in sorted(set(ours) | set(theirs)):
    a, b = ours.get(n), theirs.get(n)
    if n in listed:
        if a == b:
            print("%s:%d: counted alike (%s) though listed as differing" % (top, n, a))
            status = 1
        continue
    if a != b:
        print("%s:%d: kernel %s, gcov %s" % (top, n, a, b))
        status = 1
print("%d lines compared, %d listed as differing" % (len(set(ours) | set(theirs)) - len(listed), len(listed)))
sys.exit(status)
