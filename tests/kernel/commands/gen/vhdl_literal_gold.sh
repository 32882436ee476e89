#!/bin/sh
# Writes the bits GHDL gives VHDL bit-string literals and the values of
# based integer literals: lines "bits literal bits" and "int literal value".
set -e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/l.vhd" <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
entity l is
end entity;
architecture a of l is
begin
  process
  begin
    report "bits X""A5"" " & to_string(std_logic_vector'(X"A5"));
    report "bits B""1010"" " & to_string(std_logic_vector'(B"1010"));
    report "bits O""17"" " & to_string(std_logic_vector'(O"17"));
    report "bits X""0F0"" " & to_string(std_logic_vector'(X"0F0"));
    report "int 16#FF# " & integer'image(16#FF#);
    report "int 2#1010# " & integer'image(2#1010#);
    report "int 8#777# " & integer'image(8#777#);
    report "int 10#99# " & integer'image(10#99#);
    report "int -16#7F# " & integer'image(-16#7F#);
    wait;
  end process;
end architecture;
VHDL
cd "$work"
ghdl -a --std=08 l.vhd
ghdl -e --std=08 l
ghdl -r --std=08 l 2>&1 | sed -n 's/.*(report note): //p'
