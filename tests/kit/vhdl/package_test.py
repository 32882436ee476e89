#!/usr/bin/env python3
# The package units the VHDL front end writes: a package of the sources goes
# into work, the std_logic_1164 and textio packages a design uses into the
# libraries ieee and std beside it, each with its own version; a unit that
# uses a package depends on it with that version, has it loaded first and
# names the package's type descriptors as the package's exports instead of
# setting up descriptors of its own. A failing translation writes none of
# the libraries.
#   package_test.py PSMASM
# Exit 77 when ghdl is missing.
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
KIT = os.path.join(HERE, "vhdl_kit.py")

PKG = """library ieee;
use ieee.std_logic_1164.all;
package p is
  type mode_t is (idle, busy);
  subtype nib is std_logic_vector(3 downto 0);
  function flip(m : mode_t) return mode_t;
  -- Not translatable (an attribute, met after its code began) and
  -- called by nobody: the unit leaves it out and stays whole.
  function later(n : integer) return integer;
end package;
package body p is
  function flip(m : mode_t) return mode_t is
  begin
    if m = idle then
      return busy;
    end if;
    return idle;
  end function;
  function later(n : integer) return integer is
    attribute a : integer;
  begin
    return n;
  end function;
end package body;
"""

USER = """library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.p.all;
entity top is
end entity;
architecture a of top is
  signal m : mode_t := busy;
  signal n : nib := "0101";
begin
  process
    variable l : line;
  begin
    write(l, mode_t'image(flip(m)));
    writeline(output, l);
    wait;
  end process;
end architecture;
"""

BODY = """package q is
  constant size : integer;
  function half(n : integer) return integer;
end package;
package body q is
  constant size : integer := 4;
  function half(n : integer) return integer is
  begin
    return n / 2;
  end function;
end package body;
"""

REFUSED = """library ieee;
use ieee.numeric_std.all;
entity bad is
end entity;
architecture a of bad is
  attribute n : integer;
begin
end architecture;
"""


def run(psmasm, files, lib, keep=None):
    extra = ["--keep", keep] if keep else []
    p = subprocess.run([sys.executable, KIT, "--psmasm", psmasm, "--lib", lib] + extra + files,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return p.returncode, p.stderr.decode()


def entries(lib):
    """_info as {unit line: [its attribute lines]}."""
    out, cur = {}, None
    for ln in open(os.path.join(lib, "_info")).read().splitlines():
        if ln[:1] in "PEAB" and not ln.startswith("DP "):
            cur = out.setdefault(ln, [])
        elif cur is not None:
            cur.append(ln)
    return out


def version(attrs):
    return [a[1:] for a in attrs if a.startswith("V")][0]


def snapshot(top):
    out = {}
    for dirpath, _, names in os.walk(top):
        for n in names:
            path = os.path.join(dirpath, n)
            out[os.path.relpath(path, top)] = open(path, "rb").read()
    return out


def main():
    psmasm = os.path.abspath(sys.argv[1])
    if shutil.which("ghdl") is None:
        print("ghdl is not installed")
        return 77
    failures = []
    work = tempfile.mkdtemp()
    try:
        os.chdir(work)
        for name, text in (("a_p.vhd", PKG), ("b_top.vhd", USER), ("bad.vhd", REFUSED)):
            with open(name, "w") as f:
                f.write(text)
        code, err = run(psmasm, ["a_p.vhd", "b_top.vhd"], "lib/work", keep="units")
        if code != 0:
            print("cannot translate:", err)
            return 1
        libs = {n: entries(os.path.join("lib", n)) for n in ("work", "ieee", "std")}
        pkgs = {("work", "p"): libs["work"].get("Pp"), ("ieee", "std_logic_1164"): libs["ieee"].get("Pstd_logic_1164"),
                ("std", "textio"): libs["std"].get("Ptextio")}
        for (lib, pkg), attrs in pkgs.items():
            if attrs is None:
                failures.append("no package unit %s.%s" % (lib, pkg))
            elif not os.path.isfile(os.path.join("lib", lib, pkg, "_vhdl.psm")):
                failures.append("no code file of %s.%s" % (lib, pkg))
        arch = libs["work"].get("Aa", [])
        for (lib, pkg), attrs in pkgs.items():
            if attrs is None:
                continue
            v = version(attrs)
            for want in ("D%s %s %s" % (lib, pkg, v), "DP %s %s %s" % (lib, pkg, v)):
                if want not in arch:
                    failures.append("the architecture lacks %r: %r" % (want, arch))
        # The user package depends on std_logic_1164, whose type its
        # subtype's elements are.
        if pkgs[("work", "p")] and "DP ieee std_logic_1164 %s" % version(pkgs[("ieee", "std_logic_1164")]) \
                not in pkgs[("work", "p")]:
            failures.append("package p does not depend on std_logic_1164")
        # The architecture names the package's descriptors, the package
        # sets them up and exports them.
        arch_text = open("units/top_a.s").read()
        pkg_text = open("units/work_p.s").read()
        if "type descriptor of mode_t" in arch_text or "type descriptor of std_logic" in arch_text:
            failures.append("the architecture sets up a descriptor of a package's type")
        if "type descriptor of mode_t" not in pkg_text or "@set_export_table" not in pkg_text:
            failures.append("package p does not set up and export its descriptors")
        keys = [a.split()[0][1:] for a in arch if a.startswith("M") and a.endswith(" work p")]
        if not keys or "@unit%s#" % keys[0] not in arch_text:
            failures.append("the architecture names no export of package p")
        # The package's function is a routine of the package, called at its
        # export; the one left out has no code in it.
        if "; function flip" not in pkg_text or "; function flip" in arch_text or \
                (keys and "VHDL_CALL @unit%s#" % keys[0] not in arch_text):
            failures.append("flip is not called at the package's export")
        if "later" in pkg_text:
            failures.append("the untranslatable function left code in the package")

        # A package with a body: the package unit says it needs one and the
        # body unit under it holds the subprograms; the ieee packages, whose
        # bodies the built-ins carry, need none.
        with open("c_body.vhd", "w") as f:
            f.write(BODY)
        code, err = run(psmasm, ["c_body.vhd"], "lib/work", keep="units")
        work_lib = entries("lib/work")
        if code != 0:
            failures.append("cannot translate a package body: " + err)
        elif "b" not in work_lib.get("Pq", []) or "Bbody" not in work_lib or \
                not os.path.isfile("lib/work/q/body.psm") or "; function half" not in open("units/work_q_body.s").read():
            failures.append("package q has no body unit: %r" % work_lib)
        if "b" in (pkgs[("ieee", "std_logic_1164")] or []) or "Bbody" in libs["ieee"]:
            failures.append("std_logic_1164 has a body unit")

        # A refused unit: none of the three libraries changes, and libraries
        # that did not exist are not made.
        before = snapshot("lib")
        code, err = run(psmasm, ["a_p.vhd", "bad.vhd"], "lib/work")
        if code != 1 or "not supported by the test kit: user attributes" not in err:
            failures.append("refusal: exit %d, %r" % (code, err))
        if snapshot("lib") != before:
            failures.append("a refused translation changed the libraries")
        code, err = run(psmasm, ["a_p.vhd", "bad.vhd"], "fresh/work")
        if os.path.exists("fresh"):
            failures.append("a refused translation made libraries: %r" % sorted(snapshot("fresh")))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for f in failures:
        print(f)
    print("ok" if not failures else "%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
