#!/usr/bin/env python3
# Writes the counters benchmark design in three forms: a kit unit
# (counters.s, architecture rtl of entity counters in the kit's text form),
# its VHDL twin (counters.vhd) and its Verilog twin (counters.v). One clock
# of 10 ns drives COUNT counters; each counts the clock's rising edges and
# reports "count<i>=<FINAL>" when it reaches FINAL. With "signals" after
# FINAL the design keeps the clock and the COUNT signals but has no counter
# process (nor driver): the memory of the signals alone. With "shared" the
# kit unit's counter processes all run one body of code, each finding its
# counter's value and report through its frame (the VHDL and Verilog twins
# stay as they are): the cost of the kernel's records without that of ten
# thousand bodies of generated code.
#   make_counters.py DIR [COUNT [FINAL [signals|shared]]]  (defaults: 100, 100000)
import os
import sys

out = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 100
final = int(sys.argv[3]) if len(sys.argv) > 3 else 100000
mode = sys.argv[4] if len(sys.argv) > 4 else ""
processes = 0 if mode == "signals" else count
shared = mode == "shared"
os.makedirs(out, exist_ok=True)


def kit_unit():
    s = [
        "; Written by make_counters.py: one clock, %d counters to %d." % (count, final),
        ".unit A counters rtl",
        ".pattr V 2001", ".pattr F counters.vhd", ".attr V 2002", ".attr F counters.vhd",
        ".attr D std standard 77", ".attr DP std standard 77", ".attr M1 std standard",
        # Words first (value record, object descriptors), texts after them,
        # so that every word is aligned to 4 bytes.
        "STATIC_LABEL L102", ".word 0",
        "STATIC_LABEL L103", ".word 0", "STATIC_DATA L102",   # value record: declared type, 0
        "STATIC_LABEL L104", ".word 1100 0 1", "STATIC_DATA L100", ".word 0 0 0",
    ]
    for i in range(count):
        b = 1000 + 10 * i
        s += ["STATIC_LABEL L%d" % (b + 3), ".word 1100 0 %d" % (i + 2), "STATIC_DATA L%d" % b, ".word 0 0 0"]
    s += ["STATIC_LABEL L100", '.asciz "clk"', "STATIC_LABEL L101", '.asciz "clock"']
    for i in range(count):
        b = 1000 + 10 * i
        s += ["STATIC_LABEL L%d" % b, '.asciz "count%d"' % i,
              "STATIC_LABEL L%d" % (b + 1), '.asciz "incr%d"' % i,
              "STATIC_LABEL L%d" % (b + 2), '.asciz "count%d=%d"' % (i, final)]
    # Region data: [esi+0] clk, [esi+4] its value address, then two words
    # per counter.
    # Nothing observes the transactions of the clock or of a counter, only
    # their events: each signal is made with flag 0x0004, as a compiler
    # marks such a signal.
    s += ["L3:", "        SIM_ENTRY",
          "        C_PARAM #%d" % (8 + 8 * count), "        C_PARAM #0", "        C_PARAM #0",
          "        C_CALL @init_arch, t0/l",
          "        C_PARAM L104", "        C_PARAM L103", "        C_PARAM @unit1#2", "        C_PARAM #0",
          "        C_PARAM #4", "        C_CALL @create_signal, t1", "        STORE4 m4[esi+0], t1",
          "        LOADINDX_4 t2, t1/l, #28", "        STORE4 m4[esi+4], t2/l"]
    for i in range(count):
        b = 1000 + 10 * i
        o = 8 + 8 * i
        s += ["        C_PARAM L%d" % (b + 3), "        C_PARAM L103", "        C_PARAM @unit1#4",
              "        C_PARAM #0", "        C_PARAM #4", "        C_CALL @create_signal, t1",
              "        STORE4 m4[esi+%d], t1" % o, "        LOADINDX_4 t2, t1/l, #28",
              "        STORE4 m4[esi+%d], t2/l" % (o + 4)]
    s += ["        C_PARAM L20", "        C_PARAM #16", "        C_PARAM L101", "        C_PARAM #2",
          "        C_PARAM #0", "        C_PARAM #0", "        C_CALL @init_process, t3/l",
          "        C_PARAM &[edi+0]", "        C_PARAM m4[esi+0]", "        C_PARAM @unit1#2", "        C_PARAM #0",
          "        C_CALL_PROC @tarok_create_scalar_driver"]
    for i in range(processes):
        b = 1000 + 10 * i
        o = 8 + 8 * i
        s += ["        C_PARAM L%d" % (1005 if shared else b + 5), "        C_PARAM #16", "        C_PARAM L%d" % (b + 1),
              "        C_PARAM #2", "        C_PARAM #1", "        C_PARAM #0", "        C_CALL @init_process, t3/l",
              "        C_PARAM m4[esi+0]", "        C_PARAM @unit1#2", "        C_CALL_PROC @trigger_process",
              "        C_PARAM &[edi+0]", "        C_PARAM m4[esi+%d]" % o, "        C_PARAM @unit1#4",
              "        C_PARAM #0", "        C_CALL_PROC @tarok_create_scalar_driver"]
        if shared:
            # Frame: [edi+0] the driver, [edi+4] the value's address,
            # [edi+8] the report's text.
            s += ["        ADD t4, m4[esi+%d], #0" % (o + 4), "        STORE4 m4[edi+4], t4/l",
                  "        ADD t5, L%d, #0" % (b + 2), "        STORE4 m4[edi+8], t5/l"]
    s += ["        RETURN",
          "L20:", "        SIM_ENTRY", "L22:", "        LOADVAL1 t1, m4[esi+4]", "        XOR t2, t1/l, #1",
          "        C_PARAM m4[edi+0]", "        C_PARAM t2/l", "        C_PARAM 5ns", "        C_PARAM #0",
          "        C_PARAM 5ns", "        C_CALL_PROC @tarok_drive_char", "        C_PARAM 5ns",
          "        C_CALL_PROC @tarok_set_timeout", "        WAIT L21", "L21:", "        SIM_REENTRY",
          "        C_CALL @tarok_test_timeout, t3", "        BNEQ t3/l, #0, L23", "        WAIT L21", "L23:",
          "        C_CALL_PROC @tarok_clear_timeout", "        JUMP L22", "        RETURN"]
    for i in range(1 if shared and processes else processes):
        b = 1000 + 10 * i
        o = 8 + 8 * i
        value = "m4[edi+4]" if shared else "m4[esi+%d]" % (o + 4)
        text = "m4[edi+8]" if shared else "L%d" % (b + 2)
        s += ["L%d:" % (b + 5), "        SIM_ENTRY", "L%d:" % (b + 6),
              "        LOADVAL1 t1, m4[esi+4]", "        BNEQ t1/l, #1, L%d" % (b + 7),
              "        LOADVAL4 t2, %s" % value, "        ADD t3, t2/l, #1",
              "        C_PARAM m4[edi+0]", "        C_PARAM t3", "        C_CALL_PROC @drive_int32_zero_delay",
              "        BNEQ t3/l, #%d, L%d" % (final, b + 7),
              "        C_PARAM #0", "        C_PARAM %s" % text, "        C_CALL_PROC @assert_msg",
              "L%d:" % (b + 7), "        WAIT L%d" % (b + 8), "L%d:" % (b + 8), "        SIM_REENTRY",
              "        JUMP L%d" % (b + 6), "        RETURN"]
    return "\n".join(s) + "\n"


def vhdl():
    s = ["-- Written by make_counters.py.", "entity counters is", "end entity;", "",
         "architecture rtl of counters is", "  signal clk : bit := '0';"]
    s += ["  signal count%d : integer := 0;" % i for i in range(count)]
    s += ["begin", "  clock: process", "  begin", "    clk <= not clk after 5 ns;", "    wait for 5 ns;",
          "  end process;"]
    for i in range(processes):
        s += ["  incr%d: process (clk)" % i, "  begin", "    if clk = '1' then",
              "      count%d <= count%d + 1;" % (i, i),
              "      if count%d + 1 = %d then report \"count%d=%d\"; end if;" % (i, final, i, final),
              "    end if;", "  end process;"]
    s += ["end architecture;"]
    return "\n".join(s) + "\n"


def verilog():
    s = ["// Written by make_counters.py.", "`timescale 1ns/1ns", "module counters;", "  reg clk = 0;",
         "  always #5 clk = ~clk;"]
    for i in range(count):
        s += ["  integer count%d = 0;" % i]
        if i >= processes:
            continue
        s += ["  always @(posedge clk) begin",
              "    count%d <= count%d + 1;" % (i, i),
              "    if (count%d + 1 == %d) $display(\"%%0t count%d=%d\", $time);" % (i, final, i, final),
              "  end"]
    s += ["  initial #%d $finish;" % (10 * final), "endmodule"]
    return "\n".join(s) + "\n"


for name, text in (("counters.s", kit_unit()), ("counters.vhd", vhdl()), ("counters.v", verilog())):
    with open(os.path.join(out, name), "w") as f:
        f.write(text)
