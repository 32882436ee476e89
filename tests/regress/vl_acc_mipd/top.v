// Twin of top.s, cell.s, leaf.s, written by make_vl_design.py.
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
  not g1 (yn, a);
  reg ra;
  reg [1:0] rb;
  reg rc;
  cell u1 (a, b, c, yi, yb, yc, yd, ye);
  leaf u2 (yd, zo);
  initial begin
    ra = 1'b0;
    rb = 2'b00;
    rc = 1'b0;
    #1 $mipd;
    #9 ra = 1'b1;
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
module cell(a, b, c, yi, yb, yc, yd, ye);
  input a;
  input [1:0] b;
  input c;
  output yi;
  output yb;
  output yc;
  output yd;
  output ye;
  wire a;
  wire [1:0] b;
  wire c;
  wire yi;
  wire yb;
  wire yc;
  wire yd;
  wire ye;
  buf g0 (yi, a);
  buf g1 (yb, b);
  buf g2 (yc, c);
  buf g3 (yd, a);
  specify
    (a *> yi) = (1);
    $width(posedge a, 20);
    $hold(posedge c, b, 3);
  endspecify
  leaf l1 (a, ye);
endmodule
`timescale 1ns/1ns
module leaf(i, o);
  input i;
  output o;
  wire i;
  wire o;
  buf g0 (o, i);
endmodule
