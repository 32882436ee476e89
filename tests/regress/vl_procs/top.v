// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [3:0] a;
  reg [3:0] b;
  reg [3:0] c;
  reg done;
  reg [3:0] t;
  reg [3:0] k;
  reg [3:0] f;
  reg [3:0] src;
  task count;
    begin
      t = t + 4'b0001;
      #2 t = t + 4'b0001;
      disable count;
      t = 4'b1111;
    end
  endtask
  task slow;
    begin
      #10 k = k + 4'b0001;
      k = 4'b1111;
    end
  endtask
  initial begin
    a = 4'b0000;
    b = 4'b0000;
    c = 4'b0000;
    done = 1'b0;
    fork
      #3 a = 4'b0001;
      #5 b = 4'b0010;
      #1 c = 4'b0011;
    join
    done = 1'b1;
    t = 4'b0000;
    count;
    k = 4'b0000;
    slow;
    k = k + 4'b0100;
    begin : blk
      #3 a = 4'b1000;
      disable blk;
      a = 4'b1111;
    end
    b = 4'b1001;
  end
  initial begin
    #10 disable slow;
  end
  initial begin
    src = 4'b0101;
    f = 4'b0000;
    #20 force f = src;
    #1 src = 4'b0110;
    #1 f = 4'b0000;
    #1 release f;
    #1 f = 4'b0001;
    #1 assign f = src;
    #1 force f = 4'b1111;
    #1 release f;
    #1 src = 4'b0111;
    #1 deassign f;
    #1 f = 4'b0010;
    #1 src = 4'b0000;
  end
  initial begin
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #2 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #2 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #4 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #2 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $strobe("%0d a=%b b=%b c=%b done=%b t=%b k=%b f=%b src=%b", $time, a, b, c, done, t, k, f, src);
    #1 $finish;
  end
endmodule
