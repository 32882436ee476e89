// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  integer fd;
  reg [7:0] m [0:3];
  initial begin
    $readmemh("mem.dat", m);
    fd = $fopen("out.txt");
    #1 $display("%0d fd=%0d m0=%h m1=%h m2=%h m3=%h", $time, fd, m[0], m[1], m[2], m[3]);
    $fdisplay(fd, "%0d to the file m3=%h", $time, m[3]);
    $fdisplay(1, "%0d to channel 1 m2=%h", $time, m[2]);
    $fclose(fd);
    #1 $strobe("%0d done", $time);
  end
  initial begin
    #6 $finish;
  end
endmodule
