#!/usr/bin/env python3
"""Connectivity of a Yosys JSON netlist, in the form the EDIF converter's
test reads back from a .net file.

For every module that has cells: "module NAME", one "inst NAME TYPE" line
per cell, and one "net" line per net listing its endpoints, sorted: a cell
pin as PIN@INSTANCE, a module port bit as PORT. Vector bits are named as the
EDIF writer names them: NAME[i] with "-pvector bra", NAME_i_ without it.
The EDIF writer adds a GND (pin G) and a VCC (pin P) instance to every
module; constant bits join them."""
import json
import sys

data = json.load(open(sys.argv[1]))
style = sys.argv[2]
modules = data["modules"]


def bit_name(name, width, i):
    if width == 1:
        return name
    return "%s[%d]" % (name, i) if style == "bra" else "%s_%d_" % (name, i)


def port_width(mtype, pname, conn_width):
    m = modules.get(mtype)
    if m and pname in m.get("ports", {}):
        return len(m["ports"][pname]["bits"])
    return conn_width


for mname in sorted(modules):
    m = modules[mname]
    cells = m.get("cells", {})
    if not cells or m.get("attributes", {}).get("blackbox"):
        continue
    nets = {}
    used_const = set()
    for pname, p in m.get("ports", {}).items():
        w = len(p["bits"])
        for i, b in enumerate(p["bits"]):
            if isinstance(b, str):
                used_const.add(b)
            nets.setdefault(b, set()).add(bit_name(pname, w, i))
    lines = []
    for cname, c in cells.items():
        lines.append("inst %s %s" % (cname, c["type"]))
        for pname, bits in c["connections"].items():
            w = port_width(c["type"], pname, len(bits))
            for i, b in enumerate(bits):
                if isinstance(b, str) and b in ("0", "1"):
                    used_const.add(b)
                nets.setdefault(b, set()).add("%s@%s" % (bit_name(pname, w, i), cname))
    lines.append("inst GND GND")
    lines.append("inst VCC VCC")
    if "0" in used_const:
        nets.setdefault("0", set()).add("G@GND")
    if "1" in used_const:
        nets.setdefault("1", set()).add("P@VCC")
    for b, ends in nets.items():
        if b == "x" or len(ends) < 2:
            continue
        lines.append("net " + " ".join(sorted(ends)))
    print("module " + mname)
    for l in sorted(lines):
        print(l)
