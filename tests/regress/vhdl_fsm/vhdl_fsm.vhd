-- A clocked state machine: a traffic-light controller with a request
-- input, a timer counted in clock cycles and a synchronous reset, and a
-- testbench that drives it and reports every change of state.
entity traffic is
  generic (green_cycles : positive := 4; yellow_cycles : positive := 2);
  port (clk, reset : in bit; request : in boolean; light : out integer);
end entity;

architecture rtl of traffic is
  type state_t is (red, green, yellow, walk);
  signal state : state_t := red;
  signal timer : natural := 0;
begin
  step: process (clk)
  begin
    if clk'event and clk = '1' then
      if reset = '1' then
        state <= red;
        timer <= 0;
      else
        case state is
          when red =>
            if request then
              state <= walk;
              timer <= 1;
            else
              state <= green;
              timer <= green_cycles;
            end if;
          when green =>
            if timer = 1 then
              state <= yellow;
              timer <= yellow_cycles;
            else
              timer <= timer - 1;
            end if;
          when yellow =>
            if timer > 1 then
              timer <= timer - 1;
            else
              state <= red;
            end if;
          when walk =>
            state <= red;
        end case;
      end if;
    end if;
  end process;

  light <= state_t'pos(state);

  show: process (state)
  begin
    report "state " & state_t'image(state) & " timer=" & integer'image(timer);
  end process;
end architecture;

entity vhdl_fsm is
end entity;

architecture tb of vhdl_fsm is
  signal clk, reset : bit := '0';
  signal request : boolean := false;
  signal light : integer;
  signal cycles : natural := 0;
begin
  dut: entity work.traffic generic map (green_cycles => 3) port map (clk, reset, request, light);

  clock: process
  begin
    clk <= '0';
    wait for 5 ns;
    clk <= '1';
    wait for 5 ns;
    cycles <= cycles + 1;
    if cycles = 30 then
      wait;
    end if;
  end process;

  stimulus: process
  begin
    reset <= '1';
    wait for 20 ns;
    reset <= '0';
    wait for 60 ns;
    request <= true;
    wait for 30 ns;
    request <= false;
    wait for 50 ns;
    reset <= '1';
    wait for 10 ns;
    reset <= '0';
    wait;
  end process;

  lights: process (light)
  begin
    report "light=" & integer'image(light);
  end process;
end architecture;
