#!/usr/bin/env python3
"""Checks a breakpoint session's gold transcript against GHDL's reports of
the same design: the session's reports are GHDL's, in order (after a
restore of a checkpoint, followed by those from the checkpoint on again),
and every value a stop examined ("at TIME FILE LINE name=value ...")
equals the value of that name in the report that follows the stop, where
that report prints it.
    examined_reports.py SESSION_GOLD GHDL_GOLD"""
import re
import sys


def main(session_path, ghdl_path):
    session = open(session_path).read().splitlines()
    ghdl = [l.split(" ", 3)[3] for l in open(ghdl_path).read().splitlines() if l.strip()]
    reports = [l[len("** Note: "):] for l in session if l.startswith("** Note: ")]
    if any(l.startswith("# Restoring state") for l in session) and reports[:len(ghdl)] == ghdl and \
            len(reports) > len(ghdl) and reports[len(ghdl):] == ghdl[len(ghdl) * 2 - len(reports):]:
        # A session that ran to the end and restored a checkpoint makes the
        # reports from the checkpoint on again.
        ghdl = reports
    if reports != ghdl:
        print("the session's reports are not GHDL's:")
        for a, b in zip(reports + [""] * len(ghdl), ghdl + [""] * len(reports)):
            if a != b:
                print("  session: %r\n  GHDL:    %r" % (a, b))
                break
        return 1
    failed = 0
    checked = 0
    for i, l in enumerate(session):
        if not l.startswith("at ") or i + 1 >= len(session) or not session[i + 1].startswith("** Note: "):
            continue
        examined = dict(re.findall(r"(\w+)=(\S+)", l))
        printed = dict(re.findall(r"(\w+)=(\S+)", session[i + 1]))
        for name in sorted(set(examined) & set(printed)):
            checked += 1
            # Enumeration literals are identifiers: their case is not
            # part of the value.
            if examined[name].lower() != printed[name].lower():
                print("%s: examined %s=%s, reported %s" % (l, name, examined[name], printed[name]))
                failed = 1
    if not checked:
        print("no examined value is reported")
        return 1
    return failed


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
