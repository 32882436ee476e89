-- A UART transmitter: start bit, eight data bits least significant first,
-- an even parity bit and a stop bit, a generic number of clock cycles per
-- bit; the testbench sends bytes and a receiver model samples the line in
-- the middle of each bit and reports each byte with its parity check.
entity uart_tx is
  generic (cycles_per_bit : positive := 4);
  port (clk : in bit; start : in bit; data : in bit_vector(7 downto 0);
        tx : out bit := '1'; busy : out boolean := false);
end entity;

architecture rtl of uart_tx is
  type phase_t is (idle, sending);
  signal phase : phase_t := idle;
begin
  process (clk)
    variable frame : bit_vector(0 to 10);
    variable bit_index : natural := 0;
    variable ticks : natural := 0;
    variable parity : bit;
  begin
    if clk'event and clk = '1' then
      case phase is
        when idle =>
          tx <= '1';
          if start = '1' then
            parity := '0';
            frame(0) := '0';
            for i in 0 to 7 loop
              frame(i + 1) := data(i);
              parity := parity xor data(i);
            end loop;
            frame(9) := parity;
            frame(10) := '1';
            bit_index := 0;
            ticks := 0;
            phase <= sending;
            busy <= true;
            tx <= frame(0);
          end if;
        when sending =>
          if ticks = cycles_per_bit - 1 then
            ticks := 0;
            if bit_index = 10 then
              phase <= idle;
              busy <= false;
              tx <= '1';
            else
              bit_index := bit_index + 1;
              tx <= frame(bit_index);
            end if;
          else
            ticks := ticks + 1;
          end if;
      end case;
    end if;
  end process;
end architecture;

entity vhdl_uart is
end entity;

architecture tb of vhdl_uart is
  constant period : time := 10 ns;
  constant bit_time : time := 4 * period;
  signal clk, start, tx : bit := '0';
  signal data : bit_vector(7 downto 0) := x"00";
  signal busy : boolean;
  signal stop_clock : boolean := false;
begin
  dut: entity work.uart_tx generic map (cycles_per_bit => 4)
    port map (clk => clk, start => start, data => data, tx => tx, busy => busy);

  clock: process
  begin
    clk <= '0';
    wait for period / 2;
    clk <= '1';
    wait for period / 2;
    if stop_clock then
      wait;
    end if;
  end process;

  sender: process
    type bytes_t is array (0 to 2) of integer;
    constant bytes : bytes_t := (16#55#, 16#A3#, 16#0F#);
    variable v : integer;
  begin
    wait for 3 * period;
    for b in bytes'range loop
      v := bytes(b);
      for i in 0 to 7 loop
        if v mod 2 = 1 then
          data(i) <= '1';
        else
          data(i) <= '0';
        end if;
        v := v / 2;
      end loop;
      start <= '1';
      wait until clk = '1';
      wait until clk = '1';
      start <= '0';
      wait until not busy;
      wait for 2 * period;
    end loop;
    stop_clock <= true;
    wait;
  end process;

  receiver: process
    variable value, ones : integer;
    variable weight : integer;
  begin
    loop
      wait until tx = '0';
      wait for bit_time / 2;
      assert tx = '0' report "bad start bit" severity error;
      value := 0;
      ones := 0;
      weight := 1;
      for i in 0 to 7 loop
        wait for bit_time;
        if tx = '1' then
          value := value + weight;
          ones := ones + 1;
        end if;
        weight := weight * 2;
      end loop;
      wait for bit_time;
      if tx = '1' then
        ones := ones + 1;
      end if;
      wait for bit_time;
      report "received " & integer'image(value) & " parity " & boolean'image(ones mod 2 = 0)
        & " stop " & bit'image(tx);
    end loop;
  end process;
end architecture;
