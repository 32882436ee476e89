// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire n;
  wire [3:0] k;
  wire [3:0] v;
  assign #(4) n = r;
  assign #(4) k = rv;
  assign #(4) v = rv;
  reg r;
  reg [3:0] rv;
  initial begin : init
    r = 1'b0;
    rv = 4'b0000;
  end
  always begin : clock
    #10 r = ~r;
    rv = rv + 4'b0001;
  end
  initial begin
    #51 $finish;
  end
endmodule
