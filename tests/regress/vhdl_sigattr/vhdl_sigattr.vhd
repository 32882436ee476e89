-- The implicit signals of 'STABLE, 'QUIET, 'DELAYED and 'TRANSACTION: of a
-- scalar and of a vector, with and without a time, read in expressions, in
-- sensitivity lists, in wait statements and in a concurrent assignment.
entity vhdl_sigattr is
end entity;

architecture test of vhdl_sigattr is
  signal a : bit := '0';
  signal n : integer := 0;
  signal v : bit_vector(3 downto 0) := "0000";
  signal late : bit;
begin
  stim : process
  begin
    wait for 3 ns; a <= '1';
    wait for 1 ns; n <= 5;
    wait for 1 ns; n <= 5;           -- a transaction, no event
    wait for 2 ns; v(2) <= '1';
    wait for 5 ns; a <= '0';
    wait for 1 ns; v <= "1111";
    wait for 20 ns; n <= 5;          -- a transaction 'TRANSACTION shows
    wait;
  end process;

  late <= a'delayed(2 ns);

  watch_delayed : process (a'delayed(2 ns))
  begin
    report "delayed a=" & bit'image(a'delayed(2 ns)) & " late=" & bit'image(late);
  end process;

  -- 'DELAYED without a time: one delta later.
  watch_delta : process (a, a'delayed)
  begin
    report "a=" & bit'image(a) & " a'delayed=" & bit'image(a'delayed);
  end process;

  watch_stable : process
  begin
    wait until a'stable(2 ns);
    report "a stable 2 ns, a'stable=" & boolean'image(a'stable);
    wait on n'quiet;
    report "n'quiet=" & boolean'image(n'quiet) & " n'stable(1 ns)=" & boolean'image(n'stable(1 ns));
    wait on n'transaction;
    report "n transaction, n=" & integer'image(n);
    wait;
  end process;

  watch_vector : process (v'stable(3 ns), v'delayed(1 ns))
  begin
    report "v'stable(3 ns)=" & boolean'image(v'stable(3 ns)) & " v'delayed(1 ns)(2)="
      & bit'image(v'delayed(1 ns)(2)) & " v'quiet=" & boolean'image(v'quiet);
  end process;
end architecture;
