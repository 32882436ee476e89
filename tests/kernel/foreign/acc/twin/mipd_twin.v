// The delays twin of tests/regress/vl_acc_mipd: the delays its $mipd task
// gives through the access routines at 1 ns, declared in the source instead
// (a port delay as a delayed net at the module's boundary), run by Icarus
// Verilog (delays_twin.sh); its values must equal the kernel's.
`timescale 1ns/1ns
module top;
  wire a;
  wire [1:0] b;
  wire c;
  wire yo;
  wire yn;
  wire yi;
  wire yb;
  wire yc;
  wire yd;
  wire zo;
  wire ye;
  assign a = ra;
  assign b = rb;
  assign c = rc;
  buf g0 (yo, a);
  not #(2, 2) g1 (yn, a);
  reg ra;
  reg [1:0] rb;
  reg rc;
  cell u1 (a, b, c, yi, yb, yc, yd, ye);
  leaf u2 (yd, zo);
  initial begin
    ra = 1'b0;
    rb = 2'b00;
    rc = 1'b0;
    #10 ra = 1'b1;
    rb = 2'b11;
    rc = 1'b1;
    #10 ra = 1'b0;
    rb = 2'b00;
    rc = 1'b0;
  end
  initial begin
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #8 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #4 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $strobe("%0d yo=%v yn=%v yi=%v yb=%v yc=%v yd=%v zo=%v ye=%v", $time, yo, yn, yi, yb, yc, yd, zo, ye);
    #1 $finish;
    #31 $finish;
  end
endmodule
`timescale 1ns/1ns
// cell's ports with their port delays: a (4, 3, 2) after the rules and the
// append, b[0] 1 and b[1] 6 bit by bit, c (4, 6) with the larger as its
// turn-off; the module's inside reads the delayed nets.
module cell(a, b, c, yi, yb, yc, yd, ye);
  input a;
  input [1:0] b;
  input c;
  output yi;
  output yb;
  output yc;
  output yd;
  output ye;
  wire #(4, 3, 2) a_d = a;
  wire #(1, 1, 1) b0_d = b[0];
  wire #(6, 6, 6) b1_d = b[1];
  wire #(4, 6, 6) c_d = c;
  cell_body body (a_d, {b1_d, b0_d}, c_d, yi, yb, yc, yd, ye);
endmodule
module cell_body(a, b, c, yi, yb, yc, yd, ye);
  input a;
  input [1:0] b;
  input c;
  output yi;
  output yb;
  output yc;
  output yd;
  output ye;
  leaf l1 (a, ye);
  buf g0 (yi, a);
  buf g1 (yb, b[0]);
  buf g2 (yc, c);
  buf g3 (yd, a);
  specify
    (a *> yi) = (1);
  endspecify
endmodule
// leaf's port i takes (2, 2, 2): u2's through the inter-module path from
// u1.yd, u1.l1's as a port.
module leaf(i, o);
  input i;
  output o;
  wire #(2, 2, 2) i_d = i;
  buf g0 (o, i_d);
endmodule
