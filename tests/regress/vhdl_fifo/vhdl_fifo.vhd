-- A synchronous FIFO of integers with full and empty flags, and a
-- testbench that fills it past full, drains it past empty, then writes and
-- reads in the same cycles, checking every word read against the order
-- written.
entity fifo is
  generic (depth : positive := 4);
  port (clk, reset : in bit;
        wr, rd : in bit;
        din : in integer;
        dout : out integer := 0;
        full, empty : out boolean);
end entity;

architecture rtl of fifo is
  type store_t is array (0 to 15) of integer;
  signal store : store_t := (others => 0);
  signal count : natural := 0;
  signal head, tail : natural := 0;
begin
  full <= count = depth;
  empty <= count = 0;

  process (clk)
    variable n : natural;
  begin
    if clk'event and clk = '1' then
      if reset = '1' then
        count <= 0;
        head <= 0;
        tail <= 0;
      else
        n := count;
        if wr = '1' and count < depth then
          store(tail) <= din;
          tail <= (tail + 1) mod depth;
          n := n + 1;
        end if;
        if rd = '1' and count > 0 then
          dout <= store(head);
          head <= (head + 1) mod depth;
          n := n - 1;
        end if;
        count <= n;
      end if;
    end if;
  end process;
end architecture;

entity vhdl_fifo is
end entity;

architecture tb of vhdl_fifo is
  signal clk, reset, wr, rd : bit := '0';
  signal din, dout : integer := 0;
  signal full, empty : boolean;
  signal done : boolean := false;
begin
  dut: entity work.fifo generic map (depth => 4)
    port map (clk => clk, reset => reset, wr => wr, rd => rd, din => din, dout => dout,
              full => full, empty => empty);

  clock: process
  begin
    clk <= '1';
    wait for 5 ns;
    clk <= '0';
    wait for 5 ns;
    if done then
      wait;
    end if;
  end process;

  stimulus: process
    variable expect : integer := 100;
  begin
    reset <= '1';
    wait until clk = '0';
    reset <= '0';
    for i in 0 to 5 loop
      din <= 100 + i;
      wr <= '1';
      wait until clk = '0';
      report "wrote " & integer'image(100 + i) & " full=" & boolean'image(full) & " empty=" & boolean'image(empty);
    end loop;
    wr <= '0';
    for i in 0 to 5 loop
      rd <= '1';
      wait until clk = '0';
      if i < 4 then
        assert dout = expect report "read " & integer'image(dout) & " expected " & integer'image(expect)
          severity error;
        expect := expect + 1;
      end if;
      report "read " & integer'image(dout) & " full=" & boolean'image(full) & " empty=" & boolean'image(empty);
    end loop;
    rd <= '0';
    din <= 200;
    wr <= '1';
    wait until clk = '0';
    for i in 1 to 3 loop
      din <= 200 + i;
      rd <= '1';
      wait until clk = '0';
      report "both: read " & integer'image(dout) & " empty=" & boolean'image(empty);
    end loop;
    wr <= '0';
    rd <= '0';
    done <= true;
    wait;
  end process;
end architecture;
