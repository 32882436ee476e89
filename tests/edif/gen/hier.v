// Two levels of hierarchy with scalar ports.
module leaf(input x, input z, output w);
  assign w = x & ~z;
endmodule
module mid(input p, input r, output s);
  wire t;
  leaf l0(.x(p), .z(r), .w(t));
  leaf l1(.x(t), .z(p), .w(s));
endmodule
module hier(input i0, input i1, input i2, output o0, output o1);
  mid m0(.p(i0), .r(i1), .s(o0));
  mid m1(.p(i2), .r(o0), .s(o1));
endmodule
