-- Units that foreign code loads once the design is elaborated: probe by
-- the -foreign function (args) at the end of elaboration, under the top
-- as e, and by the late loader's process at 2 ns as the simulation runs.
-- Each loaded process must have its first run when it is loaded: the
-- statements before its first wait, a sensitivity-list process's first
-- pass. The run, a restart and the run again (restart.do) show the same
-- reports. They are GHDL's of the twin (twin/), where e is an instance and
-- the late loader's probe is modelled by processes that start at 2 ns.
entity top is
end entity;

architecture rtl of top is
begin
  l : entity work.late(foreign);
end architecture;
