// Vector ports through a sub-module and a register bank.
module vadd(input [3:0] a, input [3:0] b, output [3:0] y);
  assign y = a ^ b;
endmodule
module vec(input clk, input [3:0] a, input [3:0] b, output reg [3:0] q, output [1:0] hi);
  wire [3:0] t;
  vadd u1(.a(a), .b(b), .y(t));
  always @(posedge clk) q <= t;
  assign hi = t[3:2];
endmodule
