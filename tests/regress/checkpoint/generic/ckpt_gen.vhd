-- A top-level generic the command line overrides: each step adds n.
entity ckpt_gen is
  generic (n : integer := 3);
end entity;

architecture rtl of ckpt_gen is
  signal count : integer := 0;
begin
  tick: process
  begin
    wait for 10 ns;
    count <= count + n;
  end process;

  reporter: process
  begin
    wait on count;
    report "count=" & integer'image(count);
  end process;
end architecture;
