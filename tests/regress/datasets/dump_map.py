#!/usr/bin/env python3
"""DatasetDump's tree against wlfdump --symbols of the same log: the same
symbols in the same order, each at the depth of its path, with its kind.

    dump_map.py DATASET_DUMP WLFDUMP_SYMBOLS
"""
import sys

dump = open(sys.argv[1]).read().split("\n")
assert dump[0] == "----- WLF File Dump -----", dump[0]
keys = ["filenm", "logicalnm", "numTypes", "numSigs", "resLimit", "fileformat", "product", "endTime", "endDelta"]
for i, key in enumerate(keys):
    assert dump[1 + i].startswith("%-10s = " % key), dump[1 + i]
assert dump[10] == "", dump[10]
ours = []
for line in dump[11:]:
    if not line:
        continue
    depth = (len(line) - len(line.lstrip(" "))) // 3
    name, rest = line.strip().split(" ", 1)
    kind = rest.split("(type=")[1].split(")")[0]
    ours.append((depth, name, kind))
theirs = []
for line in open(sys.argv[2]):
    path, kind = line.split()[:2]
    parts = [p for p in path.split("/") if p]
    theirs.append((len(parts) - 1, parts[-1], kind))
if ours != theirs:
    print("DatasetDump:", ours)
    print("wlfdump:    ", theirs)
    sys.exit(1)
