#!/bin/sh
# Writes data/ghdl_1164.txt from GHDL's IEEE std_logic_1164 body: one line
# per table, "<name> <row U> <row X> ... <row ->", each row nine value
# letters of the table indexed by the first operand (the row) and the
# second (the column); the one-operand tables (not, To_X01, To_X01Z,
# To_UX01) are one row. Usage: logic_golden.sh [output directory]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../data"}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > tb.vhd <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  function letter(v : std_ulogic) return character is
    constant s : string(1 to 9) := "UX01ZWLH-";
  begin
    return s(std_ulogic'pos(v) + 1);
  end;
begin
  process
    type op is (op_and, op_or, op_xor, op_nand, op_nor, op_xnor, op_resolve);
    constant names : string(1 to 7 * 7) := "and    or     xor    nand   nor    xnor   resolve";
    variable t : string(1 to 9 * 10 - 1);
    variable r : std_ulogic;
  begin
    for o in op loop
      for a in std_ulogic loop
        for b in std_ulogic loop
          case o is
            when op_and => r := a and b;
            when op_or => r := a or b;
            when op_xor => r := a xor b;
            when op_nand => r := a nand b;
            when op_nor => r := a nor b;
            when op_xnor => r := a xnor b;
            when op_resolve => r := resolved(std_ulogic_vector'(a, b));
          end case;
          t(std_ulogic'pos(a) * 10 + std_ulogic'pos(b) + 1) := letter(r);
        end loop;
        if std_ulogic'pos(a) < 8 then
          t(std_ulogic'pos(a) * 10 + 10) := ' ';
        end if;
      end loop;
      report "T " & names(op'pos(o) * 7 + 1 to op'pos(o) * 7 + 7) & " " & t;
    end loop;
    for a in std_ulogic loop
      t(std_ulogic'pos(a) + 1) := letter(not a);
      t(std_ulogic'pos(a) + 11) := letter(to_x01(a));
      t(std_ulogic'pos(a) + 21) := letter(to_x01z(a));
      t(std_ulogic'pos(a) + 31) := letter(to_ux01(a));
    end loop;
    report "T not     " & t(1 to 9);
    report "T to_x01  " & t(11 to 19);
    report "T to_x01z " & t(21 to 29);
    report "T to_ux01 " & t(31 to 39);
    wait;
  end process;
end;
VHDL
ghdl -a --std=08 tb.vhd
ghdl --elab-run --std=08 tb 2>&1 | sed -n -e 's/^.*(report note): T //p' | sed -e 's/  */ /g' > "$out/ghdl_1164.txt"
