// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire bw;
  wire w;
  assign bw = b;
  buf #(2, 3) g0 (w, bw);
  reg b;
  initial begin
    b = 1'b0;
    #1 $watch(b);
    #1 b = 1'b1;
    #1 b = 1'b0;
    #1 $unwatch(b);
    #1 b = 1'b1;
  end
  initial begin
    #7 $finish;
  end
endmodule
