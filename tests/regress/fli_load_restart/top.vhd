-- Foreign code that loads units into its regions: the holder while the
-- design elaborates, the late loader from its process as the simulation
-- runs (at 2 ns). Beside them a cell whose delay generic an SDF file
-- given without an instance path sets (args): the file's paths start at
-- the design's top. The run, a restart and the run again (restart.do)
-- must each show the annotated delay and the holder's cell once, and no
-- loaded unit elaborated as a top of its own (stamp would report at 0 ns).
-- The reports are GHDL's of the twin (twin/), where the delay is a
-- generic map, the holder's cell an instance and the late loader empty.
entity top is
end entity;

architecture rtl of top is
begin
  h : entity work.holder(foreign);
  l : entity work.late(foreign);
  v : entity work.timed;
end architecture;
