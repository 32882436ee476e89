// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire one;
  wire zero;
  wire un;
  wire n1;
  wire a1;
  wire o1;
  wire x1;
  wire xn;
  wire nd;
  wire nr;
  wire b1;
  wire bz;
  wire nf;
  wire pu;
  wire pd;
  wire nm;
  wire pm;
  wire cm;
  wire n0;
  assign one = 1'b1;
  assign zero = 1'b0;
  not g0 (n1, one);
  and #(2) g1 (a1, one, one, zero);
  or g2 (o1, zero, one, zero, zero, zero);
  xor #(1, 3) g3 (x1, one, one);
  xnor g4 (xn, one, un);
  nand (weak0,weak1) g5 (nd, one, one);
  nor #(4) g6 (nr, zero, zero);
  bufif1 g7 (b1, one, one);
  bufif0 #(2, 3, 5) g8 (bz, one, one);
  notif1 g9 (nf, zero, one);
  pullup g10 (pu);
  pulldown g11 (pd);
  nmos g12 (nm, one, one);
  pmos g13 (pm, one, one);
  cmos g14 (cm, zero, one, zero);
  notif0 g15 (n0, zero, zero);
  initial begin
    #1 $strobe("%0d one=%v zero=%v un=%v n1=%v a1=%v o1=%v x1=%v xn=%v nd=%v nr=%v b1=%v bz=%v nf=%v pu=%v pd=%v nm=%v pm=%v cm=%v n0=%v", $time, one, zero, un, n1, a1, o1, x1, xn, nd, nr, b1, bz, nf, pu, pd, nm, pm, cm, n0);
    #1 $strobe("%0d one=%v zero=%v un=%v n1=%v a1=%v o1=%v x1=%v xn=%v nd=%v nr=%v b1=%v bz=%v nf=%v pu=%v pd=%v nm=%v pm=%v cm=%v n0=%v", $time, one, zero, un, n1, a1, o1, x1, xn, nd, nr, b1, bz, nf, pu, pd, nm, pm, cm, n0);
    #1 $strobe("%0d one=%v zero=%v un=%v n1=%v a1=%v o1=%v x1=%v xn=%v nd=%v nr=%v b1=%v bz=%v nf=%v pu=%v pd=%v nm=%v pm=%v cm=%v n0=%v", $time, one, zero, un, n1, a1, o1, x1, xn, nd, nr, b1, bz, nf, pu, pd, nm, pm, cm, n0);
    #1 $strobe("%0d one=%v zero=%v un=%v n1=%v a1=%v o1=%v x1=%v xn=%v nd=%v nr=%v b1=%v bz=%v nf=%v pu=%v pd=%v nm=%v pm=%v cm=%v n0=%v", $time, one, zero, un, n1, a1, o1, x1, xn, nd, nr, b1, bz, nf, pu, pd, nm, pm, cm, n0);
    #2 $strobe("%0d one=%v zero=%v un=%v n1=%v a1=%v o1=%v x1=%v xn=%v nd=%v nr=%v b1=%v bz=%v nf=%v pu=%v pd=%v nm=%v pm=%v cm=%v n0=%v", $time, one, zero, un, n1, a1, o1, x1, xn, nd, nr, b1, bz, nf, pu, pd, nm, pm, cm, n0);
  end
endmodule
