-- A -foreign function (args) loads mark under the top, then makes a
-- driver of f and a process (fli_proc.c). The process must still have its
-- first run, which drives f to '1' after 1 ns; mark's process reports at
-- 3 ns. The run, a restart and the run again (restart.do) show the same
-- reports. They are GHDL's of the twin (twin/), where m is an instance and
-- the foreign process a VHDL one.
entity top is
end entity;

architecture rtl of top is
  signal f : bit := '0';
begin
  process (f)
  begin
    report "top f=" & bit'image(f);
  end process;
end architecture;
