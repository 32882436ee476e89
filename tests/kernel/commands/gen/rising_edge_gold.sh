#!/bin/sh
# Writes, for every (last value, value) pair of std_ulogic, what the IEEE
# rising_edge answers in the delta of the event and one delta later, as
# GHDL computes it: lines "last value event later" with the values as
# their literal characters.
set -e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/re.vhd" <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
entity re is
end entity;
architecture tb of re is
  signal s : std_ulogic := 'U';
  constant lits : string(1 to 9) := "UX01ZWLH-";
begin
  process
    variable a, b : boolean;
  begin
    for i in 0 to 8 loop
      for j in 0 to 8 loop
        s <= std_ulogic'val(i);
        wait for 1 ns;
        s <= std_ulogic'val(j);
        wait on s for 1 ns;
        -- Without an event the signal kept its value: the pair is (v, v)
        -- and no event happened, as the kernel sees it too.
        a := rising_edge(s);
        wait for 0 ns;
        b := rising_edge(s);
        report "pair " & lits(i + 1) & " " & lits(j + 1) & " " &
               integer'image(boolean'pos(a)) & " " & integer'image(boolean'pos(b));
      end loop;
    end loop;
    wait;
  end process;
end architecture;
VHDL
cd "$work"
ghdl -a --std=08 re.vhd
ghdl -e --std=08 re
ghdl -r --std=08 re 2>&1 | sed -n 's/.*pair \(.*\)$/\1/p'
