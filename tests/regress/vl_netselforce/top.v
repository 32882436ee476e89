// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire [3:0] v;
  assign v = rv;
  reg [3:0] rv;
  initial begin
    rv = 4'b0000;
    #2 force v[1] = 1'b1;
    #2 rv = 4'b1111;
    #1 force v[1] = 1'b0;
    #2 force v[3:2] = 2'b10;
    #2 rv = 4'b0001;
    #2 release v[1];
    #2 release v[3:2];
    #2 force v[0] = 1'bz;
    #2 force v = 4'b0101;
    #2 release v;
    #1 rv = 4'b0011;
  end
  initial begin
    #1 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #1 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #1 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #1 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #1 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #1 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #1 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #2 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #2 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #2 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #2 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #2 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #2 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #2 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #1 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #1 $strobe("%0d v=%b rv=%b", $time, v, rv);
    #1 $finish;
  end
endmodule
