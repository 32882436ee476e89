#!/bin/sh
# Writes data/ghdl_textio.txt from GHDL's textio: one "id|text" line per
# case (WRITE forms, READ of integer, real and time, READLINE of long and
# "\r\n" lines, 'IMAGE and 'VALUE, HREAD, FILE_OPEN statuses). Well-formed
# cases only; docs/vhdl-runtime.md lists where GHDL differs on purpose.
# Usage: textio_golden.sh [output directory] (default ../data)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../data"}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The READLINE input: a 2000-character line, a "\r\n" line, an empty line
# and a last line without a newline.
awk 'BEGIN { s = ""; for (i = 0; i < 2000; i++) s = s sprintf("%d", i % 10); print s }' > in.txt
printf 'dos\r\n\nlast' >> in.txt
echo present > there.txt

cat > tb.vhd <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
entity tb is end;
architecture a of tb is
  type state is (idle, run, stop);
  file golden : text open write_mode is "golden.txt";
  procedure emit(id : string; l : inout line) is
    variable o : line;
  begin
    write(o, id & "|");
    if l /= null then
      write(o, l.all);
    end if;
    writeline(golden, o);
    deallocate(l);
  end;
  procedure emit_s(id : string; s : string) is
    variable l : line;
  begin
    write(l, s);
    emit(id, l);
  end;
begin
  process
    variable l : line;
    variable i : integer;
    variable r : real;
    variable t : time;
    variable slv : std_ulogic_vector(7 downto 0);
    variable bv : bit_vector(7 downto 0);
    file f : text;
    variable st : file_open_status;
  begin
    write(l, 42, right, 6);                 emit("w_int_r6", l);
    write(l, -42, left, 6);                 emit("w_int_l6", l);
    write(l, 123456);                       emit("w_int", l);
    write(l, bit'('1'), right, 3);          emit("w_bit_r3", l);
    write(l, bit'('0'));                    emit("w_bit", l);
    write(l, true, left, 7);                emit("w_bool_l7", l);
    write(l, false);                        emit("w_bool", l);
    write(l, character'('x'), right, 4);    emit("w_char_r4", l);
    write(l, string'("abc"), left, 8);      emit("w_str_l8", l);
    write(l, string'("abc"), right, 8);     emit("w_str_r8", l);
    write(l, bit_vector'("1011"), right, 10); emit("w_bv_r10", l);
    write(l, bit_vector'("0110"), left, 6); emit("w_bv_l6", l);
    write(l, 3.5, left, 0, 2);              emit("w_real_d2", l);
    write(l, -1.25, right, 10, 3);          emit("w_real_d3_r10", l);
    write(l, 1500 ps, left, 0, ns);         emit("w_time_ns", l);
    write(l, 2 us, left, 0, us);            emit("w_time_us", l);
    write(l, 1500 ps, left, 0, ps);         emit("w_time_ps", l);
    write(l, 3 ns, right, 10, ns);          emit("w_time_ns_r10", l);
    write(l, 7 fs, left, 0, fs);            emit("w_time_fs", l);
    write(l, 250 ns, left, 0, us);          emit("w_time_us_frac", l);

    l := new string'("  42 rest");  read(l, i);
    emit_s("r_int", integer'image(i) & "|" & l.all);
    l := new string'("-17");        read(l, i);
    emit_s("r_int_neg", integer'image(i));
    l := new string'("  2.5 x");    read(l, r);
    emit_s("r_real", integer'image(integer(r * 1000.0)) & "|" & l.all);
    l := new string'(" 1.5e2");     read(l, r);
    emit_s("r_real_exp", integer'image(integer(r * 1000.0)));
    l := new string'("  5 ns rest"); read(l, t);
    emit_s("r_time_ns", integer'image(t / 1 fs) & "|" & l.all);
    l := new string'(" 1.5 us");    read(l, t);
    emit_s("r_time_us", integer'image(t / 1 ps));

    file_open(f, "in.txt", read_mode);
    readline(f, l); emit_s("rl_long", integer'image(l'length) & "|" & l(1 to 12) & "|" & l(1989 to 2000));
    readline(f, l); emit_s("rl_crlf", integer'image(l'length) & "|" & l.all);
    readline(f, l); emit_s("rl_empty", integer'image(l'length));
    readline(f, l); emit_s("rl_last", integer'image(l'length) & "|" & l.all);
    emit_s("rl_end", boolean'image(endfile(f)));
    file_close(f);

    emit_s("img_int", integer'image(-42));
    emit_s("img_bool", boolean'image(true));
    emit_s("img_char", character'image('a'));
    emit_s("img_state", state'image(run));
    emit_s("val_int", integer'image(integer'value("  17 ")));
    emit_s("val_state", integer'image(state'pos(state'value("STOP"))));
    emit_s("val_bit", integer'image(bit'pos(bit'value("'1'"))));
    emit_s("val_char", integer'image(character'pos(character'value("'a'"))));

    l := new string'("A5");  hread(l, slv);  emit_s("hread_slv", to_string(slv));
    l := new string'(" 0F"); hread(l, bv);   emit_s("hread_bv", to_string(bv));

    file_open(st, f, "missing.txt", read_mode);
    emit_s("open_missing", file_open_status'image(st));
    file_open(st, f, "there.txt", read_mode);
    emit_s("open_ok", file_open_status'image(st));
    file_open(st, f, "there.txt", read_mode);
    emit_s("open_again", file_open_status'image(st));
    file_close(f);
    wait;
  end process;
end;
VHDL
ghdl -a --std=08 tb.vhd
ghdl --elab-run --std=08 tb
cp golden.txt "$out/ghdl_textio.txt"
