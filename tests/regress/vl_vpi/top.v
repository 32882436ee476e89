// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire [3:0] w;
  assign w = cnt;
  reg [3:0] cnt;
  reg [7:0] r;
  initial begin
    cnt = 4'b0101;
    #1 $hello("world", cnt);
    #1 r = $add(cnt);
    #1 $show(r, cnt, w);
    #2 cnt = 4'b1x0z;
    #1 $show(cnt, w);
  end
  initial begin
    #100 $finish;
  end
endmodule
