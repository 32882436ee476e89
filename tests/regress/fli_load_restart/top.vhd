-- A foreign holder that loads cell into its region while the design
-- elaborates, beside a cell whose delay generic an SDF file given without
-- an instance path sets (args): the file's paths start at the design's
-- top. The run, a restart and the run again (restart.do) must each show
-- the annotated delay and the holder's cell once. The reports are GHDL's
-- of the twin (twin/), where the delay is a generic map and the holder's
-- cell an instance.
entity top is
end entity;

architecture rtl of top is
begin
  h : entity work.holder(foreign);
  v : entity work.timed;
end architecture;
