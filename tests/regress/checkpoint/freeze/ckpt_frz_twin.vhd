-- The values the leaf's port takes under the session's freeze at 2.5 ns
-- (to '1') and its release at 4.5 ns (the actual's '0' of 4 ns), fed by a
-- process.
entity ckpt_frz_leaf is
  port (p : in bit);
end entity;

architecture rtl of ckpt_frz_leaf is
begin
  process (p)
  begin
    report "p=" & bit'image(p) & " last=" & bit'image(p'last_value);
  end process;
end architecture;

entity ckpt_frz is
end entity;

architecture tb of ckpt_frz is
  signal pv : bit := '0';
begin
  u: entity work.ckpt_frz_leaf port map (p => pv);
  process
  begin
    wait for 1 ns; pv <= '1';
    wait for 1 ns; pv <= '0';
    wait for 500 ps; pv <= '1';
    wait for 2 ns; pv <= '0';
    wait for 500 ps; pv <= '1';
    wait;
  end process;
end architecture tb;
