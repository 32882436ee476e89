// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg clk;
  reg [3:0] cnt;
  reg [3:0] acc;
  task bump;
    begin
      acc = acc + 4'b0001;
      acc = acc + 4'b0010;
    end
  endtask
  initial begin : init
    clk = 1'b0;
    cnt = 4'b0000;
    acc = 4'b0000;
  end
  always begin : clock
    #5 clk = ~clk;
  end
  always begin : counter
    @(posedge clk);
    cnt <= cnt + 4'b0001;
    bump;
  end
  initial begin
    #1 $strobe("%0d clk=%b cnt=%b acc=%b", $time, clk, cnt, acc);
    #5 $strobe("%0d clk=%b cnt=%b acc=%b", $time, clk, cnt, acc);
    #10 $strobe("%0d clk=%b cnt=%b acc=%b", $time, clk, cnt, acc);
    #10 $strobe("%0d clk=%b cnt=%b acc=%b", $time, clk, cnt, acc);
    #10 $strobe("%0d clk=%b cnt=%b acc=%b", $time, clk, cnt, acc);
    #1 $finish;
  end
endmodule
