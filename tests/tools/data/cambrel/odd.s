; A Verilog module and the VHDL entity its compiler left beside it.
.unit v odd
.attr I 2001
.primary "entity\n"
.primary "    port(\n"
.primary "vl_logic_first_column_is_kept : in vl_logic;\n"
.primary "        p000, p001, p002, p003, p004, p005, p006, p007, p008, p009, p010, p011, p012, p013, p014, p015, p016, p017, p018, p019, p020, p021, p022, p023, p024, p025, p026, p027, p028, p029, p030, p031, p032, p033, p034, p035, p036, p037, p038, p039, p040, p041, p042, p043, p044, p045, p046, p047, p048, p049, p050, p051, p052, p053, p054, p055, p056, p057, p058, p059 : in     vl_logic;\n"
.primary "        last            : out    vl_logic\n"
.primary "    );\n"
.primary "end odd;"
L3:
        RETURN
