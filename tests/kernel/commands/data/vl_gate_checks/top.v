// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire wa;
  wire wb;
  wire bus;
  assign wa = ra;
  assign wb = rb;
  buf #(2) g0 (bus, wa);
  buf #(6) g1 (bus, wb);
  reg ra;
  reg rb;
  initial begin
    ra = 1'b0;
    rb = 1'b0;
    #5 ra = 1'b1;
    #10 rb = 1'b1;
  end
  initial begin
    #26 $finish;
  end
endmodule
