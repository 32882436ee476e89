// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire na;
  wire [3:0] v;
  wire b;
  wire [3:0] wv;
  assign a = ra;
  assign v = rv;
  assign b = rb;
  assign wv = rv;
  not g0 (na, a);
  reg ra;
  reg [3:0] rv;
  reg rb;
  initial begin
    ra = 1'b0;
    rv = 4'b0011;
    rb = 1'b0;
    #10 ra = 1'b1;
    #10 rv = 4'b1100;
    #10 ra = 1'b0;
    #10 rb = 1'b1;
  end
  reg fb = 1'bz;
  assign b = fb;
  initial begin
  #5 force a = 1'b1;
  #10 release a;
  #2 force v = 4'b1010;
  #8 release v;
  #2 fb = 1'b1;
  #6 force a = 1'b1;
  #2 fb = 1'bz;
  #2 release a;
  end
  initial begin
    #1 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #5 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #4 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #2 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #4 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #2 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #3 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #3 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #2 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #2 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #3 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #3 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #2 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #2 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #3 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #3 $strobe("%0d a=%v na=%v v=%b b=%v wv=%b ra=%b rv=%b rb=%b", $time, a, na, v, b, wv, ra, rv, rb);
    #1 $finish;
  end
endmodule
