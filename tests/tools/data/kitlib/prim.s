.unit U prim
.attr I 1995
.attr O "V;L;4;2"
L3:
        RETURN
