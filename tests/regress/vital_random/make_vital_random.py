#!/usr/bin/env python3
# Writes the units of the VITAL random-cell design in the test kit's text
# form, every cell through the kit's cell generator (vital_cell_gen.py):
#   twin_types.s      package twin_types (std_logic), as the port-map
#                     design's generator writes it
#   vital_random.s    architecture tb of vital_random: eight random cells
#                     (trees of two to four two-input operations over a, b,
#                     c and d, random delays), each accelerated in table
#                     form (<name>t), in byte code (<name>b) and through the
#                     plain routines (<name>p), on one random stimulus with
#                     X, Z, W and weak levels; twelve random cells with
#                     random setup/hold, recovery/removal and period/pulse
#                     checks of e and f (c0 ... c11, forms t, b, p); four
#                     random state tables, with a state column and without
#                     (s0 ... s3: super-optimised, the cache form where the
#                     table has a state column (<name>c), byte code
#                     (<name>b), and through VitalStateTable (<name>p));
#                     four random wires (VitalWireDelay of one, two and six
#                     delays, VitalSignalDelay) accelerated inside a block
#                     (<name>a) and through the plain routines (<name>p),
#                     and a cell over them (f0: its t and b forms read the
#                     accelerated wires, p the plain); three random truth
#                     tables (u0 ... u2, forms t, b, p: VitalTruthTable);
#                     three random state tables of two outputs with no, one
#                     and two state columns (m0 ... m2, forms c, b, p);
#                     cells of one delay and of six (d0 ... d5, forms t, b,
#                     p: VitalPathDelay and VitalPathDelay01Z; d2 and d5
#                     truth tables with Z outputs); a reporter of every
#                     output
#   ieee_twin.vhd     the twin over the IEEE VITAL packages: each cell's
#                     outputs through VitalAND2 ... VitalXNOR2, the checks,
#                     VitalStateTable and VitalPathDelay01, the wires
#                     through VitalWireDelay and VitalSignalDelay
# The expected reports are GHDL's run of the twin (ieee_twin.sh --write).
#   make_vital_random.py [DIRECTORY]   (default: the script's directory)
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "..", "kit"))
import vital_cell_gen as vg  # noqa: E402

SL = pm.SL_CODE
STOP = 200
BLOCK_KIND = 1020 | (1020 << 16)
rng = random.Random(50)
INPUT_NAMES = ["a", "b", "c", "d"]
INPUTS = []
for k, n in enumerate(INPUT_NAMES):
    t, wave = 0, []
    while True:
        t += rng.choice([1, 2, 3, 5, 7, 11])
        if t >= STOP - 20:
            break
        wave.append((t, rng.choice("01010101XZWLH")))
    INPUTS.append((n, 10 + k, wave))


def tree(depth):
    if depth == 0 or rng.random() < 0.3:
        return rng.choice(INPUT_NAMES)
    return (rng.choice(vg.OPS), tree(depth - 1), tree(depth - 1))


CELLS = []
while len(CELLS) < 8:
    t = tree(3)
    if isinstance(t, tuple) and 2 <= len(vg.nodes(t)) <= 4:
        CELLS.append(vg.Cell("k%d" % len(CELLS), t, (rng.randint(1, 4), rng.randint(1, 4))))
FORMS = [("t", 1), ("b", 0), ("p", None)]
# The cells with checks, the state tables and the wires come from a
# second generator, so the eight cells above stay as they were.
rng2 = random.Random(5002)
# The checks' signals e and f: no L or H (the accelerated period check
# counts neither as a level, the package routine takes them through
# To_X01), and never changing at one time (at a test change in the
# reference edge's time step both forms write a setup violation, the
# package a hold one): e changes at even times, f at odd ones. A signal's
# changes are 6 ns or more apart, longer than any setup, hold, recovery
# or removal limit, so no second test change falls in one reference edge's
# hold window and no second edge in one change's setup window (where the
# VITAL-95 routines report again, the accelerated checks do not: the
# differences table of docs/vhdl-runtime.md).
CHECK_NAMES = ["e", "f"]
for k, n in enumerate(CHECK_NAMES):
    t, wave = k, []
    while True:
        t += 2 * rng2.choice([3, 4, 5])
        if t >= STOP - 20:
            break
        wave.append((t, rng2.choice("01010101XZW")))
    INPUTS.append((n, 14 + k, wave))
ALL_INPUTS = INPUT_NAMES + CHECK_NAMES


def random_check(kind):
    test, ref = rng2.sample(CHECK_NAMES, 2)
    edge = "\\" if rng2.random() < 0.5 else "/"
    # Test and reference delays of 0 or 2 ns: their difference stays even,
    # the signals' times odd apart (see e and f). The test's delay is never
    # the longer: a hold violation the delays make a setup one is named by
    # the package with the level held before the change and that level's
    # limit, by both forms with the new level's.
    delays = rng2.choice([(0, 0), (0, 2), (2, 2)])
    # Half the checks are enabled by a condition of one or two terms over
    # a ... d (the accelerated form's condition expression).
    condition = None
    if rng2.random() < 0.5:
        terms = [(x, rng2.choice(["=", "/="]), rng2.choice("01")) for x in rng2.sample(INPUT_NAMES, rng2.randint(1, 2))]
        condition = (terms, rng2.choice(["and", "or"]))
    if kind == "sh":
        return vg.Check("sh", test, ref, [rng2.randint(0, 5) for _ in range(4)], edge, delays=delays,
                        condition=condition)
    if kind == "rr":
        return vg.Check("rr", test, ref, (rng2.randint(1, 5), rng2.randint(1, 5)), edge, rng2.random() < 0.5,
                        delays, condition)
    high, low = rng2.sample(range(2, 10), 2)
    return vg.Check("pp", rng2.choice(CHECK_NAMES), None, (rng2.randint(4, 16), high, low),
                    delays=(rng2.randint(0, 3),), condition=condition)


CHECK_CELLS = []
while len(CHECK_CELLS) < 12:
    t = tree(2)
    if isinstance(t, tuple):
        kinds = rng2.sample(["sh", "rr", "pp"], rng2.randint(2, 3))
        # The output reads one check's violation: its X passes through the
        # operation (or the cell keeps it).
        t = (rng2.choice(vg.OPS), t, "%%%d" % rng2.randrange(len(kinds)))
        CHECK_CELLS.append(vg.Cell("c%d" % len(CHECK_CELLS), t, (rng2.randint(1, 4), rng2.randint(1, 4)),
                                   checks=[random_check(k) for k in kinds]))
LEVELS = "01-X01-B"
EDGE_SYMBOLS = "/\\rfRF*pnPN^vEAD"


def table_rows(n, states):
    """Rows of a random state table: each input a level or (at most one a
    row) an edge, the state column a level, the output 0, 1, X or S; a
    last row of don't-cares."""
    rows = []
    for _ in range(rng2.randint(3, 6)):
        row = [rng2.choice(LEVELS) for _ in range(n)]
        if rng2.random() < 0.6:
            row[rng2.randrange(n)] = rng2.choice(EDGE_SYMBOLS)
        if states:
            row.append(rng2.choice("01X-B"))
        row.append(rng2.choice("01XS01"))
        rows.append("".join(row))
    rows.append("-" * (n + states) + rng2.choice("SX"))
    return rows


TABLE_CELLS = []
for k, states in enumerate((1, 1, 0, rng2.randint(0, 1))):
    ins = rng2.sample(INPUT_NAMES, rng2.randint(2, 3))
    TABLE_CELLS.append(vg.TableCell("s%d" % k, ins, table_rows(len(ins), states), states,
                                    (rng2.randint(1, 4), rng2.randint(1, 4))))
TABLE_FORMS = [("c", 1), ("b", 0), ("p", None)]
WIRES = [vg.Wire("w%d" % k, rng2.choice(INPUT_NAMES), kind, [rng2.randint(1, 6) for _ in range(count)])
         for k, (kind, count) in enumerate((("wire", 1), ("wire", 2), ("wire", 6), ("signal", 1)))]
WIRE_FORMS = ["a", "p"]
# Random truth tables: inputs of 0, 1, X, - and B, outputs 0, 1, X and
# now and then Z.
TRUTH_CELLS = []
for k in range(3):
    ins = rng2.sample(INPUT_NAMES, rng2.randint(2, 3))
    rows = ["".join(rng2.choice("01-01-XB") for _ in ins) + rng2.choice("01X01XZ")
            for _ in range(rng2.randint(3, 7))]
    TRUTH_CELLS.append(vg.TableCell("u%d" % k, ins, rows, 0, (rng2.randint(1, 4), rng2.randint(1, 4)), truth=True))
# Random state tables of two outputs (the second's name ends in y), with
# no, one and two state columns.
MULTI_CELLS = []
for k, states in enumerate((0, 1, 2)):
    ins = rng2.sample(INPUT_NAMES, rng2.randint(2, 3))
    # First a row that sets both outputs from one input's level whatever
    # the states, so the states leave X.
    row = ["-"] * len(ins)
    row[rng2.randrange(len(ins))] = rng2.choice("01")
    rows = ["".join(row) + "-" * states + rng2.choice("01") + rng2.choice("01")]
    for _ in range(rng2.randint(3, 6)):
        row = [rng2.choice(LEVELS) for _ in ins]
        if rng2.random() < 0.6:
            row[rng2.randrange(len(ins))] = rng2.choice(EDGE_SYMBOLS)
        rows.append("".join(row) + "".join(rng2.choice("--01B") for _ in range(states))
                    + "".join(rng2.choice("0101SX") for _ in range(2)))
    rows.append("-" * (len(ins) + states) + "".join(rng2.choice("SX") for _ in range(2)))
    MULTI_CELLS.append(vg.TableCell("m%d" % k, ins, rows, states, (rng2.randint(1, 4), rng2.randint(1, 4)),
                                    outputs=2))
# Cells of the other delay forms: one delay (VitalPathDelay) and six
# (VitalPathDelay01Z: tr01, tr10, tr0z, trz1, tr1z, trz0), two trees and a
# truth table with Z outputs of each.
DELAY_CELLS = []
for k, count in enumerate((1, 1, 1, 6, 6, 6)):
    ds = tuple(rng2.randint(1, 6) for _ in range(count))
    if k % 3 == 2:
        ins = rng2.sample(INPUT_NAMES, 2)
        rows = ["".join(rng2.choice("01-01-XB") for _ in ins) + rng2.choice("01XZZ") for _ in range(rng2.randint(3, 6))]
        DELAY_CELLS.append(vg.TableCell("d%d" % k, ins, rows, 0, ds, truth=True))
    else:
        t = tree(2)
        while not isinstance(t, tuple):
            t = tree(2)
        DELAY_CELLS.append(vg.Cell("d%d" % k, t, ds))
# A cell over the wires: w0 ... w3 read as the form's own wires.
WIRE_CELL = vg.Cell("f0", ("xor", ("and", "w0", "w1"), ("or", "w2", "w3")), (2, 1))


def form_cells():
    """(cell, forms) of every cell."""
    return ([(c, FORMS) for c in CELLS + CHECK_CELLS] + [(c, TABLE_FORMS) for c in TABLE_CELLS]
            + [(WIRE_CELL, FORMS)] + [(c, FORMS) for c in TRUTH_CELLS] + [(c, TABLE_FORMS) for c in MULTI_CELLS]
            + [(c, FORMS) for c in DELAY_CELLS])


def outputs():
    return ([n for c, forms in form_cells() for f, _ in forms for n in vg.output_names(c, c.name + f)]
            + [w.name + f for w in WIRES for f in WIRE_FORMS])


def time_words(ns):
    return [ns & 0xFFFFFFFF, (ns >> 32) & 0xFFFFFFFF]


def vital_random():
    u = pm.Unit()
    lines = ["; Written by make_vital_random.py: do not edit by hand.",
             "; Architecture tb of vital_random: random cells accelerated in table",
             "; and byte-code form and through the plain routines."]
    for c in CELLS + CHECK_CELLS + [WIRE_CELL] + [c for c in DELAY_CELLS if not c.table]:
        lines.append(";   %s: %s, delays %s" % (c.name, vg.text(c.tree), c.delays))
    for c in CHECK_CELLS:
        for k in c.checks:
            lines.append(";     %s check of %s%s, limits %s, delays %s%s" % (
                k.kind, k.test, " by %s '%s'" % (k.ref, k.edge) if k.ref else "", k.limits, k.delays,
                ", while " + vg.ieee_condition(k) if k.condition else ""))
    for c in TABLE_CELLS:
        lines.append(";   %s: state table over %s, %d state column(s): %s, delays %s"
                     % (c.name, ", ".join(c.table_inputs), c.states, " ".join(c.rows), c.delays))
    for c in MULTI_CELLS:
        lines.append(";   %s: state table of two outputs over %s, %d state column(s): %s, delays %s"
                     % (c.name, ", ".join(c.table_inputs), c.states, " ".join(c.rows), c.delays))
    for c in TRUTH_CELLS + [c for c in DELAY_CELLS if c.table]:
        lines.append(";   %s: truth table over %s: %s, delays %s" % (c.name, ", ".join(c.table_inputs),
                                                                   " ".join(c.rows), c.delays))
    for w in WIRES:
        lines.append(";   %s: %s of %s, delays %s" % (w.name, w.kind, w.source, w.delays))
    pm.header(lines, "A vital_random tb", 4701, source="vital_random.vhd")
    names = ALL_INPUTS + outputs()
    line_of = {n: line for n, line, _ in INPUTS}
    line_of.update({n: 20 + i for i, n in enumerate(outputs())})
    sig = {n: pm.Sig(n, "sl", 20 * i, line_of[n]) for i, n in enumerate(names)}
    enum = u.data("character element", [0x00010003, 1, 0, 0, 255, 0, 255, 0, 0, 0, 0, 0])
    time = u.data("time element", [0x00010009, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    d2 = u.data("VitalDelayType01 descriptor", [0x00010001, 16, 0, 0, 1, 0, 1, 0, 0, 0, 0, time])
    pair = u.data("std_logic_vector(0 to 1) descriptor", [0x00010001, 2, 0, 0, 1, 0, 1, 0, 0, 0, 0, enum])
    rec32 = u.data("VitalPathType01 element", [0x00010002, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    paths_td = u.data("descriptor of one path", [0x00010001, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, rec32])
    delays = {c.name: u.data("delays of %s (tr01 %d, tr10 %d)" % ((c.name,) + c.delays) if len(c.delays) == 2
                             else "delays of %s %s" % (c.name, c.delays), sum((time_words(x) for x in c.delays), []))
              for c, _ in form_cells()}
    # The other delay forms' path arrays of one path and delay arrays.
    path_tds = {1: paths_td}
    for form, size in ((0, 24), (2, 64)):
        element = u.data("VitalPathType%s element" % ("", "", "01Z")[form],
                         [0x00010002, size, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
        path_tds[form] = u.data("descriptor of one path of %d bytes" % size,
                                [0x00010001, size, 0, 0, 0, 0, 0, 0, 0, 0, 0, element])
    for c in TABLE_CELLS + TRUTH_CELLS + MULTI_CELLS + [c for c in DELAY_CELLS if c.table]:
        vg.table_data(u, c, enum)
    delay_tds = {}

    def delay_tds_of(k):
        return d2 if k == 2 else delay_td(k)

    def delay_td(k):
        if k not in delay_tds:
            delay_tds[k] = u.data("delay array (0 to %d) descriptor" % (k - 1),
                                  [0x00010001, 8 * k, 0, 0, k - 1, 0, k - 1, 0, 0, 0, 0, time])
        return delay_tds[k]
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
    accel_wires = [w.name + "a" for w in WIRES]
    plain_wires = [w.name + "p" for w in WIRES]
    for n in names:
        if n not in accel_wires:
            initial = SL["0"] if n in ALL_INPUTS or n in plain_wires else SL["U"]
            pm.create_signal(u, sig[n], [("bytes", [initial])], 0)
    pm.init_process(u, 20, 16 + 4 * len(INPUTS), "stimulus", 15, False)
    for i, (n, _, _) in enumerate(INPUTS):
        pm.create_driver(u, sig[n], 4 * i, SL["0"])
    # The wires, accelerated inside the block wire_delay, and plain.
    block = u.data("descriptor of the block wire_delay", [BLOCK_KIND, 0, 19, u.text("wire_delay"), 0, 0, 0])
    e("        LINE #19")
    e("        C_PARAM " + block)
    e("        C_CALL_PROC @block_open")
    for w in WIRES:
        vg.accelerated_wire(u, vg.Wire(w.name + "a", w.source, w.kind, w.delays), sig, delay_td,
                            line_of[w.name + "a"], pm)
    e("        C_CALL_PROC @block_close")
    for w in WIRES:
        vg.plain_wire(u, vg.Wire(w.name + "p", w.source, w.kind, w.delays), sig, delay_td, line_of[w.name + "p"])

    def sigs_of(c, f):
        """The signals a form of c reads: f0's wires are its form's."""
        if c is not WIRE_CELL:
            return sig
        return dict(sig, **{w.name: sig[w.name + ("p" if f == "p" else "a")] for w in WIRES})
    plain = []
    for c, forms in form_cells():
        for f, superopt in forms:
            out = c.name + f
            if superopt is None:
                plain.append((c, out))
                continue
            slot = u.data("descriptor slot of " + out, [0])
            vg.accelerated(u, c, out, sigs_of(c, f), slot, superopt, string(out), delay_tds_of, delays[c.name],
                           line_of[out], string)
    # The plain processes at labels 200, 204, ...; the reporters at 400, ...
    for k, (c, out) in enumerate(plain):
        pm.init_process(u, 200 + 4 * k, vg.plain_frame(c), "plain_" + out, line_of[out], True)
        vg.plain_init(u, c)
        for x in c.inputs:
            pm.sensitize(u, sigs_of(c, "p")[x])
        pm.create_driver(u, sig[out], 0, SL["U"])
        if c.outputs == 2:
            pm.create_driver(u, sig[out + "y"], vg.plain_layout(c)["second"], SL["U"])
    for i, n in enumerate(outputs()):
        pm.init_process(u, 400 + 4 * i, 16, "reporter_" + n, 100 + i, False)
    e("        RETURN")

    def stimulus():
        for i, (n, line, wave) in enumerate(INPUTS):
            e("        LINE #%d" % line)
            for t, v in wave:
                pm.drive_scalar(u, sig[n], "m4[edi+%d]" % (4 * i), "#%d" % SL[v], "%dns" % t, "#1", "0ns")

    pm.once(u, 20, "stimulus: the inputs' transport waveforms", stimulus)
    for k, (c, out) in enumerate(plain):
        what = vg.text(c.tree) if c.tree else "%s over %s" % ("VitalTruthTable" if c.truth else "VitalStateTable",
                                                                ", ".join(c.table_inputs))
        pm.concurrent(u, 200 + 4 * k, "plain_%s: VitalPathDelay01(%s, %s)" % (out, out, what),
                      lambda c=c, out=out: vg.plain_body(u, c, sigs_of(c, "p"), string(out), pair, path_tds.get,
                                                         delay_tds_of, delays[c.name], line_of[out], string, out))
    for i, n in enumerate(outputs()):
        pm.reporter(u, 400 + 4 * i, sig[n], n, 100 + i)
    return lines + u.lines()


def ieee_twin():
    out = ["-- Written by make_vital_random.py: do not edit by hand.",
           "-- The twin of vital_random.s over the IEEE VITAL packages.",
           "library ieee;",
           "use ieee.std_logic_1164.all;",
           "use ieee.vital_timing.all;",
           "use ieee.vital_primitives.all;",
           "entity vital_random is end;",
           "architecture tb of vital_random is",
           "  signal %s : std_logic := '0';" % ", ".join(ALL_INPUTS),
           "  signal %s : std_logic := 'U';" % ", ".join(n for n in outputs() if n[0] != "w"),
           "  signal %s : std_logic := '0';" % ", ".join(n for n in outputs() if n[0] == "w"),
           "begin"]
    for n, _, wave in INPUTS:
        out.append("  %s <= transport %s;" % (n, ", ".join("'%s' after %d ns" % (v, t) for t, v in wave)))
    out += ["  wire_delay : block", "  begin"]
    for w in WIRES:
        for f in WIRE_FORMS:
            out.append(vg.ieee_wire(w, w.name + f))
    out.append("  end block;")
    for c, forms in form_cells():
        for f, _ in forms:
            if c is WIRE_CELL:
                out += vg.ieee_process(c, c.name + f, {w.name: w.name + ("p" if f == "p" else "a") for w in WIRES})
            else:
                out += vg.ieee_process(c, c.name + f)
    for n in outputs():
        out.append("  r_%s : process (%s) begin if now > 0 ns then report \"%s=\" & std_logic'image(%s)(2); "
                   "end if; end process;" % (n, n, n, n))
    out.append("end;")
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    for name, make in (("twin_types.s", pm.twin_types), ("vital_random.s", vital_random),
                       ("ieee_twin.vhd", ieee_twin)):
        with open(os.path.join(out, name), "w") as f:
            f.write("\n".join(make()) + "\n")


if __name__ == "__main__":
    main()
