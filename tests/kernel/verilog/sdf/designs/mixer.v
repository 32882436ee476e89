// A large design: a bank of 48 chained 24-bit mixing stages, each adding,
// rotating and xoring its neighbour, so that place and route has thousands
// of cells and nets to time.
module mixer(input clk, input [23:0] seed, output [23:0] out);
  localparam N = 48;
  reg [23:0] s [0:N-1];
  integer i;
  always @(posedge clk) begin
    s[0] <= s[0] + seed;
    for (i = 1; i < N; i = i + 1)
      s[i] <= (s[i] + {s[i-1][6:0], s[i-1][23:7]}) ^ s[i-1];
  end
  assign out = s[N-1];
endmodule
