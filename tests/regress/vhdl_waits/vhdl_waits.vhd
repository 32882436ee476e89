-- Processes and waits: a sensitivity list, wait on, wait until (with and
-- without on), wait for, wait on ... for with either ending first, and a
-- process that waits for ever; the states of an enumeration shown with
-- 'IMAGE.
entity vhdl_waits is
end entity;

architecture test of vhdl_waits is
  type phase is (idle, busy, done);
  signal clk   : bit := '0';
  signal state : phase := idle;
  signal n     : integer := 0;
  signal go    : boolean := false;
  constant half : time := 5 ns;
begin
  clock: process
  begin
    wait for half;
    clk <= not clk;
    if n >= 6 then
      wait;
    end if;
  end process;

  stepper: process (clk)
  begin
    if clk = '1' then
      n <= n + 1;
      case state is
        when idle => state <= busy;
        when busy => state <= done;
        when done => state <= idle;
      end case;
    end if;
  end process;

  watch_state: process
  begin
    wait on state;
    report "state=" & phase'image(state) & " n=" & integer'image(n);
  end process;

  until_only: process
  begin
    wait until n = 3;
    report "n reached 3";
    go <= true;
    wait until go = false;
    report "never";
  end process;

  on_until: process
  begin
    wait on clk until n > 4;
    report "clk with n=" & integer'image(n) & " clk=" & bit'image(clk);
    wait;
  end process;

  timeouts: process
  begin
    wait on go for 100 ns;
    report "go or timeout: go=" & boolean'image(go);
    wait on go for 2 ns;
    report "timeout after 2 ns";
    wait for 1 ns;
    report "char " & character'image('x');
    wait;
  end process;
end architecture;
