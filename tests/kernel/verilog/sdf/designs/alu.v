// A registered 16-bit ALU with four operations and a carry out.
module alu(input clk, input [1:0] op, input [15:0] a, input [15:0] b,
           output reg [15:0] y, output reg c);
  always @(posedge clk)
    case (op)
      2'd0: {c, y} <= a + b;
      2'd1: {c, y} <= a - b;
      2'd2: {c, y} <= {1'b0, a & b};
      default: {c, y} <= {1'b0, a ^ (b << 1)};
    endcase
endmodule
