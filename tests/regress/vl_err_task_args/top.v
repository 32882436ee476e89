// Twin of top.s, worker.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [3:0] x;
  reg [3:0] y;
  worker u1 ();
  initial begin
    #1 u1.add(x);
    #1 u1.add(x, x, y, y);
    #1 u1.add(x, x, 4'b0000);
    #1 u1.two(4'b0000, 4'b0000);
    #1 u1.big(1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0, 1'b0);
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
  task two;
    output [3:0] p;
    output [3:0] q;
    begin
      p = 4'b0001;
    end
  endtask
  task big;
    input b1;
    input b2;
    input b3;
    input b4;
    input b5;
    input b6;
    input b7;
    input b8;
    input b9;
    input b10;
    output b11;
    input b12;
    input b13;
    input b14;
    input b15;
    input b16;
    input b17;
    input b18;
    input b19;
    input b20;
    output b21;
    begin
      b11 = b1;
    end
  endtask
endmodule
