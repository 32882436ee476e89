-- The design of fres.s: a signal of a resolved type in a block, driven by
-- two processes of the block; its resolution function is foreign.
entity fres is
end entity;

architecture rtl of fres is
  type bit_vals is array (natural range <>) of bit;
  function res (v : bit_vals) return bit;
  attribute foreign of res : function is "res_or fli_res.so";
  subtype rbit is res bit;
begin
  blk : block
    signal s : rbit := '0';
  begin
    p1 : process
    begin
      s <= '1' after 10 ns;
      wait;
    end process;

    p0 : process
    begin
      s <= '1' after 5 ns;
      wait;
    end process;
  end block;
end architecture;
