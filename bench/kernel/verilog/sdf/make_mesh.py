#!/usr/bin/env python3
"""A design of N one-bit registers for synth_ice40, each fed by a lookup
table of four inputs: register i takes the exclusive or of its two ring
neighbours, the next but one and the input din (near neighbours, so the
router's work stays small), so every
register is one logic cell (a four-input table and its flip-flop) with no
carry, enable, set or reset, and the output dout (register 0) depends on
all of them. Only scalar ports: clk, din and dout.

usage: make_mesh.py N > mesh.v"""
import sys


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    n = int(sys.argv[1])
    w = sys.stdout.write
    w('module mesh(input clk, input din, output dout);\n')
    for i in range(n):
        w('  reg s%d;\n' % i)
    for i in range(n):
        w('  always @(posedge clk) s%d <= s%d ^ s%d ^ s%d ^ din;\n' % (i, (i - 1) % n, (i + 1) % n, (i + 2) % n))
    w('  assign dout = s0;\nendmodule\n')


if __name__ == '__main__':
    main()
