-- A postponed process sensitive to a signal that an instance drives
-- through a buffer port whose default differs from the signal's initial
-- value: the initialisation run wakes the process onto the end-of-step
-- list, which that run never reaches (the kernel then crashed with the
-- process linked on two lists); numeric_bit arithmetic beside it.
library ieee;
use ieee.numeric_bit.all;
entity acc is
  port (clk : in bit; x : in integer; total : buffer integer := 0);
end entity;
architecture rtl of acc is
begin
  process (clk) begin
    if clk'event and clk = '1' then total <= total + x; end if;
  end process;
end architecture;
library ieee;
use ieee.numeric_bit.all;
entity vhdl_postponed is end entity;
architecture tb of vhdl_postponed is
  signal u : unsigned(5 downto 0) := "000011";
  signal clk : bit := '0';
  signal t : integer;
begin
  a: entity work.acc port map (clk, 5, t);
  clk <= not clk after 5 ns when now < 50 ns else clk;
  process (clk) begin
    if clk = '1' then u <= u + 7; end if;
  end process;
  postponed process (u, t) begin
    report "u=" & integer'image(to_integer(u)) & " s=" & integer'image(to_integer(signed(u))) & " t=" & integer'image(t);
  end process;
end architecture;
