-- The twin of the foreign probe: it only reads, so it does nothing.
entity sub_probe is
end entity;

architecture rtl of sub_probe is
begin
end architecture;
