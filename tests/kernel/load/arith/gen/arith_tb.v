// Verilog 32-bit signed and unsigned products, quotients and remainders,
// printed for the operand tables of the arithmetic tests; then the widths
// of integer and unsigned-vector expressions.
module arith_tb;
  integer a [0:9];
  integer b [0:8];
  integer i, j;
  reg [31:0] ua, ub;
  reg [7:0] u8;
  reg [15:0] u16;
  reg [3:0] u4;
  reg [0:7] a8;
  reg b1;
  reg c;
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
    $display("vbits int %0d", $bits(i));
    $display("vbits bit %0d", $bits(b1));
    $display("vbits ascending8 %0d", $bits(a8));
    $display("vbits u8_plus_u16 %0d", $bits(u8 + u16));
    $display("vbits u16_minus_u8 %0d", $bits(u16 - u8));
    $display("vbits u8_times_int %0d", $bits(u8 * i));
    $display("vbits int_div_u4 %0d", $bits(i / u4));
    $display("vbits int_plus_int %0d", $bits(i + j));
    $display("vbits u4_mod_u8 %0d", $bits(u4 % u8));
    $display("vbits cat_u8_u16_u4 %0d", $bits({u8, u16, u4}));
    $display("vbits rep3_u4 %0d", $bits({3{u4}}));
    $display("vbits rep2_u16 %0d", $bits({2{u16}}));
    $display("vbits cond_u8_u16 %0d", $bits(c ? u8 : u16));
    $display("vbits cond_u4_int %0d", $bits(c ? u4 : i));
  end
endmodule
