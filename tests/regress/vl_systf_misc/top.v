// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [31:0] st;
  reg [31:0] job;
  reg [31:0] inf;
  reg [31:0] v;
  reg [31:0] f;
  reg [31:0] s;
  reg [31:0] d;
  reg [31:0] k;
  initial begin : queues
    $q_initialize(1, 1, 2, st);
    $display("%0d init fifo st=%0d", $time, st);
    $q_initialize(1, 2, 2, st);
    $display("%0d init again st=%0d", $time, st);
    $q_initialize(2, 3, 2, st);
    $display("%0d init type 3 st=%0d", $time, st);
    $q_initialize(2, 2, -1, st);
    $display("%0d init length -1 st=%0d", $time, st);
    $q_initialize(2, 2, 5, st);
    $q_exam(2, 4, v, st);
    $display("%0d lifo shortest v=%0d st=%0d", $time, v, st);
    $q_remove(2, job, inf, st);
    $display("%0d lifo empty st=%0d", $time, st);
    $q_add(9, 1, 1, st);
    $display("%0d no queue st=%0d", $time, st);
    f = $q_full(9, st);
    $display("%0d full of none f=%0d st=%0d", $time, f, st);
    #2 $q_add(1, 10, 100, st);
    $q_add(2, 20, 200, st);
    #3 $q_add(1, 11, 101, st);
    $q_add(2, 21, 201, st);
    f = $q_full(1, st);
    $display("%0d full f=%0d st=%0d", $time, f, st);
    $q_add(1, 12, 102, st);
    $display("%0d add to full st=%0d", $time, st);
    #4 $q_exam(1, 1, v, st);
    $display("%0d length v=%0d", $time, v);
    $q_exam(1, 2, v, st);
    $display("%0d mean interarrival v=%0d", $time, v);
    $q_exam(1, 3, v, st);
    $display("%0d largest v=%0d", $time, v);
    $q_exam(1, 4, v, st);
    $display("%0d shortest v=%0d", $time, v);
    $q_exam(1, 5, v, st);
    $display("%0d longest v=%0d", $time, v);
    $q_exam(1, 6, v, st);
    $display("%0d mean wait v=%0d", $time, v);
    $q_exam(1, 7, v, st);
    $display("%0d code 7 st=%0d", $time, st);
    $q_remove(1, job, inf, st);
    $display("%0d fifo out job=%0d inf=%0d st=%0d", $time, job, inf, st);
    $q_remove(2, job, inf, st);
    $display("%0d lifo out job=%0d inf=%0d st=%0d", $time, job, inf, st);
    #1 $q_exam(1, 4, v, st);
    $display("%0d shortest after v=%0d", $time, v);
  end
  initial begin : draws
    #20 s = 32'b00000000000000000000000000000101;
    d = $dist_uniform(s, -10, 100);
    $display("%0d uniform d=%0d s=%0d", $time, d, s);
    d = $dist_normal(s, 50, 10);
    $display("%0d normal d=%0d s=%0d", $time, d, s);
    d = $dist_exponential(s, 30);
    $display("%0d exponential d=%0d s=%0d", $time, d, s);
    d = $dist_poisson(s, 4);
    $display("%0d poisson d=%0d s=%0d", $time, d, s);
    d = $dist_erlang(s, 3, 20);
    $display("%0d erlang d=%0d s=%0d", $time, d, s);
    d = $dist_erlang(s, 0, 20);
    $display("%0d erlang 0 d=%0d s=%0d", $time, d, s);
    d = $dist_uniform(s, 5, 5);
    $display("%0d uniform refused d=%0d s=%0d", $time, d, s);
    d = $dist_exponential(s, -1);
    $display("%0d exponential refused d=%0d s=%0d", $time, d, s);
    d = $dist_chi_square(s, 3);
    $display("%0d chi square d=%0d s=%0d", $time, d, s);
  end
  initial begin : others
    #30 k = $rtoi($realtime);
    $display("%0d rtoi k=%0d", $time, k);
    f = $test$plusargs("hel");
    $display("%0d plusargs hel f=%0d", $time, f);
    f = $test$plusargs("nope");
    $display("%0d plusargs nope f=%0d", $time, f);
    $system("echo 30 system ran");
  end
  initial begin
    #41 $finish;
  end
endmodule
