// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg clk;
  reg [3:0] cnt;
  reg [3:0] q;
  initial begin : init
    clk = 1'b0;
    cnt = 4'b0000;
  end
  always begin : clock
    #5 clk = ~clk;
  end
  always begin : counter
    @(posedge clk);
    cnt <= cnt + 4'b0001;
  end
  always @(posedge clk) begin : mirror
    q <= cnt;
  end
  initial begin
    #1 $strobe("%0d clk=%b cnt=%b q=%b", $time, clk, cnt, q);
    #3 $strobe("%0d clk=%b cnt=%b q=%b", $time, clk, cnt, q);
    #1 $strobe("%0d clk=%b cnt=%b q=%b", $time, clk, cnt, q);
    #1 $strobe("%0d clk=%b cnt=%b q=%b", $time, clk, cnt, q);
    #4 $strobe("%0d clk=%b cnt=%b q=%b", $time, clk, cnt, q);
    #1 $strobe("%0d clk=%b cnt=%b q=%b", $time, clk, cnt, q);
    #4 $strobe("%0d clk=%b cnt=%b q=%b", $time, clk, cnt, q);
    #1 $strobe("%0d clk=%b cnt=%b q=%b", $time, clk, cnt, q);
    #5 $strobe("%0d clk=%b cnt=%b q=%b", $time, clk, cnt, q);
    #5 $strobe("%0d clk=%b cnt=%b q=%b", $time, clk, cnt, q);
    #24 $strobe("%0d clk=%b cnt=%b q=%b", $time, clk, cnt, q);
    #1 $finish;
  end
endmodule
