-- A package of constants, a type and functions, used by vhdl_subprog.
package sub_pkg is
  constant base : integer := 7;
  type level is (low, mid, high);
  function scaled(x : integer) return integer;
  function level_of(x : integer) return level;
end package;

package body sub_pkg is
  function scaled(x : integer) return integer is
  begin
    return x * base;
  end function;

  function level_of(x : integer) return level is
  begin
    if x < 10 then
      return low;
    elsif x < 100 then
      return mid;
    end if;
    return high;
  end function;
end package body;
