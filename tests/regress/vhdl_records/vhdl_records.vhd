-- Records: a record type of integer, enumeration, bit and bit_vector
-- fields as a signal, a variable and a constant; aggregates by position and
-- by name; fields read and written; whole-record signal assignments and
-- field assignments; a process sensitive to the record signal.
entity vhdl_records is
end entity;

architecture test of vhdl_records is
  type kind_t is (none, read, write);
  type packet is record
    addr : integer;
    op : kind_t;
    valid : bit;
    data : bit_vector(0 to 3);
  end record;
  constant idle : packet := (addr => 0, op => none, valid => '0', data => "0000");
  signal bus_rec : packet := idle;
begin
  master: process
    variable p : packet := (16, read, '1', "1010");
  begin
    wait for 1 ns;
    bus_rec <= p;
    wait for 1 ns;
    p.addr := p.addr + 4;
    p.op := write;
    p.data := "0110";
    bus_rec <= p after 2 ns;
    wait for 3 ns;
    bus_rec.valid <= '0';
    wait for 1 ns;
    bus_rec.addr <= 99;
    wait for 1 ns;
    bus_rec <= idle;
    p := idle;
    report "p.addr=" & integer'image(p.addr) & " p.op=" & kind_t'image(p.op);
    wait;
  end process;

  watch: process (bus_rec)
    variable copy : packet;
  begin
    copy := bus_rec;
    report "addr=" & integer'image(copy.addr) & " op=" & kind_t'image(bus_rec.op)
      & " valid=" & bit'image(bus_rec.valid) & " data=" & bit'image(copy.data(0)) & bit'image(copy.data(1))
      & bit'image(bus_rec.data(2)) & bit'image(bus_rec.data(3));
  end process;
end architecture;
