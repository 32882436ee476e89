-- Records of records: a signal and a variable of a record with record,
-- array and scalar fields; the nested fields read, a leaf field and a whole
-- inner record of the signal assigned, aggregates nested two deep, a
-- function of the record, equality; a record of TIME and REAL fields.
entity vhdl_nested_records is
end entity;

architecture test of vhdl_nested_records is
  type point is record
    x, y : integer;
  end record;
  type box is record
    tag : character;
    low, high : point;
    bits : bit_vector(3 downto 0);
    lit : boolean;
  end record;
  signal b : box := (tag => 'a', low => (1, 2), high => (x => 10, y => 20), bits => "0101", lit => false);
  type event_t is record
    id : integer;
    at_time : time;
    weight : real;
  end record;
  signal ev : event_t := (1, 2 ns, 0.5);

  function area(v : box) return integer is
  begin
    return (v.high.x - v.low.x) * (v.high.y - v.low.y);
  end function;

  function image(p : point) return string is
  begin
    return "(" & integer'image(p.x) & "," & integer'image(p.y) & ")";
  end function;
begin
  process
    variable v : box;
    variable q : point := (7, 8);
  begin
    report "b.tag=" & character'image(b.tag) & " low=" & image(b.low) & " high=" & image(b.high)
      & " bits(0)=" & bit'image(b.bits(0)) & " area=" & integer'image(area(b));
    report "v default: tag=" & character'image(v.tag) & " low.x=" & integer'image(v.low.x)
      & " lit=" & boolean'image(v.lit);
    v := b;
    v.high.y := 30;
    v.low := q;
    report "v low=" & image(v.low) & " high=" & image(v.high) & " area=" & integer'image(area(v))
      & " v=b " & boolean'image(v = b);
    b.high.x <= 14;
    b.low <= (x => 3, y => 4) after 2 ns;
    b.lit <= true;
    wait for 1 ns;
    report "b low=" & image(b.low) & " high=" & image(b.high) & " lit=" & boolean'image(b.lit);
    wait for 2 ns;
    report "b low=" & image(b.low) & " area=" & integer'image(area(b));
    b <= v;
    wait for 1 ns;
    report "b=v " & boolean'image(b = v) & " low=" & image(b.low) & " high=" & image(b.high);
    ev.at_time <= ev.at_time + 3 ns;
    ev.weight <= ev.weight * 4.0;
    wait for 1 ns;
    report "ev " & integer'image(ev.id) & " " & time'image(ev.at_time) & " " & integer'image(integer(ev.weight));
    ev <= (id => 7, at_time => now, weight => 2.5);
    wait for 1 ns;
    report "ev " & integer'image(ev.id) & " " & time'image(ev.at_time) & " " & integer'image(integer(ev.weight * 2.0));
    wait;
  end process;
end architecture;
