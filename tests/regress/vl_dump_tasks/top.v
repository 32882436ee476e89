// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [3:0] r;
  initial begin
    r = 4'b0001;
    $dumpfile("first.vcd");
    $dumpfile("tasks.vcd");
    $dumpon;
    $dumpall;
    $dumplimit(-1);
    $dumpoff;
    $dumpflush;
    #1 $display("%0d before dumpvars", $time);
    $dumpvars;
    $dumpfile("late.vcd");
    #1 $display("%0d after dumpvars", $time);
  end
  initial begin
    #6 $finish;
  end
endmodule
