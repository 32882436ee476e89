// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [3:0] r;
  initial begin
    r = 4'b0000;
    $monitor("%0d monitor r=%b", $time, r);
    #10 $strobe("%0d strobe r=%b", $time, r);
    $fstrobe(1, "%0d fstrobe r=%b", $time, r);
    #5 r = 4'b0001;
  end
  initial begin
    #21 $finish;
  end
endmodule
