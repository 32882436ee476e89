// Verilog 32-bit signed and unsigned products, quotients and remainders,
// printed for the operand tables of the arithmetic tests.
module arith_tb;
  integer a [0:9];
  integer b [0:8];
  integer i, j;
  reg [31:0] ua, ub;
  initial begin
    a[0] = -7; a[1] = 7; a[2] = -8; a[3] = 0; a[4] = 13; a[5] = -13;
    a[6] = 2147483647; a[7] = -2147483647 - 1; a[8] = 65536; a[9] = -100000;
    b[0] = 3; b[1] = -3; b[2] = 2; b[3] = -2; b[4] = 1; b[5] = 7;
    b[6] = -7; b[7] = 65536; b[8] = -2147483647;
    for (i = 0; i < 10; i = i + 1)
      for (j = 0; j < 9; j = j + 1) begin
        $display("vdiv %0d %0d %0d %0d %0d", a[i], b[j], a[i] / b[j], a[i] % b[j], a[i] * b[j]);
        ua = a[i]; ub = b[j];
        $display("vudiv %0d %0d %0d %0d %0d", ua, ub, ua / ub, ua % ub, ua * ub);
      end
  end
endmodule
