#!/usr/bin/env python3
"""Counts the SDF constructs of a file from its text alone: comments and
strings are removed, then each construct keyword that follows an opening
parenthesis is counted under the construct kind it makes (COND and
CONDELSE wrap an IOPATH, GLOBALPATHPULSE makes a PATHPULSEPERCENT).
Prints one "KIND COUNT" line per kind that occurs, in kind order."""
import re
import sys

KINDS = ["PATHPULSE", "PATHPULSEPERCENT", "IOPATH", "PORT", "INTERCONNECT", "NETDELAY",
         "DEVICE", "SETUP", "NCSETUP", "HOLD", "NCHOLD", "SETUPHOLD", "RECOVERY", "SKEW",
         "WIDTH", "PERIOD", "NOCHANGE", "REMOVAL", "RECREM"]
ALIASES = {"GLOBALPATHPULSE": "PATHPULSEPERCENT"}


def strip(text):
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '\\' and i + 1 < n:          # an escaped character is part of a name
            out.append('_')
            i += 2
        elif c == '"':                         # a string ends at a quote or a newline
            j = i + 1
            while j < n and text[j] not in '"\n':
                j += 1
            out.append(' ')
            i = j + 1
        elif text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            i = n if j < 0 else j + 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def count(text):
    counts = dict.fromkeys(KINDS, 0)
    words = "|".join(KINDS + list(ALIASES))
    for m in re.finditer(r'\(\s*(' + words + r')(?![A-Za-z0-9_])', strip(text)):
        kind = ALIASES.get(m.group(1), m.group(1))
        counts[kind] += 1
    return counts


if __name__ == "__main__":
    with open(sys.argv[1], encoding="latin-1") as f:
        counts = count(f.read())
    for k in KINDS:
        if counts[k]:
            print(k, counts[k])
