.unit C cfg
.attr e alu
.attr a rtl
.attr O "X;Z;7;old"
L3:
        RETURN
