// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire w;
  wire p;
  wire sa;
  wire sb;
  wire rst;
  wire rc;
  wire rm;
  wire rmc;
  wire hc;
  wire hd;
  wire en;
  wire sd;
  wire sc;
  wire en2;
  wire vc;
  wire [3:0] vd;
  wire nc;
  wire nd;
  assign w = rw;
  assign p = rp;
  assign sa = rsa;
  assign sb = rsb;
  assign rst = rrst;
  assign rc = rrc;
  assign rm = rrm;
  assign rmc = rrmc;
  assign hc = rhc;
  assign hd = rhd;
  assign en = ren;
  assign sd = rsd;
  assign sc = rsc;
  assign en2 = ren2;
  assign vc = rvc;
  assign vd = rvd;
  assign nc = rnc;
  assign nd = rnd;
  reg rw;
  reg rp;
  reg rsa;
  reg rsb;
  reg rrst;
  reg rrc;
  reg rrm;
  reg rrmc;
  reg rhc;
  reg rhd;
  reg ren;
  reg rsd;
  reg rsc;
  reg ren2;
  reg rvc;
  reg [3:0] rvd;
  reg rnc;
  reg rnd;
  reg nw;
  reg np;
  reg nsk;
  reg nrc;
  reg nrm;
  reg nhc;
  reg nsc;
  reg nnc;
  specify
    $width(posedge w, 4, 1, nw);
    $period(posedge p, 10, np);
    $skew(posedge sa, negedge sb, 3, nsk);
    $recovery(posedge rst, posedge rc, 3, nrc);
    $removal(posedge rm, posedge rmc, 2, nrm);
    $hold(posedge hc &&& en, hd, 2, nhc);
    $setup(sd, posedge sc &&& (en2 == 1), 3, nsc);
    $setup(sd, negedge sc &&& ~en2, 3);
    $hold(edge[01,x1] vc, vd, 2);
    $nochange(posedge nc, nd, 0, 0, nnc);
  endspecify
  initial begin
    nw = 1'b0;
    rw = 1'b0;
    #10 rw = 1'b1;
    #3 rw = 1'b0;
    #7 rw = 1'b1;
    #1 rw = 1'b0;
    #9 rw = 1'b1;
    #4 rw = 1'b0;
    #6 rw = 1'b1;
    #2 rw = 1'b0;
  end
  initial begin
    np = 1'b1;
    rp = 1'b0;
    #110 rp = 1'b1;
    #5 rp = 1'b0;
    #5 rp = 1'b1;
    #4 rp = 1'b0;
    #3 rp = 1'b1;
    #2 rp = 1'b0;
    #4 rp = 1'b1;
    #2 rp = 1'b0;
    #8 rp = 1'b1;
  end
  initial begin
    nsk = 1'bz;
    rsa = 1'b0;
    rsb = 1'b1;
    #210 rsa = 1'b1;
    #2 rsb = 1'b0;
    #8 rsa = 1'b0;
    #1 rsb = 1'b1;
    #1 rsa = 1'b1;
    #4 rsb = 1'b0;
    #4 rsb = 1'b1;
    #1 rsa = 1'b0;
    #1 rsa = 1'b1;
    #3 rsb = 1'b0;
  end
  initial begin
    nrc = 1'b0;
    rrst = 1'b0;
    rrc = 1'b0;
    #310 rrst = 1'b1;
    #2 rrc = 1'b1;
    #3 rrst = 1'b0;
    rrc = 1'b0;
    #5 rrst = 1'b1;
    rrc = 1'b1;
    #5 rrst = 1'b0;
    rrc = 1'b0;
    #5 rrst = 1'b1;
    #3 rrc = 1'b1;
  end
  initial begin
    nrm = 1'b0;
    rrm = 1'b0;
    rrmc = 1'b0;
    #410 rrmc = 1'b1;
    #1 rrm = 1'b1;
    #4 rrm = 1'b0;
    rrmc = 1'b0;
    #5 rrmc = 1'b1;
    rrm = 1'b1;
    #5 rrm = 1'b0;
    rrmc = 1'b0;
    #5 rrmc = 1'b1;
    #2 rrm = 1'b1;
  end
  initial begin
    nhc = 1'b0;
    ren = 1'b1;
    rhc = 1'b0;
    rhd = 1'b0;
    #510 rhc = 1'b1;
    #1 rhd = 1'b1;
    #4 rhc = 1'b0;
    ren = 1'b0;
    #5 rhc = 1'b1;
    #1 rhd = 1'b0;
    #4 ren = 1'bx;
    rhc = 1'b0;
    #5 rhc = 1'b1;
    #1 rhd = 1'b1;
  end
  initial begin
    nsc = 1'b0;
    ren2 = 1'bx;
    rsd = 1'b0;
    rsc = 1'b0;
    #610 rsd = 1'b1;
    #2 rsc = 1'b1;
    #3 ren2 = 1'b0;
    rsc = 1'b0;
    #5 rsd = 1'b0;
    #1 rsc = 1'b1;
    #1 rsc = 1'b0;
  end
  initial begin
    rvc = 1'b0;
    rvd = 4'b0000;
    #710 rvc = 1'b1;
    #1 rvd = 4'b0100;
    #4 rvc = 1'bx;
    #5 rvc = 1'b1;
    #1 rvd = 4'b0101;
  end
  initial begin
    nnc = 1'b0;
    rnc = 1'b0;
    rnd = 1'b0;
    #810 rnc = 1'b1;
    #2 rnd = 1'b1;
    #3 rnc = 1'b0;
    #5 rnd = 1'b0;
  end
  initial begin
    #15 $strobe("%0d nw=%b np=%b nsk=%b nrc=%b nrm=%b nhc=%b nsc=%b nnc=%b", $time, nw, np, nsk, nrc, nrm, nhc, nsc, nnc);
    #30 $strobe("%0d nw=%b np=%b nsk=%b nrc=%b nrm=%b nhc=%b nsc=%b nnc=%b", $time, nw, np, nsk, nrc, nrm, nhc, nsc, nnc);
    #85 $strobe("%0d nw=%b np=%b nsk=%b nrc=%b nrm=%b nhc=%b nsc=%b nnc=%b", $time, nw, np, nsk, nrc, nrm, nhc, nsc, nnc);
    #15 $strobe("%0d nw=%b np=%b nsk=%b nrc=%b nrm=%b nhc=%b nsc=%b nnc=%b", $time, nw, np, nsk, nrc, nrm, nhc, nsc, nnc);
    #100 $strobe("%0d nw=%b np=%b nsk=%b nrc=%b nrm=%b nhc=%b nsc=%b nnc=%b", $time, nw, np, nsk, nrc, nrm, nhc, nsc, nnc);
    #69 $strobe("%0d nw=%b np=%b nsk=%b nrc=%b nrm=%b nhc=%b nsc=%b nnc=%b", $time, nw, np, nsk, nrc, nrm, nhc, nsc, nnc);
    #31 $strobe("%0d nw=%b np=%b nsk=%b nrc=%b nrm=%b nhc=%b nsc=%b nnc=%b", $time, nw, np, nsk, nrc, nrm, nhc, nsc, nnc);
    #100 $strobe("%0d nw=%b np=%b nsk=%b nrc=%b nrm=%b nhc=%b nsc=%b nnc=%b", $time, nw, np, nsk, nrc, nrm, nhc, nsc, nnc);
    #100 $strobe("%0d nw=%b np=%b nsk=%b nrc=%b nrm=%b nhc=%b nsc=%b nnc=%b", $time, nw, np, nsk, nrc, nrm, nhc, nsc, nnc);
    #100 $strobe("%0d nw=%b np=%b nsk=%b nrc=%b nrm=%b nhc=%b nsc=%b nnc=%b", $time, nw, np, nsk, nrc, nrm, nhc, nsc, nnc);
    #169 $strobe("%0d nw=%b np=%b nsk=%b nrc=%b nrm=%b nhc=%b nsc=%b nnc=%b", $time, nw, np, nsk, nrc, nrm, nhc, nsc, nnc);
    #31 $strobe("%0d nw=%b np=%b nsk=%b nrc=%b nrm=%b nhc=%b nsc=%b nnc=%b", $time, nw, np, nsk, nrc, nrm, nhc, nsc, nnc);
    #1 $finish;
  end
endmodule
