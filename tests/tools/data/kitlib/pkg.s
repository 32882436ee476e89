.unit P pkg
.attr V p1
.attr b
.attr M 3 ieee std_logic_1164
.attr O "Q;C;5;2"
.attr t plain
L3:
        RETURN
