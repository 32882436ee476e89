// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/10ps
module top;
  reg clk;
  initial begin : init
    clk = 1'b0;
  end
  always begin : clock
    #3 clk = ~clk;
    $display("%0d stime=%0d real=%f t=%t", $time, $stime, $realtime, $realtime);
  end
  initial begin
    #10 $timeformat(-12, 1, " ps", 15);
    $display("%0d now %t", $time, $time);
  end
  initial begin
    #20 $finish;
  end
endmodule
