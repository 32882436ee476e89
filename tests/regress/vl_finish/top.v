// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg clk;
  initial begin : init
    clk = 1'b0;
  end
  always begin : clock
    #10 clk = ~clk;
    $display("%0d clk=%b", $time, clk);
  end
  initial begin : ctl
    #25 $stop;
    #20 $finish;
  end
  initial begin
    #81 $finish;
  end
endmodule
