#!/usr/bin/env python3
# The VHDL front end's refusals: a construct outside the kit's subset gives
# "<file>:<line>: not supported by the test kit: <construct>" and exit
# status 1, a syntax error GHDL's own message, and in every failing case
# the library is left exactly as it was (a unit already in it stays, none
# of the file's other units goes in).
#   refusal_test.py PSMASM
# Exit 77 when ghdl is missing.
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
KIT = os.path.join(HERE, "vhdl_kit.py")

# A good unit first, so that a refusal later in the file must not leave it
# behind; then the architecture with the refused construct.
GOOD = """entity good is
end entity;
architecture a of good is
begin
end architecture;
"""

# (name, architecture body lines after "architecture a of t is",
#  line of the construct counted from 1 in the whole file, construct)
CASES = [
    ("user attribute", "  attribute n : integer;\nbegin\nend;", 9, "user attributes"),
    ("element of a two-dimensional signal of records", "  type r is record a : integer; end record;\n"
     "  type ra is array (0 to 1, 0 to 1) of r;\n  signal s : ra;\nbegin\n"
     "  process begin s(0, 1) <= (a => 1); wait; end process;\nend;", 13,
     "an element of a signal of this type"),
    ("array results of two lengths", "  signal v : bit_vector(1 downto 0);\n"
     "  function f(n : integer) return bit_vector is\n  begin\n    if n = 0 then return \"01\"; end if;\n"
     "    return \"011\";\n  end;\n"
     "begin\n  process begin v <= f(1); wait; end process;\nend;", 13,
     "a function whose returns give arrays of different lengths"),
    ("recursion of an expanded function", "  signal b : bit;\n"
     "  function f(signal s : bit; n : integer) return integer is\n  begin\n"
     "    if n = 0 then return 0; end if;\n    return f(s, n - 1);\n  end;\n"
     "begin\n  process begin report integer'image(f(b, 2)); wait; end process;\nend;", 13,
     "a recursive function expanded where it is called"),
    ("access to an unconstrained array", "  type p is access bit_vector;\nbegin\n"
     "  process variable v : p; begin v := new bit_vector'(\"01\"); wait; end process;\nend;", 11,
     "access types to unconstrained arrays"),
    ("physical type of 64 bits", "  type dist is range 0 to 1e12 units mm; m = 1000 mm; end units;\n"
     "  signal d : dist;\nbegin\nend;", 9, "physical types of more than 32 bits"),
    ("computed slice", "  signal v : bit_vector(3 downto 0);\nbegin\n  process\n    variable i : integer := 1;\n"
     "    variable w : bit_vector(1 downto 0);\n  begin\n    w := v(i downto 0);\n    wait;\n  end process;\nend;",
     15, "a slice whose length is not static"),
    ("configuration of one generate copy", "  component good end component;\nbegin\n"
     "  g: for i in 0 to 1 generate\n    u: good;\n  end generate;\nend;\nconfiguration k of t is\n  for a\n"
     "    for g(0)\n    end for;\n  end for;\nend;", 17, "a block configuration of some copies of a generate statement"),
    # (w is written per value of n, which the instance must give statically.)
    ("generic value from a function", "  component w generic (n : integer := 1); end component;\n"
     "  function f(x : integer) return integer is begin return x + 1; end;\nbegin\n  u: w generic map (n => f(2));\n"
     "end;\nentity w is\n  generic (n : integer := 2);\nend entity;\narchitecture a of w is\n"
     "  component good end component;\nbegin\n  g: for i in 1 to n generate\n    u: good;\n  end generate;\nend;", 12,
     "a generic value that is not static"),
]


def run(psmasm, files, lib):
    p = subprocess.run([sys.executable, KIT, "--psmasm", psmasm, "--lib", lib] + files,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return p.returncode, p.stderr.decode()


def snapshot(lib):
    out = {}
    for dirpath, _, names in os.walk(lib):
        for n in names:
            path = os.path.join(dirpath, n)
            out[os.path.relpath(path, lib)] = open(path, "rb").read()
    return out


def main():
    psmasm = os.path.abspath(sys.argv[1])
    if shutil.which("ghdl") is None:
        print("ghdl is not installed")
        return 77
    failures = 0
    work = tempfile.mkdtemp()
    try:
        os.chdir(work)
        # A library that already holds a unit.
        with open("keep.vhd", "w") as f:
            f.write(GOOD.replace("good", "kept"))
        code, err = run(psmasm, ["keep.vhd"], "lib")
        if code != 0:
            print("cannot write the first library:", err)
            return 1
        before = snapshot("lib")
        for name, body, at, construct in CASES:
            with open("t.vhd", "w") as f:
                f.write(GOOD + "entity t is\nend entity;\narchitecture a of t is\n" + body + "\n")
            code, err = run(psmasm, ["t.vhd"], "lib")
            want = "t.vhd:%d: not supported by the test kit: %s\n" % (at, construct)
            if code != 1 or err != want:
                print("%s: exit %d, message %r, wanted %r" % (name, code, err, want))
                failures += 1
            if snapshot("lib") != before:
                print("%s: the library changed" % name)
                failures += 1
        # A syntax error: GHDL's message, which names the file and line.
        with open("bad.vhd", "w") as f:
            f.write(GOOD + "entity bad is\nend entity;\narchitecture a of bad is\nbegin\n  x <= ;\nend;\n")
        code, err = run(psmasm, ["bad.vhd"], "lib")
        if code != 1 or not err.startswith("bad.vhd:10:8: primary expression expected") or "not supported" in err:
            print("syntax error: exit %d, message %r" % (code, err))
            failures += 1
        if snapshot("lib") != before:
            print("syntax error: the library changed")
            failures += 1
        # A unit that holds its code labels only without the debug code's
        # scopes of subprograms and their loops is written without them;
        # one too big even so is refused.
        for loops, want_code in ((130, 0), (160, 1)):
            body = "\n".join("    for i%d in 1 to 2 loop\n      acc := acc + i%d;\n    end loop;" % (k, k)
                             for k in range(loops))
            with open("many.vhd", "w") as f:
                f.write("entity many is\nend entity;\narchitecture a of many is\n"
                        "  function f(x : integer) return integer is\n    variable acc : integer := x;\n"
                        "  begin\n%s\n    return acc;\n  end function;\nbegin\n  process\n"
                        "    variable acc : integer := 0;\n  begin\n%s\n    acc := acc + f(1);\n    wait;\n"
                        "  end process;\nend architecture;\n" % (body, body))
            code, err = run(psmasm, ["many.vhd"], "many")
            want_err = "many.vhd:0: not supported by the test kit: a unit of more than 990 code labels\n" \
                if want_code else ""
            if code != want_code or err != want_err:
                print("%d loops: exit %d, message %r" % (loops, code, err))
                failures += 1
        # A new library is not made at all when the translation fails.
        code, err = run(psmasm, ["bad.vhd"], "fresh")
        if os.path.exists("fresh"):
            print("a failing translation left the library fresh behind")
            failures += 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("ok" if failures == 0 else "%d failures" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
