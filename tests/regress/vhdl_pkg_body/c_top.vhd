-- Uses the package of a_pkg.vhd and b_body.vhd: deferred constants, the
-- body's functions and procedure.
use work.tools.all;

entity vhdl_pkg_body is
end entity;

architecture test of vhdl_pkg_body is
  signal m : mode_t := idle;
  signal v : bit_vector(width - 1 downto 0) := "101100";
begin
  process
    variable n : integer := 0;
  begin
    for i in 1 to 4 loop
      bump(n, i);
      report "n=" & integer'image(n) & " clamp(" & integer'image(i * 7) & ")=" & integer'image(clamp(i * 7))
        & " mode=" & mode_t'image(m) & " parity=" & bit'image(parity(v));
      m <= next_mode(m);
      v(i) <= '1';
      wait for period;
    end loop;
    report "width=" & integer'image(width) & " v'length=" & integer'image(v'length) & " at " & time'image(now);
    wait;
  end process;
end architecture;
