-- Access types: a linked list of records built with allocators, walked,
-- changed through the pointers and given back with DEALLOCATE; pointers to
-- an integer, a TIME and constrained arrays; null tests and pointer
-- comparisons.
entity vhdl_access is
end entity;

architecture test of vhdl_access is
  type node;
  type node_ptr is access node;
  type node is record
    value : integer;
    tag : character;
    next_node : node_ptr;
  end record;
  type int_ptr is access integer;
  type time_ptr is access time;
  subtype word is bit_vector(7 downto 0);
  type word_ptr is access word;
  type table is array (0 to 3) of integer;
  type table_ptr is access table;
begin
  process
    variable head, p, q : node_ptr;
    variable ip : int_ptr := new integer'(5);
    variable tp : time_ptr;
    variable total, count : integer := 0;
    variable wp : word_ptr := new word'(x"3C");
    variable tab : table_ptr;
  begin
    report "head null " & boolean'image(head = null) & " ip.all=" & integer'image(ip.all);
    for i in 1 to 4 loop
      p := new node'(value => i * 10, tag => character'val(character'pos('a') + i), next_node => head);
      head := p;
    end loop;
    p := head;
    while p /= null loop
      total := total + p.value;
      count := count + 1;
      p := p.next_node;
    end loop;
    report "count=" & integer'image(count) & " total=" & integer'image(total) & " first=" & integer'image(head.value)
      & head.tag & " second=" & integer'image(head.next_node.value) & head.next_node.tag;
    head.next_node.value := 99;
    q := new node;
    q.all := head.next_node.all;
    q.tag := 'q';
    report "changed=" & integer'image(head.next_node.value) & " copy=" & integer'image(q.value) & q.tag
      & " copy next is third " & boolean'image(q.next_node = head.next_node.next_node)
      & " same " & boolean'image(q = head.next_node);
    ip.all := ip.all * 3;
    tp := new time'(3 ns);
    tp.all := tp.all + 2 ns;
    wait for tp.all;
    report "ip.all=" & integer'image(ip.all) & " waited " & time'image(now);
    deallocate(ip);
    p := head;
    while p /= null loop
      q := p.next_node;
      deallocate(p);
      p := q;
    end loop;
    report "ip null " & boolean'image(ip = null) & " p null " & boolean'image(p = null);
    wp(0) := '1';
    wp.all(7) := '1';
    tab := new table;
    tab(2) := 5;
    tab.all(3) := tab(2) * 2;
    report "wp(0)=" & bit'image(wp(0)) & " wp(2)=" & bit'image(wp(2)) & " wp(7)=" & bit'image(wp.all(7))
      & " wp'length=" & integer'image(wp'length) & " tab(0)=" & integer'image(tab(0))
      & " tab(3)=" & integer'image(tab(3));
    wp.all := not wp.all;
    tab.all := (others => 1);
    report "wp(0)=" & bit'image(wp(0)) & " wp(2)=" & bit'image(wp(2)) & " tab(3)=" & integer'image(tab(3));
    deallocate(wp);
    wait;
  end process;
end architecture;
