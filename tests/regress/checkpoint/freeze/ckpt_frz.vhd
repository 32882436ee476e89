-- An in port with a record of its own (run under -nocollapse) whose actual
-- toggles each nanosecond; the session freezes it, so that the actual's
-- values wait for the release.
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
  signal b : bit := '0';
begin
  u: entity work.ckpt_frz_leaf port map (p => b);
  process
  begin
    for i in 1 to 20 loop
      wait for 1 ns; b <= not b;
    end loop;
    wait;
  end process;
end architecture tb;
