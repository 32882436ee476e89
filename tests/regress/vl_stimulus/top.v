// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire b;
  wire en;
  wire y;
  wire y2;
  wire t;
  wand wa;
  wor wo;
  wire s1;
  wire s2;
  assign a = ra;
  assign b = rb;
  assign en = ren;
  and #(3) g0 (y, a, b);
  and #(4, 2) g1 (y2, a, b);
  bufif1 g2 (t, a, en);
  buf g3 (wa, a);
  buf g4 (wa, b);
  buf g5 (wo, a);
  buf g6 (wo, b);
  assign s1 = a;
  tranif1 g7 (s1, s2, en);
  reg ra;
  reg rb;
  reg ren;
  initial begin
    ra = 1'b0;
    rb = 1'b1;
    ren = 1'b0;
    #10 ra = 1'b1;
    #1 ra = 1'b0;
    #10 ra = 1'b1;
    #5 ren = 1'b1;
    #2 ra = 1'b0;
    #3 ren = 1'bz;
    #3 ren = 1'bx;
    #2 ren = 1'b0;
    #4 ra = 1'b1;
    #2 ra = 1'b0;
    #4 rb = 1'b0;
  end
  initial begin
    #1 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #8 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #1 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #1 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #1 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #2 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #7 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #2 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #1 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #2 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #1 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #1 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #1 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #2 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #1 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #2 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #2 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #2 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #2 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #2 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #1 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #1 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #1 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #3 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #2 $strobe("%0d a=%v b=%v en=%v y=%v y2=%v t=%v wa=%v wo=%v s1=%v s2=%v ra=%b rb=%b ren=%b", $time, a, b, en, y, y2, t, wa, wo, s1, s2, ra, rb, ren);
    #1 $finish;
  end
endmodule
