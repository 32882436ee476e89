// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire w;
  initial begin
    $sdf_annotate;
    $sdf_annotate();
    $sdf_annotate("f.sdf", "u", "c", "l", "maximum", "1:1:1", "FROM_MTM", "x");
    $sdf_annotate(w);
    $sdf_annotate("f.sdf", w);
    $sdf_annotate("f.sdf", , w);
    $sdf_annotate("f.sdf", , , w);
    $sdf_annotate("f.sdf", , , , w);
    $sdf_annotate("f.sdf", , , , , w);
    $sdf_annotate("f.sdf", , , , , , w);
  end
  initial begin
    #3 $finish;
  end
endmodule
