// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire [3:0] w;
  assign w = rw;
  reg [3:0] rw;
  initial begin
    rw = 4'b0000;
    #2 rw = 4'b0100;
    #3 rw = 4'b1100;
    #2 rw = 4'b1110;
    #2 rw = 4'b0010;
    #3 rw = 4'b0100;
    #3 rw = 4'b1100;
    #2 rw = 4'b1101;
  end
  always @(w[2]) if (w[2] === 1'b1) $display("%0d w(2)=1", $time);
  always @(w[3:2]) if (w[3:2] === 2'b11) $display("%0d w(3 downto 2)=11", $time);
  always @(w) if (w === 4'b1110) $display("%0d w=1110", $time);
  initial begin
    #1 $strobe("%0d w=%b rw=%b", $time, w, rw);
    #19 $strobe("%0d w=%b rw=%b", $time, w, rw);
    #1 $finish;
  end
endmodule
