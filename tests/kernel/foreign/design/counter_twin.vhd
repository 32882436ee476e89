-- The VHDL twin of the counter design with the foreign object fli_walk.so
-- given by -foreign: the processes the object makes in the top region
-- written as VHDL processes of the same labels, each reporting its path
-- name when it runs (ticker every 7 ns; replaced at 0 and at 3 ns, the
-- wake-up that replaced its first one).
entity counter is
end entity;

architecture rtl of counter is
  signal clk   : bit := '0';
  signal count : integer := 0;
begin
  clock: process
  begin
    clk <= not clk after 5 ns;
    wait for 5 ns;
  end process;

  incr: process (clk)
  begin
    if clk = '1' then
      count <= count + 1;
    end if;
  end process;

  reporter: process
  begin
    wait on count;
    report "count=" & integer'image(count);
  end process;

  ticker : process
  begin
    report ticker'path_name;
    wait for 7 ns;
  end process;

  replaced : process
  begin
    report replaced'path_name;
    wait for 3 ns;
    report replaced'path_name;
    wait;
  end process;
end architecture;
