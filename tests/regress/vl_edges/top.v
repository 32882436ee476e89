// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire w;
  assign w = r;
  reg r;
  reg [3:0] v;
  reg np;
  reg nn;
  reg nv;
  reg ng1;
  reg ng2;
  reg ng3;
  reg [3:0] d1;
  reg [3:0] d2;
  initial begin
    np = 1'b0;
    nn = 1'b0;
    nv = 1'b0;
    ng1 = 1'b0;
    ng2 = 1'b0;
    ng3 = 1'b0;
    r = 1'b0;
    v = 4'b0000;
    #1 r = 1'bx;
    #1 r = 1'bz;
    #1 r = 1'bx;
    #1 r = 1'b1;
    #1 r = 1'b0;
    #1 v = 4'b0010;
    #1 v = 4'b0011;
    #1 v = 4'b0110;
    #1 v = 4'bx110;
    #1 v = 4'b111x;
    #1 v = 4'b0001;
  end
  always begin
    @(posedge r);
    np <= ~np;
  end
  always begin
    @(negedge r);
    nn <= ~nn;
  end
  always begin
    @(posedge v);
    nv <= ~nv;
  end
  always @(posedge w) begin : g1
    ng1 <= ~ng1;
  end
  always @(posedge w) begin : g2
    ng2 <= ~ng2;
  end
  always @(posedge w) begin : g3
    ng3 <= ~ng3;
  end
  initial begin
    d1 <= #20 4'b0001;
    d1 <= #20 4'b0010;
    #5 d1 <= #15 4'b0011;
    d2 <= #4095 4'b0001;
    d2 <= #4096 4'b0010;
    #1 d2 <= #4095 4'b0100;
  end
  initial begin
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #7 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #4078 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $strobe("%0d w=%v r=%b v=%b np=%b nn=%b nv=%b ng1=%b ng2=%b ng3=%b d1=%b d2=%b", $time, w, r, v, np, nn, nv, ng1, ng2, ng3, d1, d2);
    #1 $finish;
  end
endmodule
