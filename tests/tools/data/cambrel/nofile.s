; A module whose entity file is missing.
.unit v nofile
L3:
        RETURN
