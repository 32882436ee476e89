#!/usr/bin/env python3
"""Reads SDF files with sdf_read and checks them against what the files
themselves say, independently of the reader:

- no syntax error (except for the files listed as known syntax errors,
  whose exact message is compared instead);
- the scanner's final line number is the file's newline count + 1;
- the verbose summary of constructs equals count_constructs.py's count;
- the file and its twin made by the outside `compress` tool give the
  same dump with every selector.

usage: check_corpus.py SDF_READ [--pnr DESIGN_DIR WORK_DIR] FILE...
With --pnr, SDF files are first written by yosys and nextpnr-ice40 for the
designs of DESIGN_DIR (exit 77 when those tools are missing)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import count_constructs  # noqa: E402

# Files whose text the SDF grammar rejects, with the one message each gives.
KNOWN_SYNTAX_ERRORS = {
    # A header and no CELL.
    "empty.sdf": 'ERROR: empty.sdf(8): near ")": expecting: \'(\'\n',
    # Ports named by bare digits, which are numbers, not names.
    "clb.sdf": 'ERROR: clb.sdf(46): near "0": syntax error\n',
}

# Designs and the device each is placed on.
PNR_DESIGNS = [("counter", "--hx1k", "tq144"), ("alu", "--hx1k", "tq144"),
               ("mixer", "--hx8k", "ct256")]


def run(reader, args, cwd):
    p = subprocess.run([reader] + args, cwd=cwd, capture_output=True, text=True,
                       encoding="latin-1")
    return p.returncode, p.stdout


def summary(out):
    got = {}
    inside = False
    for line in out.splitlines():
        if line.startswith("# Summary of constructs read:"):
            inside = True
        elif inside:
            m = re.match(r"^# +(\w+) = +(\d+)$", line)
            if m:
                got[m.group(1)] = int(m.group(2))
    return got


def check_file(reader, path, work, failures):
    name = os.path.basename(path)
    folder = os.path.dirname(os.path.abspath(path))
    with open(path, "rb") as f:
        data = f.read()
    code, out = run(reader, ["-nodump", "+sdf_verbose", name], folder)
    syntax = [l + "\n" for l in out.splitlines() if "near \"" in l or l.endswith("syntax error")]
    if name in KNOWN_SYNTAX_ERRORS:
        if syntax != [KNOWN_SYNTAX_ERRORS[name]]:
            failures.append(f"{name}: expected {KNOWN_SYNTAX_ERRORS[name]!r}, got {syntax!r}")
    else:
        if syntax:
            failures.append(f"{name}: syntax error: {syntax}")
        lines = re.findall(r"^lines (\d+)$", out, re.M)
        newlines = data.count(b"\n")
        if lines != [str(newlines + 1)]:
            failures.append(f"{name}: line count {lines}, file has {newlines} newlines")
        want = count_constructs.count(data.decode("latin-1"))
        want = {k: v for k, v in want.items() if v}
        if summary(out) != want:
            failures.append(f"{name}: summary {summary(out)} != independent count {want}")
    if shutil.which("compress"):
        twin = os.path.join(work, name + ".Z")
        with open(twin, "wb") as z:
            subprocess.run(["compress", "-c", path], stdout=z, check=True)
        for sel in ("-sdfmin", "-sdftyp", "-sdfmax"):
            _, plain = run(reader, [sel, name], folder)
            _, packed = run(reader, [sel, twin], folder)
            # Only the file names may differ.
            plain = plain.replace(name, "F")
            packed = packed.replace(twin, "F")
            if plain != packed:
                failures.append(f"{name}: plain and compressed dumps differ ({sel})")


def make_pnr_files(design_dir, work):
    for tool in ("yosys", "nextpnr-ice40"):
        if not shutil.which(tool):
            print(f"{tool} not found: skipped")
            sys.exit(77)
    files = []
    os.makedirs(work, exist_ok=True)
    for top, device, package in PNR_DESIGNS:
        src = os.path.join(design_dir, top + ".v")
        sdf = os.path.join(work, top + ".sdf")
        json = os.path.join(work, top + ".json")
        if not os.path.exists(sdf) or os.path.getmtime(sdf) < os.path.getmtime(src):
            subprocess.run(["yosys", "-q", "-p", f"synth_ice40 -top {top} -json {json}", src],
                           check=True, capture_output=True)
            subprocess.run(["nextpnr-ice40", device, "--package", package, "--json", json,
                            "--sdf", sdf, "--pcf-allow-unconstrained", "--seed", "1", "-q"],
                           check=True, capture_output=True)
        files.append(sdf)
    return files


def main():
    reader = os.path.abspath(sys.argv[1])
    args = sys.argv[2:]
    files = []
    if args[:1] == ["--pnr"]:
        files = make_pnr_files(args[1], args[2])
        args = args[3:]
    files += args
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for path in files:
            check_file(reader, path, work, failures)
    for f in failures:
        print("FAIL", f)
    print(f"{len(files)} files, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
