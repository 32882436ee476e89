// Drives the twin's inputs through a pattern with unknown and floating
// values; the dump of the instance is the stimulus tarok replays.
`timescale 1ns/1ns
module tb;
  reg a; reg [3:0] v; reg b;
  wire y; wire [1:0] q;
  integer i;
  vcd_read_rt dut(.a(a), .v(v), .b(b), .y(y), .q(q));
  initial begin
    $dumpfile("stim.vcd");
    $dumpvars(1, tb.dut);
    a = 0; v = 4'b0000; b = 0;
    for (i = 0; i < 40; i = i + 1) begin
      #3 a = i[0] ^ i[2];
      #2 v = (i * 7) ^ (i >> 1);
      if (i == 9) v = 4'b1x0z;
      if (i == 17) a = 1'bx;
      if (i == 23) a = 1'bz;
      #1 b = i[1];
    end
    #5 $finish;
  end
endmodule
