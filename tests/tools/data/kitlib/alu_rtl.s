; An entity with two architectures; the entity's lines come with the first.
.unit A alu rtl
.pattr V e1
.pattr F alu.vhd
.pattr d /home/user/src
.pattr 3 1993
.pattr w 1700000000
.pattr o -93 -explicit
.pattr t novopt 1 explicit 0 pedantic
.attr V a1
.attr D work alu e1
.attr Dieee std_logic_1164 45
.attr O "B;C;5;17"
.attr x an attribute without a label
L3:
        RETURN
