// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/100ps
module top;
  wire one;
  wire zero;
  wire d15;
  wire d144;
  wire r;
  wire f;
  wire hz;
  wire z;
  wire m;
  assign one = 1'b1;
  assign zero = 1'b0;
  assign #(1.5) d15 = one;
  assign #(1.44) d144 = one;
  buf #(2, 4) g0 (r, one);
  buf #(2, 4) g1 (f, zero);
  assign hz = 1'bz;
  assign #(1, 2, 3) z = hz;
  assign #(1:2:3) m = one;
  initial begin
    #1 $strobe("%0d one=%v zero=%v d15=%v d144=%v r=%v f=%v hz=%v z=%v m=%v", $time, one, zero, d15, d144, r, f, hz, z, m);
    #1 $strobe("%0d one=%v zero=%v d15=%v d144=%v r=%v f=%v hz=%v z=%v m=%v", $time, one, zero, d15, d144, r, f, hz, z, m);
    #1 $strobe("%0d one=%v zero=%v d15=%v d144=%v r=%v f=%v hz=%v z=%v m=%v", $time, one, zero, d15, d144, r, f, hz, z, m);
    #1 $strobe("%0d one=%v zero=%v d15=%v d144=%v r=%v f=%v hz=%v z=%v m=%v", $time, one, zero, d15, d144, r, f, hz, z, m);
  end
endmodule
