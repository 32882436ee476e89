.unit v mux
.attr I 2001
.attr n mux_short
.attr r top
.attr i
.attr O "P;C;"
L3:
        RETURN
