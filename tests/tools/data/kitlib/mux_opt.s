.unit q mux opt
.pattr I 2001
.pattr n mux_short
.pattr r top
.pattr i
.pattr O "P;C;"
.attr h 3
.attr O "T;C;9;1;extra"
L3:
        RETURN
