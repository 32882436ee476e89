// Test models of the cells the place-and-route flow writes, for Icarus
// Verilog: the same behaviour, paths and checks as models.txt (written
// from the cells' function, as described there), with the parameters the
// netlist gives each cell (LUT_INIT whole).
`timescale 1ps/1ps
module ICESTORM_LC(I0, I1, I2, I3, CIN, CLK, CEN, SR, O, LO, COUT);
  parameter [15:0] LUT_INIT = 0;
  parameter [0:0] DFF_ENABLE = 0;
  parameter [0:0] ASYNC_SR = 0;
  parameter [0:0] CARRY_ENABLE = 0;
  parameter [0:0] CIN_CONST = 0;
  parameter [0:0] CIN_SET = 0;
  parameter [0:0] NEG_CLK = 0;
  parameter [0:0] SET_NORESET = 0;
  input I0, I1, I2, I3, CIN, CLK, CEN, SR;
  output O, LO, COUT;
  tri0 I0, I1, I2, I3, CIN, CLK, SR;
  tri1 CEN;
  wire lut = LUT_INIT[{I3, I2, I1, I0}];
  buf (LO, lut);
  wire ci = CIN_CONST ? CIN_SET : CIN;
  wire cout_int = CARRY_ENABLE & (I1 & I2 | I1 & ci | I2 & ci);
  buf (COUT, cout_int);
  wire clke = CLK ^ NEG_CLK;
  wire asr = ASYNC_SR & SR;
  reg q;
  initial q = 1'b0;
  always @(posedge clke or posedge asr)
    if (asr)
      q <= SET_NORESET;
    else if (CEN)
      q <= SR ? SET_NORESET : lut;
  wire o_int = DFF_ENABLE ? q : lut;
  buf (O, o_int);
  specify
    (I0 => O) = 0;
    (I1 => O) = 0;
    (I2 => O) = 0;
    (I3 => O) = 0;
    (CLK => O) = 0;
    (I1 => COUT) = 0;
    (I2 => COUT) = 0;
    (CIN => COUT) = 0;
    $setuphold(posedge CLK, posedge I0, 0, 0);
    $setuphold(posedge CLK, negedge I0, 0, 0);
    $setuphold(posedge CLK, posedge I1, 0, 0);
    $setuphold(posedge CLK, negedge I1, 0, 0);
    $setuphold(posedge CLK, posedge I2, 0, 0);
    $setuphold(posedge CLK, negedge I2, 0, 0);
    $setuphold(posedge CLK, posedge I3, 0, 0);
    $setuphold(posedge CLK, negedge I3, 0, 0);
    $setuphold(posedge CLK, posedge CEN, 0, 0);
    $setuphold(posedge CLK, negedge CEN, 0, 0);
    $setuphold(posedge CLK, posedge SR, 0, 0);
    $setuphold(posedge CLK, negedge SR, 0, 0);
  endspecify
endmodule

module SB_GB(USER_SIGNAL_TO_GLOBAL_BUFFER, GLOBAL_BUFFER_OUTPUT);
  input USER_SIGNAL_TO_GLOBAL_BUFFER;
  output GLOBAL_BUFFER_OUTPUT;
  buf (GLOBAL_BUFFER_OUTPUT, USER_SIGNAL_TO_GLOBAL_BUFFER);
  specify
    (USER_SIGNAL_TO_GLOBAL_BUFFER => GLOBAL_BUFFER_OUTPUT) = 0;
  endspecify
endmodule

module SB_IO(PACKAGE_PIN, D_IN_0, D_OUT_0);
  parameter IO_STANDARD = "SB_LVCMOS";
  parameter [0:0] NEG_TRIGGER = 0;
  parameter [5:0] PIN_TYPE = 0;
  parameter [0:0] PULLUP = 0;
  inout PACKAGE_PIN;
  output D_IN_0;
  input D_OUT_0;
  buf (D_IN_0, PACKAGE_PIN);
  buf (weak0, weak1) (PACKAGE_PIN, D_OUT_0);
endmodule
