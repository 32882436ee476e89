// Twin of top.s, mid.s, fine.s, written by make_vl_design.py.
`timescale 1ns/1ps
module top;
  wire a;
  wire y;
  wire z;
  assign a = 1'b1;
  assign #(1.5) y = a;
  mid m1 (.i(a));
  fine f1 (.i(a), .o(z));
  initial begin
    #1 $strobe("%0d a=%v y=%v z=%v m1.o=%v f1.o=%v", $time, a, y, z, m1.o, f1.o);
    #1 $strobe("%0d a=%v y=%v z=%v m1.o=%v f1.o=%v", $time, a, y, z, m1.o, f1.o);
  end
endmodule
module mid(i, o);
  input i;
  output o;
  wire i;
  wire o;
  assign o = i;
endmodule
`timescale 1ns/10ps
module fine(i, o);
  input i;
  output o;
  wire i;
  wire o;
  assign #(0.25) o = i;
endmodule
