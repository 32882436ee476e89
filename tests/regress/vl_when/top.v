// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire [3:0] c;
  assign a = ra;
  assign c = rc;
  reg ra;
  reg [3:0] rc;
  initial begin
    ra = 1'b0;
    rc = 4'b0000;
    #3 ra = 1'b1;
    #2 rc = 4'b0101;
    #2 ra = 1'b0;
    #3 rc = 4'b1100;
    #2 ra = 1'b1;
    #3 rc = 4'b0011;
  end
  always @(a) if (a === 1'b1) $display("%0d a=1", $time);
  always @(c) if (c === 4'b0101) $display("%0d c=0101", $time);
  always @(c or a) if (c > 4'b0100 && a === 1'b0) $display("%0d c>0100 and a=0", $time);
  always @(rc) if (rc === 4'b0011) $display("%0d rc=0011", $time);
  initial begin
    #1 $strobe("%0d a=%v c=%b ra=%b rc=%b", $time, a, c, ra, rc);
    #19 $strobe("%0d a=%v c=%b ra=%b rc=%b", $time, a, c, ra, rc);
    #1 $finish;
  end
endmodule
