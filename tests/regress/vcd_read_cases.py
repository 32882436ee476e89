#!/usr/bin/env python3
"""The kernel program replaying VCD files on the ports of a VHDL top
(-vcdread), case by case, each checked against values written here by hand
or taken from Icarus Verilog's run of the Verilog twin:

  table      every cell of the inout table (the design's output as the row,
             the recorded value as the column)
  replay     scalar, vector-bit and bit ports, records sharing a code, kinds
             and values the reader passes over
  errors     every refusal of the header, the matching and the values
  limit      the writer's size limit closes the dump, not the replay
  restart    a restart replays the file from its start
  icarus     the twin's stimulus (kinds by port mode, vectors split into
             bits) gives the outputs Icarus gives
  roundtrip  the kernel's own -direction file replayed gives the same file

  vcd_read_cases.py PSMASM FOLDER WORK_DIR
Needs TVR_TAROK, TVR_PALWIN, TVR_TCL, TVR_KIT_UNITS, ghdl (the VHDL front
end) and, for the twin, iverilog (exit 77 without the first ones).
"""
import os
import shutil
import subprocess
import sys

asm, folder, work = sys.argv[1:4]
here = os.path.dirname(os.path.abspath(__file__))
tarok = os.environ.get("TVR_TAROK", "")
palwin = os.environ.get("TVR_PALWIN", "")
if not os.access(tarok, os.X_OK) or not os.path.isdir(palwin):
    print("no kernel program or shell")
    sys.exit(77)
if not shutil.which("ghdl"):
    print("ghdl is not installed (it parses the VHDL)")
    sys.exit(77)

shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
os.chdir(work)
subprocess.run([asm, "--lib", "lib/std", os.path.join(os.environ["TVR_KIT_UNITS"], "std_standard.s")], check=True)
sources = sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".vhd"))
kit = subprocess.run([sys.executable, os.path.join(here, "..", "kit", "vhdl", "vhdl_kit.py"), "--psmasm", asm,
                      "--lib", "lib/work"] + sources, capture_output=True, text=True)
if kit.returncode:
    print(kit.stdout + kit.stderr)
    sys.exit(1)
with open("sorvan.ini", "w") as f:
    f.write("[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n[tarok]\nResolution = ps\n")

failures = 0


def run(top, vcd_name, macro, args=()):
    """The kernel program's transcript lines, without the loading lines."""
    with open("run.do", "w") as f:
        f.write(macro + "\nquit -f\n")
    env = dict(os.environ, TAVREL_EXE=palwin, TAVREL_TCL=os.environ["TVR_TCL"], TAVREL=work)
    for name in ("SORVAN", "DEBUG_PALWIN_EXE", "STDOUT"):
        env.pop(name, None)
    r = subprocess.run([tarok, "-c"] + list(args) + ["-vcdread", vcd_name, "-do", "run.do", "work." + top],
                       stdin=subprocess.DEVNULL, capture_output=True, text=True, env=env, timeout=120)
    return [l for l in (r.stdout + r.stderr).splitlines() if not l.startswith("# Loading")]


def check(label, want, got):
    global failures
    if want != got:
        failures += 1
        print("---- %s: expected" % label)
        print("\n".join(want))
        print("---- got")
        print("\n".join(got))


def write(name, text):
    with open(name, "w") as f:
        f.write(text)


LETTERS = "UX01ZWLH-"
# The value the replay must drive for each design output (rows) and
# recorded value (columns), in the order U X 0 1 Z W L H -.
TABLE = {
    "U": "Z--------",
    "X": "UZ-------",
    "0": "U1Z------",
    "1": "U0-Z-----",
    "Z": "UX01ZWLH-",
    "W": "UX01-Z---",
    "L": "UX01-HZ--",
    "H": "UX01-L-Z-",
    "-": "UZ-------",
}

# ---------------------------------------------------------------- table
# io has no driver in the design: the port shows what the replay drives.
lines = ["$timescale", " 1 ns", "$end", "$scope module vcd_read $end", "$var out 1 \" io__o $end",
         "$var inout 1 ! io $end", "$upscope $end", "$enddefinitions $end"]
want = []
for k in range(81):
    row, col = LETTERS[k // 9], LETTERS[k % 9]
    lines += ["#%d" % k, row.lower() + '"', col + "!"]
    want.append("%d %s %s %s" % (k, row, col, TABLE[row][LETTERS.index(col)]))
write("table.vcd", "\n".join(lines) + "\n")
got = run("vcd_read", "table.vcd",
          'for {set t 0} {$t < 81} {incr t} { run @${t}ns; '
          'echo "$t [lindex {U X 0 1 Z W L H -} [expr {$t / 9}]] [lindex {U X 0 1 Z W L H -} [expr {$t % 9}]] '
          '[examine io]" }')
check("table", want, got)

# ---------------------------------------------------------------- replay
REPLAY = """$comment a remark $end
$timescale 1ns $end
$scope module tb $end
$scope module vcd_read $end
$var in 1 ! a $end
$var in 1 " v [0] $end
$var in 1 " v [2] $end
$var in 1 # v[3] $end
$var in 1 $ b $end
$var wire 1 % a $end
$var inout 1 & io $end
$var out 1 ' io__o $end
$var out 1 ( y $end
$var inout 1 ) w $end
$var out 1 * w__o $end
$upscope $end
$upscope $end
$enddefinitions $end
#0
$dumpvars
0!
1"
x#
0$
1%
Z'
H&
1*
z)
$end
#5
1!
b1010 %
r1.5 %
#7
L"
1$
$comment 0! $end
$dumpall 0! 0$ $end
$dumpon 0! $end
#9
u#
1'
0&
1)
#12
"""
write("replay.vcd", REPLAY)
SHOW = "foreach t {0 5 7 9 12} { run @${t}ns; echo \"$t a=[examine a] v=[examine v] b=[examine b] io=[examine io] w=[examine w] y=[examine y]\" }"
# w: the design drives a xor v(0) on it; the replay adds what the table
# gives for the recorded w__o and w: output 1 recorded z gives -, which
# resolves with the design's value to X; recorded 1 gives Z, leaving the
# design's 1.
replay_want = ["0 a=0 v=X1U1 b=0 io=H w=X y=1",
               "5 a=1 v=X1U1 b=0 io=H w=X y=0",
               "7 a=1 v=XLUL b=1 io=H w=X y=1",
               "9 a=1 v=ULUL b=1 io=- w=1 y=1",
               "12 a=1 v=ULUL b=1 io=- w=1 y=1"]
check("replay", replay_want, run("vcd_read", "replay.vcd", SHOW))

# ---------------------------------------------------------------- errors
HEAD = "$timescale 1 ns $end\n$scope module vcd_read $end\n"


def vars_file(*var_lines, values="#0\n"):
    return HEAD + "".join(l + "\n" for l in var_lines) + "$upscope $end\n$enddefinitions $end\n" + values


ERRORS = [
    # name, file text, options, the reader's line (None: printed whole), text
    ("noports", vars_file("$var wire 1 ! a $end"), (), None, "VCD file does not contain any in or inout ports"),
    ("noport", vars_file("$var in 1 ! a $end", "$var in 1 \" zz $end"), (), 4,
     "top-level design unit does not have a port \"zz\""),
    ("noout", vars_file("$var inout 1 ! io $end"), (), 3, "VCD file does not contain matching OUT port for INOUT port \"io\""),
    ("noinout", vars_file("$var out 1 ! io__o $end"), (), 3,
     "VCD file does not contain matching INOUT port for OUT port \"io\""),
    ("notsignal", vars_file("$var in 1 ! blk $end"), (), 3, "\"blk\" is not a signal"),
    ("notin", vars_file("$var in 1 ! y $end"), (), 3, "\"y\" is not an IN or INOUT port"),
    ("scalar", vars_file("$var in 1 ! v $end"), (), 3, "expected \"v\" to be a scalar port"),
    ("vector", vars_file("$var in 1 ! a [0] $end"), (), 3, "expected \"a\" to be a vector port"),
    ("type", vars_file("$var in 1 ! n $end"), (), 3, "expected \"n\" to be type STD_LOGIC or BIT"),
    ("range", vars_file("$var in 1 ! v [7] $end"), (), 3, "bit 7 is out of range for port \"v\""),
    ("width", vars_file("$var in 4 ! v $end"), (), 3, "width must be 1"),
    # A name far longer than any buffer a scanner might start with.
    ("longname", vars_file("$var in 1 ! " + "q" * 5000 + " $end"), (), 3,
     "top-level design unit does not have a port \"" + "q" * 5000 + "\""),
    ("scale", "$timescale 5 ns $end\n", (), 1, "bad timescale, expected 1, 10, or 100"),
    ("unit", "$timescale\n10 xs $end\n", (), 2, "bad timescale, expected fs, ps, ns, us, ms, or s"),
    ("finer", "$timescale 1ps $end\n$var in 1 ! a $end\n$enddefinitions $end\n", ("-t", "ns"), 1,
     "VCD timescale is smaller than the simulator time resolution"),
    ("headword", "$date x $end\nstray\n", (), 2, "syntax error"),
    ("headvalues", "$dumpvars\n", (), 1, "syntax error"),
    ("eof", "$comment never ended\n", (), 2, "unexpected end of file"),
    ("bitvalue", vars_file("$var in 1 ! b $end", values="#0\nx!\n"), (), 7, "illegal value for type bit"),
    ("valueword", vars_file("$var in 1 ! a $end", values="#0\nq!\n"), (), 7, "syntax error"),
]
for name, text, options, line, message in ERRORS:
    write(name + ".vcd", text)
    got = run("vcd_read", name + ".vcd", "echo done", options)
    want = ("ERROR: -vcdread: %s" % message) if line is None else ("ERROR: -vcdread: %s.vcd(%d): %s" % (name, line, message))
    got_errors = [l for l in got if l.startswith("ERROR: -vcdread")]
    check("error " + name, [want, "# Error loading design"], got_errors + [l for l in got if l == "# Error loading design"])

# A Verilog top (a module of nets) is refused.
subprocess.run([asm, "--lib", "lib/work", os.path.join(folder, "..", "vl_dumpvars_nets", "top.s")], check=True)
write("vltop.vcd", vars_file("$var in 1 ! one $end"))
got = run("top", "vltop.vcd", "echo done")
check("error verilog top", ["ERROR: -vcdread: top-level design unit must be a VHDL entity/architecture"],
      [l for l in got if l.startswith("ERROR")])

got = run("vcd_read", "nofile.vcd", "echo done")
check("error nofile", ["ERROR: -vcdread: failed to open VCD file \"nofile.vcd\" for reading"],
      [l for l in got if l.startswith("ERROR")])

# Refusals of the replay once running: the load stands, the values before
# the refusal stay, the file is read no further.
RUNTIME = [
    ("backwards", "#0\n0!\n#5\n1!\n#3\n0!\n#8\n0!\n", 10, "time is not advancing"),
    ("dumpoff", "#0\n0!\n#5\n1!\n$dumpoff\n0!\n$end\n#8\n0!\n", 10, "$dumpoff is not allowed"),
]
for name, values, line, message in RUNTIME:
    write(name + ".vcd", vars_file("$var in 1 ! a $end", values=values))
    got = run("vcd_read", name + ".vcd", "run @4ns; echo \"4 [examine a]\"; run @10ns; echo \"10 [examine a]\"")
    check("refusal " + name,
          ["4 0", "ERROR: -vcdread: %s.vcd(%d): %s" % (name, line, message), "10 1"],
          [l for l in got if l.startswith(("4 ", "10 ", "ERROR"))])

# ---------------------------------------------------------------- limit
got = run("vcd_read", "replay.vcd",
          "vcd file o.vcd\nvcd add /vcd_read/y\nvcd limit 0\n" + SHOW)
check("limit", replay_want, [l for l in got if l[:1].isdigit()])
with open("o.vcd") as f:
    dump = f.read()
if "$comment dumplimit size reached $end" not in dump or "#5" in dump:
    failures += 1
    print("---- limit: the dump did not end at the limit\n" + dump)

# ---------------------------------------------------------------- restart
got = run("vcd_read", "replay.vcd",
          "run @9ns\nrestart -f\nrun @5ns\necho \"5 [examine a] [examine v]\"\nrun @9ns\n"
          "echo \"9 [examine a] [examine v] [examine io]\"")
check("restart", ["5 1 X1U1", "9 1 ULUL -"], [l for l in got if l[:1].isdigit()])


# ---------------------------------------------------------------- restore
# A restore closes the dump ("Closing VCD file") and the replay's file: the
# restored design keeps the checkpoint's values and the replay's process,
# woken later, reads nothing more; a new dump starts from its first code.
got = run("vcd_read", "replay.vcd",
          "vcd file r1.vcd\nvcd add /vcd_read/a\nrun @6ns\ncheckpoint r.ckpt\nrun @8ns\nrestore r.ckpt\n"
          "echo \"restored [examine a] [examine v]\"\nvcd file r2.vcd\nvcd add /vcd_read/v\nrun @12ns\n"
          "echo \"12 [examine a] [examine v] [examine io]\"")
check("restore", ["Closing VCD file \"r1.vcd\"", "restored 1 X1U1", "12 1 X1U1 H"],
      [l for l in got if l.startswith(("Closing", "restored", "12 "))])
with open("r2.vcd") as f:
    dump = f.read()
if "$var wire 1 ! v [3] $end" not in dump or "#9" in dump:
    failures += 1
    print("---- restore: the new dump\n" + dump)

# ---------------------------------------------------------------- dumpports
def value_section(path):
    """The lines of a VCD from its first $var on, without $date."""
    lines = open(path).read().splitlines()
    first = next(i for i, l in enumerate(lines) if l.startswith("$var"))
    return lines[first:]


# The replay's ports in the extended dump: in ports by their value, y by
# the design's value, io, w and t by the design's side (inside) and the
# replay's (outside; t has none: its text is the output's, by the
# design's U).
run("vcd_read", "replay.vcd", "vcd file -dumpports p.vcd\nvcd add /vcd_read/*\nrun 13 ns")
check("dumpports replay", """$var port 1 <0 a $end
$var port 1 <1 v [3] $end
$var port 1 <2 v [2] $end
$var port 1 <3 v [1] $end
$var port 1 <4 v [0] $end
$var port 1 <5 io $end
$var port 1 <6 w $end
$var port 1 <7 y $end
$var port 1 <8 c $end
$var port 1 <9 t $end
$upscope $end
$enddefinitions $end
#0
$dumpvars
pD 6 0 <0
pN 6 6 <1
pU 0 6 <2
pN 6 6 <3
pU 0 6 <4
pU 0 5 <5
pc 6 6 <6
pH 0 6 <7
pN 6 6 <8
pX 6 6 <9
$end
#5000
pU 0 6 <0
pC 6 6 <6
pL 6 0 <7
#7000
pD 5 0 <2
pD 5 0 <4
pc 6 6 <6
pH 0 6 <7
#9000
pH 0 6 <6
pN 6 6 <5""".splitlines(), value_section("p.vcd"))

# Every pair of the design's value on t (through c) and the replay's (t
# recorded with t__o at z, so the replay drives the recorded value).
RESOLVE = {  # the std_logic resolution table, rows and columns U X 0 1 Z W L H -
    "U": "UUUUUUUUU", "X": "UXXXXXXXX", "0": "UX0X0000X", "1": "UXX11111X", "Z": "UX01ZWLHX",
    "W": "UX01WWWWX", "L": "UX01LWLWX", "H": "UX01HWWHX", "-": "UXXXXXXXX"}
INPUT = dict(zip(LETTERS, ["N 6 6", "N 6 6", "D 6 0", "U 0 6", "Z 0 0", "N 5 5", "D 5 0", "U 0 5", "N 6 6"]))
OUTPUT = dict(zip(LETTERS, ["X 6 6", "X 6 6", "L 6 0", "H 0 6", "T 0 0", "X 5 5", "L 5 0", "H 0 5", "X 6 6"]))
BOTH = {
    "U": "? 6 6,? 6 6,a 6 6,b 6 6,X 6 6,X 6 6,X 6 6,X 6 6,? 6 6",
    "0": "C 6 6,C 6 6,0 6 0,B 6 6,L 6 0,L 6 0,L 6 0,L 6 0,C 6 6",
    "1": "c 6 6,c 6 6,A 6 6,1 0 6,H 0 6,H 0 6,H 0 6,H 0 6,c 6 6",
    "Z": "N 6 6,N 6 6,D 6 0,U 0 6,f 0 0,N 5 5,D 5 0,U 0 5,N 6 6",
    "W": "N 6 6,N 6 6,D 6 0,U 0 6,X 5 5,? 5 5,a 5 5,b 5 5,N 6 6",
    "L": "N 6 6,N 6 6,D 6 0,U 0 6,L 5 0,C 5 5,0 5 0,B 5 5,N 6 6",
    "H": "N 6 6,N 6 6,D 6 0,U 0 6,H 0 5,c 5 5,A 5 5,1 0 5,N 6 6"}
BOTH["X"] = BOTH["-"] = BOTH["U"]
lines = ["$timescale 1 ns $end", "$var in 1 c c $end", "$var inout 1 t t $end", "$var out 1 o t__o $end",
         "$enddefinitions $end"]
want = []
for k in range(81):
    inside, outside = LETTERS[k // 9], LETTERS[k % 9]
    lines += ["#%d" % (10 * k), inside + "c", "zo", outside + "t"]
    value = RESOLVE[inside][LETTERS.index(outside)]
    if value == "Z":
        text = "f 0 0"
    elif inside == "Z":
        text = INPUT[value]
    elif outside == "Z":
        text = OUTPUT[inside]
    else:
        text = BOTH[inside].split(",")[LETTERS.index(outside)]
    want.append("%d %s %s %s" % (k, inside, outside, text))
write("inout.vcd", "\n".join(lines) + "\n#810\n")
run("vcd_read", "inout.vcd", "vcd file -dumpports q.vcd\nvcd add /vcd_read/t\nrun 820 ns")
got, t, last = [], 0, None
for l in value_section("q.vcd"):
    if l.startswith("#"):
        t = int(l[1:]) // 10000
    elif l.startswith("p"):
        last = l[1:-3]
        got.append((t, last))
# One line a step: the last record of each step, a step without a record
# repeats the one before.
by_step = dict(got)
texts, current = [], None
for k in range(81):
    current = by_step.get(k, current)
    texts.append("%d %s %s %s" % (k, LETTERS[k // 9], LETTERS[k % 9], current))
check("dumpports inout table", want, texts)

# ---------------------------------------------------------------- twin
def parse_vcd(path):
    """{(name, bit): [(time in fs, value)]} with one value a time step and no
    repeats; vectors split into bits, letters lower-cased."""
    codes, scale, changes, t = {}, 1, {}, 0
    units = {"fs": 1, "ps": 10**3, "ns": 10**6, "us": 10**9, "ms": 10**12, "s": 10**15}
    words = open(path).read().split()
    i = 0
    while i < len(words):
        w = words[i]
        if w == "$timescale":
            j = words.index("$end", i)
            text = "".join(words[i + 1:j])
            digits = text.rstrip("fpnums")
            scale = int(digits) * units[text[len(digits):]]
            i = j
        elif w == "$var":
            j = words.index("$end", i)
            kind, width, code, name = words[i + 1:i + 5]
            rest = "".join(words[i + 5:j])
            bits = []
            if int(width) == 1:
                bits = [int(rest[1:-1])] if rest.startswith("[") else [None]
            else:
                hi, lo = (int(x) for x in rest[1:-1].split(":"))
                step = -1 if hi >= lo else 1
                bits = list(range(hi, lo + step, step))
            codes.setdefault(code, []).append((name, bits))
            i = j
        elif w.startswith("#"):
            t = int(w[1:]) * scale
        elif w[0] in "bB":
            value, code = w[1:].lower(), words[i + 1]
            i += 1
            for name, bits in codes.get(code, []):
                fill = "0" if value[0] == "1" else value[0]
                value = value.rjust(len(bits), fill)
                for b, c in zip(bits, value):
                    changes.setdefault((name, b), []).append((t, c))
        elif w[0] in "01xzXZuUwWlLhH-" and len(w) > 1:
            for name, bits in codes.get(w[1:], []):
                changes.setdefault((name, bits[0]), []).append((t, w[0].lower()))
        i += 1
    out = {}
    for key, seq in changes.items():
        last = {}
        for time, value in seq:
            last[time] = value
        kept = []
        for time in sorted(last):
            if not kept or kept[-1][1] != last[time]:
                kept.append((time, last[time]))
        out[key] = kept
    return out


def rewrite_stimulus(src, dst, modes):
    """Icarus's dump of the instance with the kinds of the top's port modes
    and every vector split into bits of their own."""
    words = open(src).read().split()
    out, codes, i, serial = [], {}, 0, [0]

    def new_code():
        serial[0] += 1
        n, s = serial[0], ""
        while n:
            n -= 1
            s += chr(33 + n % 94)
            n //= 94
        return s

    while i < len(words):
        w = words[i]
        if w == "$var":
            j = words.index("$end", i)
            _, width, code, name = words[i + 1:i + 5]
            rest = "".join(words[i + 5:j])
            if int(width) == 1:
                bits = [None]
            else:
                hi, lo = (int(x) for x in rest[1:-1].split(":"))
                step = -1 if hi >= lo else 1
                bits = list(range(hi, lo + step, step))
            codes[code] = []
            for b in bits:
                c = new_code()
                codes[code].append(c)
                out.append("$var %s 1 %s %s%s $end" % (modes[name], c, name, "" if b is None else " [%d]" % b))
            i = j
        elif w in ("$date", "$version", "$timescale", "$comment", "$scope"):
            j = words.index("$end", i)
            out.append(" ".join(words[i:j + 1]))
            i = j
        elif w[0] == "b":
            value, targets = w[1:], codes[words[i + 1]]
            fill = "0" if value[0] == "1" else value[0]
            value = value.rjust(len(targets), fill)
            out += [c + t for c, t in zip(value, targets)]
            i += 1
        elif w[0] in "01xz" and len(w) > 1:
            out += [w[0] + t for t in codes[w[1:]]]
        else:
            out.append(w)
        i += 1
    write(dst, "\n".join(out) + "\n")


DUMP = "vcd file -direction %s\nvcd add /vcd_read_rt/*\nrun 300 ns"
if shutil.which("iverilog") and shutil.which("vvp"):
    twin = os.path.join(folder, "twin")
    subprocess.run(["iverilog", "-o", "twin.vvp"] + sorted(os.path.join(twin, f) for f in os.listdir(twin)),
                   check=True)
    subprocess.run(["vvp", "-n", "twin.vvp"], check=True, capture_output=True)
    rewrite_stimulus("stim.vcd", "stim1.vcd", {"a": "in", "v": "in", "b": "in", "y": "out", "q": "out"})
    run("vcd_read_rt", "stim1.vcd", DUMP % "a.vcd")
    icarus, ours = parse_vcd("stim.vcd"), parse_vcd("a.vcd")
    for key in sorted(icarus, key=str):
        # The kernel writes std_logic U (the value before the first
        # change) through the map as x, as Icarus writes its unset values.
        check("icarus %s" % (key,), ["%d %s" % p for p in icarus[key]], ["%d %s" % p for p in ours.get(key, [])])
    # The kernel's own file, kinds from the port modes, replayed.
    run("vcd_read_rt", "a.vcd", DUMP % "b.vcd")
    again = parse_vcd("b.vcd")
    check("roundtrip", sorted("%s %s" % (k, v) for k, v in ours.items()),
          sorted("%s %s" % (k, v) for k, v in again.items()))
else:
    print("iverilog is not installed: the twin's stimulus is not replayed")

if failures:
    print("%d case(s) failed" % failures)
    sys.exit(1)
print("ok")
