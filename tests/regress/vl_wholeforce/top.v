// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire [3:0] w;
  assign w = rv;
  reg [3:0] rv;
  reg [3:0] src;
  initial begin
    rv = 4'b0001;
    src = 4'b1010;
    #2 force w = src;
    #2 rv = 4'b0111;
    #1 src = 4'b0110;
    #2 force w = 4'b1z0x;
    #2 release w;
    #2 rv = 4'b0011;
  end
  initial begin
    #1 $strobe("%0d w=%b rv=%b src=%b", $time, w, rv, src);
    #1 $strobe("%0d w=%b rv=%b src=%b", $time, w, rv, src);
    #1 $strobe("%0d w=%b rv=%b src=%b", $time, w, rv, src);
    #1 $strobe("%0d w=%b rv=%b src=%b", $time, w, rv, src);
    #1 $strobe("%0d w=%b rv=%b src=%b", $time, w, rv, src);
    #1 $strobe("%0d w=%b rv=%b src=%b", $time, w, rv, src);
    #1 $strobe("%0d w=%b rv=%b src=%b", $time, w, rv, src);
    #1 $strobe("%0d w=%b rv=%b src=%b", $time, w, rv, src);
    #1 $strobe("%0d w=%b rv=%b src=%b", $time, w, rv, src);
    #1 $strobe("%0d w=%b rv=%b src=%b", $time, w, rv, src);
    #1 $strobe("%0d w=%b rv=%b src=%b", $time, w, rv, src);
    #1 $strobe("%0d w=%b rv=%b src=%b", $time, w, rv, src);
    #1 $finish;
  end
endmodule
