-- The twin of the late loader: what it loads at 2 ns reports nothing then.
entity late is
end entity;

architecture foreign of late is
begin
end architecture;
