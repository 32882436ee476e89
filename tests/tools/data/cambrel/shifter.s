; A Verilog module and the VHDL entity its compiler left beside it.
.unit v shifter
.attr I 2001
.primary "library verilog;\n"
.primary "use verilog.vl_types.all;\n"
.primary "entity shifter is\n"
.primary "    generic(\n"
.primary "        WIDTH           : integer := 8\n"
.primary "    );\n"
.primary "    port(\n"
.primary "        clk             : in     vl_logic;\n"
.primary "        rst: in vl_logic;\n"
.primary "        en              :in     vl_logic;\n"
.primary "        d               : in    vl_logic_vector(7 downto 0);\n"
.primary "        q               : out     vl_logic_vector(7 downto 0);\n"
.primary "        mode            : inout  vl_logic_vector(1 downto 0);\n"
.primary "        done            : out vl_logic\n"
.primary "    );\n"
.primary "end shifter;\n"
L3:
        RETURN
