.unit U prim
.attr I 1995
.attr O "V;C;4;2"
L3:
        RETURN
