-- The entity of the foreign clock: the times it reads, in fs, on t.
entity clock is
  port (t : out integer := 0);
end entity;
