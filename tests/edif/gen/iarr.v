// An array of instances of one sub-module.
module cell1(input d, input e, output o);
  assign o = d | e;
endmodule
module iarr(input [3:0] d, input e, output [3:0] o);
  cell1 u[3:0] (.d(d), .e(e), .o(o));
endmodule
