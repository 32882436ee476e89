.unit u prim popt
.attr h 1
.attr O "L;M;4;2"
L3:
        RETURN
