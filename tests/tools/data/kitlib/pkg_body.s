.unit B pkg body
.attr V b1
.attr O short
L3:
        RETURN
