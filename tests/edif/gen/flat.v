// Flat logic with a register and a constant output.
module flat(input clk, input a, input b, input c, output reg q, output y, output one);
  assign y = (a & b) | ~c;
  assign one = 1'b1;
  always @(posedge clk) q <= a ^ c;
endmodule
