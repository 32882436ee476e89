// A registered and-xor of three inputs: one logic cell with its flip-flop.
module tiny(input clk, input a, input b, input c, output reg q);
  always @(posedge clk)
    q <= (a & b) ^ c;
endmodule
