// The Verilog twin of vcd_read_rt.
module vcd_read_rt(input a, input [3:0] v, input b, output y, output [1:0] q);
  assign y = a ^ v[0];
  assign q[1] = v[3] & v[2];
  assign q[0] = b ? 1'b1 : v[1];
endmodule
