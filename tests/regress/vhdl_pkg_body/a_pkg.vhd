-- A package whose constants are deferred and whose subprograms are in its
-- body (in the file b_body.vhd).
package tools is
  constant width : integer;
  constant period : time;
  constant limit : integer := 10;
  type mode_t is (idle, run, stop);
  function clamp(n : integer) return integer;
  function next_mode(m : mode_t) return mode_t;
  function parity(v : bit_vector) return bit;
  procedure bump(variable n : inout integer; by : in integer);
end package;
