// Twin of tb.s, rtw.s, MY_CELL.s, modulo6.s, XOR2_A.s, DFFS_B.s, tdw.s, slicel.s, slicem.s, routing_mux.s, routing_bel.s, XOR.s, written by make_vl_design.py.
`timescale 1ns/1ps
module tb;
  rtw rt ();
  modulo6 m6 ();
  tdw td ();
  XOR x4 ();
  initial begin
  end
endmodule
`timescale 1ps/1ps
module rtw;
  MY_CELL MY_INST ();
endmodule
`timescale 1ps/1ps
module MY_CELL(A, B, C, D, O);
  input A;
  input B;
  input C;
  input D;
  output O;
  wire A;
  wire B;
  wire C;
  wire D;
  wire O;
  or g0 (O, A, B, C, D);
  specify
    (A => O) = (0);
    (B => O) = (0);
    (C => O) = (0);
    (D => O) = (0);
  endspecify
endmodule
`timescale 1ns/1ps
module modulo6;
  wire a;
  wire b;
  wire z;
  wire clk;
  wire s;
  wire q;
  wire qb;
  XOR2_A U15 (a, b, z);
  DFFS_B Q_reg_1_ (clk, z, s, q, qb);
endmodule
`timescale 1ns/1ps
module XOR2_A(A, B, Z);
  input A;
  input B;
  output Z;
  wire A;
  wire B;
  wire Z;
  xor g0 (Z, A, B);
  specify
    (A => Z) = (0);
    (B => Z) = (0);
  endspecify
endmodule
`timescale 1ns/1ps
module DFFS_B(CLK, D, S, Q, QBAR);
  input CLK;
  input D;
  input S;
  output Q;
  output QBAR;
  wire CLK;
  wire D;
  wire S;
  wire Q;
  wire QBAR;
  buf g0 (Q, D);
  not g1 (QBAR, D);
  specify
    (CLK => Q) = (0);
    (S => Q) = (0);
    (CLK => QBAR) = (0);
    (S => QBAR) = (0);
    $width(posedge CLK, 0);
    $width(negedge CLK, 0);
    $setup(D, posedge CLK, 0);
    $hold(posedge CLK, D, 0);
    $recovery(posedge S, posedge CLK, 0);
    $hold(posedge CLK, S, 0);
    $width(posedge S, 0);
  endspecify
endmodule
`timescale 1ps/1ps
module tdw;
  slicel slicel ();
  slicem slicem ();
endmodule
`timescale 1ps/1ps
module slicel;
  routing_mux aoutmux ();
endmodule
`timescale 1ps/1ps
module slicem;
  routing_bel lut_c ();
endmodule
`timescale 1ps/1ps
module routing_mux(i, aoutmux);
  input i;
  output aoutmux;
  wire i;
  wire aoutmux;
  buf g0 (aoutmux, i);
endmodule
`timescale 1ps/1ps
module routing_bel(A, B, C, D, Z, lut_c);
  input A;
  input B;
  input C;
  input D;
  output Z;
  output lut_c;
  wire A;
  wire B;
  wire C;
  wire D;
  wire Z;
  wire lut_c;
  and g0 (Z, A, B, C, D);
  buf g1 (lut_c, A);
  specify
    (A => Z) = (0);
    (B => Z) = (0);
    (C => Z) = (0);
    (D => Z) = (0);
    (A => lut_c) = (0);
  endspecify
endmodule
`timescale 10ps/1ps
module XOR(I1, I2, O);
  input I1;
  input I2;
  output O;
  wire I1;
  wire I2;
  wire O;
  xor g0 (O, I1, I2);
endmodule
