; A VHDL entity: no component is made of it.
.unit A ent rtl
.pattr V 1
L3:
        RETURN
