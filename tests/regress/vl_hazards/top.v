// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg r;
  reg s;
  reg t1;
  reg t2;
  initial begin : init
    r = 1'b0;
    s = 1'b0;
  end
  always begin : writer
    #10 r = ~r;
  end
  always begin : reader
    #10 t1 = r;
  end
  always begin : follower
    @(s);
    t2 = s;
  end
  always begin : swriter
    #10 s = ~s;
  end
  initial begin
    #5 $strobe("%0d r=%b s=%b t1=%b t2=%b", $time, r, s, t1, t2);
    #5 $strobe("%0d r=%b s=%b t1=%b t2=%b", $time, r, s, t1, t2);
    #5 $strobe("%0d r=%b s=%b t1=%b t2=%b", $time, r, s, t1, t2);
    #5 $strobe("%0d r=%b s=%b t1=%b t2=%b", $time, r, s, t1, t2);
    #5 $strobe("%0d r=%b s=%b t1=%b t2=%b", $time, r, s, t1, t2);
    #1 $finish;
  end
endmodule
