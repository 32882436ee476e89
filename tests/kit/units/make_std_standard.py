#!/usr/bin/env python3
# Writes std_standard.s, the package standard of library std in the kit's
# text form: the descriptors of BOOLEAN, BIT, CHARACTER, INTEGER, REAL and
# TIME in the constant area, their literal tables, and the export table.
#   make_std_standard.py [OUTPUT]   (default: std_standard.s beside this script)
import os
import sys

CONTROL = ("NUL SOH STX ETX EOT ENQ ACK BEL BS HT LF VT FF CR SO SI "
           "DLE DC1 DC2 DC3 DC4 NAK SYN ETB CAN EM SUB ESC FSP GSP RSP USP").split()


def character_literal(code):
    if code < 32:
        return CONTROL[code]
    if code == 127:
        return "DEL"
    if 128 <= code < 160:
        return "C%d" % code
    return "'" + chr(code) + "'"


def quoted(text):
    out = ""
    for ch in text:
        c = ord(ch)
        if ch in '"\\':
            out += "\\" + ch
        elif c < 32 or c > 126:
            out += "\\x%02x" % c
        else:
            out += ch
    return '"' + out + '"'


def literal_table(lines, first_label, table_label, literals, what):
    lines.append("STATIC_LABEL L%d        ; literal table of %s" % (table_label, what))
    lines.append(".word %d" % len(literals))
    for i in range(len(literals)):
        lines.append("STATIC_DATA L%d" % (first_label + i))


def literal_texts(lines, first_label, literals):
    for i, text in enumerate(literals):
        lines.append("STATIC_LABEL L%d" % (first_label + i))
        lines.append(".asciz %s" % quoted(text))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "std_standard.s")
    lines = [
        "; Written by make_std_standard.py: do not edit by hand.",
        "; Package standard of library std: the descriptors of its types live in",
        "; the constant area, so their addresses (the exports) stay the same while",
        "; the unit stays loaded, across restarts too.",
        ".library lib/std",
        ".unit P standard",
        ".attr V 77",
        ".attr F standard.vhd",
        "",
        "; Type descriptors, 48 bytes each, filled by the elaboration code.",
    ]
    types = ["BOOLEAN", "BIT", "CHARACTER", "INTEGER", "REAL", "TIME"]
    for i, name in enumerate(types):
        lines.append("STATIC_LABEL L%d        ; %s" % (10 + i, name))
        lines.append("STATIC_DATA fill:48")
    lines.append("")
    lines.append("; The export table: the number of exports, then export 1 to 6.")
    lines.append("STATIC_LABEL L20")
    lines.append(".word %d" % len(types))
    for i in range(len(types)):
        lines.append("STATIC_DATA L%d" % (10 + i))
    lines.append("")
    # The word-sized data first, the texts after them: every word stays
    # aligned to 4 bytes.
    tables = [(100, 30, ["FALSE", "TRUE"], "BOOLEAN"), (110, 31, ["'0'", "'1'"], "BIT"),
              (1000, 32, [character_literal(c) for c in range(256)], "CHARACTER")]
    for first, table, literals, what in tables:
        literal_table(lines, first, table, literals, what)
    lines.append("")
    lines.append("; The literals' texts.")
    for first, table, literals, what in tables:
        literal_texts(lines, first, literals)
    lines += [
        "",
        "L3:",
        "        SIM_ENTRY",
        "        C_PARAM #0                       ; no data area",
        "        C_PARAM #0",
        "        C_PARAM #0",
        "        C_CALL @init_arch, t0/l",
        "        LINE #2",
    ]

    def enum(label, count, table):
        lines.extend([
            "        C_PARAM L%d" % label,
            "        C_PARAM #0                       ; no resolution function",
            "        C_PARAM #1                       ; one byte",
            "        C_PARAM #0",
            "        C_PARAM #%d" % (count - 1),
            "        C_PARAM #1                       ; ascending",
            "        C_PARAM L%d" % table,
            "        C_PARAM #0",
            "        C_CALL @init_enum_desc, t1/l",
        ])

    # BOOLEAN first: the first two-valued enumeration is the one the kernel
    # prints conditions with.
    enum(10, 2, 30)
    enum(11, 2, 31)
    enum(12, 256, 32)
    lines.extend([
        "        C_PARAM L13                      ; INTEGER",
        "        C_PARAM #0",
        "        C_PARAM #4",
        "        C_PARAM #-2147483648",
        "        C_PARAM #2147483647",
        "        C_PARAM #1",
        "        C_CALL @init_scalar_desc, t1/l",
        "        C_PARAM L14                      ; REAL: -DBL_MAX to DBL_MAX, low words first",
        "        C_PARAM #0",
        "        C_PARAM #8",
        "        C_PARAM #0xFFFFFFFF",
        "        C_PARAM #0xFFEFFFFF",
        "        C_PARAM #0xFFFFFFFF",
        "        C_PARAM #0x7FEFFFFF",
        "        C_PARAM #1",
        "        C_CALL @init_float_desc, t1/l",
        "        C_PARAM L15                      ; TIME: the whole 64-bit range of ticks",
        "        C_PARAM #0",
        "        C_PARAM #8",
        "        C_PARAM #0",
        "        C_PARAM #0x80000000",
        "        C_PARAM #0xFFFFFFFF",
        "        C_PARAM #0x7FFFFFFF",
        "        C_PARAM #1",
        "        C_CALL @init_time_desc, t1/l",
        "        C_PARAM L20",
        "        C_CALL_PROC @set_export_table",
        "        RETURN",
    ])
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


main()
