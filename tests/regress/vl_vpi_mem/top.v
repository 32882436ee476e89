// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ps
module top;
  reg [7:0] m [0:3];
  initial if (m[0] !== m[0]) $display("never");
  reg d [5:2];
  initial if (d[5] !== d[5]) $display("never");
  reg [7:0] r;
  initial begin
    r = 8'b00000001;
  end
  initial begin
    #100 $finish;
  end
endmodule
