// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [2:0] in;
  reg [69:0] g;
  reg a0;
  reg a1;
  reg a2;
  reg p0;
  reg p1;
  reg n0;
  reg n1;
  reg [2:0] pm [0:2];
  reg [2:0] pp [0:1];
  reg [2:0] pn [0:1];
  reg [69:0] pat [0:1];
  initial begin
    pm[0] = 3'b110;
    pm[1] = 3'b011;
    pm[2] = 3'b000;
    pp[0] = 3'bz1z;
    pp[1] = 3'bz01;
    pn[0] = 3'b1x1;
    pn[1] = 3'b110;
    in = 3'b111;
    pat[1] = 70'b1x0000000000000000000000000000000000z000000000000000000000000000001z01;
    g = $getpattern(pat[1]);
    $display("%0d pattern %b", $time, g);
    $async$and$array(pm, in, a2, a1, a0);
    $sync$or$plane(pp, in, p1, p0);
    #1 $display("%0d and %b%b%b or %b%b", $time, a0, a1, a2, p0, p1);
    in = 3'b101;
    #1 $display("%0d and %b%b%b or %b%b", $time, a0, a1, a2, p0, p1);
    $sync$or$plane(pp, in, p1, p0);
    in = 3'b1x0;
    #1 $display("%0d and %b%b%b or %b%b", $time, a0, a1, a2, p0, p1);
    pm[2] = 3'b001;
    pp[1] = 3'bzzz;
    #1 $display("%0d and %b%b%b or %b%b", $time, a0, a1, a2, p0, p1);
    $async$nand$array(pn, in, n1, n0);
    #1 $display("%0d nand %b%b", $time, n0, n1);
    in = 3'b100;
    #1 $display("%0d and %b%b%b nand %b%b", $time, a0, a1, a2, n0, n1);
  end
  initial begin
    #8 $finish;
  end
endmodule
