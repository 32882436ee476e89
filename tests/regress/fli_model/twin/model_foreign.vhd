-- The all-VHDL twin of model.c, which GHDL analyses in place of the
-- folder's model_foreign.vhd: on each rising clock edge the count
-- (reset, or the count plus n plus r.a) after 1 ns; when b is '1' a pulse
-- of 1 ns after 3 ns, rejected in inertial mode and kept in transport
-- mode; vo the reverse of v after 2 ns, element by element; the bus driven
-- with sl after 1 ns.
library ieee;
use ieee.std_logic_1164.all;
use work.model_types.all;

architecture foreign of model is
begin
  behave : process (clk)
    variable count : integer := 0;
  begin
    if clk = '1' then
      if rst = '1' then
        count := 0;
      else
        count := count + n + r.a;
      end if;
      cnt <= count after 1 ns;
      if b = '1' then
        q_in <= '1' after 3 ns;
        q_in <= '0' after 4 ns;
        q_tr <= transport '1' after 3 ns;
        q_tr <= transport '0' after 4 ns;
      end if;
      vo(0) <= v(3) after 2 ns;
      vo(1) <= v(2) after 2 ns;
      vo(2) <= v(1) after 2 ns;
      vo(3) <= v(0) after 2 ns;
      bus_io <= sl after 1 ns;
    end if;
  end process;
end architecture;
