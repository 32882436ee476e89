#!/usr/bin/env python3
# Writes the VITAL negative-constraint cell in the test kit's text form:
#   vital_negc.s   architecture tb of vital_negc: its time generics looked
#                  up between VitalInitNegconstraintGenerics and
#                  VitalProcessNegconstraintGenerics, then each generic's
#                  value in ns shown by an INTEGER signal s_<generic>
# The generics take their values from the command line (-g); what the
# pass computes is written from the rules (tests/kernel/tarok).
#   make_vital_negc.py [DIRECTORY]   (default: the script's directory)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402

T_TIME = "@unit1#6"
GENERICS = ["tsetup_E_CLK", "thold_D_CLK", "ticd_CLK", "tisd_D_CLK", "tpd_D_Q", "tpd_CLK_Q"]


def vital_negc():
    u = pm.Unit()
    lines = ["; Written by make_vital_negc.py: do not edit by hand.",
             "; Architecture tb of vital_negc: a cell's time generics through the",
             "; negative-constraint pass, shown as INTEGER signals (ns)."]
    pm.header(lines, "A vital_negc tb", 4301, uses_types=False, source="vital_negc.vhd")
    base = 8 * len(GENERICS)
    sig = {g: pm.Sig("s_" + g.lower(), "int", base + 20 * i, 20 + i) for i, g in enumerate(GENERICS)}
    e = u.emit
    e("; Elaboration. Region data: the generics' values (8 bytes each), then")
    e("; five words per signal (pm.Sig).")
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #%d" % (base + 20 * len(GENERICS)))
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    e("        LINE #10")
    e("        C_CALL_PROC @VitalInitNegconstraintGenerics")
    for i, g in enumerate(GENERICS):
        e("        LINE #%d" % (11 + i))
        e("        STORE8 m8[esi+%d], 0ns" % (8 * i))
        e("        C_PARAM " + u.text(g))
        e("        C_PARAM " + T_TIME)
        e("        C_PARAM &[esi+%d]" % (8 * i))
        e("        C_PARAM #1")
        e("        C_CALL_PROC @generic_lookup")
    e("        LINE #19")
    e("        C_CALL_PROC @VitalProcessNegconstraintGenerics")
    for g in GENERICS:
        pm.create_signal(u, sig[g], [0], 0)
    pm.init_process(u, 20, 4 * len(GENERICS) + 16, "show", 30, False)
    for i, g in enumerate(GENERICS):
        pm.create_driver(u, sig[g], 4 * i, 0)
    e("        RETURN")

    def show():
        e("        LINE #30")
        for i, g in enumerate(GENERICS):
            e("        ADD t%d, m4[esi+%d], #0" % (1 + i, 8 * i))
            e("        C_PARAM m4[edi+%d]" % (4 * i))
            e("        C_PARAM t%d/l" % (1 + i))
            e("        C_CALL_PROC @drive_int32_zero_delay")

    pm.once(u, 20, "show: each generic's value (its low word, ns) on its signal", show)
    return lines + u.lines()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    with open(os.path.join(out, "vital_negc.s"), "w") as f:
        f.write("\n".join(vital_negc()) + "\n")


if __name__ == "__main__":
    main()
