#!/bin/sh
# Writes the golden files of the composite-operator and TIME'POS/'VAL tests
# from GHDL's own results. Run it where ghdl is installed; the files it
# writes are committed, so the tests run without the tool.
#   data/ghdl_bitvector_ops.txt   op operand(s) count -> result, bit_vector
#   data/ghdl_std_logic_ops.txt   op left right -> result, std_logic_vector
#   data/ghdl_time_pos.txt        literal resolution position|overflow
set -eu
here=$(cd "$(dirname "$0")" && pwd)
data="$here/../data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# ------------------------------------------------ bit_vector operators
cat > bv.vhd <<'VHDL'
entity bv is end;
architecture a of bv is
  function img(v : bit_vector) return string is
    variable s : string(1 to v'length);
    variable k : integer := 1;
  begin
    for i in v'range loop
      if v(i) = '1' then s(k) := '1'; else s(k) := '0'; end if;
      k := k + 1;
    end loop;
    return s;
  end;
  procedure line(op : string; x : bit_vector; n : integer; r : bit_vector) is
  begin
    report op & " " & img(x) & " " & integer'image(n) & " " & img(r) severity note;
  end;
  type pats is array (natural range <>) of bit_vector(0 to 7);
begin
  process
    constant p8 : pats := ("10110011", "01000001", "11110000");
    variable one : bit_vector(0 to 0) := "1";
    variable two : bit_vector(0 to 1) := "10";
    variable d : bit_vector(7 downto 0) := "11010010";
    variable l4 : bit_vector(1 to 4) := "1011";
    variable r3 : bit_vector(1 to 3) := "001";
  begin
    for k in p8'range loop
      for n in -10 to 10 loop
        line("sll", p8(k), n, p8(k) sll n);
        line("srl", p8(k), n, p8(k) srl n);
        line("sla", p8(k), n, p8(k) sla n);
        line("sra", p8(k), n, p8(k) sra n);
        line("rol", p8(k), n, p8(k) rol n);
        line("ror", p8(k), n, p8(k) ror n);
      end loop;
    end loop;
    for n in -3 to 3 loop
      line("sla", one, n, one sla n);
      line("rol", one, n, one rol n);
      line("sra", two, n, two sra n);
      line("ror", two, n, two ror n);
    end loop;
    for n in -9 to 9 loop
      line("sll", d, n, d sll n);
      line("sra", d, n, d sra n);
      line("rol", d, n, d rol n);
    end loop;
    -- concatenations: left right result; slices: operand direction left right result
    report "concat " & img(l4) & " " & img(r3) & " " & img(l4 & r3);
    report "concat " & img(d) & " " & img(l4) & " " & img(d & l4);
    report "concat " & img(l4) & " 0 " & img(l4 & '0');
    report "concat 1 " & img(r3) & " " & img('1' & r3);
    report "concat 1 0 " & img(bit_vector'('1' & '0'));
    report "slice " & img(p8(0)) & " to 2 5 " & img(p8(0)(2 to 5));
    report "slice " & img(d) & " downto 6 3 " & img(d(6 downto 3));
    report "slice " & img(d) & " downto 0 0 " & img(d(0 downto 0));
    wait;
  end process;
end;
VHDL
ghdl -a --std=08 bv.vhd
ghdl --elab-run --std=08 bv 2>&1 | sed -n 's/.*(report note): //p' > "$data/ghdl_bitvector_ops.txt"

# ------------------------------------------ std_logic_vector operators
cat > sl.vhd <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
entity sl is end;
architecture a of sl is
  constant lits : string := "UX01ZWLH-";
  function img(v : std_logic_vector) return string is
    variable s : string(1 to v'length);
    variable k : integer := 1;
  begin
    for i in v'range loop
      s(k) := std_logic'image(v(i))(2);
      k := k + 1;
    end loop;
    return s;
  end;
begin
  process
    variable a, b : std_logic_vector(0 to 80);
    variable k : integer := 0;
  begin
    for i in std_logic loop
      for j in std_logic loop
        a(k) := i; b(k) := j; k := k + 1;
      end loop;
    end loop;
    report "and " & img(a) & " " & img(b) & " " & img(a and b);
    report "nand " & img(a) & " " & img(b) & " " & img(a nand b);
    report "or " & img(a) & " " & img(b) & " " & img(a or b);
    report "nor " & img(a) & " " & img(b) & " " & img(a nor b);
    report "xor " & img(a) & " " & img(b) & " " & img(a xor b);
    report "xnor " & img(a) & " " & img(b) & " " & img(a xnor b);
    report "not " & img(a) & " - " & img(not a);
    wait;
  end process;
end;
VHDL
ghdl -a --std=08 sl.vhd
ghdl --elab-run --std=08 sl 2>&1 | sed -n 's/.*(report note): //p' > "$data/ghdl_std_logic_ops.txt"

# ------------------------------------------------- TIME'POS at resolutions
# GHDL numbers positions in units of its resolution; the fs run gives the
# position in femtoseconds, the others the tick count of the literal.
: > "$data/ghdl_time_pos.txt"
for lit in "0 fs" "1 ns" "5 ns" "1500 ps" "2 us" "-7 ns" "2147483647 fs" "-2147483647 fs" \
           "2147483648 fs" "-2147483648 fs" "2147 ns" "2148 ns" "1 ms"; do
  for res in fs ps ns; do
    cat > tp.vhd <<VHDL
entity tp is end;
architecture a of tp is
begin
  process
    variable t : time := $lit;
    variable p : integer;
  begin
    p := time'pos(t);
    report "pos " & integer'image(p);
    wait;
  end process;
end;
VHDL
    if ! ghdl -a tp.vhd > msg.txt 2>&1; then
      echo "$lit;$res;refused" >> "$data/ghdl_time_pos.txt"
      continue
    fi
    out=$(ghdl --elab-run --time-resolution=$res tp 2>&1 || true)
    pos=$(printf '%s\n' "$out" | sed -n 's/.*(report note): pos //p')
    if [ -n "$pos" ]; then
      echo "$lit;$res;$pos" >> "$data/ghdl_time_pos.txt"
    else
      echo "$lit;$res;overflow" >> "$data/ghdl_time_pos.txt"
    fi
  done
done
