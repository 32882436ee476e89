// Twin of top.s: continuous assignments from constants and from nets,
// with and without delay, onto scalar, vector and whole nets.
`timescale 1ns/1ns
module top;
  wire a, b;
  wire [3:0] v, c;
  wire [39:0] big;
  assign a = 1'b1;
  assign #5 b = a;
  assign (pull0, pull1) v = 4'b10z1;
  assign #2 c = v;
  assign #4 big = 40'h80_0000_0001;
  initial begin
    #1 $strobe("%0t a=%v b=%v v=%b c=%b big=%b", $time, a, b, v, c, big);
    #2 $strobe("%0t a=%v b=%v v=%b c=%b big=%b", $time, a, b, v, c, big);
    #5 $strobe("%0t a=%v b=%v v=%b c=%b big=%b", $time, a, b, v, c, big);
  end
endmodule
