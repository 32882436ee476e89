// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [31:0] s0;
  reg [31:0] s1;
  reg [31:0] sm;
  reg [31:0] s5;
  reg [31:0] r0;
  reg [31:0] r1;
  reg [31:0] rm;
  reg [31:0] r5;
  reg [31:0] rk;
  reg [31:0] a0;
  reg [31:0] a1;
  reg [31:0] am;
  reg [31:0] a5;
  reg [31:0] ak;
  initial begin : init
    s0 = 32'b00000000000000000000000000000000;
    s1 = 32'b00000000000000000000000000000001;
    sm = 32'b11111111111111111111111111111111;
    s5 = 32'b00000000000000000011000000111001;
    a0 = 32'b00000000000000000000000000000000;
    a1 = 32'b00000000000000000000000000000000;
    am = 32'b00000000000000000000000000000000;
    a5 = 32'b00000000000000000000000000000000;
    ak = 32'b00000000000000000000000000000000;
  end
  always begin : draw
    #1 r0 = $random(s0);
    r1 = $random(s1);
    rm = $random(sm);
    r5 = $random(s5);
    rk = $random;
    a0 = a0 ^ r0;
    a1 = a1 + r1;
    am = am ^ rm;
    a5 = a5 + r5;
    ak = ak ^ rk;
  end
  initial begin
    #1 $strobe("%0d s0=%b s1=%b sm=%b s5=%b r0=%b r1=%b rm=%b r5=%b rk=%b a0=%b a1=%b am=%b a5=%b ak=%b", $time, s0, s1, sm, s5, r0, r1, rm, r5, rk, a0, a1, am, a5, ak);
    #1 $strobe("%0d s0=%b s1=%b sm=%b s5=%b r0=%b r1=%b rm=%b r5=%b rk=%b a0=%b a1=%b am=%b a5=%b ak=%b", $time, s0, s1, sm, s5, r0, r1, rm, r5, rk, a0, a1, am, a5, ak);
    #1 $strobe("%0d s0=%b s1=%b sm=%b s5=%b r0=%b r1=%b rm=%b r5=%b rk=%b a0=%b a1=%b am=%b a5=%b ak=%b", $time, s0, s1, sm, s5, r0, r1, rm, r5, rk, a0, a1, am, a5, ak);
    #1 $strobe("%0d s0=%b s1=%b sm=%b s5=%b r0=%b r1=%b rm=%b r5=%b rk=%b a0=%b a1=%b am=%b a5=%b ak=%b", $time, s0, s1, sm, s5, r0, r1, rm, r5, rk, a0, a1, am, a5, ak);
    #1 $strobe("%0d s0=%b s1=%b sm=%b s5=%b r0=%b r1=%b rm=%b r5=%b rk=%b a0=%b a1=%b am=%b a5=%b ak=%b", $time, s0, s1, sm, s5, r0, r1, rm, r5, rk, a0, a1, am, a5, ak);
    #1 $strobe("%0d s0=%b s1=%b sm=%b s5=%b r0=%b r1=%b rm=%b r5=%b rk=%b a0=%b a1=%b am=%b a5=%b ak=%b", $time, s0, s1, sm, s5, r0, r1, rm, r5, rk, a0, a1, am, a5, ak);
    #1 $strobe("%0d s0=%b s1=%b sm=%b s5=%b r0=%b r1=%b rm=%b r5=%b rk=%b a0=%b a1=%b am=%b a5=%b ak=%b", $time, s0, s1, sm, s5, r0, r1, rm, r5, rk, a0, a1, am, a5, ak);
    #1 $strobe("%0d s0=%b s1=%b sm=%b s5=%b r0=%b r1=%b rm=%b r5=%b rk=%b a0=%b a1=%b am=%b a5=%b ak=%b", $time, s0, s1, sm, s5, r0, r1, rm, r5, rk, a0, a1, am, a5, ak);
    #1 $strobe("%0d s0=%b s1=%b sm=%b s5=%b r0=%b r1=%b rm=%b r5=%b rk=%b a0=%b a1=%b am=%b a5=%b ak=%b", $time, s0, s1, sm, s5, r0, r1, rm, r5, rk, a0, a1, am, a5, ak);
    #1 $strobe("%0d s0=%b s1=%b sm=%b s5=%b r0=%b r1=%b rm=%b r5=%b rk=%b a0=%b a1=%b am=%b a5=%b ak=%b", $time, s0, s1, sm, s5, r0, r1, rm, r5, rk, a0, a1, am, a5, ak);
    #990 $strobe("%0d s0=%b s1=%b sm=%b s5=%b r0=%b r1=%b rm=%b r5=%b rk=%b a0=%b a1=%b am=%b a5=%b ak=%b", $time, s0, s1, sm, s5, r0, r1, rm, r5, rk, a0, a1, am, a5, ak);
    #999000 $strobe("%0d s0=%b s1=%b sm=%b s5=%b r0=%b r1=%b rm=%b r5=%b rk=%b a0=%b a1=%b am=%b a5=%b ak=%b", $time, s0, s1, sm, s5, r0, r1, rm, r5, rk, a0, a1, am, a5, ak);
    #1 $finish;
    #1000002 $finish;
  end
endmodule
