// Twin of top.s, cell.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire e;
  wire #(2, 3) nd;
  trireg #(0, 0, 4) tr;
  assign a = r;
  assign e = en;
  assign nd = a;
  bufif1 g0 (tr, a, e);
  reg r;
  reg en;
  cell u1 (a, e);
  initial begin
    r = 1'b1;
    en = 1'b1;
    #10 r = 1'b0;
    #10 r = 1'b1;
    #1 r = 1'b0;
    #9 en = 1'b0;
  end
  initial begin
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #8 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #6 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #5 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #2 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $strobe("%0d a=%v e=%v nd=%v tr=%v r=%b en=%b", $time, a, e, nd, tr, r, en);
    #1 $finish;
  end
endmodule
`timescale 1ns/1ns
module cell(x, en);
  input x;
  input en;
  wire x;
  wire en;
  trireg #(0, 0, 2) t;
  bufif1 g0 (t, x, en);
endmodule
