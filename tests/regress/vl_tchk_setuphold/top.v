// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire c1;
  wire d1;
  wire c2;
  wire d2;
  wire c3;
  wire d3;
  wire r4;
  wire c4;
  wire c5;
  wire d5;
  assign c1 = rc1;
  assign d1 = rd1;
  assign c2 = rc2;
  assign d2 = rd2;
  assign c3 = rc3;
  assign d3 = rd3;
  assign r4 = rr4;
  assign c4 = rc4;
  assign c5 = rc5;
  assign d5 = rd5;
  reg rc1;
  reg rd1;
  reg rc2;
  reg rd2;
  reg rc3;
  reg rd3;
  reg rr4;
  reg rc4;
  reg rc5;
  reg rd5;
  reg n1;
  reg n2;
  reg n3;
  reg n4;
  specify
    $setuphold(posedge c1, d1, 3, 2, n1);
    $setuphold(posedge c2, d2, 3, -1, n2);
    $setuphold(posedge c3, d3, -3, 5, n3);
    $recrem(posedge r4, posedge c4, 3, 2, n4);
    $setuphold(posedge c5, d5, -2, -3);
  endspecify
  initial begin
    n1 = 1'b0;
    rc1 = 1'b0;
    rd1 = 1'b0;
    #10 rd1 = 1'b1;
    #2 rc1 = 1'b1;
    #1 rd1 = 1'b0;
    #2 rc1 = 1'b0;
    #5 rc1 = 1'b1;
    #1 rd1 = 1'b1;
    #4 rc1 = 1'b0;
    #5 rc1 = 1'b1;
    rd1 = 1'b0;
    #5 rc1 = 1'b0;
    #5 rd1 = 1'b1;
    #3 rc1 = 1'b1;
    #2 rd1 = 1'b0;
  end
  initial begin
    n2 = 1'b0;
    rc2 = 1'b0;
    rd2 = 1'b0;
    #110 rd2 = 1'b1;
    #2 rc2 = 1'b1;
    #3 rc2 = 1'b0;
    #5 rd2 = 1'b0;
    #1 rc2 = 1'b1;
    #4 rc2 = 1'b0;
    #5 rd2 = 1'b1;
    #1 rd2 = 1'b0;
    #1 rc2 = 1'b1;
  end
  initial begin
    n3 = 1'b0;
    rc3 = 1'b0;
    rd3 = 1'b0;
    #210 rc3 = 1'b1;
    #2 rd3 = 1'b1;
    #2 rd3 = 1'b0;
    #2 rd3 = 1'b1;
  end
  initial begin
    n4 = 1'b0;
    rr4 = 1'b0;
    rc4 = 1'b0;
    #310 rr4 = 1'b1;
    #2 rc4 = 1'b1;
    #3 rr4 = 1'b0;
    rc4 = 1'b0;
    #5 rc4 = 1'b1;
    #1 rr4 = 1'b1;
  end
  initial begin
    rc5 = 1'b0;
    rd5 = 1'b0;
    #410 rc5 = 1'b1;
    #1 rd5 = 1'b1;
  end
  initial begin
    #14 $strobe("%0d n1=%b n2=%b n3=%b n4=%b", $time, n1, n2, n3, n4);
    #10 $strobe("%0d n1=%b n2=%b n3=%b n4=%b", $time, n1, n2, n3, n4);
    #8 $strobe("%0d n1=%b n2=%b n3=%b n4=%b", $time, n1, n2, n3, n4);
    #16 $strobe("%0d n1=%b n2=%b n3=%b n4=%b", $time, n1, n2, n3, n4);
    #66 $strobe("%0d n1=%b n2=%b n3=%b n4=%b", $time, n1, n2, n3, n4);
    #20 $strobe("%0d n1=%b n2=%b n3=%b n4=%b", $time, n1, n2, n3, n4);
    #84 $strobe("%0d n1=%b n2=%b n3=%b n4=%b", $time, n1, n2, n3, n4);
    #96 $strobe("%0d n1=%b n2=%b n3=%b n4=%b", $time, n1, n2, n3, n4);
    #10 $strobe("%0d n1=%b n2=%b n3=%b n4=%b", $time, n1, n2, n3, n4);
    #96 $strobe("%0d n1=%b n2=%b n3=%b n4=%b", $time, n1, n2, n3, n4);
    #1 $finish;
  end
endmodule
