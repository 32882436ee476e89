// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg clk;
  reg [3:0] cnt;
  reg [7:0] ch;
  initial begin : init
    clk = 1'b0;
    cnt = 4'b0000;
    ch = 8'b01000001;
  end
  always begin : clock
    #5 clk = ~clk;
  end
  always begin : counter
    @(posedge clk);
    cnt <= cnt + 4'b0001;
    $display("%0d display cnt=%b o=%o h=%h d=%d", $time, cnt, cnt, cnt, cnt);
    #1 $strobe("%0d strobe cnt=%b %0d", $time, cnt, cnt);
  end
  initial begin : watcher
    $monitor("%0d monitor cnt=%0d clk=%v", $time, cnt, clk);
    #32 $monitoroff;
    #30 $monitoron;
  end
  initial begin
    #3 $write("%0d write ", $time);
    $write("cnt=%h ", cnt);
    $display("%s %c in %m", "text", ch);
    #40 $timeformat(-9, 2, " ns", 12);
    $display("%0d at %t", $time, $time);
  end
  initial begin
    #99 $finish;
  end
endmodule
