#!/usr/bin/env python3
# Writes the descriptions (make_vl_design.py's form) of the two thread
# benchmarks: FLOPS flip-flops "q <= d" on one clock whose d toggles every
# cycle, and COUNTERS counters "c <= c + 1" on one clock (the Verilog form
# of the counters design). Both run CYCLES cycles of 10 ns and show their
# values at the end.
#   make_vl_bench.py DIR FLOPS COUNTERS CYCLES
import os
import sys

out, flops, counters, cycles = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
end = cycles * 10 + 1


def clock(lines):
    lines += ['reg clk', 'initial', '  clk = 1\'b0', 'end', 'always', '  #5 clk = ~clk', 'end']


def write(name, lines):
    os.makedirs(os.path.join(out, name), exist_ok=True)
    with open(os.path.join(out, name, 'design.txt'), 'w') as f:
        f.write('\n'.join(lines) + '\n')


lines = ['timescale 1ns 1ns']
clock(lines)
lines += ['reg d']
lines += ['reg q%d' % i for i in range(flops)]
lines += ['initial', '  d = 1\'b0', 'end', 'always @(posedge clk) toggle', '  d <= ~d', 'end']
for i in range(flops):
    lines += ['always @(posedge clk) ff%d' % i, '  q%d <= d' % i, 'end']
# Every thousandth flip-flop and the last one are shown.
lines += ['show %d' % end, 'shown clk d ' + ' '.join('q%d' % i for i in sorted(set(list(range(0, flops, 1000)) + [flops - 1])))]
write('flops', lines)

lines = ['timescale 1ns 1ns']
clock(lines)
lines += ['reg c%d 32' % i for i in range(counters)]
lines += ['initial'] + ['  c%d = 32\'b0' % i for i in range(counters)] + ['end']
for i in range(counters):
    lines += ['always @(posedge clk) incr%d' % i, '  c%d <= c%d + 32\'b1' % (i, i), 'end']
lines += ['show %d' % end]
write('counters', lines)
