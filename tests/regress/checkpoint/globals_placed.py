#!/usr/bin/env python3
"""Every variable of the kernel program's writable data is placed: in the
checkpoint's registry of globals (the program lists it with
TVR_CKPT_LIST_GLOBALS=1) or on the process-state list of
docs/checkpoint.md; and every entry of the program's process-state table
(ckpt_globals.cpp) is on that list, so that the two do not drift apart.

usage: globals_placed.py TAROK SOURCE_DIR"""
import fnmatch
import os
import re
import subprocess
import sys

tarok, source = sys.argv[1], sys.argv[2]
env = dict(os.environ, TVR_CKPT_LIST_GLOBALS="1", TVR_NO_ASLR="1")
p = subprocess.run([tarok, "-version"], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
registry = set()
for line in p.stderr.decode(errors="replace").splitlines():
    if line.startswith("ckpt-global "):
        _, module, rest = line.split(" ", 2)
        name, _size = rest.rsplit(" ", 1)
        registry.add((module if module != "-" else "", name))
if not registry:
    sys.exit("the program lists no registry")

# The documented process-state list: the backticked words of its section.
doc = open(os.path.join(source, "docs/checkpoint.md")).read()
section = doc[doc.index("Process state is neither saved"):doc.index("## Known gaps")]
words = re.findall(r"`([^`]+)`", section)
doc_modules = {w for w in words if w.endswith(".cpp") or w.endswith(".c")}
doc_names = [w for w in words if w not in doc_modules]


def documented(module, name):
    if module and module in doc_modules:
        return True
    return any(fnmatch.fnmatchcase(name, pattern) for pattern in doc_names)


# The program's writable data symbols, with the source file of each local.
sections = {}
out = subprocess.run(["readelf", "-SW", tarok], stdout=subprocess.PIPE).stdout.decode()
for m in re.finditer(r"\[\s*(\d+)\]\s+(\S+)", out):
    sections[m.group(1)] = m.group(2)
out = subprocess.run(["readelf", "-sW", tarok], stdout=subprocess.PIPE).stdout.decode()
symbols = []
module = ""
for line in out.splitlines():
    f = line.split()
    if len(f) < 8 or not f[0].endswith(":"):
        continue
    kind, bind, ndx, name = f[3], f[4], f[6], f[7]
    if kind == "FILE":
        module = name
        continue
    if kind != "OBJECT" or int(f[2], 0) == 0 or sections.get(ndx) not in (".data", ".bss"):
        continue
    symbols.append((module if bind == "LOCAL" else "", name))
names = [n for _, n in symbols]
plain = subprocess.run(["c++filt"], input="\n".join(names).encode(), stdout=subprocess.PIPE).stdout.decode().splitlines()
status = 0
for (module, _), name in zip(symbols, plain):
    if (module, name) not in registry and not documented(module, name):
        print("not placed: %s %s" % (module or "-", name))
        status = 1

# The table's entries are on the documented list.
table = open(os.path.join(source, "src/kernel/commands/ckpt_globals.cpp")).read()
for mod, name in re.findall(r'\{\s*("[^"]*"|nullptr),\s*("[^"]*"|nullptr)\s*\}', table):
    mod = mod.strip('"') if mod != "nullptr" else None
    name = name.strip('"') if name != "nullptr" else None
    if name is None and mod not in doc_modules:
        print("module %s is process state but not documented" % mod)
        status = 1
    if name is not None and name not in doc_names:
        print("%s is process state but not documented" % name)
        status = 1
sys.exit(status)
