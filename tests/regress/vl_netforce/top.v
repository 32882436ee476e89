// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire na;
  wire [3:0] v;
  assign a = ra;
  assign v = rv;
  not g0 (na, a);
  reg ra;
  reg [3:0] rv;
  reg [3:0] src;
  initial begin
    ra = 1'b0;
    rv = 4'b0011;
    src = 4'b1010;
    #5 force a = 1'b1;
    #2 ra = 1'b1;
    #1 ra = 1'b0;
    #2 release a;
    #2 force v = src;
    #2 src = 4'b0110;
    #1 rv = 4'b1111;
    #2 release v;
    #2 force a = 1'bz;
    #2 release a;
  end
  initial begin
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #4 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $strobe("%0d a=%v na=%v v=%b ra=%b rv=%b src=%b", $time, a, na, v, ra, rv, src);
    #1 $finish;
  end
endmodule
