// Twin of top.s, sub.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  reg r;
  sub u1 (a);
  sub u2 (a);
  vleaf e1 (a);
  initial begin : main
    r = 1'b0;
    $where;
    begin : blk
      #1 $where;
    end
  end
  initial begin
    #3 $finish;
  end
endmodule
`timescale 1ns/1ns
module sub(a);
  input a;
  wire a;
  task t;
    begin
      $where;
    end
  endtask
  initial begin
    #1 $where;
    t;
  end
endmodule
