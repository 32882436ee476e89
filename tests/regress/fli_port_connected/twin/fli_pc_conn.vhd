-- The twin of the foreign architecture: declaring a port connected changes
-- no value.
entity pc_conn is
end entity;

architecture foreign of pc_conn is
begin
end architecture;
