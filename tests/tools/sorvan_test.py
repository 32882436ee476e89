#!/usr/bin/env python3
"""The launcher run as a user runs it, on a virtual X display: a seeded
registry, the dialog layer's message-box recorder and event log, a Tcl
script that works the dialogs, and a stand-in kernel (DEBUG_TAROK_EXE) that
records its arguments and opens one window of the shell's class.

    sorvan_test.py SORVAN TAROK WORK_DIR

Without a display it runs itself again under xvfb-run; without that, it is
skipped (77)."""
import os
import shutil
import subprocess
import sys
import time

if not os.environ.get("DISPLAY"):
    if not shutil.which("xvfb-run") or os.environ.get("SORVAN_TEST_UNDER_XVFB"):
        print("no X display and no xvfb-run")
        sys.exit(77)
    env = dict(os.environ, SORVAN_TEST_UNDER_XVFB="1")
    sys.exit(subprocess.run(["xvfb-run", "-a", sys.executable] + sys.argv, env=env).returncode)

SORVAN, TAROK, WORK = (os.path.abspath(a) for a in sys.argv[1:4])
TITLE = "Sorvan ULVA 5.4e"
SETTINGS = os.path.join("HKEY_CURRENT_USER", "Software", "Tavrel Incorporated", TITLE, "Startup Section")
READER_KEY = os.path.join("HKEY_CLASSES_ROOT", "AcroExch.Document", "protocol", "StdFileEditing", "server")

PRELUDE = r"""
proc note {text} { set f [open $::env(DRIVE_LOG) a]; puts $f $text; close $f }
# The centre of band i of the menu: between the bottom of the version text
# and the top of the check box, five bands of equal height.
proc band_point {i} {
    lassign [dlg_rect 1085] l t r b
    lassign [dlg_rect 1080] cl ct cr cb
    set h [expr {($ct - $b) / 5}]
    return [list [expr {($l + $r) / 2}] [expr {$b + $i * $h}]]
}
# Two presses in quick succession, as the mouse gives them.
proc double_click {w} {
    foreach i {1 2} {
        event generate $w <ButtonPress-1> -x 20 -y 20
        event generate $w <ButtonRelease-1> -x 20 -y 20
    }
}
proc hover {i} { lassign [band_point $i] x y; event generate .d107.c <Motion> -x $x -y $y }
proc click {i} { lassign [band_point $i] x y; hover $i; event generate .d107.c <ButtonRelease-1> -x $x -y $y }
"""

FAKE_KERNEL = r"""#!/bin/sh
# Records its arguments, one a line; opens one window of the shell's class
# after FAKE_DELAY ms (none with FAKE_DELAY=never).
for a in "$@"; do printf '[%s]\n' "$a"; done > "$FAKE_ARGS"
exec wish8.6 <<'TCL'
wm withdraw .
if {$env(FAKE_DELAY) ne "never"} { after $env(FAKE_DELAY) {toplevel .t -class Palwin} }
after 9000 exit
TCL
"""

FAKE_READER = r"""#!/bin/sh
for a in "$@"; do printf '[%s]\n' "$a"; done > "$READER_ARGS"
"""

failures = []


def check(what, got, want):
    if got != want:
        failures.append("%s:\n  got  %r\n  want %r" % (what, got, want))


def read(path):
    try:
        with open(path) as f:
            return f.read()
    except FileNotFoundError:
        return None


def reg_value(root, key, name):
    text = read(os.path.join(root, key, "values"))
    for line in (text or "").splitlines():
        n, t, data = line.split("\t")
        if bytes.fromhex(n).decode() == name:
            return t, data
    return None


def dword(v):
    return ("4", v.to_bytes(4, "little").hex())


def seed(root, show=None, reader=None):
    os.makedirs(os.path.join(root, SETTINGS), exist_ok=True)
    if show is not None:
        with open(os.path.join(root, SETTINGS, "values"), "w") as f:
            f.write("%s\t4\t%s\n" % (b"Show Startup Dialog".hex(), show.to_bytes(4, "little").hex()))
    if reader is not None:
        os.makedirs(os.path.join(root, READER_KEY), exist_ok=True)
        with open(os.path.join(root, READER_KEY, "values"), "w") as f:
            f.write("\t1\t%s\n" % (reader.encode() + b"\0").hex())   # the default value: empty name


case_no = 0


def launch(args, script="", show=None, reader=None, delay="0", kernel=None, sorvan=SORVAN, timeout=20):
    """One run of the launcher in a fresh folder; what it left behind."""
    global case_no
    case_no += 1
    d = os.path.join(WORK, "case%02d" % case_no)
    os.makedirs(d)
    root = os.path.join(d, "registry")
    seed(root, show, reader)
    with open(os.path.join(d, "drive.tcl"), "w") as f:
        f.write(PRELUDE + script)
    env = dict(os.environ, TVR_REGISTRY_ROOT=root, TVR_MESSAGE_LOG=os.path.join(d, "messages.txt"),
               TVR_DIALOG_LOG=os.path.join(d, "dialog.txt"), TVR_DIALOG_SCRIPT=os.path.join(d, "drive.tcl"),
               DRIVE_LOG=os.path.join(d, "drive.txt"), FAKE_ARGS=os.path.join(d, "kernel_args.txt"),
               READER_ARGS=os.path.join(d, "reader_args.txt"), FAKE_DELAY=delay,
               DEBUG_TAROK_EXE=kernel if kernel is not None else FAKE)
    if kernel == "":
        del env["DEBUG_TAROK_EXE"]
    # In the sanitizer build: the font library's caches, which Tk never
    # gives back, are not the launcher's leaks.
    env["LSAN_OPTIONS"] = "suppressions=" + SUPPRESSIONS + ":print_suppressions=0"
    start = time.monotonic()
    # The output goes to a file: the kernel inherits it and outlives the
    # launcher.
    with open(os.path.join(d, "stdout.txt"), "w") as out:
        p = subprocess.run([sorvan] + args, cwd=d, env=env, stdout=out, stderr=subprocess.STDOUT,
                           stdin=subprocess.DEVNULL, timeout=timeout)
    # A stand-in started at the end of a run writes its arguments at once.
    for _ in range(20):
        if read(env["FAKE_ARGS"]) is not None or "open 100" not in (read(env["TVR_DIALOG_LOG"]) or ""):
            break
        time.sleep(0.1)
    return {
        "rc": p.returncode, "stdout": read(os.path.join(d, "stdout.txt")), "seconds": time.monotonic() - start,
        "dialog": (read(env["TVR_DIALOG_LOG"]) or "").splitlines(),
        "messages": (read(env["TVR_MESSAGE_LOG"]) or "").splitlines(),
        "drive": (read(env["DRIVE_LOG"]) or "").splitlines(),
        "kernel": read(env["FAKE_ARGS"]), "reader": read(env["READER_ARGS"]),
        "show": reg_value(root, SETTINGS, "Show Startup Dialog"), "dir": d,
    }


def events(run, kinds=("open", "end", "tick")):
    return [l for l in run["dialog"] if l.split(" ")[0] in kinds]


def splash_ticks(run):
    ev = events(run)
    return ev[ev.index("open 100") + 1:] if "open 100" in ev else None


shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(WORK)
FAKE = os.path.join(WORK, "fake_kernel.sh")
SUPPRESSIONS = os.path.join(WORK, "lsan.supp")
with open(SUPPRESSIONS, "w") as f:
    f.write("leak:libfontconfig.so\n")
READER = os.path.join(WORK, "fake reader.sh")
for path, text in ((FAKE, FAKE_KERNEL), (READER, FAKE_READER)):
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, 0o755)

TICKS = lambda n: ["tick 1070"] * n + ["end 100 1"]

# "Show Startup Dialog" 0: the splash at once; the kernel gets -gui and the
# arguments as they are (blanks and quotes included); the splash closes one
# tick after the shell's window appears.
r = launch(["a b", 'c"d', "-do", "x.do"], show=0)
check("show 0: splash only, closed on the tick after the window", events(r), ["open 100"] + TICKS(2))
check("show 0: the kernel's arguments", r["kernel"], '[-gui]\n[a b]\n[c"d]\n[-do]\n[x.do]\n')
check("show 0: title and notice", [l for l in r["dialog"] if l.startswith("text 101 ")],
      ["text 101 " + TITLE + "\\nCopyright (c) Tavrel Incorporated. All rights reserved."])
check("show 0: exit code", r["rc"], 0)

# The window appears between the first and the second tick.
r = launch([], show=0, delay="1500")
check("window after 1.5 s: closed on the third tick", splash_ticks(r), TICKS(3))
check("no arguments: only -gui", r["kernel"], "[-gui]\n")

# No shell window ever: the fourth tick closes the splash.
r = launch([], show=0, delay="never")
check("no window: four ticks", splash_ticks(r), TICKS(4))
check("no window: about four seconds", 3.5 < r["seconds"] < 7, True)

# A kernel that cannot be started: the beep and the message, and the splash
# still runs its course.
r = launch([], show=0, kernel=os.path.join(WORK, "no such kernel"))
check("no kernel: message", r["messages"],
      ["[beep]", "[Fatal Error] Fatal Error in Sorvan, error attempting to launch tarok."])
check("no kernel: four ticks", splash_ticks(r), TICKS(4))

# A double click on the splash brings the menu back on the next start.
r = launch([], show=0, script='if {$dialog == 100} { after 200 {double_click .d100.c} }')
check("double click: show 1", r["show"], dword(1))

# No value stored: the menu first; "Run Sorvan" starts the simulator.
r = launch(["top"], script='if {$dialog == 107} { after 300 {hover 3; note [.d107.c.w1080 cget -text]; '
           'after 300 {click 1}} }')
check("menu: run", events(r)[:3], ["open 107", "end 107 1", "open 100"])
hover_paint = [l for l in r["dialog"] if l.startswith("draw ")][3:6]
check("menu: hovering band 3", hover_paint,
      ["draw #8184ff Run Sorvan", "draw #0000ff Sorvan Tutorial", "draw #8184ff Users Guide"])
check("menu: first paint", [l for l in r["dialog"] if l.startswith("draw ")][:3],
      ["draw #8184ff Run Sorvan", "draw #8184ff Sorvan Tutorial", "draw #8184ff Users Guide"])
check("menu: the check box's label", r["drive"], ["Dont show me this dialog again"])
check("menu: version text", [l for l in r["dialog"] if l.startswith("text 1085 ")][:1],
      ["text 1085 " + TITLE + "\\nCopyright (c) Tavrel Incorporated. All rights reserved."])
check("menu: kernel started", r["kernel"], "[-gui]\n[top]\n")

# The check box writes 0, unchecking it writes 1; Close ends without a run.
r = launch([], show=1, script='if {$dialog == 107} { after 300 {note $::dlg_check(107,1080); '
           '.d107.c.w1080 invoke; .d107.c.w1084 invoke} }')
check("check box: stored 0", r["show"], dword(0))
check("check box: unchecked at first", r["drive"][0], "0")
check("close: nothing started", (events(r), r["kernel"]), (["open 107", "end 107 0"], None))
r = launch(["-version"], show=0, script='if {$dialog == 107} { after 300 {note $::dlg_check(107,1080); '
           '.d107.c.w1080 invoke; .d107.c.w1084 invoke} }')
check("check box: checked when the value is 0", r["drive"][0], "1")
check("check box: unchecked again stores 1", r["show"], dword(1))

# -version: the menu, and nothing started even after "Run Sorvan".
r = launch(["-version"], show=0, script='if {$dialog == 107} { after 300 {click 1} }')
check("-version: menu only", (events(r), r["kernel"]), (["open 107", "end 107 1"], None))

# Manuals: no reader in the registry closes the menu, nothing started.
r = launch([], script='if {$dialog == 107} { after 300 {click 4} }')
check("no reader: message", r["messages"],
      ["[%s] Adobe Acrobat Reader was not found.  Please install Acrobat Reader and try again." % TITLE])
check("no reader: menu closed, nothing started", (events(r), r["kernel"]), (["open 107", "end 107 0"], None))

# A reader, but the manual is missing: the message with the path, and the
# menu stays until Close.
docs = os.path.join(os.path.dirname(os.path.dirname(SORVAN)), "docs")
r = launch([], reader=READER, script='if {$dialog == 107} { after 300 {click 4; click 3; .d107.c.w1084 invoke} }')
check("missing manuals", r["messages"],
      ["[%s] Unable to find the User's Manual.  It should be located at : %s/ulva_man.pdf" % (TITLE, docs),
       "[%s] Unable to find the Tutorial.  It should be located at : %s/ulva_tutor.pdf" % (TITLE, docs)])
check("missing manuals: no reader started", r["reader"], None)

# An installed tree with its manuals: the reader gets the manual's path.
prefix = os.path.join(WORK, "install root")
os.makedirs(os.path.join(prefix, "bin"))
os.makedirs(os.path.join(prefix, "docs"))
shutil.copy(SORVAN, os.path.join(prefix, "bin", "sorvan"))
for n in ("ulva_man.pdf", "ulva_tutor.pdf"):
    open(os.path.join(prefix, "docs", n), "w").close()
r = launch([], reader=READER, sorvan=os.path.join(prefix, "bin", "sorvan"),
           script='if {$dialog == 107} { after 300 {click 3; after 500 {.d107.c.w1084 invoke}} }')
check("tutorial: the reader with the manual's path", r["reader"], "[%s/docs/ulva_tutor.pdf]\n" % prefix)
check("tutorial: no message", r["messages"], [])
r = launch([], reader=os.path.join(WORK, "no reader here"), sorvan=os.path.join(prefix, "bin", "sorvan"),
           script='if {$dialog == 107} { after 300 {click 4; .d107.c.w1084 invoke} }')
check("reader cannot start", r["messages"],
      ["[beep]", "[%s] An error has occured attempting to open the document." % TITLE])

# The real kernel beside the launcher: started with -gui and the launcher's
# arguments (here its usage), and the launcher ends on its own.
if os.path.exists(TAROK):
    r = launch(["-help"], show=0, kernel="", sorvan=SORVAN)
    check("real kernel: started", "Usage: tarok" in r["stdout"], True)
    check("real kernel: the launcher ends", (r["rc"], splash_ticks(r)), (0, TICKS(4)))
    # Without arguments the kernel starts its shell itself (here a stand-in
    # named by DEBUG_PALWIN_EXE that records its arguments and ends).
    shell = os.path.join(WORK, "fake_shell.sh")
    with open(shell, "w") as f:
        f.write('#!/bin/sh\nfor a in "$@"; do printf \'[%s]\\n\' "$a"; done > "$SHELL_ARGS"\nexit 1\n')
    os.chmod(shell, 0o755)
    os.environ["DEBUG_PALWIN_EXE"] = shell
    os.environ["SHELL_ARGS"] = os.path.join(WORK, "shell_args.txt")
    r = launch([], show=0, kernel="", sorvan=SORVAN)
    del os.environ["DEBUG_PALWIN_EXE"]
    shell_args = (read(os.environ["SHELL_ARGS"]) or "").splitlines()
    check("real kernel: its shell started in GUI mode", shell_args[1:2], ["[-gui]"])
    check("real kernel: the launcher ends on its own", (r["rc"], splash_ticks(r)), (0, TICKS(4)))

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("sorvan: all cases passed")
