#!/usr/bin/env python3
"""Writes the description of N flip-flop cells on one clock and one data
net, each cell a sequential UDP with $setuphold, $width and two paths
(clk to q and to qn), clocked C times, for make_vl_design.py.

    make_ffs.py N C > design.txt
"""
import sys

n, cycles = int(sys.argv[1]), int(sys.argv[2])
w = sys.stdout.write
w('timescale 1ns 1ns\nmodule top\nwire clk\nwire d\nreg rclk\nreg rd\n')
w('assign clk = rclk\nassign d = rd\n')
for k in range(n):
    w('wire q%d\nwire qn%d\n' % (k, k))
for k in range(n):
    w('inst ff f%d clk d q%d qn%d\n' % (k, k, k))
w('shown q0 qn0\n')
# The data changes 3 ns before every other rising edge: one setup
# violation per two cycles in each cell.
w('initial\n  rclk = 1\'b0\n  rd = 1\'b0\nend\n')
w('always\n  #5 rclk = ~rclk\nend\n')
w('always\n  #12 rd = ~rd\n  #8 rd = rd\nend\n')
w('show %d\n' % (10 * cycles))
w('udp dffu p 1 : ? : 1; p 0 : ? : 0; n ? : ? : -; ? * : ? : -\n'.replace('udp ', 'sudp '))
w('module ff\ntimescale 1ns 1ns\nwire clk\nwire d\nwire q\nwire qn\nwire qi\nreg nt\n')
w('port input clk\nport input d\nport output q\nport output qn\n')
w('uinst dffu u q clk d\ngate not qn q\n')
w('tchk $setuphold(posedge clk, d, 4, 1, nt)\n')
w('tchk $width(posedge clk, 3)\n')
w('path (clk => q) = 1, 2\n')
w('path (clk => qn) = 2, 1\n')
