// Twin of top.s, worker.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [3:0] x;
  reg [3:0] y;
  worker u1 ();
  initial begin : main
    x = 4'b0011;
    #1 u1.add(x, 4'b0001, y);
    #1 $display("%0d y=%b", $time, y);
    x = 4'b0110;
    #1 u1.add(x, x, y);
    #1 $display("%0d y=%b", $time, y);
  end
  initial begin
    #11 $finish;
  end
endmodule
`timescale 1ns/1ns
module worker;
  task add;
    input [3:0] a;
    input [3:0] b;
    output [3:0] s;
    begin
      s = a + b;
    end
  endtask
endmodule
