.unit A alu fast
.attr V a2
.attr O "E;C;6"
.attr t x 1
L3:
        RETURN
