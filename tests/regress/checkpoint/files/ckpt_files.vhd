-- Reads numbers from one file and writes their running sums to another,
-- one line every 10 ns: a checkpoint in the middle must bring both files
-- back to where they were.
use std.textio.all;

entity ckpt_files is
end entity;

architecture rtl of ckpt_files is
begin
  sums: process
    file fin  : text open read_mode is "ckpt_in.dat";
    file fout : text;
    variable lin, lout : line;
    variable n : integer;
    variable total : integer := 0;
  begin
    file_open(fout, "ckpt_out.txt", write_mode);
    while not endfile(fin) loop
      readline(fin, lin);
      read(lin, n);
      total := total + n;
      write(lout, string'("sum "));
      write(lout, total);
      writeline(fout, lout);
      report "sum=" & integer'image(total);
      wait for 10 ns;
    end loop;
    wait;
  end process;
end architecture;
