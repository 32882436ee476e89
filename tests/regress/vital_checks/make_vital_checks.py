#!/usr/bin/env python3
# Writes the units of the VITAL timing-check design in the test kit's text
# form:
#   twin_types.s      package twin_types (std_logic), as the port-map
#                     design's generator writes it
#   vital_checks.s    architecture tb of vital_checks: transport-driven
#                     inputs; processes calling VitalSetupHoldCheck_95,
#                     VitalRecoveryRemovalCheck_95, VitalPeriodPulseCheck_95
#                     and the package's own VitalTimingCheck_scalar on
#                     every event of their signals; the notifier nv of
#                     the setup/hold check (its violation variable
#                     driven onto a signal); VitalSetupHoldCheckArray_95
#                     over the two-element array a (a1, a0), whose
#                     elements switch together ("(...)") and alone; the
#                     package's own check with negative hold limits;
#                     an output q driven by
#                     VitalPathDelay01 from g, whose short pulse is a
#                     glitch; q1, q2, q3 the same path in the modes
#                     OnDetect, VitalInertial and VitalTransport; a
#                     reporter of each output
# What VITAL decides itself has no plain twin: the expected reports are
# written from the rules (tests/kernel/tarok/vital_design_test.cpp).
#   make_vital_checks.py [DIRECTORY]   (default: the script's directory)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402

SL = pm.SL_CODE

INPUTS = [  # name, line, initial, transport waveform (time ns, value)
    ("clk", 10, "0", [(10, "1"), (15, "0"), (20, "1"), (25, "0"), (30, "1"), (33, "0"), (38, "1"), (45, "0")]),
    ("d", 11, "0", [(9, "1"), (21, "0")]),
    ("rst", 12, "0", [(29, "1"), (35, "0"), (39, "1")]),
    ("g", 13, "0", [(50, "1"), (52, "0")]),
    # The array a(1 downto 0): both elements rise 1 ns before the edge at
    # 20 ns, a(0) alone falls 1 ns before the one at 30 ns.
    ("a1", 18, "0", [(19, "1")]),
    ("a0", 19, "0", [(19, "1"), (29, "0")]),
]
# The setup/hold check's violation variable, driven onto nv after each
# call: 'X' after a violation, '0' at the next call; +no_notifier keeps it
# '0'.
NOTIFIER = ("nv", 20)
OUTPUTS = [("q", 14), ("q1", 15), ("q2", 16), ("q3", 17), ("qn", 21)]
# The path delay processes: output, glitch mode (OnEvent, OnDetect,
# VitalInertial, VitalTransport), code label; each output's reporter at
# label + 50 (q's at 90).
PATHS = [("q", 0, 80), ("q1", 1, 100), ("q2", 2, 110), ("q3", 3, 120), ("qn", 0, 190)]
# Each path's delays (tr01, tr10) in ns: qn's rise has a negative delay,
# which schedules nothing and is reported.
DELAYS = {"qn": (-2, 8)}


def time_words(ns):
    return [ns & 0xFFFFFFFF, (ns >> 32) & 0xFFFFFFFF]


def reporter_label(label):
    return {80: 90, 190: 194}.get(label, label + 50)


def vital_checks():
    u = pm.Unit()
    lines = ["; Written by make_vital_checks.py: do not edit by hand.",
             "; Architecture tb of vital_checks: VITAL timing checks of both",
             "; families and a path delay with a glitch."]
    pm.header(lines, "A vital_checks tb", 4201, source="vital_checks.vhd")
    names = [n for n, _, _, _ in INPUTS] + [n for n, _ in OUTPUTS] + [NOTIFIER[0]]
    lines_of = {n: line for n, line, _, _ in INPUTS}
    lines_of.update(dict(OUTPUTS))
    lines_of[NOTIFIER[0]] = NOTIFIER[1]
    sig = {n: pm.Sig(n, "sl", 20 * i, lines_of[n]) for i, n in enumerate(names)}
    enum = u.data("character element", [0x00010003, 1, 0, 0, 255, 0, 255, 0, 0, 0, 0, 0])
    time = u.data("time element", [0x00010009, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    d2 = u.data("VitalDelayType01 descriptor", [0x00010001, 16, 0, 0, 1, 0, 1, 0, 0, 0, 0, time])
    rec32 = u.data("VitalPathType01 element", [0x00010002, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    paths_td = u.data("descriptor of one path", [0x00010001, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, rec32])
    # std_logic_vector(1 downto 0): kind 1, direction -1; left 1, right 0,
    # high 1, low 0.
    a_td = u.data("descriptor of a(1 downto 0)", [0xFFFF0001, 2, 1, 0, 0, 0, 1, 0, 0, 0, 0, enum])
    strings = {}

    def string(text):
        if text not in strings:
            n = len(text)
            td = u.data("STRING descriptor of \"%s\"" % text, [0x00010001, n, 1, 0, n, 0, n, 0, 1, 0, 0, enum])
            strings[text] = (td, u.text(text))
        return strings[text]

    e = u.emit
    e("; Elaboration. Each signal has five words of the region's data (pm.Sig).")
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #%d" % (20 * len(names)))
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    initial = {n: v for n, _, v, _ in INPUTS}
    for n, _ in OUTPUTS:
        initial[n] = "U"
    initial[NOTIFIER[0]] = "0"
    for n in names:
        pm.create_signal(u, sig[n], [("bytes", [SL[initial[n]]])], 0)
    pm.init_process(u, 20, 16 + 4 * len(INPUTS), "stimulus", 15, False)
    for i, (n, _, v, _) in enumerate(INPUTS):
        pm.create_driver(u, sig[n], 4 * i, SL[v])
    # The checking processes: frame word 0 the violation byte, from 4 the
    # timing or period data (64 bytes of room).
    checks = [(40, "setup_hold", ["d", "clk"], 30), (50, "recovery_removal", ["rst", "clk"], 31),
              (60, "period_pulse", ["clk"], 32), (70, "timing_check", ["d", "clk"], 33),
              (130, "setup_hold_array", ["a1", "a0", "clk"], 35), (140, "timing_check_negative", ["d", "clk"], 36)]
    for label, pname, sens, line in checks:
        pm.init_process(u, label, 80, pname, line, True)
        for s in sens:
            pm.sensitize(u, sig[s])
        if label == 40:
            # The notifier's driver at frame word 72.
            pm.create_driver(u, sig[NOTIFIER[0]], 72, SL["0"])
    # The path delay: frame word 0 its driver, 4 the glitch data (20
    # bytes), 24 the path record (32 bytes), 56 the default delays.
    for out, _, label in PATHS:
        pm.init_process(u, label, 96, "path_delay" if out == "q" else "path_delay_" + out, 34, True)
        pm.sensitize(u, sig["g"])
        pm.create_driver(u, sig[out], 0, SL["U"])
    for out, _, label in PATHS:
        pm.init_process(u, reporter_label(label), 16, "reporter" if out == "q" else "reporter_" + out, 60, False)
    pm.init_process(u, 180, 16, "reporter_nv", 61, False)
    e("        RETURN")

    def stimulus():
        for i, (n, line, _, wave) in enumerate(INPUTS):
            e("        LINE #%d" % line)
            for t, v in wave:
                pm.drive_scalar(u, sig[n], "m4[edi+%d]" % (4 * i), "#%d" % SL[v], "%dns" % t, "#1", "0ns")

    pm.once(u, 20, "stimulus: the inputs' transport waveforms", stimulus)

    def params_string(text):
        td, chars = string(text)
        e("        C_PARAM " + td)
        e("        C_PARAM " + chars)

    def setup_hold():
        e("        LINE #30")
        e("        C_PARAM &[edi+0]")
        e("        C_PARAM &[edi+4]")
        e("        C_PARAM " + sig["d"].rec)
        params_string("d")
        e("        C_PARAM 0ns")
        e("        C_PARAM " + sig["clk"].rec)
        params_string("clk")
        e("        C_PARAM 0ns")
        for limit in ("3ns", "3ns", "2ns", "2ns"):      # SetupHigh, SetupLow, HoldHigh, HoldLow
            e("        C_PARAM " + limit)
        e("        C_PARAM #1                       ; CheckEnabled")
        e("        C_PARAM #0                       ; '/'")
        params_string("sh95:")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2                       ; error")
        e("        C_CALL_PROC @VitalSetupHoldCheck_95")
        pm.drive_scalar(u, sig[NOTIFIER[0]], "m4[edi+72]", "m1[edi+0]", "0ns")

    def setup_hold_array():
        # The array's element records, left to right, at frame words 48
        # and 52.
        e("        LINE #35")
        e("        ADD t1, %s, #0" % sig["a1"].rec)
        e("        STORE4 m4[edi+48], t1/l")
        e("        ADD t2, %s, #0" % sig["a0"].rec)
        e("        STORE4 m4[edi+52], t2/l")
        e("        C_PARAM &[edi+0]")
        e("        C_PARAM &[edi+4]")
        e("        C_PARAM " + a_td)
        e("        C_PARAM &[edi+48]")
        params_string("a")
        e("        C_PARAM 0ns")
        e("        C_PARAM " + sig["clk"].rec)
        params_string("clk")
        e("        C_PARAM 0ns")
        for limit in ("3ns", "3ns", "2ns", "2ns"):
            e("        C_PARAM " + limit)
        e("        C_PARAM #1")
        e("        C_PARAM #0                       ; '/'")
        params_string("ah95:")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2")
        e("        C_CALL_PROC @VitalSetupHoldCheckArray_95")

    def recovery_removal():
        e("        LINE #31")
        e("        C_PARAM &[edi+0]")
        e("        C_PARAM &[edi+4]")
        e("        C_PARAM " + sig["rst"].rec)
        params_string("rst")
        e("        C_PARAM 0ns")
        e("        C_PARAM " + sig["clk"].rec)
        params_string("clk")
        e("        C_PARAM 0ns")
        e("        C_PARAM 2ns                      ; Recovery")
        e("        C_PARAM 3ns                      ; Removal")
        e("        C_PARAM #1                       ; ActiveLow")
        e("        C_PARAM #1")
        e("        C_PARAM #0")
        params_string("rr95:")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2")
        e("        C_CALL_PROC @VitalRecoveryRemovalCheck_95")

    def period_pulse():
        e("        LINE #32")
        e("        C_PARAM &[edi+0]")
        e("        C_PARAM &[edi+4]")
        e("        C_PARAM " + sig["clk"].rec)
        params_string("clk")
        e("        C_PARAM 0ns")
        e("        C_PARAM 10ns                     ; Period")
        e("        C_PARAM 4ns                      ; PulseWidthHigh")
        e("        C_PARAM 4ns                      ; PulseWidthLow")
        e("        C_PARAM #1")
        params_string("pp95:")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2")
        e("        C_CALL_PROC @VitalPeriodPulseCheck_95")

    def timing_check(line=33, holds=("2ns", "2ns"), header="tc:"):
        e("        LINE #%d" % line)
        # The reference-edge gate: clk has an event and is '1'.
        e("        C_PARAM " + sig["clk"].rec)
        e("        C_CALL @tick_event, t1")
        e("        LOADVAL1 t2, " + sig["clk"].val)
        e("        EQ t3, t2/l, #%d" % SL["1"])
        e("        AND t4, t1/l, t3/l")
        e("        C_PARAM #1")
        e("        C_PARAM " + sig["d"].rec)
        params_string("d")
        e("        C_PARAM " + sig["clk"].rec)
        params_string("clk")
        for limit in ("3ns", "3ns") + holds:
            e("        C_PARAM " + limit)
        e("        C_PARAM #1")
        e("        C_PARAM t4/l")
        params_string(header)
        e("        C_PARAM &[edi+4]")
        e("        C_PARAM &[edi+0]")
        e("        C_CALL @VitalTimingCheck_scalar, t5")

    def path_delay(out, mode):
        e("        LINE #34")
        # InputChangeTime := g'LAST_EVENT; PathCondition := TRUE; the
        # path's delays and the default delays (DELAYS; 6 and 8 ns for most).
        e("        C_PARAM " + sig["g"].rec)
        e("        C_CALL @tick_last_event, t1/w")
        e("        STORE8 m8[edi+24], t1/lw")
        e("        LOADVAL1 t2, " + sig["g"].val)
        e("        EQ t3, t2, t2")
        e("        STORE1 m1[edi+32], t3/l")
        for k, ns in enumerate(DELAYS.get(out, (6, 8))):
            e("        STORE8 m8[edi+%d], %dns" % (40 + 8 * k, ns))
            e("        STORE8 m8[edi+%d], %dns" % (56 + 8 * k, ns))
        e("        C_PARAM m4[edi+0]")
        e("        C_PARAM &[edi+4]")
        params_string(out)
        e("        C_PARAM t2/l")
        e("        C_PARAM " + paths_td)
        e("        C_PARAM &[edi+24]")
        e("        C_PARAM " + d2)
        e("        C_PARAM &[edi+56]")
        e("        C_PARAM #%d                       ; glitch mode" % mode)
        e("        C_PARAM #1                       ; XOn")
        e("        C_PARAM #1                       ; MsgOn")
        e("        C_PARAM #1                       ; warning")
        e("        C_PARAM #0")
        e("        C_CALL_PROC @VitalPathDelay01")

    def timing_check_negative():
        # Hold limits of -1 ns: the setup window moves, a change 1 ns
        # before the edge is observed 2 ns before it.
        timing_check(36, ("-1ns", "-1ns"), "tn:")

    bodies = (setup_hold, recovery_removal, period_pulse, timing_check, setup_hold_array, timing_check_negative)
    for (label, pname, sens, line), body in zip(checks, bodies):
        pm.concurrent(u, label, pname, body)
    for out, mode, label in PATHS:
        pm.concurrent(u, label, "path_delay: %s from g through VitalPathDelay01, mode %d" % (out, mode),
                      lambda out=out, mode=mode: path_delay(out, mode))
    for out, _, label in PATHS:
        pm.reporter(u, reporter_label(label), sig[out], out, 60)
    pm.reporter(u, 180, sig[NOTIFIER[0]], NOTIFIER[0], 61)
    return lines + u.lines()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    for name, make in (("twin_types.s", pm.twin_types), ("vital_checks.s", vital_checks)):
        with open(os.path.join(out, name), "w") as f:
            f.write("\n".join(make()) + "\n")


if __name__ == "__main__":
    main()
