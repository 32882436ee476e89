#!/usr/bin/env python3
# Writes the VITAL cell of the SDF annotation tests in the test kit's text
# form:
#   vital_sdf.s   architecture tb of vital_sdf: its time generics looked up
#                 with their defaults, then each generic's value in ns
#                 shown by an INTEGER signal s_<generic>
# The SDF files of tests/kernel/tarok/sdf_vital_design_test.cpp set them.
#   make_vital_sdf.py [DIRECTORY]   (default: the script's directory)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402

T_TIME = "@unit1#6"
# (name, default in ns)
GENERICS = [("tpd_a_y", 1), ("tpd_b_y_a_eq_1", 1), ("tipd_a", 0), ("tipd_c", 0), ("tpd_x_z", 5),
            ("tsetup_d_clk_noedge_posedge", 0), ("thold_d_clk_noedge_posedge", 0), ("tpw_clk_posedge", 0),
            ("tpd_clk_q_posedge", 1)]


def vital_sdf():
    u = pm.Unit()
    lines = ["; Written by make_vital_sdf.py: do not edit by hand.",
             "; Architecture tb of vital_sdf: a cell's time generics, annotated",
             "; from SDF, shown as INTEGER signals (ns)."]
    pm.header(lines, "A vital_sdf tb", 4302, uses_types=False, source="vital_sdf.vhd")
    base = 8 * len(GENERICS)
    sig = {g: pm.Sig("s_" + g, "int", base + 20 * i, 20 + i) for i, (g, _) in enumerate(GENERICS)}
    e = u.emit
    e("; Elaboration. Region data: the generics' values (8 bytes each), then")
    e("; five words per signal (pm.Sig).")
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #%d" % (base + 20 * len(GENERICS)))
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    for i, (g, default) in enumerate(GENERICS):
        e("        LINE #%d" % (11 + i))
        e("        STORE8 m8[esi+%d], %dns" % (8 * i, default))
        e("        C_PARAM " + u.text(g))
        e("        C_PARAM " + T_TIME)
        e("        C_PARAM &[esi+%d]" % (8 * i))
        e("        C_PARAM #1")
        e("        C_CALL_PROC @generic_lookup")
    for g, _ in GENERICS:
        pm.create_signal(u, sig[g], [0], 0)
    pm.init_process(u, 20, 4 * len(GENERICS) + 16, "show", 30, False)
    for i, (g, _) in enumerate(GENERICS):
        pm.create_driver(u, sig[g], 4 * i, 0)
    e("        RETURN")

    def show():
        e("        LINE #30")
        for i, _ in enumerate(GENERICS):
            e("        ADD t%d, m4[esi+%d], #0" % (1 + i, 8 * i))
            e("        C_PARAM m4[edi+%d]" % (4 * i))
            e("        C_PARAM t%d/l" % (1 + i))
            e("        C_CALL_PROC @drive_int32_zero_delay")

    pm.once(u, 20, "show: each generic's value (its low word, ns) on its signal", show)
    return lines + u.lines()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    with open(os.path.join(out, "vital_sdf.s"), "w") as f:
        f.write("\n".join(vital_sdf()) + "\n")


if __name__ == "__main__":
    main()
