; A Verilog module and the VHDL entity its compiler left beside it.
.unit v shifter_crlf
.attr I 2001
.primary "library verilog;\r\n"
.primary "use verilog.vl_types.all;\r\n"
.primary "entity shifter_crlf is\r\n"
.primary "    generic(\r\n"
.primary "        WIDTH           : integer := 8\r\n"
.primary "    );\r\n"
.primary "    port(\r\n"
.primary "        clk             : in     vl_logic;\r\n"
.primary "        rst: in vl_logic;\r\n"
.primary "        en              :in     vl_logic;\r\n"
.primary "        d               : in    vl_logic_vector(7 downto 0);\r\n"
.primary "        q               : out     vl_logic_vector(7 downto 0);\r\n"
.primary "        mode            : inout  vl_logic_vector(1 downto 0);\r\n"
.primary "        done            : out vl_logic\r\n"
.primary "    );\r\n"
.primary "end shifter_crlf;\r\n"
L3:
        RETURN
