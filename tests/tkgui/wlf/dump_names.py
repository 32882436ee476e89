#!/usr/bin/env python3
"""The log library's listing of a kernel-written log (wlfdump --symbols)
against GHDL's view of the design's twin: every object of wlf.gold (made
from GHDL's VCD by ghdl_wlf_golden.sh) is a logged leaf of the listing, a
vector's elements are those of the VCD (its width), and the objects the
VCD leaves out, named by the folder's reviewed "mirrors" table, are there
with their kind: enumerations with their literals, record fields, process
variables below a process.

Processes and variables, which the VCD lacks: every labelled process of
the top entity's architecture in the twin's source (TOP and its .vhd
files) is a process of the listing below the top scope, with each of its
variables when the run logged that process's variables.

usage: dump_names.py WLF_GOLD SYMBOLS [MIRRORS] [--vhdl TOP FILE...]"""
import re
import sys


def read_symbols(path):
    syms = {}
    for line in open(path):
        head, _, describe = line.rstrip("\n").partition(" | ")
        # "PATH KIND KEY=VALUE..."; an extended name in the path may hold
        # spaces, so the fields are taken from the right.
        words = head.split(" ")
        i = len(words)
        while i > 2 and "=" in words[i - 1]:
            i -= 1
        path_, kind = " ".join(words[:i - 1]), words[i - 1]
        fields = dict(w.split("=", 1) for w in words[i:])
        syms[path_] = {"kind": kind, "n": int(fields["n"]), "archives": fields["archives"],
                       "describe": describe}
    return syms


def top_processes(top, files):
    """(label, [variables]) of the process statements of TOP's architecture."""
    found = []
    for path in files:
        text = re.sub(r"--[^\n]*", "", open(path).read())
        for arch in re.finditer(r"\barchitecture\s+\w+\s+of\s+" + re.escape(top) + r"\s+is(.*?)\bend\s+architecture\b",
                                text, re.I | re.S):
            body = arch.group(1)
            for proc in re.finditer(r"\b(\w+)\s*:\s*(?:postponed\s+)?process\b(.*?)\bbegin\b", body, re.I | re.S):
                variables = [v for decl in re.findall(r"\bvariable\s+([\w\s,]+):", proc.group(2), re.I)
                             for v in re.split(r"\s*,\s*", decl.strip())]
                found.append((proc.group(1).lower(), [v.lower() for v in variables]))
    return found


def main():
    args = sys.argv[1:]
    vhdl = []
    if "--vhdl" in args:
        i = args.index("--vhdl")
        vhdl = args[i + 1:]
        args = args[:i]
    gold, listing = args[0], args[1]
    mirrors = args[2] if len(args) > 2 else None
    syms = read_symbols(listing)
    bad = []
    # "NAME TIME VALUE"; an extended name may hold spaces.
    names = sorted({line.rstrip("\n").rsplit(" ", 2)[0] for line in open(gold) if line.strip()})
    for name in names:
        s = syms.get(name)
        if not s:
            bad.append(f"{name}: GHDL's VCD has it, the listing does not")
        elif s["n"] != 0 or not s["archives"]:
            bad.append(f"{name}: not a logged leaf in the listing ({s})")
    # Widths: the elements of a vector in the VCD are the vector's children.
    element = re.compile(r"^(.*)\((-?\d+)\)$")
    vectors = {}
    for name in names:
        m = element.match(name)
        if m:
            vectors.setdefault(m.group(1), set()).add(m.group(2))
    for vec, idx in vectors.items():
        s = syms.get(vec)
        if not s:
            bad.append(f"{vec}: a vector of the VCD missing from the listing")
            continue
        children = {element.match(p).group(2) for p in syms
                    if element.match(p) and element.match(p).group(1) == vec}
        if s["n"] != len(idx) or children != idx:
            bad.append(f"{vec}: width {len(idx)} in the VCD, {s['n']} children {sorted(children)} in the listing")
    # The reviewed table of what the VCD leaves out; "- NAME" lines name the
    # twin's own objects and processes, which the kernel's design lacks.
    dropped = set()
    for line in open(mirrors) if mirrors else []:
        if line.startswith("#") or not line.strip():
            continue
        if line.startswith("- "):
            dropped.add(line[2:].strip())
            continue
        words = line.split()
        obj, literals = words[0], words[2:]
        s = syms.get(obj)
        if not s:
            bad.append(f"{obj}: in the mirrors table, not in the listing")
            continue
        if literals and s["describe"] != "Enum: (" + ",".join(literals) + ")":
            bad.append(f"{obj}: literals {literals}, described as {s['describe']!r}")
        parent = obj.rsplit("/", 1)[0]
        if "." in obj.rsplit("/", 1)[1] and syms.get(obj.rsplit(".", 1)[0], {}).get("describe") != "Record":
            bad.append(f"{obj}: a field whose signal is not a record")
        if s["kind"] == "Variable" and syms.get(parent, {}).get("kind") != "Process":
            bad.append(f"{obj}: a variable not below a process")
    if vhdl:
        top, files = vhdl[0], vhdl[1:]
        procs = top_processes(top, files)
        for label, variables in procs:
            where = f"/{top}/{label}"
            if where in dropped:
                continue
            if syms.get(where, {}).get("kind") != "Process":
                bad.append(f"{where}: a process of the twin, not a process in the listing")
            # Variables are in a log only when the run logs them: a process
            # with any logged variable must show them all.
            logged = any(p.startswith(where + "/") and k["kind"] == "Variable" for p, k in syms.items())
            for v in variables if logged else []:
                if syms.get(f"{where}/{v}", {}).get("kind") != "Variable":
                    bad.append(f"{where}/{v}: a variable of the twin, not a variable in the listing")
        print(f"{len(procs)} labelled processes of /{top} in the twin")
    for b in bad:
        print(b)
    print(f"{len(names)} objects of the VCD, {len(syms)} symbols in the listing, {len(bad)} differences")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
