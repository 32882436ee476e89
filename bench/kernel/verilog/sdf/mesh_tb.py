#!/usr/bin/env python3
"""The testbench of the placed and routed mesh in the design generator's
form: K instances u0..u(K-1) of the netlist's module, sharing clk and din,
each output on a net of its own.

usage: mesh_tb.py K MODULE > tb.txt"""
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    k, module = int(sys.argv[1]), sys.argv[2]
    w = sys.stdout.write
    w('timescale 1ns 1ps\nmodule tb\nwire clk\nwire din\n')
    for i in range(k):
        w('wire dout%d\n' % i)
    w("reg rclk\nreg rdin\nassign clk = rclk\nassign din = rdin\n")
    for i in range(k):
        w('inst %s u%d .clk(clk) .din(din) .dout(dout%d)\n' % (module, i, i))
    w("initial\n  rclk = 1'b0\n  rdin = 1'b0\nend\n")


if __name__ == '__main__':
    main()
