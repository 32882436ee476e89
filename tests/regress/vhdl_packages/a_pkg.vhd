-- A package whose types the units of vhdl_packages share: the package is a
-- unit of its own, and both architectures name its descriptors.
library ieee;
use ieee.std_logic_1164.all;

package shared_pkg is
  type mode_t is (idle, load, shift, hold);
  subtype byte_t is std_logic_vector(7 downto 0);
  type entry_t is record
    mode : mode_t;
    count : integer;
    flags : bit_vector(0 to 1);
  end record;
  constant start_count : integer := 3;
  function next_mode(m : mode_t) return mode_t;
end package;

package body shared_pkg is
  function next_mode(m : mode_t) return mode_t is
  begin
    if m = mode_t'high then
      return mode_t'low;
    end if;
    return mode_t'succ(m);
  end function;
end package body;
