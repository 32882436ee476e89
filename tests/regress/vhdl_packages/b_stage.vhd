-- The instance of vhdl_packages: ports of the package's types.
library ieee;
use ieee.std_logic_1164.all;
use work.shared_pkg.all;

entity stage is
  port (mode : in mode_t; data : in byte_t; echo : out byte_t; seen : out mode_t);
end entity;

architecture rtl of stage is
begin
  process (mode, data)
    variable e : entry_t := (mode => idle, count => 0, flags => "00");
  begin
    e.mode := mode;
    e.count := e.count + 1;
    if data(0) = '1' then
      e.flags := "10";
    else
      e.flags := "01";
    end if;
    seen <= next_mode(mode);
    echo <= not data;
    report "stage " & mode_t'image(e.mode) & " count " & integer'image(e.count) &
           " flag " & bit'image(e.flags(0)) & " data(7) " & std_logic'image(data(7));
  end process;
end architecture;
