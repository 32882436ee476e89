// Twin of tb.s, rtw.s, MY_CELL.s, modulo6.s, XOR2_A.s, DFFS_B.s, tdw.s, slicel.s, slicem.s, routing_mux.s, routing_bel.s, XOR.s, bigw.s, BIGCHIP.s, BLK.s, DFF.s, AND2.s, ctw.s, vpr_interconnect.s, system.s, PADIN.s, PADOUT.s, BLK1.s, BLK2.s, INV.s, OR2.s, e2top.s, e2chip.s, CDS_GEN_FD_P_SD_RB_SB_NO.s, e3top.s, e3chip.s, XOR2.s, dutw.s, LUT_5.s, hxw.s, CascadeBuf.s, InMux.s, LocalMux.s, written by make_vl_design.py.
`timescale 1ns/1ps
module tb;
  rtw rt ();
  modulo6 m6 ();
  tdw td ();
  XOR x4 ();
  bigw bc ();
  ctw ct ();
  system sys ();
  e2top e2 ();
  e3top e3 ();
  dutw dut ();
  hxw hx ();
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
`timescale 100ps/1ps
module bigw;
  BIGCHIP top ();
endmodule
`timescale 100ps/1ps
module BIGCHIP;
  wire mck;
  wire [1:0] d;
  wire d0;
  wire q;
  wire y;
  BLK b (.clk(mck), .din(d0), .q(q), .y(y));
endmodule
`timescale 100ps/1ps
module BLK(clk, din, q, y);
  input clk;
  input din;
  output q;
  output y;
  wire z;
  wire clk;
  wire din;
  wire clr;
  wire q;
  wire y;
  DFF c (.clk(clk), .d(din), .clr(clr), .q(q));
  AND2 d (.a(din), .b(q), .y(y), .i1(din), .i2(q), .z(z));
endmodule
`timescale 100ps/1ps
module DFF(clk, d, clr, q);
  input clk;
  input d;
  input clr;
  output q;
  wire clk;
  wire d;
  wire clr;
  wire q;
  buf g0 (q, d);
  specify
    (posedge clk => (q +: d)) = (0);
    $setuphold(posedge clk, d, 0, 0);
    $width(posedge clk, 0);
  endspecify
endmodule
`timescale 1ns/1ps
module AND2(a, b, y, i1, i2, z);
  input a;
  input b;
  output y;
  input i1;
  input i2;
  output z;
  wire a;
  wire b;
  wire y;
  wire i1;
  wire i2;
  wire z;
  and g0 (y, a, b);
  and g1 (z, i1, i2);
  specify
    (a => y) = (0);
    (b => y) = (0);
    (i1 => z) = (0);
    (i2 => z) = (0);
  endspecify
endmodule
`timescale 1ps/1ps
module ctw;
  wire i;
  wire o;
  vpr_interconnect an_instance (i, o);
endmodule
`timescale 1ps/1ps
module vpr_interconnect(datain, dataout);
  input datain;
  output dataout;
  wire datain;
  wire dataout;
  buf g0 (dataout, datain);
  specify
    (datain => dataout) = (0);
  endspecify
endmodule
`timescale 1ns/1ps
module system;
  wire p1z;
  wire b1o;
  wire b2o;
  wire d1z;
  PADIN P1 (p1z);
  BLK1 B1 (p1z, b1o);
  BLK2 B2 (b1o, d1z, b2o);
  INV D1 (b2o, d1z);
  PADOUT P2 (b2o);
  PADOUT P3 (d1z);
endmodule
`timescale 1ns/1ps
module PADIN(z);
  output z;
  wire a;
  wire z;
  buf g0 (z, a);
endmodule
`timescale 1ns/1ps
module PADOUT(i);
  input i;
  wire i;
endmodule
`timescale 1ns/1ps
module BLK1(in, out);
  input in;
  output out;
  wire in;
  wire out;
  wire n;
  INV C1 (in, n);
  OR2 C2 (n, in, out);
endmodule
`timescale 1ns/1ps
module BLK2(in, fb, out);
  input in;
  input fb;
  output out;
  wire y;
  wire in;
  wire fb;
  wire out;
  wire n;
  INV C1 (in, n);
  AND2 C2 (.a(n), .b(fb), .y(y), .i1(n), .i2(fb), .z(out));
endmodule
`timescale 1ns/1ps
module INV(i, z);
  input i;
  output z;
  wire i;
  wire z;
  not g0 (z, i);
  specify
    (i => z) = (0);
  endspecify
endmodule
`timescale 1ns/1ps
module OR2(i1, i2, z);
  input i1;
  input i2;
  output z;
  wire i1;
  wire i2;
  wire z;
  or g0 (z, i1, i2);
  specify
    (i1 => z) = (0);
    (i2 => z) = (0);
  endspecify
endmodule
`timescale 1ns/1ps
module e2top;
  e2chip top ();
endmodule
`timescale 1ns/1ps
module e2chip;
  wire D;
  wire CP;
  wire RB;
  wire SB;
  wire TI;
  wire TE;
  wire Q;
  wire QN;
  CDS_GEN_FD_P_SD_RB_SB_NO ff1 (D, CP, RB, SB, TI, TE, Q, QN);
endmodule
`timescale 1ns/1ps
module CDS_GEN_FD_P_SD_RB_SB_NO(D, CP, RB, SB, TI, TE, Q, QN);
  input D;
  input CP;
  input RB;
  input SB;
  input TI;
  input TE;
  output Q;
  output QN;
  wire D;
  wire CP;
  wire RB;
  wire SB;
  wire TI;
  wire TE;
  wire Q;
  wire QN;
  wire D_ENABLE;
  wire TI_ENABLE;
  wire ENABLE;
  buf g0 (Q, D);
  not g1 (QN, D);
  specify
    (posedge CP => (Q +: D)) = (0);
    (posedge CP => (QN +: D)) = (0);
    (negedge RB => (Q +: D)) = (0);
    (negedge RB => (QN +: D)) = (0);
    (negedge SB => (Q +: D)) = (0);
    (negedge SB => (QN +: D)) = (0);
    $setup(D, posedge CP &&& D_ENABLE, 0);
    $hold(posedge CP &&& D_ENABLE, D, 0);
    $setuphold(posedge CP &&& TI_ENABLE, TI, 0, 0);
    $width(posedge CP &&& ENABLE, 0);
    $width(negedge CP &&& ENABLE, 0);
    $width(negedge SB, 0);
    $width(negedge RB, 0);
    $recovery(posedge RB, negedge CP &&& SB, 0);
    $recovery(posedge SB, negedge CP &&& RB, 0);
  endspecify
endmodule
`timescale 1ns/1ps
module e3top;
  e3chip top ();
endmodule
`timescale 1ns/1ps
module e3chip;
  wire i1;
  wire i2;
  wire o1;
  XOR2 x1 (i1, i2, o1);
endmodule
`timescale 1ns/1ps
module XOR2(i1, i2, o1);
  input i1;
  input i2;
  output o1;
  wire i1;
  wire i2;
  wire o1;
  xor g0 (o1, i1, i2);
  specify
    if (i1) (i2 => o1) = (0);
    if (i2) (i1 => o1) = (0);
    if (!i1) (i2 => o1) = (0);
    if (!i2) (i1 => o1) = (0);
  endspecify
endmodule
`timescale 1ps/1ps
module dutw;
  wire i0;
  wire o0;
  wire i1;
  wire o1;
  wire i2;
  wire o2;
  wire i3;
  wire o3;
  wire i4;
  wire o4;
  wire i5;
  wire o5;
  wire i6;
  wire o6;
  wire i7;
  wire o7;
  wire i8;
  wire o8;
  wire i9;
  wire o9;
  wire i10;
  wire o10;
  wire i11;
  wire o11;
  wire i12;
  wire o12;
  wire i13;
  wire o13;
  wire i14;
  wire o14;
  wire i15;
  wire o15;
  wire i16;
  wire o16;
  wire i17;
  wire o17;
  wire i18;
  wire o18;
  wire i19;
  wire o19;
  wire i20;
  wire o20;
  wire i21;
  wire o21;
  wire i22;
  wire o22;
  wire i23;
  wire o23;
  wire i24;
  wire o24;
  wire i25;
  wire o25;
  vpr_interconnect routing_segment_a0_output_0_0_to_c0_input_0_1 (i0, o0);
  vpr_interconnect routing_segment_a0_output_0_0_to_s0_input_0_1 (i1, o1);
  vpr_interconnect routing_segment_a1_output_0_0_to_c1_input_0_1 (i2, o2);
  vpr_interconnect routing_segment_a1_output_0_0_to_s1_input_0_1 (i3, o3);
  vpr_interconnect routing_segment_a2_output_0_0_to_c2_input_0_1 (i4, o4);
  vpr_interconnect routing_segment_a2_output_0_0_to_s2_input_0_1 (i5, o5);
  vpr_interconnect routing_segment_a3_output_0_0_to_c3_input_0_1 (i6, o6);
  vpr_interconnect routing_segment_a3_output_0_0_to_s3_input_0_1 (i7, o7);
  vpr_interconnect routing_segment_a4_output_0_0_to_cout_input_0_1 (i8, o8);
  vpr_interconnect routing_segment_a4_output_0_0_to_s4_input_0_1 (i9, o9);
  vpr_interconnect routing_segment_b0_output_0_0_to_c0_input_0_0 (i10, o10);
  vpr_interconnect routing_segment_b0_output_0_0_to_s0_input_0_0 (i11, o11);
  vpr_interconnect routing_segment_b1_output_0_0_to_c1_input_0_0 (i12, o12);
  vpr_interconnect routing_segment_b1_output_0_0_to_s1_input_0_0 (i13, o13);
  vpr_interconnect routing_segment_b2_output_0_0_to_c2_input_0_0 (i14, o14);
  vpr_interconnect routing_segment_b2_output_0_0_to_s2_input_0_0 (i15, o15);
  vpr_interconnect routing_segment_b3_output_0_0_to_c3_input_0_0 (i16, o16);
  vpr_interconnect routing_segment_b3_output_0_0_to_s3_input_0_0 (i17, o17);
  vpr_interconnect routing_segment_b4_output_0_0_to_cout_input_0_0 (i18, o18);
  vpr_interconnect routing_segment_b4_output_0_0_to_s4_input_0_0 (i19, o19);
  vpr_interconnect routing_segment_c3_output_0_0_to_cout_input_0_2 (i20, o20);
  vpr_interconnect routing_segment_c3_output_0_0_to_s4_input_0_2 (i21, o21);
  vpr_interconnect routing_segment_cin_output_0_0_to_c0_input_0_2 (i22, o22);
  vpr_interconnect routing_segment_cin_output_0_0_to_s0_input_0_2 (i23, o23);
  LUT_5 lut_c3 (i24, o24, i25, o25);
endmodule
`timescale 1ps/1ps
module LUT_5(a0, y0, a1, y1);
  input a0;
  output y0;
  input a1;
  output y1;
  wire a0;
  wire y0;
  wire a1;
  wire y1;
  vpr_interconnect inter0 (a0, y0);
  vpr_interconnect inter1 (a1, y1);
endmodule
`timescale 1ps/1ps
module hxw;
  wire a;
  wire b;
  wire c;
  wire d;
  CascadeBuf cb (a, b);
  InMux im (b, c);
  LocalMux lm (c, d);
endmodule
`timescale 1ps/1ps
module CascadeBuf(I, O);
  input I;
  output O;
  wire I;
  wire O;
  buf g0 (O, I);
  specify
    (I => O) = (0);
  endspecify
endmodule
`timescale 1ps/1ps
module InMux(I, O);
  input I;
  output O;
  wire I;
  wire O;
  buf g0 (O, I);
  specify
    (I => O) = (0);
  endspecify
endmodule
`timescale 1ps/1ps
module LocalMux(I, O);
  input I;
  output O;
  wire I;
  wire O;
  buf g0 (O, I);
  specify
    (I => O) = (0);
  endspecify
endmodule
