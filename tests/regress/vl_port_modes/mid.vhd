-- An entity whose inout vector port and out port are read below it by a
-- Verilog module's inputs. Its process drives p "Z1" and q '0', then p
-- "1Z", and reports what p carries.
library ieee;
use ieee.std_logic_1164.all;

entity mid is
  port (p : inout std_logic_vector(1 downto 0); q : out std_logic);
end entity;

architecture rtl of mid is
  component top is
    port (a : in std_logic_vector(1 downto 0); b : in std_logic);
  end component;
begin
  u2: top port map (a => p, b => q);
  drive: process
  begin
    p <= "Z1";
    q <= '0';
    wait for 2 ns;
    report "p=" & std_logic'image(p(1)) & std_logic'image(p(0));
    p <= "1Z";
    wait for 2 ns;
    report "p=" & std_logic'image(p(1)) & std_logic'image(p(0));
    wait;
  end process;
end architecture;
