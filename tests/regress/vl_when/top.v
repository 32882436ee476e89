// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire [3:0] c;
  assign a = ra;
  assign c = rc;
  reg ra;
  reg [3:0] rc;
  reg [2:0] rp;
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
  initial begin
    rp = 3'b000;
    #4 rp = 3'b110;
    #4 rp = 3'b111;
    #5 rp = 3'b011;
  end
  always @(a) if (a === 1'b1) $display("%0d a=1", $time);
  always @(c) if (c === 4'b0101) $display("%0d c=0101", $time);
  always @(c or a) if (c > 4'b0100 && a === 1'b0) $display("%0d c>0100 and a=0", $time);
  always @(rc) if (rc === 4'b0011) $display("%0d rc=0011", $time);
  always @(c[2]) if (c[2] === 1'b1) $display("%0d c(2)=1", $time);
  always @(c[3:2]) if (c[3:2] === 2'b11) $display("%0d c(3 downto 2)=11", $time);
  always @(rp[2:1]) if (rp[2:1] === 2'b11) $display("%0d rp(2:1)=11", $time);
  initial begin
    #1 $strobe("%0d a=%v c=%b ra=%b rc=%b rp=%b", $time, a, c, ra, rc, rp);
    #19 $strobe("%0d a=%v c=%b ra=%b rc=%b rp=%b", $time, a, c, ra, rc, rp);
    #1 $finish;
  end
endmodule
