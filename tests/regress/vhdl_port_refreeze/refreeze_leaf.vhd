-- A one-bit in port taken as it stands (a record of its own under
-- -nocollapse); its report shows the value and 'LAST_VALUE at each event.
entity refreeze_leaf is
  port (p : in bit);
end entity;

architecture rtl of refreeze_leaf is
begin
  process (p)
  begin
    report "p=" & bit'image(p) & " last=" & bit'image(p'last_value);
  end process;
end architecture;
