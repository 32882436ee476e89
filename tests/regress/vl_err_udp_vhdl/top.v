// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module unused;
  initial begin
  end
endmodule
primitive and2(o, i0, i1);
  output o;
  input i0, i1;
  table
    0 ? : 0;
    ? 0 : 0;
    1 1 : 1;
  endtable
endprimitive
