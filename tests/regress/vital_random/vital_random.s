; Written by make_vital_random.py: do not edit by hand.
; Architecture tb of vital_random: random cells accelerated in table
; and byte-code form and through the plain routines.
;   k0: or(c, and(and(c, c), xor(a, a))), delays (4, 1)
;   k1: xor(xnor(b, nand(b, b)), a), delays (1, 3)
;   k2: xnor(nand(xor(b, b), nor(c, b)), b), delays (3, 1)
;   k3: or(c, xor(or(a, a), a)), delays (4, 3)
;   k4: nand(nor(nand(d, c), b), a), delays (2, 1)
;   k5: nor(nand(a, nor(b, a)), d), delays (4, 3)
;   k6: xor(or(c, xnor(d, a)), d), delays (4, 1)
;   k7: xor(or(or(d, b), nor(b, d)), c), delays (2, 1)
;   c0: xnor(nor(b, and(a, d)), %0), delays (2, 2)
;   c1: nor(nor(a, nand(b, b)), %2), delays (4, 4)
;   c2: nand(xnor(and(c, a), nor(b, a)), %0), delays (1, 2)
;   c3: xor(xnor(c, c), %2), delays (2, 2)
;   c4: and(or(d, nor(b, c)), %0), delays (4, 4)
;   c5: and(or(a, a), %1), delays (2, 4)
;   c6: or(or(c, a), %0), delays (1, 2)
;   c7: or(nand(or(d, a), and(a, d)), %0), delays (4, 4)
;   c8: nor(xor(and(a, a), b), %0), delays (4, 2)
;   c9: xnor(nand(d, or(b, c)), %0), delays (2, 1)
;   c10: nor(nor(or(a, a), nor(b, d)), %1), delays (2, 2)
;   c11: and(nor(xor(c, a), nand(b, a)), %1), delays (2, 1)
;   f0: xor(and(w0, w1), or(w2, w3)), delays (2, 1)
;     rr check of e by f '\', limits (5, 3), delays (2, 0)
;     pp check of e, limits (9, 2, 9), delays (3,)
;     sh check of e by f '\', limits (0, 0, 0, 1), delays (0, 2)
;     rr check of f by e '/', limits (3, 2), delays (2, 0)
;     pp check of f, limits (9, 9, 5), delays (1,)
;     pp check of e, limits (12, 5, 8), delays (0,)
;     rr check of f by e '\', limits (5, 5), delays (2, 0)
;     sh check of e by f '/', limits (3, 4, 4, 3), delays (2, 0)
;     pp check of f, limits (6, 6, 7), delays (3,)
;     sh check of f by e '\', limits (5, 2, 2, 2), delays (2, 2)
;     rr check of f by e '\', limits (2, 1), delays (2, 2)
;     sh check of f by e '/', limits (4, 4, 5, 4), delays (0, 2)
;     pp check of f, limits (14, 6, 7), delays (3,)
;     rr check of f by e '/', limits (1, 5), delays (2, 0)
;     rr check of e by f '\', limits (1, 5), delays (0, 0)
;     sh check of e by f '/', limits (3, 0, 0, 0), delays (0, 2)
;     pp check of e, limits (10, 3, 7), delays (3,)
;     sh check of e by f '/', limits (2, 3, 1, 3), delays (2, 2)
;     pp check of f, limits (4, 9, 8), delays (2,)
;     rr check of e by f '/', limits (3, 4), delays (2, 2)
;     sh check of e by f '\', limits (4, 4, 3, 5), delays (0, 0)
;     pp check of f, limits (9, 3, 7), delays (0,)
;     rr check of f by e '\', limits (3, 3), delays (2, 2)
;     pp check of e, limits (14, 5, 2), delays (3,)
;     sh check of e by f '/', limits (2, 2, 0, 3), delays (0, 2)
;     rr check of f by e '/', limits (4, 3), delays (0, 0)
;     pp check of f, limits (7, 4, 5), delays (0,)
;     sh check of f by e '\', limits (1, 4, 4, 1), delays (0, 2)
;     pp check of e, limits (4, 8, 4), delays (0,)
;     rr check of e by f '/', limits (2, 4), delays (0, 0)
;     rr check of e by f '/', limits (5, 4), delays (2, 2)
;     pp check of f, limits (9, 4, 9), delays (2,)
;     sh check of f by e '/', limits (0, 2, 1, 5), delays (2, 0)
;   s0: state table over d, c, 1 state column(s): -v-1 /B00 -0-1 ---X, delays (2, 2)
;   s1: state table over a, b, 1 state column(s): B00X 0*1S 0100 -/X0 ---S, delays (3, 1)
;   s2: state table over c, b, 0 state column(s): /B0 *-1 X10 f-1 --X, delays (1, 3)
;   s3: state table over b, a, 0 state column(s): X-0 vXX -rS pB0 f11 --S, delays (3, 3)
;   u0: truth table over b, c, a: 0X0Z X11Z 01BZ 1100 00-0 0B10 BXXX, delays (1, 4)
;   u1: truth table over d, c, b: 0B-0 X-10 XBX1 -1X1, delays (4, 3)
;   u2: truth table over d, a: B10 -0X 111 BX1 10X --Z -0X, delays (3, 1)
;   w0: wire of b, delays [1]
;   w1: wire of b, delays [4, 5]
;   w2: wire of d, delays [4, 3, 4, 6, 4, 5]
;   w3: signal of d, delays [4]
.unit A vital_random tb
.pattr V 4700
.pattr F vital_random.vhd
.attr V 4701
.attr F vital_random.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard
.attr D work twin_types 3001
.attr DP work twin_types 3001
.attr M2 work twin_types

STATIC_LABEL L1001        ; character element
.word 65539
.word 1
.word 0
.word 0
.word 255
.word 0
.word 255
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1002        ; time element
.word 65545
.word 8
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1003        ; VitalDelayType01 descriptor
.word 65537
.word 16
.word 0
.word 0
.word 1
.word 0
.word 1
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1002
STATIC_LABEL L1004        ; std_logic_vector(0 to 1) descriptor
.word 65537
.word 2
.word 0
.word 0
.word 1
.word 0
.word 1
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1005        ; VitalPathType01 element
.word 65538
.word 32
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1006        ; descriptor of one path
.word 65537
.word 32
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1005
STATIC_LABEL L1007        ; delays of k0 (tr01 4, tr10 1)
.word 4
.word 0
.word 1
.word 0
STATIC_LABEL L1008        ; delays of k1 (tr01 1, tr10 3)
.word 1
.word 0
.word 3
.word 0
STATIC_LABEL L1009        ; delays of k2 (tr01 3, tr10 1)
.word 3
.word 0
.word 1
.word 0
STATIC_LABEL L1010        ; delays of k3 (tr01 4, tr10 3)
.word 4
.word 0
.word 3
.word 0
STATIC_LABEL L1011        ; delays of k4 (tr01 2, tr10 1)
.word 2
.word 0
.word 1
.word 0
STATIC_LABEL L1012        ; delays of k5 (tr01 4, tr10 3)
.word 4
.word 0
.word 3
.word 0
STATIC_LABEL L1013        ; delays of k6 (tr01 4, tr10 1)
.word 4
.word 0
.word 1
.word 0
STATIC_LABEL L1014        ; delays of k7 (tr01 2, tr10 1)
.word 2
.word 0
.word 1
.word 0
STATIC_LABEL L1015        ; delays of c0 (tr01 2, tr10 2)
.word 2
.word 0
.word 2
.word 0
STATIC_LABEL L1016        ; delays of c1 (tr01 4, tr10 4)
.word 4
.word 0
.word 4
.word 0
STATIC_LABEL L1017        ; delays of c2 (tr01 1, tr10 2)
.word 1
.word 0
.word 2
.word 0
STATIC_LABEL L1018        ; delays of c3 (tr01 2, tr10 2)
.word 2
.word 0
.word 2
.word 0
STATIC_LABEL L1019        ; delays of c4 (tr01 4, tr10 4)
.word 4
.word 0
.word 4
.word 0
STATIC_LABEL L1020        ; delays of c5 (tr01 2, tr10 4)
.word 2
.word 0
.word 4
.word 0
STATIC_LABEL L1021        ; delays of c6 (tr01 1, tr10 2)
.word 1
.word 0
.word 2
.word 0
STATIC_LABEL L1022        ; delays of c7 (tr01 4, tr10 4)
.word 4
.word 0
.word 4
.word 0
STATIC_LABEL L1023        ; delays of c8 (tr01 4, tr10 2)
.word 4
.word 0
.word 2
.word 0
STATIC_LABEL L1024        ; delays of c9 (tr01 2, tr10 1)
.word 2
.word 0
.word 1
.word 0
STATIC_LABEL L1025        ; delays of c10 (tr01 2, tr10 2)
.word 2
.word 0
.word 2
.word 0
STATIC_LABEL L1026        ; delays of c11 (tr01 2, tr10 1)
.word 2
.word 0
.word 1
.word 0
STATIC_LABEL L1027        ; delays of s0 (tr01 2, tr10 2)
.word 2
.word 0
.word 2
.word 0
STATIC_LABEL L1028        ; delays of s1 (tr01 3, tr10 1)
.word 3
.word 0
.word 1
.word 0
STATIC_LABEL L1029        ; delays of s2 (tr01 1, tr10 3)
.word 1
.word 0
.word 3
.word 0
STATIC_LABEL L1030        ; delays of s3 (tr01 3, tr10 3)
.word 3
.word 0
.word 3
.word 0
STATIC_LABEL L1031        ; delays of f0 (tr01 2, tr10 1)
.word 2
.word 0
.word 1
.word 0
STATIC_LABEL L1032        ; delays of u0 (tr01 1, tr10 4)
.word 1
.word 0
.word 4
.word 0
STATIC_LABEL L1033        ; delays of u1 (tr01 4, tr10 3)
.word 4
.word 0
.word 3
.word 0
STATIC_LABEL L1034        ; delays of u2 (tr01 3, tr10 1)
.word 3
.word 0
.word 1
.word 0
STATIC_LABEL L1035        ; s0 table row descriptor
.word 65537
.word 4
.word 0
.word 0
.word 3
.word 0
.word 3
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1036        ; s0 table descriptor
.word 65537
.word 16
.word 0
.word 0
.word 3
.word 0
.word 3
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1035
STATIC_LABEL L1037        ; s0 table: -v-1 /B00 -0-1 ---X
.word 303237907
.word 286331904
.word 303239443
.word 269685523
STATIC_LABEL L1038        ; std_logic_vector(0 to 1) descriptor
.word 65537
.word 2
.word 0
.word 0
.word 1
.word 0
.word 1
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1039        ; std_logic_vector(0 to 0) descriptor
.word 65537
.word 1
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1040        ; s1 table row descriptor
.word 65537
.word 4
.word 0
.word 0
.word 3
.word 0
.word 3
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1041        ; s1 table descriptor
.word 65537
.word 20
.word 0
.word 0
.word 4
.word 0
.word 4
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1040
STATIC_LABEL L1042        ; s1 table: B00X 0*1S 0100 -/X0 ---S
.word 269553940
.word 370282257
.word 286331409
.word 286261267
.word 370348819
STATIC_LABEL L1043        ; std_logic_vector(0 to 1) descriptor
.word 65537
.word 2
.word 0
.word 0
.word 1
.word 0
.word 1
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1044        ; std_logic_vector(0 to 0) descriptor
.word 65537
.word 1
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1045        ; s2 table row descriptor
.word 65537
.word 3
.word 0
.word 0
.word 2
.word 0
.word 2
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1046        ; s2 table descriptor
.word 65537
.word 15
.word 0
.word 0
.word 4
.word 0
.word 4
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1045
STATIC_LABEL L1047        ; s2 table: /B0 *-1 X10 f-1 --X
.word 252777472
.word 303043091
.word 303236369
.word 1053459
STATIC_LABEL L1048        ; std_logic_vector(0 to 1) descriptor
.word 65537
.word 2
.word 0
.word 0
.word 1
.word 0
.word 1
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1049        ; std_logic_vector(0 to 0) descriptor
.word 65537
.word 1
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1050        ; s3 table row descriptor
.word 65537
.word 3
.word 0
.word 0
.word 2
.word 0
.word 2
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1051        ; s3 table descriptor
.word 65537
.word 18
.word 0
.word 0
.word 5
.word 0
.word 5
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1050
STATIC_LABEL L1052        ; s3 table: X-0 vXX -rS pB0 f11 --S
.word 185668368
.word 68358160
.word 286524950
.word 319951365
.word 5651
STATIC_LABEL L1053        ; std_logic_vector(0 to 1) descriptor
.word 65537
.word 2
.word 0
.word 0
.word 1
.word 0
.word 1
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1054        ; std_logic_vector(0 to 0) descriptor
.word 65537
.word 1
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1055        ; u0 table row descriptor
.word 65537
.word 4
.word 0
.word 0
.word 3
.word 0
.word 3
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1056        ; u0 table descriptor
.word 65537
.word 28
.word 0
.word 0
.word 6
.word 0
.word 6
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1055
STATIC_LABEL L1057        ; u0 table: 0X0Z X11Z 01BZ 1100 00-0 0B10 BXXX
.word 353439761
.word 353505808
.word 353636881
.word 286331410
.word 286462225
.word 286397457
.word 269488148
STATIC_LABEL L1058        ; std_logic_vector(0 to 2) descriptor
.word 65537
.word 3
.word 0
.word 0
.word 2
.word 0
.word 2
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1059        ; std_logic_vector(0 to 0) descriptor
.word 65537
.word 1
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1060        ; u1 table row descriptor
.word 65537
.word 4
.word 0
.word 0
.word 3
.word 0
.word 3
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1061        ; u1 table descriptor
.word 65537
.word 16
.word 0
.word 0
.word 3
.word 0
.word 3
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1060
STATIC_LABEL L1062        ; u1 table: 0B-0 X-10 XBX1 -1X1
.word 286462993
.word 286397200
.word 303043600
.word 303043091
STATIC_LABEL L1063        ; std_logic_vector(0 to 2) descriptor
.word 65537
.word 3
.word 0
.word 0
.word 2
.word 0
.word 2
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1064        ; std_logic_vector(0 to 0) descriptor
.word 65537
.word 1
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1065        ; u2 table row descriptor
.word 65537
.word 3
.word 0
.word 0
.word 2
.word 0
.word 2
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1066        ; u2 table descriptor
.word 65537
.word 21
.word 0
.word 0
.word 6
.word 0
.word 6
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1065
STATIC_LABEL L1067        ; u2 table: B10 -0X 111 BX1 10X --Z -0X
.word 319885844
.word 303173649
.word 303043602
.word 319820050
.word 286463251
.word 16
STATIC_LABEL L1068        ; std_logic_vector(0 to 1) descriptor
.word 65537
.word 2
.word 0
.word 0
.word 1
.word 0
.word 1
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1069        ; std_logic_vector(0 to 0) descriptor
.word 65537
.word 1
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1071        ; object descriptor of a
.word 1100
.word 0
.word 10
STATIC_DATA L1070
.word 0
.word 0
.word 0
STATIC_LABEL L1072        ; initial value of a
.word 2
STATIC_LABEL L1073        ; value record of a
.word 0
STATIC_DATA L1072
STATIC_LABEL L1075        ; object descriptor of b
.word 1100
.word 0
.word 11
STATIC_DATA L1074
.word 0
.word 0
.word 0
STATIC_LABEL L1076        ; initial value of b
.word 2
STATIC_LABEL L1077        ; value record of b
.word 0
STATIC_DATA L1076
STATIC_LABEL L1079        ; object descriptor of c
.word 1100
.word 0
.word 12
STATIC_DATA L1078
.word 0
.word 0
.word 0
STATIC_LABEL L1080        ; initial value of c
.word 2
STATIC_LABEL L1081        ; value record of c
.word 0
STATIC_DATA L1080
STATIC_LABEL L1083        ; object descriptor of d
.word 1100
.word 0
.word 13
STATIC_DATA L1082
.word 0
.word 0
.word 0
STATIC_LABEL L1084        ; initial value of d
.word 2
STATIC_LABEL L1085        ; value record of d
.word 0
STATIC_DATA L1084
STATIC_LABEL L1087        ; object descriptor of e
.word 1100
.word 0
.word 14
STATIC_DATA L1086
.word 0
.word 0
.word 0
STATIC_LABEL L1088        ; initial value of e
.word 2
STATIC_LABEL L1089        ; value record of e
.word 0
STATIC_DATA L1088
STATIC_LABEL L1091        ; object descriptor of f
.word 1100
.word 0
.word 15
STATIC_DATA L1090
.word 0
.word 0
.word 0
STATIC_LABEL L1092        ; initial value of f
.word 2
STATIC_LABEL L1093        ; value record of f
.word 0
STATIC_DATA L1092
STATIC_LABEL L1095        ; object descriptor of k0t
.word 1100
.word 0
.word 20
STATIC_DATA L1094
.word 0
.word 0
.word 0
STATIC_LABEL L1096        ; initial value of k0t
.word 0
STATIC_LABEL L1097        ; value record of k0t
.word 0
STATIC_DATA L1096
STATIC_LABEL L1099        ; object descriptor of k0b
.word 1100
.word 0
.word 21
STATIC_DATA L1098
.word 0
.word 0
.word 0
STATIC_LABEL L1100        ; initial value of k0b
.word 0
STATIC_LABEL L1101        ; value record of k0b
.word 0
STATIC_DATA L1100
STATIC_LABEL L1103        ; object descriptor of k0p
.word 1100
.word 0
.word 22
STATIC_DATA L1102
.word 0
.word 0
.word 0
STATIC_LABEL L1104        ; initial value of k0p
.word 0
STATIC_LABEL L1105        ; value record of k0p
.word 0
STATIC_DATA L1104
STATIC_LABEL L1107        ; object descriptor of k1t
.word 1100
.word 0
.word 23
STATIC_DATA L1106
.word 0
.word 0
.word 0
STATIC_LABEL L1108        ; initial value of k1t
.word 0
STATIC_LABEL L1109        ; value record of k1t
.word 0
STATIC_DATA L1108
STATIC_LABEL L1111        ; object descriptor of k1b
.word 1100
.word 0
.word 24
STATIC_DATA L1110
.word 0
.word 0
.word 0
STATIC_LABEL L1112        ; initial value of k1b
.word 0
STATIC_LABEL L1113        ; value record of k1b
.word 0
STATIC_DATA L1112
STATIC_LABEL L1115        ; object descriptor of k1p
.word 1100
.word 0
.word 25
STATIC_DATA L1114
.word 0
.word 0
.word 0
STATIC_LABEL L1116        ; initial value of k1p
.word 0
STATIC_LABEL L1117        ; value record of k1p
.word 0
STATIC_DATA L1116
STATIC_LABEL L1119        ; object descriptor of k2t
.word 1100
.word 0
.word 26
STATIC_DATA L1118
.word 0
.word 0
.word 0
STATIC_LABEL L1120        ; initial value of k2t
.word 0
STATIC_LABEL L1121        ; value record of k2t
.word 0
STATIC_DATA L1120
STATIC_LABEL L1123        ; object descriptor of k2b
.word 1100
.word 0
.word 27
STATIC_DATA L1122
.word 0
.word 0
.word 0
STATIC_LABEL L1124        ; initial value of k2b
.word 0
STATIC_LABEL L1125        ; value record of k2b
.word 0
STATIC_DATA L1124
STATIC_LABEL L1127        ; object descriptor of k2p
.word 1100
.word 0
.word 28
STATIC_DATA L1126
.word 0
.word 0
.word 0
STATIC_LABEL L1128        ; initial value of k2p
.word 0
STATIC_LABEL L1129        ; value record of k2p
.word 0
STATIC_DATA L1128
STATIC_LABEL L1131        ; object descriptor of k3t
.word 1100
.word 0
.word 29
STATIC_DATA L1130
.word 0
.word 0
.word 0
STATIC_LABEL L1132        ; initial value of k3t
.word 0
STATIC_LABEL L1133        ; value record of k3t
.word 0
STATIC_DATA L1132
STATIC_LABEL L1135        ; object descriptor of k3b
.word 1100
.word 0
.word 30
STATIC_DATA L1134
.word 0
.word 0
.word 0
STATIC_LABEL L1136        ; initial value of k3b
.word 0
STATIC_LABEL L1137        ; value record of k3b
.word 0
STATIC_DATA L1136
STATIC_LABEL L1139        ; object descriptor of k3p
.word 1100
.word 0
.word 31
STATIC_DATA L1138
.word 0
.word 0
.word 0
STATIC_LABEL L1140        ; initial value of k3p
.word 0
STATIC_LABEL L1141        ; value record of k3p
.word 0
STATIC_DATA L1140
STATIC_LABEL L1143        ; object descriptor of k4t
.word 1100
.word 0
.word 32
STATIC_DATA L1142
.word 0
.word 0
.word 0
STATIC_LABEL L1144        ; initial value of k4t
.word 0
STATIC_LABEL L1145        ; value record of k4t
.word 0
STATIC_DATA L1144
STATIC_LABEL L1147        ; object descriptor of k4b
.word 1100
.word 0
.word 33
STATIC_DATA L1146
.word 0
.word 0
.word 0
STATIC_LABEL L1148        ; initial value of k4b
.word 0
STATIC_LABEL L1149        ; value record of k4b
.word 0
STATIC_DATA L1148
STATIC_LABEL L1151        ; object descriptor of k4p
.word 1100
.word 0
.word 34
STATIC_DATA L1150
.word 0
.word 0
.word 0
STATIC_LABEL L1152        ; initial value of k4p
.word 0
STATIC_LABEL L1153        ; value record of k4p
.word 0
STATIC_DATA L1152
STATIC_LABEL L1155        ; object descriptor of k5t
.word 1100
.word 0
.word 35
STATIC_DATA L1154
.word 0
.word 0
.word 0
STATIC_LABEL L1156        ; initial value of k5t
.word 0
STATIC_LABEL L1157        ; value record of k5t
.word 0
STATIC_DATA L1156
STATIC_LABEL L1159        ; object descriptor of k5b
.word 1100
.word 0
.word 36
STATIC_DATA L1158
.word 0
.word 0
.word 0
STATIC_LABEL L1160        ; initial value of k5b
.word 0
STATIC_LABEL L1161        ; value record of k5b
.word 0
STATIC_DATA L1160
STATIC_LABEL L1163        ; object descriptor of k5p
.word 1100
.word 0
.word 37
STATIC_DATA L1162
.word 0
.word 0
.word 0
STATIC_LABEL L1164        ; initial value of k5p
.word 0
STATIC_LABEL L1165        ; value record of k5p
.word 0
STATIC_DATA L1164
STATIC_LABEL L1167        ; object descriptor of k6t
.word 1100
.word 0
.word 38
STATIC_DATA L1166
.word 0
.word 0
.word 0
STATIC_LABEL L1168        ; initial value of k6t
.word 0
STATIC_LABEL L1169        ; value record of k6t
.word 0
STATIC_DATA L1168
STATIC_LABEL L1171        ; object descriptor of k6b
.word 1100
.word 0
.word 39
STATIC_DATA L1170
.word 0
.word 0
.word 0
STATIC_LABEL L1172        ; initial value of k6b
.word 0
STATIC_LABEL L1173        ; value record of k6b
.word 0
STATIC_DATA L1172
STATIC_LABEL L1175        ; object descriptor of k6p
.word 1100
.word 0
.word 40
STATIC_DATA L1174
.word 0
.word 0
.word 0
STATIC_LABEL L1176        ; initial value of k6p
.word 0
STATIC_LABEL L1177        ; value record of k6p
.word 0
STATIC_DATA L1176
STATIC_LABEL L1179        ; object descriptor of k7t
.word 1100
.word 0
.word 41
STATIC_DATA L1178
.word 0
.word 0
.word 0
STATIC_LABEL L1180        ; initial value of k7t
.word 0
STATIC_LABEL L1181        ; value record of k7t
.word 0
STATIC_DATA L1180
STATIC_LABEL L1183        ; object descriptor of k7b
.word 1100
.word 0
.word 42
STATIC_DATA L1182
.word 0
.word 0
.word 0
STATIC_LABEL L1184        ; initial value of k7b
.word 0
STATIC_LABEL L1185        ; value record of k7b
.word 0
STATIC_DATA L1184
STATIC_LABEL L1187        ; object descriptor of k7p
.word 1100
.word 0
.word 43
STATIC_DATA L1186
.word 0
.word 0
.word 0
STATIC_LABEL L1188        ; initial value of k7p
.word 0
STATIC_LABEL L1189        ; value record of k7p
.word 0
STATIC_DATA L1188
STATIC_LABEL L1191        ; object descriptor of c0t
.word 1100
.word 0
.word 44
STATIC_DATA L1190
.word 0
.word 0
.word 0
STATIC_LABEL L1192        ; initial value of c0t
.word 0
STATIC_LABEL L1193        ; value record of c0t
.word 0
STATIC_DATA L1192
STATIC_LABEL L1195        ; object descriptor of c0b
.word 1100
.word 0
.word 45
STATIC_DATA L1194
.word 0
.word 0
.word 0
STATIC_LABEL L1196        ; initial value of c0b
.word 0
STATIC_LABEL L1197        ; value record of c0b
.word 0
STATIC_DATA L1196
STATIC_LABEL L1199        ; object descriptor of c0p
.word 1100
.word 0
.word 46
STATIC_DATA L1198
.word 0
.word 0
.word 0
STATIC_LABEL L1200        ; initial value of c0p
.word 0
STATIC_LABEL L1201        ; value record of c0p
.word 0
STATIC_DATA L1200
STATIC_LABEL L1203        ; object descriptor of c1t
.word 1100
.word 0
.word 47
STATIC_DATA L1202
.word 0
.word 0
.word 0
STATIC_LABEL L1204        ; initial value of c1t
.word 0
STATIC_LABEL L1205        ; value record of c1t
.word 0
STATIC_DATA L1204
STATIC_LABEL L1207        ; object descriptor of c1b
.word 1100
.word 0
.word 48
STATIC_DATA L1206
.word 0
.word 0
.word 0
STATIC_LABEL L1208        ; initial value of c1b
.word 0
STATIC_LABEL L1209        ; value record of c1b
.word 0
STATIC_DATA L1208
STATIC_LABEL L1211        ; object descriptor of c1p
.word 1100
.word 0
.word 49
STATIC_DATA L1210
.word 0
.word 0
.word 0
STATIC_LABEL L1212        ; initial value of c1p
.word 0
STATIC_LABEL L1213        ; value record of c1p
.word 0
STATIC_DATA L1212
STATIC_LABEL L1215        ; object descriptor of c2t
.word 1100
.word 0
.word 50
STATIC_DATA L1214
.word 0
.word 0
.word 0
STATIC_LABEL L1216        ; initial value of c2t
.word 0
STATIC_LABEL L1217        ; value record of c2t
.word 0
STATIC_DATA L1216
STATIC_LABEL L1219        ; object descriptor of c2b
.word 1100
.word 0
.word 51
STATIC_DATA L1218
.word 0
.word 0
.word 0
STATIC_LABEL L1220        ; initial value of c2b
.word 0
STATIC_LABEL L1221        ; value record of c2b
.word 0
STATIC_DATA L1220
STATIC_LABEL L1223        ; object descriptor of c2p
.word 1100
.word 0
.word 52
STATIC_DATA L1222
.word 0
.word 0
.word 0
STATIC_LABEL L1224        ; initial value of c2p
.word 0
STATIC_LABEL L1225        ; value record of c2p
.word 0
STATIC_DATA L1224
STATIC_LABEL L1227        ; object descriptor of c3t
.word 1100
.word 0
.word 53
STATIC_DATA L1226
.word 0
.word 0
.word 0
STATIC_LABEL L1228        ; initial value of c3t
.word 0
STATIC_LABEL L1229        ; value record of c3t
.word 0
STATIC_DATA L1228
STATIC_LABEL L1231        ; object descriptor of c3b
.word 1100
.word 0
.word 54
STATIC_DATA L1230
.word 0
.word 0
.word 0
STATIC_LABEL L1232        ; initial value of c3b
.word 0
STATIC_LABEL L1233        ; value record of c3b
.word 0
STATIC_DATA L1232
STATIC_LABEL L1235        ; object descriptor of c3p
.word 1100
.word 0
.word 55
STATIC_DATA L1234
.word 0
.word 0
.word 0
STATIC_LABEL L1236        ; initial value of c3p
.word 0
STATIC_LABEL L1237        ; value record of c3p
.word 0
STATIC_DATA L1236
STATIC_LABEL L1239        ; object descriptor of c4t
.word 1100
.word 0
.word 56
STATIC_DATA L1238
.word 0
.word 0
.word 0
STATIC_LABEL L1240        ; initial value of c4t
.word 0
STATIC_LABEL L1241        ; value record of c4t
.word 0
STATIC_DATA L1240
STATIC_LABEL L1243        ; object descriptor of c4b
.word 1100
.word 0
.word 57
STATIC_DATA L1242
.word 0
.word 0
.word 0
STATIC_LABEL L1244        ; initial value of c4b
.word 0
STATIC_LABEL L1245        ; value record of c4b
.word 0
STATIC_DATA L1244
STATIC_LABEL L1247        ; object descriptor of c4p
.word 1100
.word 0
.word 58
STATIC_DATA L1246
.word 0
.word 0
.word 0
STATIC_LABEL L1248        ; initial value of c4p
.word 0
STATIC_LABEL L1249        ; value record of c4p
.word 0
STATIC_DATA L1248
STATIC_LABEL L1251        ; object descriptor of c5t
.word 1100
.word 0
.word 59
STATIC_DATA L1250
.word 0
.word 0
.word 0
STATIC_LABEL L1252        ; initial value of c5t
.word 0
STATIC_LABEL L1253        ; value record of c5t
.word 0
STATIC_DATA L1252
STATIC_LABEL L1255        ; object descriptor of c5b
.word 1100
.word 0
.word 60
STATIC_DATA L1254
.word 0
.word 0
.word 0
STATIC_LABEL L1256        ; initial value of c5b
.word 0
STATIC_LABEL L1257        ; value record of c5b
.word 0
STATIC_DATA L1256
STATIC_LABEL L1259        ; object descriptor of c5p
.word 1100
.word 0
.word 61
STATIC_DATA L1258
.word 0
.word 0
.word 0
STATIC_LABEL L1260        ; initial value of c5p
.word 0
STATIC_LABEL L1261        ; value record of c5p
.word 0
STATIC_DATA L1260
STATIC_LABEL L1263        ; object descriptor of c6t
.word 1100
.word 0
.word 62
STATIC_DATA L1262
.word 0
.word 0
.word 0
STATIC_LABEL L1264        ; initial value of c6t
.word 0
STATIC_LABEL L1265        ; value record of c6t
.word 0
STATIC_DATA L1264
STATIC_LABEL L1267        ; object descriptor of c6b
.word 1100
.word 0
.word 63
STATIC_DATA L1266
.word 0
.word 0
.word 0
STATIC_LABEL L1268        ; initial value of c6b
.word 0
STATIC_LABEL L1269        ; value record of c6b
.word 0
STATIC_DATA L1268
STATIC_LABEL L1271        ; object descriptor of c6p
.word 1100
.word 0
.word 64
STATIC_DATA L1270
.word 0
.word 0
.word 0
STATIC_LABEL L1272        ; initial value of c6p
.word 0
STATIC_LABEL L1273        ; value record of c6p
.word 0
STATIC_DATA L1272
STATIC_LABEL L1275        ; object descriptor of c7t
.word 1100
.word 0
.word 65
STATIC_DATA L1274
.word 0
.word 0
.word 0
STATIC_LABEL L1276        ; initial value of c7t
.word 0
STATIC_LABEL L1277        ; value record of c7t
.word 0
STATIC_DATA L1276
STATIC_LABEL L1279        ; object descriptor of c7b
.word 1100
.word 0
.word 66
STATIC_DATA L1278
.word 0
.word 0
.word 0
STATIC_LABEL L1280        ; initial value of c7b
.word 0
STATIC_LABEL L1281        ; value record of c7b
.word 0
STATIC_DATA L1280
STATIC_LABEL L1283        ; object descriptor of c7p
.word 1100
.word 0
.word 67
STATIC_DATA L1282
.word 0
.word 0
.word 0
STATIC_LABEL L1284        ; initial value of c7p
.word 0
STATIC_LABEL L1285        ; value record of c7p
.word 0
STATIC_DATA L1284
STATIC_LABEL L1287        ; object descriptor of c8t
.word 1100
.word 0
.word 68
STATIC_DATA L1286
.word 0
.word 0
.word 0
STATIC_LABEL L1288        ; initial value of c8t
.word 0
STATIC_LABEL L1289        ; value record of c8t
.word 0
STATIC_DATA L1288
STATIC_LABEL L1291        ; object descriptor of c8b
.word 1100
.word 0
.word 69
STATIC_DATA L1290
.word 0
.word 0
.word 0
STATIC_LABEL L1292        ; initial value of c8b
.word 0
STATIC_LABEL L1293        ; value record of c8b
.word 0
STATIC_DATA L1292
STATIC_LABEL L1295        ; object descriptor of c8p
.word 1100
.word 0
.word 70
STATIC_DATA L1294
.word 0
.word 0
.word 0
STATIC_LABEL L1296        ; initial value of c8p
.word 0
STATIC_LABEL L1297        ; value record of c8p
.word 0
STATIC_DATA L1296
STATIC_LABEL L1299        ; object descriptor of c9t
.word 1100
.word 0
.word 71
STATIC_DATA L1298
.word 0
.word 0
.word 0
STATIC_LABEL L1300        ; initial value of c9t
.word 0
STATIC_LABEL L1301        ; value record of c9t
.word 0
STATIC_DATA L1300
STATIC_LABEL L1303        ; object descriptor of c9b
.word 1100
.word 0
.word 72
STATIC_DATA L1302
.word 0
.word 0
.word 0
STATIC_LABEL L1304        ; initial value of c9b
.word 0
STATIC_LABEL L1305        ; value record of c9b
.word 0
STATIC_DATA L1304
STATIC_LABEL L1307        ; object descriptor of c9p
.word 1100
.word 0
.word 73
STATIC_DATA L1306
.word 0
.word 0
.word 0
STATIC_LABEL L1308        ; initial value of c9p
.word 0
STATIC_LABEL L1309        ; value record of c9p
.word 0
STATIC_DATA L1308
STATIC_LABEL L1311        ; object descriptor of c10t
.word 1100
.word 0
.word 74
STATIC_DATA L1310
.word 0
.word 0
.word 0
STATIC_LABEL L1312        ; initial value of c10t
.word 0
STATIC_LABEL L1313        ; value record of c10t
.word 0
STATIC_DATA L1312
STATIC_LABEL L1315        ; object descriptor of c10b
.word 1100
.word 0
.word 75
STATIC_DATA L1314
.word 0
.word 0
.word 0
STATIC_LABEL L1316        ; initial value of c10b
.word 0
STATIC_LABEL L1317        ; value record of c10b
.word 0
STATIC_DATA L1316
STATIC_LABEL L1319        ; object descriptor of c10p
.word 1100
.word 0
.word 76
STATIC_DATA L1318
.word 0
.word 0
.word 0
STATIC_LABEL L1320        ; initial value of c10p
.word 0
STATIC_LABEL L1321        ; value record of c10p
.word 0
STATIC_DATA L1320
STATIC_LABEL L1323        ; object descriptor of c11t
.word 1100
.word 0
.word 77
STATIC_DATA L1322
.word 0
.word 0
.word 0
STATIC_LABEL L1324        ; initial value of c11t
.word 0
STATIC_LABEL L1325        ; value record of c11t
.word 0
STATIC_DATA L1324
STATIC_LABEL L1327        ; object descriptor of c11b
.word 1100
.word 0
.word 78
STATIC_DATA L1326
.word 0
.word 0
.word 0
STATIC_LABEL L1328        ; initial value of c11b
.word 0
STATIC_LABEL L1329        ; value record of c11b
.word 0
STATIC_DATA L1328
STATIC_LABEL L1331        ; object descriptor of c11p
.word 1100
.word 0
.word 79
STATIC_DATA L1330
.word 0
.word 0
.word 0
STATIC_LABEL L1332        ; initial value of c11p
.word 0
STATIC_LABEL L1333        ; value record of c11p
.word 0
STATIC_DATA L1332
STATIC_LABEL L1335        ; object descriptor of s0c
.word 1100
.word 0
.word 80
STATIC_DATA L1334
.word 0
.word 0
.word 0
STATIC_LABEL L1336        ; initial value of s0c
.word 0
STATIC_LABEL L1337        ; value record of s0c
.word 0
STATIC_DATA L1336
STATIC_LABEL L1339        ; object descriptor of s0b
.word 1100
.word 0
.word 81
STATIC_DATA L1338
.word 0
.word 0
.word 0
STATIC_LABEL L1340        ; initial value of s0b
.word 0
STATIC_LABEL L1341        ; value record of s0b
.word 0
STATIC_DATA L1340
STATIC_LABEL L1343        ; object descriptor of s0p
.word 1100
.word 0
.word 82
STATIC_DATA L1342
.word 0
.word 0
.word 0
STATIC_LABEL L1344        ; initial value of s0p
.word 0
STATIC_LABEL L1345        ; value record of s0p
.word 0
STATIC_DATA L1344
STATIC_LABEL L1347        ; object descriptor of s1c
.word 1100
.word 0
.word 83
STATIC_DATA L1346
.word 0
.word 0
.word 0
STATIC_LABEL L1348        ; initial value of s1c
.word 0
STATIC_LABEL L1349        ; value record of s1c
.word 0
STATIC_DATA L1348
STATIC_LABEL L1351        ; object descriptor of s1b
.word 1100
.word 0
.word 84
STATIC_DATA L1350
.word 0
.word 0
.word 0
STATIC_LABEL L1352        ; initial value of s1b
.word 0
STATIC_LABEL L1353        ; value record of s1b
.word 0
STATIC_DATA L1352
STATIC_LABEL L1355        ; object descriptor of s1p
.word 1100
.word 0
.word 85
STATIC_DATA L1354
.word 0
.word 0
.word 0
STATIC_LABEL L1356        ; initial value of s1p
.word 0
STATIC_LABEL L1357        ; value record of s1p
.word 0
STATIC_DATA L1356
STATIC_LABEL L1359        ; object descriptor of s2c
.word 1100
.word 0
.word 86
STATIC_DATA L1358
.word 0
.word 0
.word 0
STATIC_LABEL L1360        ; initial value of s2c
.word 0
STATIC_LABEL L1361        ; value record of s2c
.word 0
STATIC_DATA L1360
STATIC_LABEL L1363        ; object descriptor of s2b
.word 1100
.word 0
.word 87
STATIC_DATA L1362
.word 0
.word 0
.word 0
STATIC_LABEL L1364        ; initial value of s2b
.word 0
STATIC_LABEL L1365        ; value record of s2b
.word 0
STATIC_DATA L1364
STATIC_LABEL L1367        ; object descriptor of s2p
.word 1100
.word 0
.word 88
STATIC_DATA L1366
.word 0
.word 0
.word 0
STATIC_LABEL L1368        ; initial value of s2p
.word 0
STATIC_LABEL L1369        ; value record of s2p
.word 0
STATIC_DATA L1368
STATIC_LABEL L1371        ; object descriptor of s3c
.word 1100
.word 0
.word 89
STATIC_DATA L1370
.word 0
.word 0
.word 0
STATIC_LABEL L1372        ; initial value of s3c
.word 0
STATIC_LABEL L1373        ; value record of s3c
.word 0
STATIC_DATA L1372
STATIC_LABEL L1375        ; object descriptor of s3b
.word 1100
.word 0
.word 90
STATIC_DATA L1374
.word 0
.word 0
.word 0
STATIC_LABEL L1376        ; initial value of s3b
.word 0
STATIC_LABEL L1377        ; value record of s3b
.word 0
STATIC_DATA L1376
STATIC_LABEL L1379        ; object descriptor of s3p
.word 1100
.word 0
.word 91
STATIC_DATA L1378
.word 0
.word 0
.word 0
STATIC_LABEL L1380        ; initial value of s3p
.word 0
STATIC_LABEL L1381        ; value record of s3p
.word 0
STATIC_DATA L1380
STATIC_LABEL L1383        ; object descriptor of f0t
.word 1100
.word 0
.word 92
STATIC_DATA L1382
.word 0
.word 0
.word 0
STATIC_LABEL L1384        ; initial value of f0t
.word 0
STATIC_LABEL L1385        ; value record of f0t
.word 0
STATIC_DATA L1384
STATIC_LABEL L1387        ; object descriptor of f0b
.word 1100
.word 0
.word 93
STATIC_DATA L1386
.word 0
.word 0
.word 0
STATIC_LABEL L1388        ; initial value of f0b
.word 0
STATIC_LABEL L1389        ; value record of f0b
.word 0
STATIC_DATA L1388
STATIC_LABEL L1391        ; object descriptor of f0p
.word 1100
.word 0
.word 94
STATIC_DATA L1390
.word 0
.word 0
.word 0
STATIC_LABEL L1392        ; initial value of f0p
.word 0
STATIC_LABEL L1393        ; value record of f0p
.word 0
STATIC_DATA L1392
STATIC_LABEL L1395        ; object descriptor of u0t
.word 1100
.word 0
.word 95
STATIC_DATA L1394
.word 0
.word 0
.word 0
STATIC_LABEL L1396        ; initial value of u0t
.word 0
STATIC_LABEL L1397        ; value record of u0t
.word 0
STATIC_DATA L1396
STATIC_LABEL L1399        ; object descriptor of u0b
.word 1100
.word 0
.word 96
STATIC_DATA L1398
.word 0
.word 0
.word 0
STATIC_LABEL L1400        ; initial value of u0b
.word 0
STATIC_LABEL L1401        ; value record of u0b
.word 0
STATIC_DATA L1400
STATIC_LABEL L1403        ; object descriptor of u0p
.word 1100
.word 0
.word 97
STATIC_DATA L1402
.word 0
.word 0
.word 0
STATIC_LABEL L1404        ; initial value of u0p
.word 0
STATIC_LABEL L1405        ; value record of u0p
.word 0
STATIC_DATA L1404
STATIC_LABEL L1407        ; object descriptor of u1t
.word 1100
.word 0
.word 98
STATIC_DATA L1406
.word 0
.word 0
.word 0
STATIC_LABEL L1408        ; initial value of u1t
.word 0
STATIC_LABEL L1409        ; value record of u1t
.word 0
STATIC_DATA L1408
STATIC_LABEL L1411        ; object descriptor of u1b
.word 1100
.word 0
.word 99
STATIC_DATA L1410
.word 0
.word 0
.word 0
STATIC_LABEL L1412        ; initial value of u1b
.word 0
STATIC_LABEL L1413        ; value record of u1b
.word 0
STATIC_DATA L1412
STATIC_LABEL L1415        ; object descriptor of u1p
.word 1100
.word 0
.word 100
STATIC_DATA L1414
.word 0
.word 0
.word 0
STATIC_LABEL L1416        ; initial value of u1p
.word 0
STATIC_LABEL L1417        ; value record of u1p
.word 0
STATIC_DATA L1416
STATIC_LABEL L1419        ; object descriptor of u2t
.word 1100
.word 0
.word 101
STATIC_DATA L1418
.word 0
.word 0
.word 0
STATIC_LABEL L1420        ; initial value of u2t
.word 0
STATIC_LABEL L1421        ; value record of u2t
.word 0
STATIC_DATA L1420
STATIC_LABEL L1423        ; object descriptor of u2b
.word 1100
.word 0
.word 102
STATIC_DATA L1422
.word 0
.word 0
.word 0
STATIC_LABEL L1424        ; initial value of u2b
.word 0
STATIC_LABEL L1425        ; value record of u2b
.word 0
STATIC_DATA L1424
STATIC_LABEL L1427        ; object descriptor of u2p
.word 1100
.word 0
.word 103
STATIC_DATA L1426
.word 0
.word 0
.word 0
STATIC_LABEL L1428        ; initial value of u2p
.word 0
STATIC_LABEL L1429        ; value record of u2p
.word 0
STATIC_DATA L1428
STATIC_LABEL L1431        ; object descriptor of w0p
.word 1100
.word 0
.word 105
STATIC_DATA L1430
.word 0
.word 0
.word 0
STATIC_LABEL L1432        ; initial value of w0p
.word 2
STATIC_LABEL L1433        ; value record of w0p
.word 0
STATIC_DATA L1432
STATIC_LABEL L1435        ; object descriptor of w1p
.word 1100
.word 0
.word 107
STATIC_DATA L1434
.word 0
.word 0
.word 0
STATIC_LABEL L1436        ; initial value of w1p
.word 2
STATIC_LABEL L1437        ; value record of w1p
.word 0
STATIC_DATA L1436
STATIC_LABEL L1439        ; object descriptor of w2p
.word 1100
.word 0
.word 109
STATIC_DATA L1438
.word 0
.word 0
.word 0
STATIC_LABEL L1440        ; initial value of w2p
.word 2
STATIC_LABEL L1441        ; value record of w2p
.word 0
STATIC_DATA L1440
STATIC_LABEL L1443        ; object descriptor of w3p
.word 1100
.word 0
.word 111
STATIC_DATA L1442
.word 0
.word 0
.word 0
STATIC_LABEL L1444        ; initial value of w3p
.word 2
STATIC_LABEL L1445        ; value record of w3p
.word 0
STATIC_DATA L1444
STATIC_LABEL L1448        ; descriptor of the block wire_delay
.word 66847740
.word 0
.word 19
STATIC_DATA L1447
.word 0
.word 0
.word 0
STATIC_LABEL L1450        ; object descriptor of w0a
.word 1100
.word 0
.word 104
STATIC_DATA L1449
.word 0
.word 0
.word 0
STATIC_LABEL L1451        ; initial value of w0a
.word 0
STATIC_LABEL L1452        ; value record of w0a
.word 0
STATIC_DATA L1451
STATIC_LABEL L1454        ; object descriptor of w1a
.word 1100
.word 0
.word 106
STATIC_DATA L1453
.word 0
.word 0
.word 0
STATIC_LABEL L1455        ; initial value of w1a
.word 0
STATIC_LABEL L1456        ; value record of w1a
.word 0
STATIC_DATA L1455
STATIC_LABEL L1457        ; delays of w1a [4, 5]
.word 4
.word 0
.word 5
.word 0
STATIC_LABEL L1458        ; delay array (0 to 1) descriptor
.word 65537
.word 16
.word 0
.word 0
.word 1
.word 0
.word 1
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1002
STATIC_LABEL L1460        ; object descriptor of w2a
.word 1100
.word 0
.word 108
STATIC_DATA L1459
.word 0
.word 0
.word 0
STATIC_LABEL L1461        ; initial value of w2a
.word 0
STATIC_LABEL L1462        ; value record of w2a
.word 0
STATIC_DATA L1461
STATIC_LABEL L1463        ; delays of w2a [4, 3, 4, 6, 4, 5]
.word 4
.word 0
.word 3
.word 0
.word 4
.word 0
.word 6
.word 0
.word 4
.word 0
.word 5
.word 0
STATIC_LABEL L1464        ; delay array (0 to 5) descriptor
.word 65537
.word 48
.word 0
.word 0
.word 5
.word 0
.word 5
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1002
STATIC_LABEL L1466        ; object descriptor of w3a
.word 1100
.word 0
.word 110
STATIC_DATA L1465
.word 0
.word 0
.word 0
STATIC_LABEL L1467        ; initial value of w3a
.word 0
STATIC_LABEL L1468        ; value record of w3a
.word 0
STATIC_DATA L1467
STATIC_LABEL L1469        ; delays of w1p [4, 5]
.word 4
.word 0
.word 5
.word 0
STATIC_LABEL L1470        ; delays of w2p [4, 3, 4, 6, 4, 5]
.word 4
.word 0
.word 3
.word 0
.word 4
.word 0
.word 6
.word 0
.word 4
.word 0
.word 5
.word 0
STATIC_LABEL L1471        ; descriptor slot of k0t
.word 0
STATIC_LABEL L1472        ; STRING descriptor of "k0t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1473        ; descriptor slot of k0b
.word 0
STATIC_LABEL L1474        ; STRING descriptor of "k0b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1475        ; descriptor slot of k1t
.word 0
STATIC_LABEL L1476        ; STRING descriptor of "k1t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1477        ; descriptor slot of k1b
.word 0
STATIC_LABEL L1478        ; STRING descriptor of "k1b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1479        ; descriptor slot of k2t
.word 0
STATIC_LABEL L1480        ; STRING descriptor of "k2t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1481        ; descriptor slot of k2b
.word 0
STATIC_LABEL L1482        ; STRING descriptor of "k2b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1483        ; descriptor slot of k3t
.word 0
STATIC_LABEL L1484        ; STRING descriptor of "k3t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1485        ; descriptor slot of k3b
.word 0
STATIC_LABEL L1486        ; STRING descriptor of "k3b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1487        ; descriptor slot of k4t
.word 0
STATIC_LABEL L1488        ; STRING descriptor of "k4t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1489        ; descriptor slot of k4b
.word 0
STATIC_LABEL L1490        ; STRING descriptor of "k4b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1491        ; descriptor slot of k5t
.word 0
STATIC_LABEL L1492        ; STRING descriptor of "k5t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1493        ; descriptor slot of k5b
.word 0
STATIC_LABEL L1494        ; STRING descriptor of "k5b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1495        ; descriptor slot of k6t
.word 0
STATIC_LABEL L1496        ; STRING descriptor of "k6t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1497        ; descriptor slot of k6b
.word 0
STATIC_LABEL L1498        ; STRING descriptor of "k6b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1499        ; descriptor slot of k7t
.word 0
STATIC_LABEL L1500        ; STRING descriptor of "k7t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1501        ; descriptor slot of k7b
.word 0
STATIC_LABEL L1502        ; STRING descriptor of "k7b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1503        ; descriptor slot of c0t
.word 0
STATIC_LABEL L1504        ; STRING descriptor of "c0t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1505        ; STRING descriptor of "e"
.word 65537
.word 1
.word 1
.word 0
.word 1
.word 0
.word 1
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1506        ; STRING descriptor of "c0t.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1508        ; STRING descriptor of "f"
.word 65537
.word 1
.word 1
.word 0
.word 1
.word 0
.word 1
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1509        ; STRING descriptor of "c0t.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1511        ; descriptor slot of c0b
.word 0
STATIC_LABEL L1512        ; STRING descriptor of "c0b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1513        ; STRING descriptor of "c0b.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1515        ; STRING descriptor of "c0b.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1517        ; descriptor slot of c1t
.word 0
STATIC_LABEL L1518        ; STRING descriptor of "c1t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1519        ; STRING descriptor of "c1t.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1521        ; STRING descriptor of "c1t.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1523        ; STRING descriptor of "c1t.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1525        ; descriptor slot of c1b
.word 0
STATIC_LABEL L1526        ; STRING descriptor of "c1b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1527        ; STRING descriptor of "c1b.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1529        ; STRING descriptor of "c1b.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1531        ; STRING descriptor of "c1b.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1533        ; descriptor slot of c2t
.word 0
STATIC_LABEL L1534        ; STRING descriptor of "c2t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1535        ; STRING descriptor of "c2t.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1537        ; STRING descriptor of "c2t.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1539        ; STRING descriptor of "c2t.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1541        ; descriptor slot of c2b
.word 0
STATIC_LABEL L1542        ; STRING descriptor of "c2b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1543        ; STRING descriptor of "c2b.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1545        ; STRING descriptor of "c2b.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1547        ; STRING descriptor of "c2b.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1549        ; descriptor slot of c3t
.word 0
STATIC_LABEL L1550        ; STRING descriptor of "c3t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1551        ; STRING descriptor of "c3t.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1553        ; STRING descriptor of "c3t.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1555        ; STRING descriptor of "c3t.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1557        ; descriptor slot of c3b
.word 0
STATIC_LABEL L1558        ; STRING descriptor of "c3b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1559        ; STRING descriptor of "c3b.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1561        ; STRING descriptor of "c3b.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1563        ; STRING descriptor of "c3b.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1565        ; descriptor slot of c4t
.word 0
STATIC_LABEL L1566        ; STRING descriptor of "c4t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1567        ; STRING descriptor of "c4t.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1569        ; STRING descriptor of "c4t.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1571        ; STRING descriptor of "c4t.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1573        ; descriptor slot of c4b
.word 0
STATIC_LABEL L1574        ; STRING descriptor of "c4b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1575        ; STRING descriptor of "c4b.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1577        ; STRING descriptor of "c4b.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1579        ; STRING descriptor of "c4b.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1581        ; descriptor slot of c5t
.word 0
STATIC_LABEL L1582        ; STRING descriptor of "c5t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1583        ; STRING descriptor of "c5t.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1585        ; STRING descriptor of "c5t.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1587        ; STRING descriptor of "c5t.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1589        ; descriptor slot of c5b
.word 0
STATIC_LABEL L1590        ; STRING descriptor of "c5b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1591        ; STRING descriptor of "c5b.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1593        ; STRING descriptor of "c5b.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1595        ; STRING descriptor of "c5b.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1597        ; descriptor slot of c6t
.word 0
STATIC_LABEL L1598        ; STRING descriptor of "c6t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1599        ; STRING descriptor of "c6t.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1601        ; STRING descriptor of "c6t.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1603        ; descriptor slot of c6b
.word 0
STATIC_LABEL L1604        ; STRING descriptor of "c6b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1605        ; STRING descriptor of "c6b.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1607        ; STRING descriptor of "c6b.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1609        ; descriptor slot of c7t
.word 0
STATIC_LABEL L1610        ; STRING descriptor of "c7t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1611        ; STRING descriptor of "c7t.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1613        ; STRING descriptor of "c7t.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1615        ; STRING descriptor of "c7t.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1617        ; descriptor slot of c7b
.word 0
STATIC_LABEL L1618        ; STRING descriptor of "c7b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1619        ; STRING descriptor of "c7b.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1621        ; STRING descriptor of "c7b.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1623        ; STRING descriptor of "c7b.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1625        ; descriptor slot of c8t
.word 0
STATIC_LABEL L1626        ; STRING descriptor of "c8t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1627        ; STRING descriptor of "c8t.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1629        ; STRING descriptor of "c8t.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1631        ; descriptor slot of c8b
.word 0
STATIC_LABEL L1632        ; STRING descriptor of "c8b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1633        ; STRING descriptor of "c8b.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1635        ; STRING descriptor of "c8b.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1637        ; descriptor slot of c9t
.word 0
STATIC_LABEL L1638        ; STRING descriptor of "c9t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1639        ; STRING descriptor of "c9t.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1641        ; STRING descriptor of "c9t.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1643        ; STRING descriptor of "c9t.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1645        ; descriptor slot of c9b
.word 0
STATIC_LABEL L1646        ; STRING descriptor of "c9b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1647        ; STRING descriptor of "c9b.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1649        ; STRING descriptor of "c9b.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1651        ; STRING descriptor of "c9b.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1653        ; descriptor slot of c10t
.word 0
STATIC_LABEL L1654        ; STRING descriptor of "c10t"
.word 65537
.word 4
.word 1
.word 0
.word 4
.word 0
.word 4
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1655        ; STRING descriptor of "c10t.rr:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1657        ; STRING descriptor of "c10t.pp:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1659        ; STRING descriptor of "c10t.sh:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1661        ; descriptor slot of c10b
.word 0
STATIC_LABEL L1662        ; STRING descriptor of "c10b"
.word 65537
.word 4
.word 1
.word 0
.word 4
.word 0
.word 4
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1663        ; STRING descriptor of "c10b.rr:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1665        ; STRING descriptor of "c10b.pp:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1667        ; STRING descriptor of "c10b.sh:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1669        ; descriptor slot of c11t
.word 0
STATIC_LABEL L1670        ; STRING descriptor of "c11t"
.word 65537
.word 4
.word 1
.word 0
.word 4
.word 0
.word 4
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1671        ; STRING descriptor of "c11t.sh:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1673        ; STRING descriptor of "c11t.pp:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1675        ; STRING descriptor of "c11t.rr:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1677        ; descriptor slot of c11b
.word 0
STATIC_LABEL L1678        ; STRING descriptor of "c11b"
.word 65537
.word 4
.word 1
.word 0
.word 4
.word 0
.word 4
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1679        ; STRING descriptor of "c11b.sh:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1681        ; STRING descriptor of "c11b.pp:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1683        ; STRING descriptor of "c11b.rr:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1685        ; descriptor slot of s0c
.word 0
STATIC_LABEL L1686        ; STRING descriptor of "s0c"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1687        ; descriptor slot of s0b
.word 0
STATIC_LABEL L1688        ; STRING descriptor of "s0b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1689        ; descriptor slot of s1c
.word 0
STATIC_LABEL L1690        ; STRING descriptor of "s1c"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1691        ; descriptor slot of s1b
.word 0
STATIC_LABEL L1692        ; STRING descriptor of "s1b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1693        ; descriptor slot of s2c
.word 0
STATIC_LABEL L1694        ; STRING descriptor of "s2c"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1695        ; descriptor slot of s2b
.word 0
STATIC_LABEL L1696        ; STRING descriptor of "s2b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1697        ; descriptor slot of s3c
.word 0
STATIC_LABEL L1698        ; STRING descriptor of "s3c"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1699        ; descriptor slot of s3b
.word 0
STATIC_LABEL L1700        ; STRING descriptor of "s3b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1701        ; descriptor slot of f0t
.word 0
STATIC_LABEL L1702        ; STRING descriptor of "f0t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1703        ; descriptor slot of f0b
.word 0
STATIC_LABEL L1704        ; STRING descriptor of "f0b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1705        ; descriptor slot of u0t
.word 0
STATIC_LABEL L1706        ; STRING descriptor of "u0t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1707        ; descriptor slot of u0b
.word 0
STATIC_LABEL L1708        ; STRING descriptor of "u0b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1709        ; descriptor slot of u1t
.word 0
STATIC_LABEL L1710        ; STRING descriptor of "u1t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1711        ; descriptor slot of u1b
.word 0
STATIC_LABEL L1712        ; STRING descriptor of "u1b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1713        ; descriptor slot of u2t
.word 0
STATIC_LABEL L1714        ; STRING descriptor of "u2t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1715        ; descriptor slot of u2b
.word 0
STATIC_LABEL L1716        ; STRING descriptor of "u2b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1837        ; STRING descriptor of "k0p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1838        ; STRING descriptor of "k1p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1839        ; STRING descriptor of "k2p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1840        ; STRING descriptor of "k3p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1841        ; STRING descriptor of "k4p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1842        ; STRING descriptor of "k5p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1843        ; STRING descriptor of "k6p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1844        ; STRING descriptor of "k7p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1845        ; STRING descriptor of "c0p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1846        ; STRING descriptor of "c0p.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1848        ; STRING descriptor of "c0p.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1850        ; STRING descriptor of "c1p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1851        ; STRING descriptor of "c1p.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1853        ; STRING descriptor of "c1p.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1855        ; STRING descriptor of "c1p.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1857        ; STRING descriptor of "c2p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1858        ; STRING descriptor of "c2p.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1860        ; STRING descriptor of "c2p.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1862        ; STRING descriptor of "c2p.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1864        ; STRING descriptor of "c3p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1865        ; STRING descriptor of "c3p.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1867        ; STRING descriptor of "c3p.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1869        ; STRING descriptor of "c3p.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1871        ; STRING descriptor of "c4p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1872        ; STRING descriptor of "c4p.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1874        ; STRING descriptor of "c4p.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1876        ; STRING descriptor of "c4p.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1878        ; STRING descriptor of "c5p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1879        ; STRING descriptor of "c5p.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1881        ; STRING descriptor of "c5p.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1883        ; STRING descriptor of "c5p.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1885        ; STRING descriptor of "c6p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1886        ; STRING descriptor of "c6p.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1888        ; STRING descriptor of "c6p.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1890        ; STRING descriptor of "c7p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1891        ; STRING descriptor of "c7p.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1893        ; STRING descriptor of "c7p.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1895        ; STRING descriptor of "c7p.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1897        ; STRING descriptor of "c8p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1898        ; STRING descriptor of "c8p.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1900        ; STRING descriptor of "c8p.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1902        ; STRING descriptor of "c9p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1903        ; STRING descriptor of "c9p.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1905        ; STRING descriptor of "c9p.rr:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1907        ; STRING descriptor of "c9p.pp:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1909        ; STRING descriptor of "c10p"
.word 65537
.word 4
.word 1
.word 0
.word 4
.word 0
.word 4
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1910        ; STRING descriptor of "c10p.sh:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1912        ; STRING descriptor of "c10p.pp:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1914        ; STRING descriptor of "c10p.rr:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1916        ; STRING descriptor of "c11p"
.word 65537
.word 4
.word 1
.word 0
.word 4
.word 0
.word 4
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1917        ; STRING descriptor of "c11p.rr:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1919        ; STRING descriptor of "c11p.pp:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1921        ; STRING descriptor of "c11p.sh:"
.word 65537
.word 8
.word 1
.word 0
.word 8
.word 0
.word 8
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1923        ; STRING descriptor of "s0p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1924        ; STRING descriptor of "s1p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1925        ; STRING descriptor of "s2p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1926        ; STRING descriptor of "s3p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1927        ; STRING descriptor of "f0p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1928        ; STRING descriptor of "u0p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1929        ; STRING descriptor of "u1p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1930        ; STRING descriptor of "u2p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1940        ; report texts of k0t
STATIC_DATA L1931
STATIC_DATA L1932
STATIC_DATA L1933
STATIC_DATA L1934
STATIC_DATA L1935
STATIC_DATA L1936
STATIC_DATA L1937
STATIC_DATA L1938
STATIC_DATA L1939
STATIC_LABEL L1950        ; report texts of k0b
STATIC_DATA L1941
STATIC_DATA L1942
STATIC_DATA L1943
STATIC_DATA L1944
STATIC_DATA L1945
STATIC_DATA L1946
STATIC_DATA L1947
STATIC_DATA L1948
STATIC_DATA L1949
STATIC_LABEL L1960        ; report texts of k0p
STATIC_DATA L1951
STATIC_DATA L1952
STATIC_DATA L1953
STATIC_DATA L1954
STATIC_DATA L1955
STATIC_DATA L1956
STATIC_DATA L1957
STATIC_DATA L1958
STATIC_DATA L1959
STATIC_LABEL L1970        ; report texts of k1t
STATIC_DATA L1961
STATIC_DATA L1962
STATIC_DATA L1963
STATIC_DATA L1964
STATIC_DATA L1965
STATIC_DATA L1966
STATIC_DATA L1967
STATIC_DATA L1968
STATIC_DATA L1969
STATIC_LABEL L1980        ; report texts of k1b
STATIC_DATA L1971
STATIC_DATA L1972
STATIC_DATA L1973
STATIC_DATA L1974
STATIC_DATA L1975
STATIC_DATA L1976
STATIC_DATA L1977
STATIC_DATA L1978
STATIC_DATA L1979
STATIC_LABEL L1990        ; report texts of k1p
STATIC_DATA L1981
STATIC_DATA L1982
STATIC_DATA L1983
STATIC_DATA L1984
STATIC_DATA L1985
STATIC_DATA L1986
STATIC_DATA L1987
STATIC_DATA L1988
STATIC_DATA L1989
STATIC_LABEL L2000        ; report texts of k2t
STATIC_DATA L1991
STATIC_DATA L1992
STATIC_DATA L1993
STATIC_DATA L1994
STATIC_DATA L1995
STATIC_DATA L1996
STATIC_DATA L1997
STATIC_DATA L1998
STATIC_DATA L1999
STATIC_LABEL L2010        ; report texts of k2b
STATIC_DATA L2001
STATIC_DATA L2002
STATIC_DATA L2003
STATIC_DATA L2004
STATIC_DATA L2005
STATIC_DATA L2006
STATIC_DATA L2007
STATIC_DATA L2008
STATIC_DATA L2009
STATIC_LABEL L2020        ; report texts of k2p
STATIC_DATA L2011
STATIC_DATA L2012
STATIC_DATA L2013
STATIC_DATA L2014
STATIC_DATA L2015
STATIC_DATA L2016
STATIC_DATA L2017
STATIC_DATA L2018
STATIC_DATA L2019
STATIC_LABEL L2030        ; report texts of k3t
STATIC_DATA L2021
STATIC_DATA L2022
STATIC_DATA L2023
STATIC_DATA L2024
STATIC_DATA L2025
STATIC_DATA L2026
STATIC_DATA L2027
STATIC_DATA L2028
STATIC_DATA L2029
STATIC_LABEL L2040        ; report texts of k3b
STATIC_DATA L2031
STATIC_DATA L2032
STATIC_DATA L2033
STATIC_DATA L2034
STATIC_DATA L2035
STATIC_DATA L2036
STATIC_DATA L2037
STATIC_DATA L2038
STATIC_DATA L2039
STATIC_LABEL L2050        ; report texts of k3p
STATIC_DATA L2041
STATIC_DATA L2042
STATIC_DATA L2043
STATIC_DATA L2044
STATIC_DATA L2045
STATIC_DATA L2046
STATIC_DATA L2047
STATIC_DATA L2048
STATIC_DATA L2049
STATIC_LABEL L2060        ; report texts of k4t
STATIC_DATA L2051
STATIC_DATA L2052
STATIC_DATA L2053
STATIC_DATA L2054
STATIC_DATA L2055
STATIC_DATA L2056
STATIC_DATA L2057
STATIC_DATA L2058
STATIC_DATA L2059
STATIC_LABEL L2070        ; report texts of k4b
STATIC_DATA L2061
STATIC_DATA L2062
STATIC_DATA L2063
STATIC_DATA L2064
STATIC_DATA L2065
STATIC_DATA L2066
STATIC_DATA L2067
STATIC_DATA L2068
STATIC_DATA L2069
STATIC_LABEL L2080        ; report texts of k4p
STATIC_DATA L2071
STATIC_DATA L2072
STATIC_DATA L2073
STATIC_DATA L2074
STATIC_DATA L2075
STATIC_DATA L2076
STATIC_DATA L2077
STATIC_DATA L2078
STATIC_DATA L2079
STATIC_LABEL L2090        ; report texts of k5t
STATIC_DATA L2081
STATIC_DATA L2082
STATIC_DATA L2083
STATIC_DATA L2084
STATIC_DATA L2085
STATIC_DATA L2086
STATIC_DATA L2087
STATIC_DATA L2088
STATIC_DATA L2089
STATIC_LABEL L2100        ; report texts of k5b
STATIC_DATA L2091
STATIC_DATA L2092
STATIC_DATA L2093
STATIC_DATA L2094
STATIC_DATA L2095
STATIC_DATA L2096
STATIC_DATA L2097
STATIC_DATA L2098
STATIC_DATA L2099
STATIC_LABEL L2110        ; report texts of k5p
STATIC_DATA L2101
STATIC_DATA L2102
STATIC_DATA L2103
STATIC_DATA L2104
STATIC_DATA L2105
STATIC_DATA L2106
STATIC_DATA L2107
STATIC_DATA L2108
STATIC_DATA L2109
STATIC_LABEL L2120        ; report texts of k6t
STATIC_DATA L2111
STATIC_DATA L2112
STATIC_DATA L2113
STATIC_DATA L2114
STATIC_DATA L2115
STATIC_DATA L2116
STATIC_DATA L2117
STATIC_DATA L2118
STATIC_DATA L2119
STATIC_LABEL L2130        ; report texts of k6b
STATIC_DATA L2121
STATIC_DATA L2122
STATIC_DATA L2123
STATIC_DATA L2124
STATIC_DATA L2125
STATIC_DATA L2126
STATIC_DATA L2127
STATIC_DATA L2128
STATIC_DATA L2129
STATIC_LABEL L2140        ; report texts of k6p
STATIC_DATA L2131
STATIC_DATA L2132
STATIC_DATA L2133
STATIC_DATA L2134
STATIC_DATA L2135
STATIC_DATA L2136
STATIC_DATA L2137
STATIC_DATA L2138
STATIC_DATA L2139
STATIC_LABEL L2150        ; report texts of k7t
STATIC_DATA L2141
STATIC_DATA L2142
STATIC_DATA L2143
STATIC_DATA L2144
STATIC_DATA L2145
STATIC_DATA L2146
STATIC_DATA L2147
STATIC_DATA L2148
STATIC_DATA L2149
STATIC_LABEL L2160        ; report texts of k7b
STATIC_DATA L2151
STATIC_DATA L2152
STATIC_DATA L2153
STATIC_DATA L2154
STATIC_DATA L2155
STATIC_DATA L2156
STATIC_DATA L2157
STATIC_DATA L2158
STATIC_DATA L2159
STATIC_LABEL L2170        ; report texts of k7p
STATIC_DATA L2161
STATIC_DATA L2162
STATIC_DATA L2163
STATIC_DATA L2164
STATIC_DATA L2165
STATIC_DATA L2166
STATIC_DATA L2167
STATIC_DATA L2168
STATIC_DATA L2169
STATIC_LABEL L2180        ; report texts of c0t
STATIC_DATA L2171
STATIC_DATA L2172
STATIC_DATA L2173
STATIC_DATA L2174
STATIC_DATA L2175
STATIC_DATA L2176
STATIC_DATA L2177
STATIC_DATA L2178
STATIC_DATA L2179
STATIC_LABEL L2190        ; report texts of c0b
STATIC_DATA L2181
STATIC_DATA L2182
STATIC_DATA L2183
STATIC_DATA L2184
STATIC_DATA L2185
STATIC_DATA L2186
STATIC_DATA L2187
STATIC_DATA L2188
STATIC_DATA L2189
STATIC_LABEL L2200        ; report texts of c0p
STATIC_DATA L2191
STATIC_DATA L2192
STATIC_DATA L2193
STATIC_DATA L2194
STATIC_DATA L2195
STATIC_DATA L2196
STATIC_DATA L2197
STATIC_DATA L2198
STATIC_DATA L2199
STATIC_LABEL L2210        ; report texts of c1t
STATIC_DATA L2201
STATIC_DATA L2202
STATIC_DATA L2203
STATIC_DATA L2204
STATIC_DATA L2205
STATIC_DATA L2206
STATIC_DATA L2207
STATIC_DATA L2208
STATIC_DATA L2209
STATIC_LABEL L2220        ; report texts of c1b
STATIC_DATA L2211
STATIC_DATA L2212
STATIC_DATA L2213
STATIC_DATA L2214
STATIC_DATA L2215
STATIC_DATA L2216
STATIC_DATA L2217
STATIC_DATA L2218
STATIC_DATA L2219
STATIC_LABEL L2230        ; report texts of c1p
STATIC_DATA L2221
STATIC_DATA L2222
STATIC_DATA L2223
STATIC_DATA L2224
STATIC_DATA L2225
STATIC_DATA L2226
STATIC_DATA L2227
STATIC_DATA L2228
STATIC_DATA L2229
STATIC_LABEL L2240        ; report texts of c2t
STATIC_DATA L2231
STATIC_DATA L2232
STATIC_DATA L2233
STATIC_DATA L2234
STATIC_DATA L2235
STATIC_DATA L2236
STATIC_DATA L2237
STATIC_DATA L2238
STATIC_DATA L2239
STATIC_LABEL L2250        ; report texts of c2b
STATIC_DATA L2241
STATIC_DATA L2242
STATIC_DATA L2243
STATIC_DATA L2244
STATIC_DATA L2245
STATIC_DATA L2246
STATIC_DATA L2247
STATIC_DATA L2248
STATIC_DATA L2249
STATIC_LABEL L2260        ; report texts of c2p
STATIC_DATA L2251
STATIC_DATA L2252
STATIC_DATA L2253
STATIC_DATA L2254
STATIC_DATA L2255
STATIC_DATA L2256
STATIC_DATA L2257
STATIC_DATA L2258
STATIC_DATA L2259
STATIC_LABEL L2270        ; report texts of c3t
STATIC_DATA L2261
STATIC_DATA L2262
STATIC_DATA L2263
STATIC_DATA L2264
STATIC_DATA L2265
STATIC_DATA L2266
STATIC_DATA L2267
STATIC_DATA L2268
STATIC_DATA L2269
STATIC_LABEL L2280        ; report texts of c3b
STATIC_DATA L2271
STATIC_DATA L2272
STATIC_DATA L2273
STATIC_DATA L2274
STATIC_DATA L2275
STATIC_DATA L2276
STATIC_DATA L2277
STATIC_DATA L2278
STATIC_DATA L2279
STATIC_LABEL L2290        ; report texts of c3p
STATIC_DATA L2281
STATIC_DATA L2282
STATIC_DATA L2283
STATIC_DATA L2284
STATIC_DATA L2285
STATIC_DATA L2286
STATIC_DATA L2287
STATIC_DATA L2288
STATIC_DATA L2289
STATIC_LABEL L2300        ; report texts of c4t
STATIC_DATA L2291
STATIC_DATA L2292
STATIC_DATA L2293
STATIC_DATA L2294
STATIC_DATA L2295
STATIC_DATA L2296
STATIC_DATA L2297
STATIC_DATA L2298
STATIC_DATA L2299
STATIC_LABEL L2310        ; report texts of c4b
STATIC_DATA L2301
STATIC_DATA L2302
STATIC_DATA L2303
STATIC_DATA L2304
STATIC_DATA L2305
STATIC_DATA L2306
STATIC_DATA L2307
STATIC_DATA L2308
STATIC_DATA L2309
STATIC_LABEL L2320        ; report texts of c4p
STATIC_DATA L2311
STATIC_DATA L2312
STATIC_DATA L2313
STATIC_DATA L2314
STATIC_DATA L2315
STATIC_DATA L2316
STATIC_DATA L2317
STATIC_DATA L2318
STATIC_DATA L2319
STATIC_LABEL L2330        ; report texts of c5t
STATIC_DATA L2321
STATIC_DATA L2322
STATIC_DATA L2323
STATIC_DATA L2324
STATIC_DATA L2325
STATIC_DATA L2326
STATIC_DATA L2327
STATIC_DATA L2328
STATIC_DATA L2329
STATIC_LABEL L2340        ; report texts of c5b
STATIC_DATA L2331
STATIC_DATA L2332
STATIC_DATA L2333
STATIC_DATA L2334
STATIC_DATA L2335
STATIC_DATA L2336
STATIC_DATA L2337
STATIC_DATA L2338
STATIC_DATA L2339
STATIC_LABEL L2350        ; report texts of c5p
STATIC_DATA L2341
STATIC_DATA L2342
STATIC_DATA L2343
STATIC_DATA L2344
STATIC_DATA L2345
STATIC_DATA L2346
STATIC_DATA L2347
STATIC_DATA L2348
STATIC_DATA L2349
STATIC_LABEL L2360        ; report texts of c6t
STATIC_DATA L2351
STATIC_DATA L2352
STATIC_DATA L2353
STATIC_DATA L2354
STATIC_DATA L2355
STATIC_DATA L2356
STATIC_DATA L2357
STATIC_DATA L2358
STATIC_DATA L2359
STATIC_LABEL L2370        ; report texts of c6b
STATIC_DATA L2361
STATIC_DATA L2362
STATIC_DATA L2363
STATIC_DATA L2364
STATIC_DATA L2365
STATIC_DATA L2366
STATIC_DATA L2367
STATIC_DATA L2368
STATIC_DATA L2369
STATIC_LABEL L2380        ; report texts of c6p
STATIC_DATA L2371
STATIC_DATA L2372
STATIC_DATA L2373
STATIC_DATA L2374
STATIC_DATA L2375
STATIC_DATA L2376
STATIC_DATA L2377
STATIC_DATA L2378
STATIC_DATA L2379
STATIC_LABEL L2390        ; report texts of c7t
STATIC_DATA L2381
STATIC_DATA L2382
STATIC_DATA L2383
STATIC_DATA L2384
STATIC_DATA L2385
STATIC_DATA L2386
STATIC_DATA L2387
STATIC_DATA L2388
STATIC_DATA L2389
STATIC_LABEL L2400        ; report texts of c7b
STATIC_DATA L2391
STATIC_DATA L2392
STATIC_DATA L2393
STATIC_DATA L2394
STATIC_DATA L2395
STATIC_DATA L2396
STATIC_DATA L2397
STATIC_DATA L2398
STATIC_DATA L2399
STATIC_LABEL L2410        ; report texts of c7p
STATIC_DATA L2401
STATIC_DATA L2402
STATIC_DATA L2403
STATIC_DATA L2404
STATIC_DATA L2405
STATIC_DATA L2406
STATIC_DATA L2407
STATIC_DATA L2408
STATIC_DATA L2409
STATIC_LABEL L2420        ; report texts of c8t
STATIC_DATA L2411
STATIC_DATA L2412
STATIC_DATA L2413
STATIC_DATA L2414
STATIC_DATA L2415
STATIC_DATA L2416
STATIC_DATA L2417
STATIC_DATA L2418
STATIC_DATA L2419
STATIC_LABEL L2430        ; report texts of c8b
STATIC_DATA L2421
STATIC_DATA L2422
STATIC_DATA L2423
STATIC_DATA L2424
STATIC_DATA L2425
STATIC_DATA L2426
STATIC_DATA L2427
STATIC_DATA L2428
STATIC_DATA L2429
STATIC_LABEL L2440        ; report texts of c8p
STATIC_DATA L2431
STATIC_DATA L2432
STATIC_DATA L2433
STATIC_DATA L2434
STATIC_DATA L2435
STATIC_DATA L2436
STATIC_DATA L2437
STATIC_DATA L2438
STATIC_DATA L2439
STATIC_LABEL L2450        ; report texts of c9t
STATIC_DATA L2441
STATIC_DATA L2442
STATIC_DATA L2443
STATIC_DATA L2444
STATIC_DATA L2445
STATIC_DATA L2446
STATIC_DATA L2447
STATIC_DATA L2448
STATIC_DATA L2449
STATIC_LABEL L2460        ; report texts of c9b
STATIC_DATA L2451
STATIC_DATA L2452
STATIC_DATA L2453
STATIC_DATA L2454
STATIC_DATA L2455
STATIC_DATA L2456
STATIC_DATA L2457
STATIC_DATA L2458
STATIC_DATA L2459
STATIC_LABEL L2470        ; report texts of c9p
STATIC_DATA L2461
STATIC_DATA L2462
STATIC_DATA L2463
STATIC_DATA L2464
STATIC_DATA L2465
STATIC_DATA L2466
STATIC_DATA L2467
STATIC_DATA L2468
STATIC_DATA L2469
STATIC_LABEL L2480        ; report texts of c10t
STATIC_DATA L2471
STATIC_DATA L2472
STATIC_DATA L2473
STATIC_DATA L2474
STATIC_DATA L2475
STATIC_DATA L2476
STATIC_DATA L2477
STATIC_DATA L2478
STATIC_DATA L2479
STATIC_LABEL L2490        ; report texts of c10b
STATIC_DATA L2481
STATIC_DATA L2482
STATIC_DATA L2483
STATIC_DATA L2484
STATIC_DATA L2485
STATIC_DATA L2486
STATIC_DATA L2487
STATIC_DATA L2488
STATIC_DATA L2489
STATIC_LABEL L2500        ; report texts of c10p
STATIC_DATA L2491
STATIC_DATA L2492
STATIC_DATA L2493
STATIC_DATA L2494
STATIC_DATA L2495
STATIC_DATA L2496
STATIC_DATA L2497
STATIC_DATA L2498
STATIC_DATA L2499
STATIC_LABEL L2510        ; report texts of c11t
STATIC_DATA L2501
STATIC_DATA L2502
STATIC_DATA L2503
STATIC_DATA L2504
STATIC_DATA L2505
STATIC_DATA L2506
STATIC_DATA L2507
STATIC_DATA L2508
STATIC_DATA L2509
STATIC_LABEL L2520        ; report texts of c11b
STATIC_DATA L2511
STATIC_DATA L2512
STATIC_DATA L2513
STATIC_DATA L2514
STATIC_DATA L2515
STATIC_DATA L2516
STATIC_DATA L2517
STATIC_DATA L2518
STATIC_DATA L2519
STATIC_LABEL L2530        ; report texts of c11p
STATIC_DATA L2521
STATIC_DATA L2522
STATIC_DATA L2523
STATIC_DATA L2524
STATIC_DATA L2525
STATIC_DATA L2526
STATIC_DATA L2527
STATIC_DATA L2528
STATIC_DATA L2529
STATIC_LABEL L2540        ; report texts of s0c
STATIC_DATA L2531
STATIC_DATA L2532
STATIC_DATA L2533
STATIC_DATA L2534
STATIC_DATA L2535
STATIC_DATA L2536
STATIC_DATA L2537
STATIC_DATA L2538
STATIC_DATA L2539
STATIC_LABEL L2550        ; report texts of s0b
STATIC_DATA L2541
STATIC_DATA L2542
STATIC_DATA L2543
STATIC_DATA L2544
STATIC_DATA L2545
STATIC_DATA L2546
STATIC_DATA L2547
STATIC_DATA L2548
STATIC_DATA L2549
STATIC_LABEL L2560        ; report texts of s0p
STATIC_DATA L2551
STATIC_DATA L2552
STATIC_DATA L2553
STATIC_DATA L2554
STATIC_DATA L2555
STATIC_DATA L2556
STATIC_DATA L2557
STATIC_DATA L2558
STATIC_DATA L2559
STATIC_LABEL L2570        ; report texts of s1c
STATIC_DATA L2561
STATIC_DATA L2562
STATIC_DATA L2563
STATIC_DATA L2564
STATIC_DATA L2565
STATIC_DATA L2566
STATIC_DATA L2567
STATIC_DATA L2568
STATIC_DATA L2569
STATIC_LABEL L2580        ; report texts of s1b
STATIC_DATA L2571
STATIC_DATA L2572
STATIC_DATA L2573
STATIC_DATA L2574
STATIC_DATA L2575
STATIC_DATA L2576
STATIC_DATA L2577
STATIC_DATA L2578
STATIC_DATA L2579
STATIC_LABEL L2590        ; report texts of s1p
STATIC_DATA L2581
STATIC_DATA L2582
STATIC_DATA L2583
STATIC_DATA L2584
STATIC_DATA L2585
STATIC_DATA L2586
STATIC_DATA L2587
STATIC_DATA L2588
STATIC_DATA L2589
STATIC_LABEL L2600        ; report texts of s2c
STATIC_DATA L2591
STATIC_DATA L2592
STATIC_DATA L2593
STATIC_DATA L2594
STATIC_DATA L2595
STATIC_DATA L2596
STATIC_DATA L2597
STATIC_DATA L2598
STATIC_DATA L2599
STATIC_LABEL L2610        ; report texts of s2b
STATIC_DATA L2601
STATIC_DATA L2602
STATIC_DATA L2603
STATIC_DATA L2604
STATIC_DATA L2605
STATIC_DATA L2606
STATIC_DATA L2607
STATIC_DATA L2608
STATIC_DATA L2609
STATIC_LABEL L2620        ; report texts of s2p
STATIC_DATA L2611
STATIC_DATA L2612
STATIC_DATA L2613
STATIC_DATA L2614
STATIC_DATA L2615
STATIC_DATA L2616
STATIC_DATA L2617
STATIC_DATA L2618
STATIC_DATA L2619
STATIC_LABEL L2630        ; report texts of s3c
STATIC_DATA L2621
STATIC_DATA L2622
STATIC_DATA L2623
STATIC_DATA L2624
STATIC_DATA L2625
STATIC_DATA L2626
STATIC_DATA L2627
STATIC_DATA L2628
STATIC_DATA L2629
STATIC_LABEL L2640        ; report texts of s3b
STATIC_DATA L2631
STATIC_DATA L2632
STATIC_DATA L2633
STATIC_DATA L2634
STATIC_DATA L2635
STATIC_DATA L2636
STATIC_DATA L2637
STATIC_DATA L2638
STATIC_DATA L2639
STATIC_LABEL L2650        ; report texts of s3p
STATIC_DATA L2641
STATIC_DATA L2642
STATIC_DATA L2643
STATIC_DATA L2644
STATIC_DATA L2645
STATIC_DATA L2646
STATIC_DATA L2647
STATIC_DATA L2648
STATIC_DATA L2649
STATIC_LABEL L2660        ; report texts of f0t
STATIC_DATA L2651
STATIC_DATA L2652
STATIC_DATA L2653
STATIC_DATA L2654
STATIC_DATA L2655
STATIC_DATA L2656
STATIC_DATA L2657
STATIC_DATA L2658
STATIC_DATA L2659
STATIC_LABEL L2670        ; report texts of f0b
STATIC_DATA L2661
STATIC_DATA L2662
STATIC_DATA L2663
STATIC_DATA L2664
STATIC_DATA L2665
STATIC_DATA L2666
STATIC_DATA L2667
STATIC_DATA L2668
STATIC_DATA L2669
STATIC_LABEL L2680        ; report texts of f0p
STATIC_DATA L2671
STATIC_DATA L2672
STATIC_DATA L2673
STATIC_DATA L2674
STATIC_DATA L2675
STATIC_DATA L2676
STATIC_DATA L2677
STATIC_DATA L2678
STATIC_DATA L2679
STATIC_LABEL L2690        ; report texts of u0t
STATIC_DATA L2681
STATIC_DATA L2682
STATIC_DATA L2683
STATIC_DATA L2684
STATIC_DATA L2685
STATIC_DATA L2686
STATIC_DATA L2687
STATIC_DATA L2688
STATIC_DATA L2689
STATIC_LABEL L2700        ; report texts of u0b
STATIC_DATA L2691
STATIC_DATA L2692
STATIC_DATA L2693
STATIC_DATA L2694
STATIC_DATA L2695
STATIC_DATA L2696
STATIC_DATA L2697
STATIC_DATA L2698
STATIC_DATA L2699
STATIC_LABEL L2710        ; report texts of u0p
STATIC_DATA L2701
STATIC_DATA L2702
STATIC_DATA L2703
STATIC_DATA L2704
STATIC_DATA L2705
STATIC_DATA L2706
STATIC_DATA L2707
STATIC_DATA L2708
STATIC_DATA L2709
STATIC_LABEL L2720        ; report texts of u1t
STATIC_DATA L2711
STATIC_DATA L2712
STATIC_DATA L2713
STATIC_DATA L2714
STATIC_DATA L2715
STATIC_DATA L2716
STATIC_DATA L2717
STATIC_DATA L2718
STATIC_DATA L2719
STATIC_LABEL L2730        ; report texts of u1b
STATIC_DATA L2721
STATIC_DATA L2722
STATIC_DATA L2723
STATIC_DATA L2724
STATIC_DATA L2725
STATIC_DATA L2726
STATIC_DATA L2727
STATIC_DATA L2728
STATIC_DATA L2729
STATIC_LABEL L2740        ; report texts of u1p
STATIC_DATA L2731
STATIC_DATA L2732
STATIC_DATA L2733
STATIC_DATA L2734
STATIC_DATA L2735
STATIC_DATA L2736
STATIC_DATA L2737
STATIC_DATA L2738
STATIC_DATA L2739
STATIC_LABEL L2750        ; report texts of u2t
STATIC_DATA L2741
STATIC_DATA L2742
STATIC_DATA L2743
STATIC_DATA L2744
STATIC_DATA L2745
STATIC_DATA L2746
STATIC_DATA L2747
STATIC_DATA L2748
STATIC_DATA L2749
STATIC_LABEL L2760        ; report texts of u2b
STATIC_DATA L2751
STATIC_DATA L2752
STATIC_DATA L2753
STATIC_DATA L2754
STATIC_DATA L2755
STATIC_DATA L2756
STATIC_DATA L2757
STATIC_DATA L2758
STATIC_DATA L2759
STATIC_LABEL L2770        ; report texts of u2p
STATIC_DATA L2761
STATIC_DATA L2762
STATIC_DATA L2763
STATIC_DATA L2764
STATIC_DATA L2765
STATIC_DATA L2766
STATIC_DATA L2767
STATIC_DATA L2768
STATIC_DATA L2769
STATIC_LABEL L2780        ; report texts of w0a
STATIC_DATA L2771
STATIC_DATA L2772
STATIC_DATA L2773
STATIC_DATA L2774
STATIC_DATA L2775
STATIC_DATA L2776
STATIC_DATA L2777
STATIC_DATA L2778
STATIC_DATA L2779
STATIC_LABEL L2790        ; report texts of w0p
STATIC_DATA L2781
STATIC_DATA L2782
STATIC_DATA L2783
STATIC_DATA L2784
STATIC_DATA L2785
STATIC_DATA L2786
STATIC_DATA L2787
STATIC_DATA L2788
STATIC_DATA L2789
STATIC_LABEL L2800        ; report texts of w1a
STATIC_DATA L2791
STATIC_DATA L2792
STATIC_DATA L2793
STATIC_DATA L2794
STATIC_DATA L2795
STATIC_DATA L2796
STATIC_DATA L2797
STATIC_DATA L2798
STATIC_DATA L2799
STATIC_LABEL L2810        ; report texts of w1p
STATIC_DATA L2801
STATIC_DATA L2802
STATIC_DATA L2803
STATIC_DATA L2804
STATIC_DATA L2805
STATIC_DATA L2806
STATIC_DATA L2807
STATIC_DATA L2808
STATIC_DATA L2809
STATIC_LABEL L2820        ; report texts of w2a
STATIC_DATA L2811
STATIC_DATA L2812
STATIC_DATA L2813
STATIC_DATA L2814
STATIC_DATA L2815
STATIC_DATA L2816
STATIC_DATA L2817
STATIC_DATA L2818
STATIC_DATA L2819
STATIC_LABEL L2830        ; report texts of w2p
STATIC_DATA L2821
STATIC_DATA L2822
STATIC_DATA L2823
STATIC_DATA L2824
STATIC_DATA L2825
STATIC_DATA L2826
STATIC_DATA L2827
STATIC_DATA L2828
STATIC_DATA L2829
STATIC_LABEL L2840        ; report texts of w3a
STATIC_DATA L2831
STATIC_DATA L2832
STATIC_DATA L2833
STATIC_DATA L2834
STATIC_DATA L2835
STATIC_DATA L2836
STATIC_DATA L2837
STATIC_DATA L2838
STATIC_DATA L2839
STATIC_LABEL L2850        ; report texts of w3p
STATIC_DATA L2841
STATIC_DATA L2842
STATIC_DATA L2843
STATIC_DATA L2844
STATIC_DATA L2845
STATIC_DATA L2846
STATIC_DATA L2847
STATIC_DATA L2848
STATIC_DATA L2849

STATIC_LABEL L1070
.asciz "a"
STATIC_LABEL L1074
.asciz "b"
STATIC_LABEL L1078
.asciz "c"
STATIC_LABEL L1082
.asciz "d"
STATIC_LABEL L1086
.asciz "e"
STATIC_LABEL L1090
.asciz "f"
STATIC_LABEL L1094
.asciz "k0t"
STATIC_LABEL L1098
.asciz "k0b"
STATIC_LABEL L1102
.asciz "k0p"
STATIC_LABEL L1106
.asciz "k1t"
STATIC_LABEL L1110
.asciz "k1b"
STATIC_LABEL L1114
.asciz "k1p"
STATIC_LABEL L1118
.asciz "k2t"
STATIC_LABEL L1122
.asciz "k2b"
STATIC_LABEL L1126
.asciz "k2p"
STATIC_LABEL L1130
.asciz "k3t"
STATIC_LABEL L1134
.asciz "k3b"
STATIC_LABEL L1138
.asciz "k3p"
STATIC_LABEL L1142
.asciz "k4t"
STATIC_LABEL L1146
.asciz "k4b"
STATIC_LABEL L1150
.asciz "k4p"
STATIC_LABEL L1154
.asciz "k5t"
STATIC_LABEL L1158
.asciz "k5b"
STATIC_LABEL L1162
.asciz "k5p"
STATIC_LABEL L1166
.asciz "k6t"
STATIC_LABEL L1170
.asciz "k6b"
STATIC_LABEL L1174
.asciz "k6p"
STATIC_LABEL L1178
.asciz "k7t"
STATIC_LABEL L1182
.asciz "k7b"
STATIC_LABEL L1186
.asciz "k7p"
STATIC_LABEL L1190
.asciz "c0t"
STATIC_LABEL L1194
.asciz "c0b"
STATIC_LABEL L1198
.asciz "c0p"
STATIC_LABEL L1202
.asciz "c1t"
STATIC_LABEL L1206
.asciz "c1b"
STATIC_LABEL L1210
.asciz "c1p"
STATIC_LABEL L1214
.asciz "c2t"
STATIC_LABEL L1218
.asciz "c2b"
STATIC_LABEL L1222
.asciz "c2p"
STATIC_LABEL L1226
.asciz "c3t"
STATIC_LABEL L1230
.asciz "c3b"
STATIC_LABEL L1234
.asciz "c3p"
STATIC_LABEL L1238
.asciz "c4t"
STATIC_LABEL L1242
.asciz "c4b"
STATIC_LABEL L1246
.asciz "c4p"
STATIC_LABEL L1250
.asciz "c5t"
STATIC_LABEL L1254
.asciz "c5b"
STATIC_LABEL L1258
.asciz "c5p"
STATIC_LABEL L1262
.asciz "c6t"
STATIC_LABEL L1266
.asciz "c6b"
STATIC_LABEL L1270
.asciz "c6p"
STATIC_LABEL L1274
.asciz "c7t"
STATIC_LABEL L1278
.asciz "c7b"
STATIC_LABEL L1282
.asciz "c7p"
STATIC_LABEL L1286
.asciz "c8t"
STATIC_LABEL L1290
.asciz "c8b"
STATIC_LABEL L1294
.asciz "c8p"
STATIC_LABEL L1298
.asciz "c9t"
STATIC_LABEL L1302
.asciz "c9b"
STATIC_LABEL L1306
.asciz "c9p"
STATIC_LABEL L1310
.asciz "c10t"
STATIC_LABEL L1314
.asciz "c10b"
STATIC_LABEL L1318
.asciz "c10p"
STATIC_LABEL L1322
.asciz "c11t"
STATIC_LABEL L1326
.asciz "c11b"
STATIC_LABEL L1330
.asciz "c11p"
STATIC_LABEL L1334
.asciz "s0c"
STATIC_LABEL L1338
.asciz "s0b"
STATIC_LABEL L1342
.asciz "s0p"
STATIC_LABEL L1346
.asciz "s1c"
STATIC_LABEL L1350
.asciz "s1b"
STATIC_LABEL L1354
.asciz "s1p"
STATIC_LABEL L1358
.asciz "s2c"
STATIC_LABEL L1362
.asciz "s2b"
STATIC_LABEL L1366
.asciz "s2p"
STATIC_LABEL L1370
.asciz "s3c"
STATIC_LABEL L1374
.asciz "s3b"
STATIC_LABEL L1378
.asciz "s3p"
STATIC_LABEL L1382
.asciz "f0t"
STATIC_LABEL L1386
.asciz "f0b"
STATIC_LABEL L1390
.asciz "f0p"
STATIC_LABEL L1394
.asciz "u0t"
STATIC_LABEL L1398
.asciz "u0b"
STATIC_LABEL L1402
.asciz "u0p"
STATIC_LABEL L1406
.asciz "u1t"
STATIC_LABEL L1410
.asciz "u1b"
STATIC_LABEL L1414
.asciz "u1p"
STATIC_LABEL L1418
.asciz "u2t"
STATIC_LABEL L1422
.asciz "u2b"
STATIC_LABEL L1426
.asciz "u2p"
STATIC_LABEL L1430
.asciz "w0p"
STATIC_LABEL L1434
.asciz "w1p"
STATIC_LABEL L1438
.asciz "w2p"
STATIC_LABEL L1442
.asciz "w3p"
STATIC_LABEL L1446
.asciz "stimulus"
STATIC_LABEL L1447
.asciz "wire_delay"
STATIC_LABEL L1449
.asciz "w0a"
STATIC_LABEL L1453
.asciz "w1a"
STATIC_LABEL L1459
.asciz "w2a"
STATIC_LABEL L1465
.asciz "w3a"
STATIC_LABEL L1507
.asciz "c0t.pp:"
STATIC_LABEL L1510
.asciz "c0t.rr:"
STATIC_LABEL L1514
.asciz "c0b.pp:"
STATIC_LABEL L1516
.asciz "c0b.rr:"
STATIC_LABEL L1520
.asciz "c1t.pp:"
STATIC_LABEL L1522
.asciz "c1t.rr:"
STATIC_LABEL L1524
.asciz "c1t.sh:"
STATIC_LABEL L1528
.asciz "c1b.pp:"
STATIC_LABEL L1530
.asciz "c1b.rr:"
STATIC_LABEL L1532
.asciz "c1b.sh:"
STATIC_LABEL L1536
.asciz "c2t.sh:"
STATIC_LABEL L1538
.asciz "c2t.rr:"
STATIC_LABEL L1540
.asciz "c2t.pp:"
STATIC_LABEL L1544
.asciz "c2b.sh:"
STATIC_LABEL L1546
.asciz "c2b.rr:"
STATIC_LABEL L1548
.asciz "c2b.pp:"
STATIC_LABEL L1552
.asciz "c3t.rr:"
STATIC_LABEL L1554
.asciz "c3t.sh:"
STATIC_LABEL L1556
.asciz "c3t.pp:"
STATIC_LABEL L1560
.asciz "c3b.rr:"
STATIC_LABEL L1562
.asciz "c3b.sh:"
STATIC_LABEL L1564
.asciz "c3b.pp:"
STATIC_LABEL L1568
.asciz "c4t.rr:"
STATIC_LABEL L1570
.asciz "c4t.pp:"
STATIC_LABEL L1572
.asciz "c4t.sh:"
STATIC_LABEL L1576
.asciz "c4b.rr:"
STATIC_LABEL L1578
.asciz "c4b.pp:"
STATIC_LABEL L1580
.asciz "c4b.sh:"
STATIC_LABEL L1584
.asciz "c5t.pp:"
STATIC_LABEL L1586
.asciz "c5t.sh:"
STATIC_LABEL L1588
.asciz "c5t.rr:"
STATIC_LABEL L1592
.asciz "c5b.pp:"
STATIC_LABEL L1594
.asciz "c5b.sh:"
STATIC_LABEL L1596
.asciz "c5b.rr:"
STATIC_LABEL L1600
.asciz "c6t.pp:"
STATIC_LABEL L1602
.asciz "c6t.sh:"
STATIC_LABEL L1606
.asciz "c6b.pp:"
STATIC_LABEL L1608
.asciz "c6b.sh:"
STATIC_LABEL L1612
.asciz "c7t.pp:"
STATIC_LABEL L1614
.asciz "c7t.sh:"
STATIC_LABEL L1616
.asciz "c7t.rr:"
STATIC_LABEL L1620
.asciz "c7b.pp:"
STATIC_LABEL L1622
.asciz "c7b.sh:"
STATIC_LABEL L1624
.asciz "c7b.rr:"
STATIC_LABEL L1628
.asciz "c8t.pp:"
STATIC_LABEL L1630
.asciz "c8t.rr:"
STATIC_LABEL L1634
.asciz "c8b.pp:"
STATIC_LABEL L1636
.asciz "c8b.rr:"
STATIC_LABEL L1640
.asciz "c9t.pp:"
STATIC_LABEL L1642
.asciz "c9t.rr:"
STATIC_LABEL L1644
.asciz "c9t.sh:"
STATIC_LABEL L1648
.asciz "c9b.pp:"
STATIC_LABEL L1650
.asciz "c9b.rr:"
STATIC_LABEL L1652
.asciz "c9b.sh:"
STATIC_LABEL L1656
.asciz "c10t.rr:"
STATIC_LABEL L1658
.asciz "c10t.pp:"
STATIC_LABEL L1660
.asciz "c10t.sh:"
STATIC_LABEL L1664
.asciz "c10b.rr:"
STATIC_LABEL L1666
.asciz "c10b.pp:"
STATIC_LABEL L1668
.asciz "c10b.sh:"
STATIC_LABEL L1672
.asciz "c11t.sh:"
STATIC_LABEL L1674
.asciz "c11t.pp:"
STATIC_LABEL L1676
.asciz "c11t.rr:"
STATIC_LABEL L1680
.asciz "c11b.sh:"
STATIC_LABEL L1682
.asciz "c11b.pp:"
STATIC_LABEL L1684
.asciz "c11b.rr:"
STATIC_LABEL L1717
.asciz "plain_k0p"
STATIC_LABEL L1718
.asciz "plain_k1p"
STATIC_LABEL L1719
.asciz "plain_k2p"
STATIC_LABEL L1720
.asciz "plain_k3p"
STATIC_LABEL L1721
.asciz "plain_k4p"
STATIC_LABEL L1722
.asciz "plain_k5p"
STATIC_LABEL L1723
.asciz "plain_k6p"
STATIC_LABEL L1724
.asciz "plain_k7p"
STATIC_LABEL L1725
.asciz "plain_c0p"
STATIC_LABEL L1726
.asciz "plain_c1p"
STATIC_LABEL L1727
.asciz "plain_c2p"
STATIC_LABEL L1728
.asciz "plain_c3p"
STATIC_LABEL L1729
.asciz "plain_c4p"
STATIC_LABEL L1730
.asciz "plain_c5p"
STATIC_LABEL L1731
.asciz "plain_c6p"
STATIC_LABEL L1732
.asciz "plain_c7p"
STATIC_LABEL L1733
.asciz "plain_c8p"
STATIC_LABEL L1734
.asciz "plain_c9p"
STATIC_LABEL L1735
.asciz "plain_c10p"
STATIC_LABEL L1736
.asciz "plain_c11p"
STATIC_LABEL L1737
.asciz "plain_s0p"
STATIC_LABEL L1738
.asciz "plain_s1p"
STATIC_LABEL L1739
.asciz "plain_s2p"
STATIC_LABEL L1740
.asciz "plain_s3p"
STATIC_LABEL L1741
.asciz "plain_f0p"
STATIC_LABEL L1742
.asciz "plain_u0p"
STATIC_LABEL L1743
.asciz "plain_u1p"
STATIC_LABEL L1744
.asciz "plain_u2p"
STATIC_LABEL L1745
.asciz "reporter_k0t"
STATIC_LABEL L1746
.asciz "reporter_k0b"
STATIC_LABEL L1747
.asciz "reporter_k0p"
STATIC_LABEL L1748
.asciz "reporter_k1t"
STATIC_LABEL L1749
.asciz "reporter_k1b"
STATIC_LABEL L1750
.asciz "reporter_k1p"
STATIC_LABEL L1751
.asciz "reporter_k2t"
STATIC_LABEL L1752
.asciz "reporter_k2b"
STATIC_LABEL L1753
.asciz "reporter_k2p"
STATIC_LABEL L1754
.asciz "reporter_k3t"
STATIC_LABEL L1755
.asciz "reporter_k3b"
STATIC_LABEL L1756
.asciz "reporter_k3p"
STATIC_LABEL L1757
.asciz "reporter_k4t"
STATIC_LABEL L1758
.asciz "reporter_k4b"
STATIC_LABEL L1759
.asciz "reporter_k4p"
STATIC_LABEL L1760
.asciz "reporter_k5t"
STATIC_LABEL L1761
.asciz "reporter_k5b"
STATIC_LABEL L1762
.asciz "reporter_k5p"
STATIC_LABEL L1763
.asciz "reporter_k6t"
STATIC_LABEL L1764
.asciz "reporter_k6b"
STATIC_LABEL L1765
.asciz "reporter_k6p"
STATIC_LABEL L1766
.asciz "reporter_k7t"
STATIC_LABEL L1767
.asciz "reporter_k7b"
STATIC_LABEL L1768
.asciz "reporter_k7p"
STATIC_LABEL L1769
.asciz "reporter_c0t"
STATIC_LABEL L1770
.asciz "reporter_c0b"
STATIC_LABEL L1771
.asciz "reporter_c0p"
STATIC_LABEL L1772
.asciz "reporter_c1t"
STATIC_LABEL L1773
.asciz "reporter_c1b"
STATIC_LABEL L1774
.asciz "reporter_c1p"
STATIC_LABEL L1775
.asciz "reporter_c2t"
STATIC_LABEL L1776
.asciz "reporter_c2b"
STATIC_LABEL L1777
.asciz "reporter_c2p"
STATIC_LABEL L1778
.asciz "reporter_c3t"
STATIC_LABEL L1779
.asciz "reporter_c3b"
STATIC_LABEL L1780
.asciz "reporter_c3p"
STATIC_LABEL L1781
.asciz "reporter_c4t"
STATIC_LABEL L1782
.asciz "reporter_c4b"
STATIC_LABEL L1783
.asciz "reporter_c4p"
STATIC_LABEL L1784
.asciz "reporter_c5t"
STATIC_LABEL L1785
.asciz "reporter_c5b"
STATIC_LABEL L1786
.asciz "reporter_c5p"
STATIC_LABEL L1787
.asciz "reporter_c6t"
STATIC_LABEL L1788
.asciz "reporter_c6b"
STATIC_LABEL L1789
.asciz "reporter_c6p"
STATIC_LABEL L1790
.asciz "reporter_c7t"
STATIC_LABEL L1791
.asciz "reporter_c7b"
STATIC_LABEL L1792
.asciz "reporter_c7p"
STATIC_LABEL L1793
.asciz "reporter_c8t"
STATIC_LABEL L1794
.asciz "reporter_c8b"
STATIC_LABEL L1795
.asciz "reporter_c8p"
STATIC_LABEL L1796
.asciz "reporter_c9t"
STATIC_LABEL L1797
.asciz "reporter_c9b"
STATIC_LABEL L1798
.asciz "reporter_c9p"
STATIC_LABEL L1799
.asciz "reporter_c10t"
STATIC_LABEL L1800
.asciz "reporter_c10b"
STATIC_LABEL L1801
.asciz "reporter_c10p"
STATIC_LABEL L1802
.asciz "reporter_c11t"
STATIC_LABEL L1803
.asciz "reporter_c11b"
STATIC_LABEL L1804
.asciz "reporter_c11p"
STATIC_LABEL L1805
.asciz "reporter_s0c"
STATIC_LABEL L1806
.asciz "reporter_s0b"
STATIC_LABEL L1807
.asciz "reporter_s0p"
STATIC_LABEL L1808
.asciz "reporter_s1c"
STATIC_LABEL L1809
.asciz "reporter_s1b"
STATIC_LABEL L1810
.asciz "reporter_s1p"
STATIC_LABEL L1811
.asciz "reporter_s2c"
STATIC_LABEL L1812
.asciz "reporter_s2b"
STATIC_LABEL L1813
.asciz "reporter_s2p"
STATIC_LABEL L1814
.asciz "reporter_s3c"
STATIC_LABEL L1815
.asciz "reporter_s3b"
STATIC_LABEL L1816
.asciz "reporter_s3p"
STATIC_LABEL L1817
.asciz "reporter_f0t"
STATIC_LABEL L1818
.asciz "reporter_f0b"
STATIC_LABEL L1819
.asciz "reporter_f0p"
STATIC_LABEL L1820
.asciz "reporter_u0t"
STATIC_LABEL L1821
.asciz "reporter_u0b"
STATIC_LABEL L1822
.asciz "reporter_u0p"
STATIC_LABEL L1823
.asciz "reporter_u1t"
STATIC_LABEL L1824
.asciz "reporter_u1b"
STATIC_LABEL L1825
.asciz "reporter_u1p"
STATIC_LABEL L1826
.asciz "reporter_u2t"
STATIC_LABEL L1827
.asciz "reporter_u2b"
STATIC_LABEL L1828
.asciz "reporter_u2p"
STATIC_LABEL L1829
.asciz "reporter_w0a"
STATIC_LABEL L1830
.asciz "reporter_w0p"
STATIC_LABEL L1831
.asciz "reporter_w1a"
STATIC_LABEL L1832
.asciz "reporter_w1p"
STATIC_LABEL L1833
.asciz "reporter_w2a"
STATIC_LABEL L1834
.asciz "reporter_w2p"
STATIC_LABEL L1835
.asciz "reporter_w3a"
STATIC_LABEL L1836
.asciz "reporter_w3p"
STATIC_LABEL L1847
.asciz "c0p.rr:"
STATIC_LABEL L1849
.asciz "c0p.pp:"
STATIC_LABEL L1852
.asciz "c1p.sh:"
STATIC_LABEL L1854
.asciz "c1p.rr:"
STATIC_LABEL L1856
.asciz "c1p.pp:"
STATIC_LABEL L1859
.asciz "c2p.pp:"
STATIC_LABEL L1861
.asciz "c2p.rr:"
STATIC_LABEL L1863
.asciz "c2p.sh:"
STATIC_LABEL L1866
.asciz "c3p.pp:"
STATIC_LABEL L1868
.asciz "c3p.sh:"
STATIC_LABEL L1870
.asciz "c3p.rr:"
STATIC_LABEL L1873
.asciz "c4p.sh:"
STATIC_LABEL L1875
.asciz "c4p.pp:"
STATIC_LABEL L1877
.asciz "c4p.rr:"
STATIC_LABEL L1880
.asciz "c5p.rr:"
STATIC_LABEL L1882
.asciz "c5p.sh:"
STATIC_LABEL L1884
.asciz "c5p.pp:"
STATIC_LABEL L1887
.asciz "c6p.sh:"
STATIC_LABEL L1889
.asciz "c6p.pp:"
STATIC_LABEL L1892
.asciz "c7p.rr:"
STATIC_LABEL L1894
.asciz "c7p.sh:"
STATIC_LABEL L1896
.asciz "c7p.pp:"
STATIC_LABEL L1899
.asciz "c8p.rr:"
STATIC_LABEL L1901
.asciz "c8p.pp:"
STATIC_LABEL L1904
.asciz "c9p.sh:"
STATIC_LABEL L1906
.asciz "c9p.rr:"
STATIC_LABEL L1908
.asciz "c9p.pp:"
STATIC_LABEL L1911
.asciz "c10p.sh:"
STATIC_LABEL L1913
.asciz "c10p.pp:"
STATIC_LABEL L1915
.asciz "c10p.rr:"
STATIC_LABEL L1918
.asciz "c11p.rr:"
STATIC_LABEL L1920
.asciz "c11p.pp:"
STATIC_LABEL L1922
.asciz "c11p.sh:"
STATIC_LABEL L1931
.asciz "k0t=U"
STATIC_LABEL L1932
.asciz "k0t=X"
STATIC_LABEL L1933
.asciz "k0t=0"
STATIC_LABEL L1934
.asciz "k0t=1"
STATIC_LABEL L1935
.asciz "k0t=Z"
STATIC_LABEL L1936
.asciz "k0t=W"
STATIC_LABEL L1937
.asciz "k0t=L"
STATIC_LABEL L1938
.asciz "k0t=H"
STATIC_LABEL L1939
.asciz "k0t=-"
STATIC_LABEL L1941
.asciz "k0b=U"
STATIC_LABEL L1942
.asciz "k0b=X"
STATIC_LABEL L1943
.asciz "k0b=0"
STATIC_LABEL L1944
.asciz "k0b=1"
STATIC_LABEL L1945
.asciz "k0b=Z"
STATIC_LABEL L1946
.asciz "k0b=W"
STATIC_LABEL L1947
.asciz "k0b=L"
STATIC_LABEL L1948
.asciz "k0b=H"
STATIC_LABEL L1949
.asciz "k0b=-"
STATIC_LABEL L1951
.asciz "k0p=U"
STATIC_LABEL L1952
.asciz "k0p=X"
STATIC_LABEL L1953
.asciz "k0p=0"
STATIC_LABEL L1954
.asciz "k0p=1"
STATIC_LABEL L1955
.asciz "k0p=Z"
STATIC_LABEL L1956
.asciz "k0p=W"
STATIC_LABEL L1957
.asciz "k0p=L"
STATIC_LABEL L1958
.asciz "k0p=H"
STATIC_LABEL L1959
.asciz "k0p=-"
STATIC_LABEL L1961
.asciz "k1t=U"
STATIC_LABEL L1962
.asciz "k1t=X"
STATIC_LABEL L1963
.asciz "k1t=0"
STATIC_LABEL L1964
.asciz "k1t=1"
STATIC_LABEL L1965
.asciz "k1t=Z"
STATIC_LABEL L1966
.asciz "k1t=W"
STATIC_LABEL L1967
.asciz "k1t=L"
STATIC_LABEL L1968
.asciz "k1t=H"
STATIC_LABEL L1969
.asciz "k1t=-"
STATIC_LABEL L1971
.asciz "k1b=U"
STATIC_LABEL L1972
.asciz "k1b=X"
STATIC_LABEL L1973
.asciz "k1b=0"
STATIC_LABEL L1974
.asciz "k1b=1"
STATIC_LABEL L1975
.asciz "k1b=Z"
STATIC_LABEL L1976
.asciz "k1b=W"
STATIC_LABEL L1977
.asciz "k1b=L"
STATIC_LABEL L1978
.asciz "k1b=H"
STATIC_LABEL L1979
.asciz "k1b=-"
STATIC_LABEL L1981
.asciz "k1p=U"
STATIC_LABEL L1982
.asciz "k1p=X"
STATIC_LABEL L1983
.asciz "k1p=0"
STATIC_LABEL L1984
.asciz "k1p=1"
STATIC_LABEL L1985
.asciz "k1p=Z"
STATIC_LABEL L1986
.asciz "k1p=W"
STATIC_LABEL L1987
.asciz "k1p=L"
STATIC_LABEL L1988
.asciz "k1p=H"
STATIC_LABEL L1989
.asciz "k1p=-"
STATIC_LABEL L1991
.asciz "k2t=U"
STATIC_LABEL L1992
.asciz "k2t=X"
STATIC_LABEL L1993
.asciz "k2t=0"
STATIC_LABEL L1994
.asciz "k2t=1"
STATIC_LABEL L1995
.asciz "k2t=Z"
STATIC_LABEL L1996
.asciz "k2t=W"
STATIC_LABEL L1997
.asciz "k2t=L"
STATIC_LABEL L1998
.asciz "k2t=H"
STATIC_LABEL L1999
.asciz "k2t=-"
STATIC_LABEL L2001
.asciz "k2b=U"
STATIC_LABEL L2002
.asciz "k2b=X"
STATIC_LABEL L2003
.asciz "k2b=0"
STATIC_LABEL L2004
.asciz "k2b=1"
STATIC_LABEL L2005
.asciz "k2b=Z"
STATIC_LABEL L2006
.asciz "k2b=W"
STATIC_LABEL L2007
.asciz "k2b=L"
STATIC_LABEL L2008
.asciz "k2b=H"
STATIC_LABEL L2009
.asciz "k2b=-"
STATIC_LABEL L2011
.asciz "k2p=U"
STATIC_LABEL L2012
.asciz "k2p=X"
STATIC_LABEL L2013
.asciz "k2p=0"
STATIC_LABEL L2014
.asciz "k2p=1"
STATIC_LABEL L2015
.asciz "k2p=Z"
STATIC_LABEL L2016
.asciz "k2p=W"
STATIC_LABEL L2017
.asciz "k2p=L"
STATIC_LABEL L2018
.asciz "k2p=H"
STATIC_LABEL L2019
.asciz "k2p=-"
STATIC_LABEL L2021
.asciz "k3t=U"
STATIC_LABEL L2022
.asciz "k3t=X"
STATIC_LABEL L2023
.asciz "k3t=0"
STATIC_LABEL L2024
.asciz "k3t=1"
STATIC_LABEL L2025
.asciz "k3t=Z"
STATIC_LABEL L2026
.asciz "k3t=W"
STATIC_LABEL L2027
.asciz "k3t=L"
STATIC_LABEL L2028
.asciz "k3t=H"
STATIC_LABEL L2029
.asciz "k3t=-"
STATIC_LABEL L2031
.asciz "k3b=U"
STATIC_LABEL L2032
.asciz "k3b=X"
STATIC_LABEL L2033
.asciz "k3b=0"
STATIC_LABEL L2034
.asciz "k3b=1"
STATIC_LABEL L2035
.asciz "k3b=Z"
STATIC_LABEL L2036
.asciz "k3b=W"
STATIC_LABEL L2037
.asciz "k3b=L"
STATIC_LABEL L2038
.asciz "k3b=H"
STATIC_LABEL L2039
.asciz "k3b=-"
STATIC_LABEL L2041
.asciz "k3p=U"
STATIC_LABEL L2042
.asciz "k3p=X"
STATIC_LABEL L2043
.asciz "k3p=0"
STATIC_LABEL L2044
.asciz "k3p=1"
STATIC_LABEL L2045
.asciz "k3p=Z"
STATIC_LABEL L2046
.asciz "k3p=W"
STATIC_LABEL L2047
.asciz "k3p=L"
STATIC_LABEL L2048
.asciz "k3p=H"
STATIC_LABEL L2049
.asciz "k3p=-"
STATIC_LABEL L2051
.asciz "k4t=U"
STATIC_LABEL L2052
.asciz "k4t=X"
STATIC_LABEL L2053
.asciz "k4t=0"
STATIC_LABEL L2054
.asciz "k4t=1"
STATIC_LABEL L2055
.asciz "k4t=Z"
STATIC_LABEL L2056
.asciz "k4t=W"
STATIC_LABEL L2057
.asciz "k4t=L"
STATIC_LABEL L2058
.asciz "k4t=H"
STATIC_LABEL L2059
.asciz "k4t=-"
STATIC_LABEL L2061
.asciz "k4b=U"
STATIC_LABEL L2062
.asciz "k4b=X"
STATIC_LABEL L2063
.asciz "k4b=0"
STATIC_LABEL L2064
.asciz "k4b=1"
STATIC_LABEL L2065
.asciz "k4b=Z"
STATIC_LABEL L2066
.asciz "k4b=W"
STATIC_LABEL L2067
.asciz "k4b=L"
STATIC_LABEL L2068
.asciz "k4b=H"
STATIC_LABEL L2069
.asciz "k4b=-"
STATIC_LABEL L2071
.asciz "k4p=U"
STATIC_LABEL L2072
.asciz "k4p=X"
STATIC_LABEL L2073
.asciz "k4p=0"
STATIC_LABEL L2074
.asciz "k4p=1"
STATIC_LABEL L2075
.asciz "k4p=Z"
STATIC_LABEL L2076
.asciz "k4p=W"
STATIC_LABEL L2077
.asciz "k4p=L"
STATIC_LABEL L2078
.asciz "k4p=H"
STATIC_LABEL L2079
.asciz "k4p=-"
STATIC_LABEL L2081
.asciz "k5t=U"
STATIC_LABEL L2082
.asciz "k5t=X"
STATIC_LABEL L2083
.asciz "k5t=0"
STATIC_LABEL L2084
.asciz "k5t=1"
STATIC_LABEL L2085
.asciz "k5t=Z"
STATIC_LABEL L2086
.asciz "k5t=W"
STATIC_LABEL L2087
.asciz "k5t=L"
STATIC_LABEL L2088
.asciz "k5t=H"
STATIC_LABEL L2089
.asciz "k5t=-"
STATIC_LABEL L2091
.asciz "k5b=U"
STATIC_LABEL L2092
.asciz "k5b=X"
STATIC_LABEL L2093
.asciz "k5b=0"
STATIC_LABEL L2094
.asciz "k5b=1"
STATIC_LABEL L2095
.asciz "k5b=Z"
STATIC_LABEL L2096
.asciz "k5b=W"
STATIC_LABEL L2097
.asciz "k5b=L"
STATIC_LABEL L2098
.asciz "k5b=H"
STATIC_LABEL L2099
.asciz "k5b=-"
STATIC_LABEL L2101
.asciz "k5p=U"
STATIC_LABEL L2102
.asciz "k5p=X"
STATIC_LABEL L2103
.asciz "k5p=0"
STATIC_LABEL L2104
.asciz "k5p=1"
STATIC_LABEL L2105
.asciz "k5p=Z"
STATIC_LABEL L2106
.asciz "k5p=W"
STATIC_LABEL L2107
.asciz "k5p=L"
STATIC_LABEL L2108
.asciz "k5p=H"
STATIC_LABEL L2109
.asciz "k5p=-"
STATIC_LABEL L2111
.asciz "k6t=U"
STATIC_LABEL L2112
.asciz "k6t=X"
STATIC_LABEL L2113
.asciz "k6t=0"
STATIC_LABEL L2114
.asciz "k6t=1"
STATIC_LABEL L2115
.asciz "k6t=Z"
STATIC_LABEL L2116
.asciz "k6t=W"
STATIC_LABEL L2117
.asciz "k6t=L"
STATIC_LABEL L2118
.asciz "k6t=H"
STATIC_LABEL L2119
.asciz "k6t=-"
STATIC_LABEL L2121
.asciz "k6b=U"
STATIC_LABEL L2122
.asciz "k6b=X"
STATIC_LABEL L2123
.asciz "k6b=0"
STATIC_LABEL L2124
.asciz "k6b=1"
STATIC_LABEL L2125
.asciz "k6b=Z"
STATIC_LABEL L2126
.asciz "k6b=W"
STATIC_LABEL L2127
.asciz "k6b=L"
STATIC_LABEL L2128
.asciz "k6b=H"
STATIC_LABEL L2129
.asciz "k6b=-"
STATIC_LABEL L2131
.asciz "k6p=U"
STATIC_LABEL L2132
.asciz "k6p=X"
STATIC_LABEL L2133
.asciz "k6p=0"
STATIC_LABEL L2134
.asciz "k6p=1"
STATIC_LABEL L2135
.asciz "k6p=Z"
STATIC_LABEL L2136
.asciz "k6p=W"
STATIC_LABEL L2137
.asciz "k6p=L"
STATIC_LABEL L2138
.asciz "k6p=H"
STATIC_LABEL L2139
.asciz "k6p=-"
STATIC_LABEL L2141
.asciz "k7t=U"
STATIC_LABEL L2142
.asciz "k7t=X"
STATIC_LABEL L2143
.asciz "k7t=0"
STATIC_LABEL L2144
.asciz "k7t=1"
STATIC_LABEL L2145
.asciz "k7t=Z"
STATIC_LABEL L2146
.asciz "k7t=W"
STATIC_LABEL L2147
.asciz "k7t=L"
STATIC_LABEL L2148
.asciz "k7t=H"
STATIC_LABEL L2149
.asciz "k7t=-"
STATIC_LABEL L2151
.asciz "k7b=U"
STATIC_LABEL L2152
.asciz "k7b=X"
STATIC_LABEL L2153
.asciz "k7b=0"
STATIC_LABEL L2154
.asciz "k7b=1"
STATIC_LABEL L2155
.asciz "k7b=Z"
STATIC_LABEL L2156
.asciz "k7b=W"
STATIC_LABEL L2157
.asciz "k7b=L"
STATIC_LABEL L2158
.asciz "k7b=H"
STATIC_LABEL L2159
.asciz "k7b=-"
STATIC_LABEL L2161
.asciz "k7p=U"
STATIC_LABEL L2162
.asciz "k7p=X"
STATIC_LABEL L2163
.asciz "k7p=0"
STATIC_LABEL L2164
.asciz "k7p=1"
STATIC_LABEL L2165
.asciz "k7p=Z"
STATIC_LABEL L2166
.asciz "k7p=W"
STATIC_LABEL L2167
.asciz "k7p=L"
STATIC_LABEL L2168
.asciz "k7p=H"
STATIC_LABEL L2169
.asciz "k7p=-"
STATIC_LABEL L2171
.asciz "c0t=U"
STATIC_LABEL L2172
.asciz "c0t=X"
STATIC_LABEL L2173
.asciz "c0t=0"
STATIC_LABEL L2174
.asciz "c0t=1"
STATIC_LABEL L2175
.asciz "c0t=Z"
STATIC_LABEL L2176
.asciz "c0t=W"
STATIC_LABEL L2177
.asciz "c0t=L"
STATIC_LABEL L2178
.asciz "c0t=H"
STATIC_LABEL L2179
.asciz "c0t=-"
STATIC_LABEL L2181
.asciz "c0b=U"
STATIC_LABEL L2182
.asciz "c0b=X"
STATIC_LABEL L2183
.asciz "c0b=0"
STATIC_LABEL L2184
.asciz "c0b=1"
STATIC_LABEL L2185
.asciz "c0b=Z"
STATIC_LABEL L2186
.asciz "c0b=W"
STATIC_LABEL L2187
.asciz "c0b=L"
STATIC_LABEL L2188
.asciz "c0b=H"
STATIC_LABEL L2189
.asciz "c0b=-"
STATIC_LABEL L2191
.asciz "c0p=U"
STATIC_LABEL L2192
.asciz "c0p=X"
STATIC_LABEL L2193
.asciz "c0p=0"
STATIC_LABEL L2194
.asciz "c0p=1"
STATIC_LABEL L2195
.asciz "c0p=Z"
STATIC_LABEL L2196
.asciz "c0p=W"
STATIC_LABEL L2197
.asciz "c0p=L"
STATIC_LABEL L2198
.asciz "c0p=H"
STATIC_LABEL L2199
.asciz "c0p=-"
STATIC_LABEL L2201
.asciz "c1t=U"
STATIC_LABEL L2202
.asciz "c1t=X"
STATIC_LABEL L2203
.asciz "c1t=0"
STATIC_LABEL L2204
.asciz "c1t=1"
STATIC_LABEL L2205
.asciz "c1t=Z"
STATIC_LABEL L2206
.asciz "c1t=W"
STATIC_LABEL L2207
.asciz "c1t=L"
STATIC_LABEL L2208
.asciz "c1t=H"
STATIC_LABEL L2209
.asciz "c1t=-"
STATIC_LABEL L2211
.asciz "c1b=U"
STATIC_LABEL L2212
.asciz "c1b=X"
STATIC_LABEL L2213
.asciz "c1b=0"
STATIC_LABEL L2214
.asciz "c1b=1"
STATIC_LABEL L2215
.asciz "c1b=Z"
STATIC_LABEL L2216
.asciz "c1b=W"
STATIC_LABEL L2217
.asciz "c1b=L"
STATIC_LABEL L2218
.asciz "c1b=H"
STATIC_LABEL L2219
.asciz "c1b=-"
STATIC_LABEL L2221
.asciz "c1p=U"
STATIC_LABEL L2222
.asciz "c1p=X"
STATIC_LABEL L2223
.asciz "c1p=0"
STATIC_LABEL L2224
.asciz "c1p=1"
STATIC_LABEL L2225
.asciz "c1p=Z"
STATIC_LABEL L2226
.asciz "c1p=W"
STATIC_LABEL L2227
.asciz "c1p=L"
STATIC_LABEL L2228
.asciz "c1p=H"
STATIC_LABEL L2229
.asciz "c1p=-"
STATIC_LABEL L2231
.asciz "c2t=U"
STATIC_LABEL L2232
.asciz "c2t=X"
STATIC_LABEL L2233
.asciz "c2t=0"
STATIC_LABEL L2234
.asciz "c2t=1"
STATIC_LABEL L2235
.asciz "c2t=Z"
STATIC_LABEL L2236
.asciz "c2t=W"
STATIC_LABEL L2237
.asciz "c2t=L"
STATIC_LABEL L2238
.asciz "c2t=H"
STATIC_LABEL L2239
.asciz "c2t=-"
STATIC_LABEL L2241
.asciz "c2b=U"
STATIC_LABEL L2242
.asciz "c2b=X"
STATIC_LABEL L2243
.asciz "c2b=0"
STATIC_LABEL L2244
.asciz "c2b=1"
STATIC_LABEL L2245
.asciz "c2b=Z"
STATIC_LABEL L2246
.asciz "c2b=W"
STATIC_LABEL L2247
.asciz "c2b=L"
STATIC_LABEL L2248
.asciz "c2b=H"
STATIC_LABEL L2249
.asciz "c2b=-"
STATIC_LABEL L2251
.asciz "c2p=U"
STATIC_LABEL L2252
.asciz "c2p=X"
STATIC_LABEL L2253
.asciz "c2p=0"
STATIC_LABEL L2254
.asciz "c2p=1"
STATIC_LABEL L2255
.asciz "c2p=Z"
STATIC_LABEL L2256
.asciz "c2p=W"
STATIC_LABEL L2257
.asciz "c2p=L"
STATIC_LABEL L2258
.asciz "c2p=H"
STATIC_LABEL L2259
.asciz "c2p=-"
STATIC_LABEL L2261
.asciz "c3t=U"
STATIC_LABEL L2262
.asciz "c3t=X"
STATIC_LABEL L2263
.asciz "c3t=0"
STATIC_LABEL L2264
.asciz "c3t=1"
STATIC_LABEL L2265
.asciz "c3t=Z"
STATIC_LABEL L2266
.asciz "c3t=W"
STATIC_LABEL L2267
.asciz "c3t=L"
STATIC_LABEL L2268
.asciz "c3t=H"
STATIC_LABEL L2269
.asciz "c3t=-"
STATIC_LABEL L2271
.asciz "c3b=U"
STATIC_LABEL L2272
.asciz "c3b=X"
STATIC_LABEL L2273
.asciz "c3b=0"
STATIC_LABEL L2274
.asciz "c3b=1"
STATIC_LABEL L2275
.asciz "c3b=Z"
STATIC_LABEL L2276
.asciz "c3b=W"
STATIC_LABEL L2277
.asciz "c3b=L"
STATIC_LABEL L2278
.asciz "c3b=H"
STATIC_LABEL L2279
.asciz "c3b=-"
STATIC_LABEL L2281
.asciz "c3p=U"
STATIC_LABEL L2282
.asciz "c3p=X"
STATIC_LABEL L2283
.asciz "c3p=0"
STATIC_LABEL L2284
.asciz "c3p=1"
STATIC_LABEL L2285
.asciz "c3p=Z"
STATIC_LABEL L2286
.asciz "c3p=W"
STATIC_LABEL L2287
.asciz "c3p=L"
STATIC_LABEL L2288
.asciz "c3p=H"
STATIC_LABEL L2289
.asciz "c3p=-"
STATIC_LABEL L2291
.asciz "c4t=U"
STATIC_LABEL L2292
.asciz "c4t=X"
STATIC_LABEL L2293
.asciz "c4t=0"
STATIC_LABEL L2294
.asciz "c4t=1"
STATIC_LABEL L2295
.asciz "c4t=Z"
STATIC_LABEL L2296
.asciz "c4t=W"
STATIC_LABEL L2297
.asciz "c4t=L"
STATIC_LABEL L2298
.asciz "c4t=H"
STATIC_LABEL L2299
.asciz "c4t=-"
STATIC_LABEL L2301
.asciz "c4b=U"
STATIC_LABEL L2302
.asciz "c4b=X"
STATIC_LABEL L2303
.asciz "c4b=0"
STATIC_LABEL L2304
.asciz "c4b=1"
STATIC_LABEL L2305
.asciz "c4b=Z"
STATIC_LABEL L2306
.asciz "c4b=W"
STATIC_LABEL L2307
.asciz "c4b=L"
STATIC_LABEL L2308
.asciz "c4b=H"
STATIC_LABEL L2309
.asciz "c4b=-"
STATIC_LABEL L2311
.asciz "c4p=U"
STATIC_LABEL L2312
.asciz "c4p=X"
STATIC_LABEL L2313
.asciz "c4p=0"
STATIC_LABEL L2314
.asciz "c4p=1"
STATIC_LABEL L2315
.asciz "c4p=Z"
STATIC_LABEL L2316
.asciz "c4p=W"
STATIC_LABEL L2317
.asciz "c4p=L"
STATIC_LABEL L2318
.asciz "c4p=H"
STATIC_LABEL L2319
.asciz "c4p=-"
STATIC_LABEL L2321
.asciz "c5t=U"
STATIC_LABEL L2322
.asciz "c5t=X"
STATIC_LABEL L2323
.asciz "c5t=0"
STATIC_LABEL L2324
.asciz "c5t=1"
STATIC_LABEL L2325
.asciz "c5t=Z"
STATIC_LABEL L2326
.asciz "c5t=W"
STATIC_LABEL L2327
.asciz "c5t=L"
STATIC_LABEL L2328
.asciz "c5t=H"
STATIC_LABEL L2329
.asciz "c5t=-"
STATIC_LABEL L2331
.asciz "c5b=U"
STATIC_LABEL L2332
.asciz "c5b=X"
STATIC_LABEL L2333
.asciz "c5b=0"
STATIC_LABEL L2334
.asciz "c5b=1"
STATIC_LABEL L2335
.asciz "c5b=Z"
STATIC_LABEL L2336
.asciz "c5b=W"
STATIC_LABEL L2337
.asciz "c5b=L"
STATIC_LABEL L2338
.asciz "c5b=H"
STATIC_LABEL L2339
.asciz "c5b=-"
STATIC_LABEL L2341
.asciz "c5p=U"
STATIC_LABEL L2342
.asciz "c5p=X"
STATIC_LABEL L2343
.asciz "c5p=0"
STATIC_LABEL L2344
.asciz "c5p=1"
STATIC_LABEL L2345
.asciz "c5p=Z"
STATIC_LABEL L2346
.asciz "c5p=W"
STATIC_LABEL L2347
.asciz "c5p=L"
STATIC_LABEL L2348
.asciz "c5p=H"
STATIC_LABEL L2349
.asciz "c5p=-"
STATIC_LABEL L2351
.asciz "c6t=U"
STATIC_LABEL L2352
.asciz "c6t=X"
STATIC_LABEL L2353
.asciz "c6t=0"
STATIC_LABEL L2354
.asciz "c6t=1"
STATIC_LABEL L2355
.asciz "c6t=Z"
STATIC_LABEL L2356
.asciz "c6t=W"
STATIC_LABEL L2357
.asciz "c6t=L"
STATIC_LABEL L2358
.asciz "c6t=H"
STATIC_LABEL L2359
.asciz "c6t=-"
STATIC_LABEL L2361
.asciz "c6b=U"
STATIC_LABEL L2362
.asciz "c6b=X"
STATIC_LABEL L2363
.asciz "c6b=0"
STATIC_LABEL L2364
.asciz "c6b=1"
STATIC_LABEL L2365
.asciz "c6b=Z"
STATIC_LABEL L2366
.asciz "c6b=W"
STATIC_LABEL L2367
.asciz "c6b=L"
STATIC_LABEL L2368
.asciz "c6b=H"
STATIC_LABEL L2369
.asciz "c6b=-"
STATIC_LABEL L2371
.asciz "c6p=U"
STATIC_LABEL L2372
.asciz "c6p=X"
STATIC_LABEL L2373
.asciz "c6p=0"
STATIC_LABEL L2374
.asciz "c6p=1"
STATIC_LABEL L2375
.asciz "c6p=Z"
STATIC_LABEL L2376
.asciz "c6p=W"
STATIC_LABEL L2377
.asciz "c6p=L"
STATIC_LABEL L2378
.asciz "c6p=H"
STATIC_LABEL L2379
.asciz "c6p=-"
STATIC_LABEL L2381
.asciz "c7t=U"
STATIC_LABEL L2382
.asciz "c7t=X"
STATIC_LABEL L2383
.asciz "c7t=0"
STATIC_LABEL L2384
.asciz "c7t=1"
STATIC_LABEL L2385
.asciz "c7t=Z"
STATIC_LABEL L2386
.asciz "c7t=W"
STATIC_LABEL L2387
.asciz "c7t=L"
STATIC_LABEL L2388
.asciz "c7t=H"
STATIC_LABEL L2389
.asciz "c7t=-"
STATIC_LABEL L2391
.asciz "c7b=U"
STATIC_LABEL L2392
.asciz "c7b=X"
STATIC_LABEL L2393
.asciz "c7b=0"
STATIC_LABEL L2394
.asciz "c7b=1"
STATIC_LABEL L2395
.asciz "c7b=Z"
STATIC_LABEL L2396
.asciz "c7b=W"
STATIC_LABEL L2397
.asciz "c7b=L"
STATIC_LABEL L2398
.asciz "c7b=H"
STATIC_LABEL L2399
.asciz "c7b=-"
STATIC_LABEL L2401
.asciz "c7p=U"
STATIC_LABEL L2402
.asciz "c7p=X"
STATIC_LABEL L2403
.asciz "c7p=0"
STATIC_LABEL L2404
.asciz "c7p=1"
STATIC_LABEL L2405
.asciz "c7p=Z"
STATIC_LABEL L2406
.asciz "c7p=W"
STATIC_LABEL L2407
.asciz "c7p=L"
STATIC_LABEL L2408
.asciz "c7p=H"
STATIC_LABEL L2409
.asciz "c7p=-"
STATIC_LABEL L2411
.asciz "c8t=U"
STATIC_LABEL L2412
.asciz "c8t=X"
STATIC_LABEL L2413
.asciz "c8t=0"
STATIC_LABEL L2414
.asciz "c8t=1"
STATIC_LABEL L2415
.asciz "c8t=Z"
STATIC_LABEL L2416
.asciz "c8t=W"
STATIC_LABEL L2417
.asciz "c8t=L"
STATIC_LABEL L2418
.asciz "c8t=H"
STATIC_LABEL L2419
.asciz "c8t=-"
STATIC_LABEL L2421
.asciz "c8b=U"
STATIC_LABEL L2422
.asciz "c8b=X"
STATIC_LABEL L2423
.asciz "c8b=0"
STATIC_LABEL L2424
.asciz "c8b=1"
STATIC_LABEL L2425
.asciz "c8b=Z"
STATIC_LABEL L2426
.asciz "c8b=W"
STATIC_LABEL L2427
.asciz "c8b=L"
STATIC_LABEL L2428
.asciz "c8b=H"
STATIC_LABEL L2429
.asciz "c8b=-"
STATIC_LABEL L2431
.asciz "c8p=U"
STATIC_LABEL L2432
.asciz "c8p=X"
STATIC_LABEL L2433
.asciz "c8p=0"
STATIC_LABEL L2434
.asciz "c8p=1"
STATIC_LABEL L2435
.asciz "c8p=Z"
STATIC_LABEL L2436
.asciz "c8p=W"
STATIC_LABEL L2437
.asciz "c8p=L"
STATIC_LABEL L2438
.asciz "c8p=H"
STATIC_LABEL L2439
.asciz "c8p=-"
STATIC_LABEL L2441
.asciz "c9t=U"
STATIC_LABEL L2442
.asciz "c9t=X"
STATIC_LABEL L2443
.asciz "c9t=0"
STATIC_LABEL L2444
.asciz "c9t=1"
STATIC_LABEL L2445
.asciz "c9t=Z"
STATIC_LABEL L2446
.asciz "c9t=W"
STATIC_LABEL L2447
.asciz "c9t=L"
STATIC_LABEL L2448
.asciz "c9t=H"
STATIC_LABEL L2449
.asciz "c9t=-"
STATIC_LABEL L2451
.asciz "c9b=U"
STATIC_LABEL L2452
.asciz "c9b=X"
STATIC_LABEL L2453
.asciz "c9b=0"
STATIC_LABEL L2454
.asciz "c9b=1"
STATIC_LABEL L2455
.asciz "c9b=Z"
STATIC_LABEL L2456
.asciz "c9b=W"
STATIC_LABEL L2457
.asciz "c9b=L"
STATIC_LABEL L2458
.asciz "c9b=H"
STATIC_LABEL L2459
.asciz "c9b=-"
STATIC_LABEL L2461
.asciz "c9p=U"
STATIC_LABEL L2462
.asciz "c9p=X"
STATIC_LABEL L2463
.asciz "c9p=0"
STATIC_LABEL L2464
.asciz "c9p=1"
STATIC_LABEL L2465
.asciz "c9p=Z"
STATIC_LABEL L2466
.asciz "c9p=W"
STATIC_LABEL L2467
.asciz "c9p=L"
STATIC_LABEL L2468
.asciz "c9p=H"
STATIC_LABEL L2469
.asciz "c9p=-"
STATIC_LABEL L2471
.asciz "c10t=U"
STATIC_LABEL L2472
.asciz "c10t=X"
STATIC_LABEL L2473
.asciz "c10t=0"
STATIC_LABEL L2474
.asciz "c10t=1"
STATIC_LABEL L2475
.asciz "c10t=Z"
STATIC_LABEL L2476
.asciz "c10t=W"
STATIC_LABEL L2477
.asciz "c10t=L"
STATIC_LABEL L2478
.asciz "c10t=H"
STATIC_LABEL L2479
.asciz "c10t=-"
STATIC_LABEL L2481
.asciz "c10b=U"
STATIC_LABEL L2482
.asciz "c10b=X"
STATIC_LABEL L2483
.asciz "c10b=0"
STATIC_LABEL L2484
.asciz "c10b=1"
STATIC_LABEL L2485
.asciz "c10b=Z"
STATIC_LABEL L2486
.asciz "c10b=W"
STATIC_LABEL L2487
.asciz "c10b=L"
STATIC_LABEL L2488
.asciz "c10b=H"
STATIC_LABEL L2489
.asciz "c10b=-"
STATIC_LABEL L2491
.asciz "c10p=U"
STATIC_LABEL L2492
.asciz "c10p=X"
STATIC_LABEL L2493
.asciz "c10p=0"
STATIC_LABEL L2494
.asciz "c10p=1"
STATIC_LABEL L2495
.asciz "c10p=Z"
STATIC_LABEL L2496
.asciz "c10p=W"
STATIC_LABEL L2497
.asciz "c10p=L"
STATIC_LABEL L2498
.asciz "c10p=H"
STATIC_LABEL L2499
.asciz "c10p=-"
STATIC_LABEL L2501
.asciz "c11t=U"
STATIC_LABEL L2502
.asciz "c11t=X"
STATIC_LABEL L2503
.asciz "c11t=0"
STATIC_LABEL L2504
.asciz "c11t=1"
STATIC_LABEL L2505
.asciz "c11t=Z"
STATIC_LABEL L2506
.asciz "c11t=W"
STATIC_LABEL L2507
.asciz "c11t=L"
STATIC_LABEL L2508
.asciz "c11t=H"
STATIC_LABEL L2509
.asciz "c11t=-"
STATIC_LABEL L2511
.asciz "c11b=U"
STATIC_LABEL L2512
.asciz "c11b=X"
STATIC_LABEL L2513
.asciz "c11b=0"
STATIC_LABEL L2514
.asciz "c11b=1"
STATIC_LABEL L2515
.asciz "c11b=Z"
STATIC_LABEL L2516
.asciz "c11b=W"
STATIC_LABEL L2517
.asciz "c11b=L"
STATIC_LABEL L2518
.asciz "c11b=H"
STATIC_LABEL L2519
.asciz "c11b=-"
STATIC_LABEL L2521
.asciz "c11p=U"
STATIC_LABEL L2522
.asciz "c11p=X"
STATIC_LABEL L2523
.asciz "c11p=0"
STATIC_LABEL L2524
.asciz "c11p=1"
STATIC_LABEL L2525
.asciz "c11p=Z"
STATIC_LABEL L2526
.asciz "c11p=W"
STATIC_LABEL L2527
.asciz "c11p=L"
STATIC_LABEL L2528
.asciz "c11p=H"
STATIC_LABEL L2529
.asciz "c11p=-"
STATIC_LABEL L2531
.asciz "s0c=U"
STATIC_LABEL L2532
.asciz "s0c=X"
STATIC_LABEL L2533
.asciz "s0c=0"
STATIC_LABEL L2534
.asciz "s0c=1"
STATIC_LABEL L2535
.asciz "s0c=Z"
STATIC_LABEL L2536
.asciz "s0c=W"
STATIC_LABEL L2537
.asciz "s0c=L"
STATIC_LABEL L2538
.asciz "s0c=H"
STATIC_LABEL L2539
.asciz "s0c=-"
STATIC_LABEL L2541
.asciz "s0b=U"
STATIC_LABEL L2542
.asciz "s0b=X"
STATIC_LABEL L2543
.asciz "s0b=0"
STATIC_LABEL L2544
.asciz "s0b=1"
STATIC_LABEL L2545
.asciz "s0b=Z"
STATIC_LABEL L2546
.asciz "s0b=W"
STATIC_LABEL L2547
.asciz "s0b=L"
STATIC_LABEL L2548
.asciz "s0b=H"
STATIC_LABEL L2549
.asciz "s0b=-"
STATIC_LABEL L2551
.asciz "s0p=U"
STATIC_LABEL L2552
.asciz "s0p=X"
STATIC_LABEL L2553
.asciz "s0p=0"
STATIC_LABEL L2554
.asciz "s0p=1"
STATIC_LABEL L2555
.asciz "s0p=Z"
STATIC_LABEL L2556
.asciz "s0p=W"
STATIC_LABEL L2557
.asciz "s0p=L"
STATIC_LABEL L2558
.asciz "s0p=H"
STATIC_LABEL L2559
.asciz "s0p=-"
STATIC_LABEL L2561
.asciz "s1c=U"
STATIC_LABEL L2562
.asciz "s1c=X"
STATIC_LABEL L2563
.asciz "s1c=0"
STATIC_LABEL L2564
.asciz "s1c=1"
STATIC_LABEL L2565
.asciz "s1c=Z"
STATIC_LABEL L2566
.asciz "s1c=W"
STATIC_LABEL L2567
.asciz "s1c=L"
STATIC_LABEL L2568
.asciz "s1c=H"
STATIC_LABEL L2569
.asciz "s1c=-"
STATIC_LABEL L2571
.asciz "s1b=U"
STATIC_LABEL L2572
.asciz "s1b=X"
STATIC_LABEL L2573
.asciz "s1b=0"
STATIC_LABEL L2574
.asciz "s1b=1"
STATIC_LABEL L2575
.asciz "s1b=Z"
STATIC_LABEL L2576
.asciz "s1b=W"
STATIC_LABEL L2577
.asciz "s1b=L"
STATIC_LABEL L2578
.asciz "s1b=H"
STATIC_LABEL L2579
.asciz "s1b=-"
STATIC_LABEL L2581
.asciz "s1p=U"
STATIC_LABEL L2582
.asciz "s1p=X"
STATIC_LABEL L2583
.asciz "s1p=0"
STATIC_LABEL L2584
.asciz "s1p=1"
STATIC_LABEL L2585
.asciz "s1p=Z"
STATIC_LABEL L2586
.asciz "s1p=W"
STATIC_LABEL L2587
.asciz "s1p=L"
STATIC_LABEL L2588
.asciz "s1p=H"
STATIC_LABEL L2589
.asciz "s1p=-"
STATIC_LABEL L2591
.asciz "s2c=U"
STATIC_LABEL L2592
.asciz "s2c=X"
STATIC_LABEL L2593
.asciz "s2c=0"
STATIC_LABEL L2594
.asciz "s2c=1"
STATIC_LABEL L2595
.asciz "s2c=Z"
STATIC_LABEL L2596
.asciz "s2c=W"
STATIC_LABEL L2597
.asciz "s2c=L"
STATIC_LABEL L2598
.asciz "s2c=H"
STATIC_LABEL L2599
.asciz "s2c=-"
STATIC_LABEL L2601
.asciz "s2b=U"
STATIC_LABEL L2602
.asciz "s2b=X"
STATIC_LABEL L2603
.asciz "s2b=0"
STATIC_LABEL L2604
.asciz "s2b=1"
STATIC_LABEL L2605
.asciz "s2b=Z"
STATIC_LABEL L2606
.asciz "s2b=W"
STATIC_LABEL L2607
.asciz "s2b=L"
STATIC_LABEL L2608
.asciz "s2b=H"
STATIC_LABEL L2609
.asciz "s2b=-"
STATIC_LABEL L2611
.asciz "s2p=U"
STATIC_LABEL L2612
.asciz "s2p=X"
STATIC_LABEL L2613
.asciz "s2p=0"
STATIC_LABEL L2614
.asciz "s2p=1"
STATIC_LABEL L2615
.asciz "s2p=Z"
STATIC_LABEL L2616
.asciz "s2p=W"
STATIC_LABEL L2617
.asciz "s2p=L"
STATIC_LABEL L2618
.asciz "s2p=H"
STATIC_LABEL L2619
.asciz "s2p=-"
STATIC_LABEL L2621
.asciz "s3c=U"
STATIC_LABEL L2622
.asciz "s3c=X"
STATIC_LABEL L2623
.asciz "s3c=0"
STATIC_LABEL L2624
.asciz "s3c=1"
STATIC_LABEL L2625
.asciz "s3c=Z"
STATIC_LABEL L2626
.asciz "s3c=W"
STATIC_LABEL L2627
.asciz "s3c=L"
STATIC_LABEL L2628
.asciz "s3c=H"
STATIC_LABEL L2629
.asciz "s3c=-"
STATIC_LABEL L2631
.asciz "s3b=U"
STATIC_LABEL L2632
.asciz "s3b=X"
STATIC_LABEL L2633
.asciz "s3b=0"
STATIC_LABEL L2634
.asciz "s3b=1"
STATIC_LABEL L2635
.asciz "s3b=Z"
STATIC_LABEL L2636
.asciz "s3b=W"
STATIC_LABEL L2637
.asciz "s3b=L"
STATIC_LABEL L2638
.asciz "s3b=H"
STATIC_LABEL L2639
.asciz "s3b=-"
STATIC_LABEL L2641
.asciz "s3p=U"
STATIC_LABEL L2642
.asciz "s3p=X"
STATIC_LABEL L2643
.asciz "s3p=0"
STATIC_LABEL L2644
.asciz "s3p=1"
STATIC_LABEL L2645
.asciz "s3p=Z"
STATIC_LABEL L2646
.asciz "s3p=W"
STATIC_LABEL L2647
.asciz "s3p=L"
STATIC_LABEL L2648
.asciz "s3p=H"
STATIC_LABEL L2649
.asciz "s3p=-"
STATIC_LABEL L2651
.asciz "f0t=U"
STATIC_LABEL L2652
.asciz "f0t=X"
STATIC_LABEL L2653
.asciz "f0t=0"
STATIC_LABEL L2654
.asciz "f0t=1"
STATIC_LABEL L2655
.asciz "f0t=Z"
STATIC_LABEL L2656
.asciz "f0t=W"
STATIC_LABEL L2657
.asciz "f0t=L"
STATIC_LABEL L2658
.asciz "f0t=H"
STATIC_LABEL L2659
.asciz "f0t=-"
STATIC_LABEL L2661
.asciz "f0b=U"
STATIC_LABEL L2662
.asciz "f0b=X"
STATIC_LABEL L2663
.asciz "f0b=0"
STATIC_LABEL L2664
.asciz "f0b=1"
STATIC_LABEL L2665
.asciz "f0b=Z"
STATIC_LABEL L2666
.asciz "f0b=W"
STATIC_LABEL L2667
.asciz "f0b=L"
STATIC_LABEL L2668
.asciz "f0b=H"
STATIC_LABEL L2669
.asciz "f0b=-"
STATIC_LABEL L2671
.asciz "f0p=U"
STATIC_LABEL L2672
.asciz "f0p=X"
STATIC_LABEL L2673
.asciz "f0p=0"
STATIC_LABEL L2674
.asciz "f0p=1"
STATIC_LABEL L2675
.asciz "f0p=Z"
STATIC_LABEL L2676
.asciz "f0p=W"
STATIC_LABEL L2677
.asciz "f0p=L"
STATIC_LABEL L2678
.asciz "f0p=H"
STATIC_LABEL L2679
.asciz "f0p=-"
STATIC_LABEL L2681
.asciz "u0t=U"
STATIC_LABEL L2682
.asciz "u0t=X"
STATIC_LABEL L2683
.asciz "u0t=0"
STATIC_LABEL L2684
.asciz "u0t=1"
STATIC_LABEL L2685
.asciz "u0t=Z"
STATIC_LABEL L2686
.asciz "u0t=W"
STATIC_LABEL L2687
.asciz "u0t=L"
STATIC_LABEL L2688
.asciz "u0t=H"
STATIC_LABEL L2689
.asciz "u0t=-"
STATIC_LABEL L2691
.asciz "u0b=U"
STATIC_LABEL L2692
.asciz "u0b=X"
STATIC_LABEL L2693
.asciz "u0b=0"
STATIC_LABEL L2694
.asciz "u0b=1"
STATIC_LABEL L2695
.asciz "u0b=Z"
STATIC_LABEL L2696
.asciz "u0b=W"
STATIC_LABEL L2697
.asciz "u0b=L"
STATIC_LABEL L2698
.asciz "u0b=H"
STATIC_LABEL L2699
.asciz "u0b=-"
STATIC_LABEL L2701
.asciz "u0p=U"
STATIC_LABEL L2702
.asciz "u0p=X"
STATIC_LABEL L2703
.asciz "u0p=0"
STATIC_LABEL L2704
.asciz "u0p=1"
STATIC_LABEL L2705
.asciz "u0p=Z"
STATIC_LABEL L2706
.asciz "u0p=W"
STATIC_LABEL L2707
.asciz "u0p=L"
STATIC_LABEL L2708
.asciz "u0p=H"
STATIC_LABEL L2709
.asciz "u0p=-"
STATIC_LABEL L2711
.asciz "u1t=U"
STATIC_LABEL L2712
.asciz "u1t=X"
STATIC_LABEL L2713
.asciz "u1t=0"
STATIC_LABEL L2714
.asciz "u1t=1"
STATIC_LABEL L2715
.asciz "u1t=Z"
STATIC_LABEL L2716
.asciz "u1t=W"
STATIC_LABEL L2717
.asciz "u1t=L"
STATIC_LABEL L2718
.asciz "u1t=H"
STATIC_LABEL L2719
.asciz "u1t=-"
STATIC_LABEL L2721
.asciz "u1b=U"
STATIC_LABEL L2722
.asciz "u1b=X"
STATIC_LABEL L2723
.asciz "u1b=0"
STATIC_LABEL L2724
.asciz "u1b=1"
STATIC_LABEL L2725
.asciz "u1b=Z"
STATIC_LABEL L2726
.asciz "u1b=W"
STATIC_LABEL L2727
.asciz "u1b=L"
STATIC_LABEL L2728
.asciz "u1b=H"
STATIC_LABEL L2729
.asciz "u1b=-"
STATIC_LABEL L2731
.asciz "u1p=U"
STATIC_LABEL L2732
.asciz "u1p=X"
STATIC_LABEL L2733
.asciz "u1p=0"
STATIC_LABEL L2734
.asciz "u1p=1"
STATIC_LABEL L2735
.asciz "u1p=Z"
STATIC_LABEL L2736
.asciz "u1p=W"
STATIC_LABEL L2737
.asciz "u1p=L"
STATIC_LABEL L2738
.asciz "u1p=H"
STATIC_LABEL L2739
.asciz "u1p=-"
STATIC_LABEL L2741
.asciz "u2t=U"
STATIC_LABEL L2742
.asciz "u2t=X"
STATIC_LABEL L2743
.asciz "u2t=0"
STATIC_LABEL L2744
.asciz "u2t=1"
STATIC_LABEL L2745
.asciz "u2t=Z"
STATIC_LABEL L2746
.asciz "u2t=W"
STATIC_LABEL L2747
.asciz "u2t=L"
STATIC_LABEL L2748
.asciz "u2t=H"
STATIC_LABEL L2749
.asciz "u2t=-"
STATIC_LABEL L2751
.asciz "u2b=U"
STATIC_LABEL L2752
.asciz "u2b=X"
STATIC_LABEL L2753
.asciz "u2b=0"
STATIC_LABEL L2754
.asciz "u2b=1"
STATIC_LABEL L2755
.asciz "u2b=Z"
STATIC_LABEL L2756
.asciz "u2b=W"
STATIC_LABEL L2757
.asciz "u2b=L"
STATIC_LABEL L2758
.asciz "u2b=H"
STATIC_LABEL L2759
.asciz "u2b=-"
STATIC_LABEL L2761
.asciz "u2p=U"
STATIC_LABEL L2762
.asciz "u2p=X"
STATIC_LABEL L2763
.asciz "u2p=0"
STATIC_LABEL L2764
.asciz "u2p=1"
STATIC_LABEL L2765
.asciz "u2p=Z"
STATIC_LABEL L2766
.asciz "u2p=W"
STATIC_LABEL L2767
.asciz "u2p=L"
STATIC_LABEL L2768
.asciz "u2p=H"
STATIC_LABEL L2769
.asciz "u2p=-"
STATIC_LABEL L2771
.asciz "w0a=U"
STATIC_LABEL L2772
.asciz "w0a=X"
STATIC_LABEL L2773
.asciz "w0a=0"
STATIC_LABEL L2774
.asciz "w0a=1"
STATIC_LABEL L2775
.asciz "w0a=Z"
STATIC_LABEL L2776
.asciz "w0a=W"
STATIC_LABEL L2777
.asciz "w0a=L"
STATIC_LABEL L2778
.asciz "w0a=H"
STATIC_LABEL L2779
.asciz "w0a=-"
STATIC_LABEL L2781
.asciz "w0p=U"
STATIC_LABEL L2782
.asciz "w0p=X"
STATIC_LABEL L2783
.asciz "w0p=0"
STATIC_LABEL L2784
.asciz "w0p=1"
STATIC_LABEL L2785
.asciz "w0p=Z"
STATIC_LABEL L2786
.asciz "w0p=W"
STATIC_LABEL L2787
.asciz "w0p=L"
STATIC_LABEL L2788
.asciz "w0p=H"
STATIC_LABEL L2789
.asciz "w0p=-"
STATIC_LABEL L2791
.asciz "w1a=U"
STATIC_LABEL L2792
.asciz "w1a=X"
STATIC_LABEL L2793
.asciz "w1a=0"
STATIC_LABEL L2794
.asciz "w1a=1"
STATIC_LABEL L2795
.asciz "w1a=Z"
STATIC_LABEL L2796
.asciz "w1a=W"
STATIC_LABEL L2797
.asciz "w1a=L"
STATIC_LABEL L2798
.asciz "w1a=H"
STATIC_LABEL L2799
.asciz "w1a=-"
STATIC_LABEL L2801
.asciz "w1p=U"
STATIC_LABEL L2802
.asciz "w1p=X"
STATIC_LABEL L2803
.asciz "w1p=0"
STATIC_LABEL L2804
.asciz "w1p=1"
STATIC_LABEL L2805
.asciz "w1p=Z"
STATIC_LABEL L2806
.asciz "w1p=W"
STATIC_LABEL L2807
.asciz "w1p=L"
STATIC_LABEL L2808
.asciz "w1p=H"
STATIC_LABEL L2809
.asciz "w1p=-"
STATIC_LABEL L2811
.asciz "w2a=U"
STATIC_LABEL L2812
.asciz "w2a=X"
STATIC_LABEL L2813
.asciz "w2a=0"
STATIC_LABEL L2814
.asciz "w2a=1"
STATIC_LABEL L2815
.asciz "w2a=Z"
STATIC_LABEL L2816
.asciz "w2a=W"
STATIC_LABEL L2817
.asciz "w2a=L"
STATIC_LABEL L2818
.asciz "w2a=H"
STATIC_LABEL L2819
.asciz "w2a=-"
STATIC_LABEL L2821
.asciz "w2p=U"
STATIC_LABEL L2822
.asciz "w2p=X"
STATIC_LABEL L2823
.asciz "w2p=0"
STATIC_LABEL L2824
.asciz "w2p=1"
STATIC_LABEL L2825
.asciz "w2p=Z"
STATIC_LABEL L2826
.asciz "w2p=W"
STATIC_LABEL L2827
.asciz "w2p=L"
STATIC_LABEL L2828
.asciz "w2p=H"
STATIC_LABEL L2829
.asciz "w2p=-"
STATIC_LABEL L2831
.asciz "w3a=U"
STATIC_LABEL L2832
.asciz "w3a=X"
STATIC_LABEL L2833
.asciz "w3a=0"
STATIC_LABEL L2834
.asciz "w3a=1"
STATIC_LABEL L2835
.asciz "w3a=Z"
STATIC_LABEL L2836
.asciz "w3a=W"
STATIC_LABEL L2837
.asciz "w3a=L"
STATIC_LABEL L2838
.asciz "w3a=H"
STATIC_LABEL L2839
.asciz "w3a=-"
STATIC_LABEL L2841
.asciz "w3p=U"
STATIC_LABEL L2842
.asciz "w3p=X"
STATIC_LABEL L2843
.asciz "w3p=0"
STATIC_LABEL L2844
.asciz "w3p=1"
STATIC_LABEL L2845
.asciz "w3p=Z"
STATIC_LABEL L2846
.asciz "w3p=W"
STATIC_LABEL L2847
.asciz "w3p=L"
STATIC_LABEL L2848
.asciz "w3p=H"
STATIC_LABEL L2849
.asciz "w3p=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #1960
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1071
        C_PARAM L1073
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+0], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+4], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+8], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+12], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+16], t5/l
        LINE #11
        C_PARAM L1075
        C_PARAM L1077
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+20], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+24], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+28], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+32], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+36], t5/l
        LINE #12
        C_PARAM L1079
        C_PARAM L1081
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+40], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+44], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+48], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+52], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+56], t5/l
        LINE #13
        C_PARAM L1083
        C_PARAM L1085
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+60], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+64], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+68], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+72], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+76], t5/l
        LINE #14
        C_PARAM L1087
        C_PARAM L1089
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+80], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+84], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+88], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+92], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+96], t5/l
        LINE #15
        C_PARAM L1091
        C_PARAM L1093
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+100], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+104], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+108], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+112], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+116], t5/l
        LINE #20
        C_PARAM L1095
        C_PARAM L1097
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+120], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+124], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+128], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+132], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+136], t5/l
        LINE #21
        C_PARAM L1099
        C_PARAM L1101
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+140], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+144], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+148], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+152], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+156], t5/l
        LINE #22
        C_PARAM L1103
        C_PARAM L1105
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+160], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+164], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+168], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+172], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+176], t5/l
        LINE #23
        C_PARAM L1107
        C_PARAM L1109
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+180], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+184], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+188], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+192], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+196], t5/l
        LINE #24
        C_PARAM L1111
        C_PARAM L1113
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+200], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+204], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+208], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+212], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+216], t5/l
        LINE #25
        C_PARAM L1115
        C_PARAM L1117
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+220], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+224], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+228], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+232], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+236], t5/l
        LINE #26
        C_PARAM L1119
        C_PARAM L1121
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+240], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+244], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+248], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+252], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+256], t5/l
        LINE #27
        C_PARAM L1123
        C_PARAM L1125
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+260], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+264], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+268], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+272], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+276], t5/l
        LINE #28
        C_PARAM L1127
        C_PARAM L1129
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+280], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+284], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+288], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+292], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+296], t5/l
        LINE #29
        C_PARAM L1131
        C_PARAM L1133
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+300], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+304], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+308], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+312], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+316], t5/l
        LINE #30
        C_PARAM L1135
        C_PARAM L1137
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+320], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+324], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+328], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+332], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+336], t5/l
        LINE #31
        C_PARAM L1139
        C_PARAM L1141
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+340], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+344], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+348], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+352], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+356], t5/l
        LINE #32
        C_PARAM L1143
        C_PARAM L1145
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+360], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+364], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+368], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+372], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+376], t5/l
        LINE #33
        C_PARAM L1147
        C_PARAM L1149
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+380], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+384], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+388], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+392], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+396], t5/l
        LINE #34
        C_PARAM L1151
        C_PARAM L1153
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+400], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+404], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+408], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+412], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+416], t5/l
        LINE #35
        C_PARAM L1155
        C_PARAM L1157
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+420], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+424], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+428], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+432], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+436], t5/l
        LINE #36
        C_PARAM L1159
        C_PARAM L1161
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+440], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+444], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+448], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+452], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+456], t5/l
        LINE #37
        C_PARAM L1163
        C_PARAM L1165
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+460], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+464], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+468], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+472], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+476], t5/l
        LINE #38
        C_PARAM L1167
        C_PARAM L1169
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+480], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+484], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+488], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+492], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+496], t5/l
        LINE #39
        C_PARAM L1171
        C_PARAM L1173
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+500], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+504], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+508], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+512], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+516], t5/l
        LINE #40
        C_PARAM L1175
        C_PARAM L1177
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+520], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+524], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+528], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+532], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+536], t5/l
        LINE #41
        C_PARAM L1179
        C_PARAM L1181
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+540], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+544], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+548], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+552], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+556], t5/l
        LINE #42
        C_PARAM L1183
        C_PARAM L1185
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+560], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+564], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+568], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+572], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+576], t5/l
        LINE #43
        C_PARAM L1187
        C_PARAM L1189
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+580], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+584], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+588], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+592], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+596], t5/l
        LINE #44
        C_PARAM L1191
        C_PARAM L1193
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+600], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+604], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+608], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+612], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+616], t5/l
        LINE #45
        C_PARAM L1195
        C_PARAM L1197
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+620], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+624], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+628], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+632], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+636], t5/l
        LINE #46
        C_PARAM L1199
        C_PARAM L1201
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+640], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+644], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+648], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+652], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+656], t5/l
        LINE #47
        C_PARAM L1203
        C_PARAM L1205
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+660], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+664], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+668], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+672], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+676], t5/l
        LINE #48
        C_PARAM L1207
        C_PARAM L1209
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+680], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+684], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+688], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+692], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+696], t5/l
        LINE #49
        C_PARAM L1211
        C_PARAM L1213
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+700], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+704], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+708], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+712], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+716], t5/l
        LINE #50
        C_PARAM L1215
        C_PARAM L1217
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+720], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+724], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+728], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+732], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+736], t5/l
        LINE #51
        C_PARAM L1219
        C_PARAM L1221
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+740], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+744], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+748], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+752], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+756], t5/l
        LINE #52
        C_PARAM L1223
        C_PARAM L1225
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+760], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+764], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+768], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+772], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+776], t5/l
        LINE #53
        C_PARAM L1227
        C_PARAM L1229
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+780], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+784], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+788], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+792], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+796], t5/l
        LINE #54
        C_PARAM L1231
        C_PARAM L1233
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+800], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+804], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+808], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+812], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+816], t5/l
        LINE #55
        C_PARAM L1235
        C_PARAM L1237
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+820], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+824], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+828], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+832], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+836], t5/l
        LINE #56
        C_PARAM L1239
        C_PARAM L1241
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+840], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+844], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+848], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+852], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+856], t5/l
        LINE #57
        C_PARAM L1243
        C_PARAM L1245
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+860], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+864], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+868], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+872], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+876], t5/l
        LINE #58
        C_PARAM L1247
        C_PARAM L1249
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+880], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+884], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+888], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+892], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+896], t5/l
        LINE #59
        C_PARAM L1251
        C_PARAM L1253
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+900], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+904], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+908], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+912], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+916], t5/l
        LINE #60
        C_PARAM L1255
        C_PARAM L1257
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+920], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+924], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+928], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+932], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+936], t5/l
        LINE #61
        C_PARAM L1259
        C_PARAM L1261
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+940], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+944], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+948], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+952], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+956], t5/l
        LINE #62
        C_PARAM L1263
        C_PARAM L1265
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+960], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+964], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+968], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+972], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+976], t5/l
        LINE #63
        C_PARAM L1267
        C_PARAM L1269
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+980], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+984], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+988], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+992], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+996], t5/l
        LINE #64
        C_PARAM L1271
        C_PARAM L1273
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1000], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1004], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1008], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1012], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1016], t5/l
        LINE #65
        C_PARAM L1275
        C_PARAM L1277
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1020], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1024], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1028], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1032], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1036], t5/l
        LINE #66
        C_PARAM L1279
        C_PARAM L1281
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1040], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1044], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1048], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1052], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1056], t5/l
        LINE #67
        C_PARAM L1283
        C_PARAM L1285
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1060], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1064], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1068], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1072], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1076], t5/l
        LINE #68
        C_PARAM L1287
        C_PARAM L1289
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1080], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1084], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1088], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1092], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1096], t5/l
        LINE #69
        C_PARAM L1291
        C_PARAM L1293
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1100], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1104], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1108], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1112], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1116], t5/l
        LINE #70
        C_PARAM L1295
        C_PARAM L1297
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1120], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1124], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1128], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1132], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1136], t5/l
        LINE #71
        C_PARAM L1299
        C_PARAM L1301
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1140], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1144], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1148], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1152], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1156], t5/l
        LINE #72
        C_PARAM L1303
        C_PARAM L1305
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1160], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1164], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1168], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1172], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1176], t5/l
        LINE #73
        C_PARAM L1307
        C_PARAM L1309
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1180], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1184], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1188], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1192], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1196], t5/l
        LINE #74
        C_PARAM L1311
        C_PARAM L1313
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1200], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1204], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1208], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1212], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1216], t5/l
        LINE #75
        C_PARAM L1315
        C_PARAM L1317
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1220], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1224], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1228], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1232], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1236], t5/l
        LINE #76
        C_PARAM L1319
        C_PARAM L1321
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1240], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1244], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1248], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1252], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1256], t5/l
        LINE #77
        C_PARAM L1323
        C_PARAM L1325
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1260], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1264], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1268], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1272], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1276], t5/l
        LINE #78
        C_PARAM L1327
        C_PARAM L1329
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1280], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1284], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1288], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1292], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1296], t5/l
        LINE #79
        C_PARAM L1331
        C_PARAM L1333
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1300], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1304], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1308], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1312], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1316], t5/l
        LINE #80
        C_PARAM L1335
        C_PARAM L1337
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1320], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1324], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1328], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1332], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1336], t5/l
        LINE #81
        C_PARAM L1339
        C_PARAM L1341
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1340], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1344], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1348], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1352], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1356], t5/l
        LINE #82
        C_PARAM L1343
        C_PARAM L1345
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1360], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1364], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1368], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1372], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1376], t5/l
        LINE #83
        C_PARAM L1347
        C_PARAM L1349
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1380], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1384], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1388], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1392], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1396], t5/l
        LINE #84
        C_PARAM L1351
        C_PARAM L1353
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1400], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1404], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1408], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1412], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1416], t5/l
        LINE #85
        C_PARAM L1355
        C_PARAM L1357
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1420], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1424], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1428], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1432], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1436], t5/l
        LINE #86
        C_PARAM L1359
        C_PARAM L1361
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1440], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1444], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1448], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1452], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1456], t5/l
        LINE #87
        C_PARAM L1363
        C_PARAM L1365
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1460], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1464], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1468], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1472], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1476], t5/l
        LINE #88
        C_PARAM L1367
        C_PARAM L1369
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1480], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1484], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1488], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1492], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1496], t5/l
        LINE #89
        C_PARAM L1371
        C_PARAM L1373
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1500], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1504], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1508], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1512], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1516], t5/l
        LINE #90
        C_PARAM L1375
        C_PARAM L1377
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1520], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1524], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1528], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1532], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1536], t5/l
        LINE #91
        C_PARAM L1379
        C_PARAM L1381
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1540], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1544], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1548], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1552], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1556], t5/l
        LINE #92
        C_PARAM L1383
        C_PARAM L1385
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1560], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1564], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1568], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1572], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1576], t5/l
        LINE #93
        C_PARAM L1387
        C_PARAM L1389
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1580], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1584], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1588], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1592], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1596], t5/l
        LINE #94
        C_PARAM L1391
        C_PARAM L1393
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1600], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1604], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1608], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1612], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1616], t5/l
        LINE #95
        C_PARAM L1395
        C_PARAM L1397
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1620], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1624], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1628], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1632], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1636], t5/l
        LINE #96
        C_PARAM L1399
        C_PARAM L1401
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1640], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1644], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1648], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1652], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1656], t5/l
        LINE #97
        C_PARAM L1403
        C_PARAM L1405
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1660], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1664], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1668], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1672], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1676], t5/l
        LINE #98
        C_PARAM L1407
        C_PARAM L1409
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1680], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1684], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1688], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1692], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1696], t5/l
        LINE #99
        C_PARAM L1411
        C_PARAM L1413
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1700], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1704], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1708], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1712], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1716], t5/l
        LINE #100
        C_PARAM L1415
        C_PARAM L1417
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1720], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1724], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1728], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1732], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1736], t5/l
        LINE #101
        C_PARAM L1419
        C_PARAM L1421
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1740], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1744], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1748], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1752], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1756], t5/l
        LINE #102
        C_PARAM L1423
        C_PARAM L1425
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1760], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1764], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1768], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1772], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1776], t5/l
        LINE #103
        C_PARAM L1427
        C_PARAM L1429
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1780], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1784], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1788], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1792], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1796], t5/l
        LINE #105
        C_PARAM L1431
        C_PARAM L1433
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1820], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1824], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1828], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1832], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1836], t5/l
        LINE #107
        C_PARAM L1435
        C_PARAM L1437
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1860], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1864], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1868], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1872], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1876], t5/l
        LINE #109
        C_PARAM L1439
        C_PARAM L1441
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1900], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1904], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1908], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1912], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1916], t5/l
        LINE #111
        C_PARAM L1443
        C_PARAM L1445
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1940], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1944], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1948], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1952], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1956], t5/l
        LINE #15
        C_PARAM L20
        C_PARAM #40
        C_PARAM L1446
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM &[edi+0]
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+4]
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+8]
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+12]
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+16]
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+20]
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #19
        C_PARAM L1448
        C_CALL_PROC @block_open
        LINE #104
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+20]
        C_PARAM &[esi+1800]
        C_PARAM #0                       ; alias allowed
        C_PARAM #2
        C_PARAM 1ns
        C_PARAM L1450
        C_PARAM L1452
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL_PROC @initVitalWireDelay
        ADD t1, m4[esi+1800], #0
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1804], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1808], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1812], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1816], t5/l
        LINE #106
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+20]
        C_PARAM &[esi+1840]
        C_PARAM #0                       ; alias allowed
        C_PARAM #2
        C_PARAM L1458
        C_PARAM L1457
        C_PARAM #0
        C_PARAM L1454
        C_PARAM L1456
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL_PROC @initVitalWireDelay01Z
        ADD t1, m4[esi+1840], #0
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1844], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1848], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1852], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1856], t5/l
        LINE #108
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+60]
        C_PARAM &[esi+1880]
        C_PARAM #0                       ; alias allowed
        C_PARAM #2
        C_PARAM L1464
        C_PARAM L1463
        C_PARAM #0
        C_PARAM L1460
        C_PARAM L1462
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL_PROC @initVitalWireDelay01Z
        ADD t1, m4[esi+1880], #0
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1884], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1888], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1892], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1896], t5/l
        LINE #110
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+60]
        C_PARAM &[esi+1920]
        C_PARAM #0                       ; alias allowed
        C_PARAM #2
        C_PARAM 4ns
        C_PARAM L1466
        C_PARAM L1468
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL_PROC @initVitalSignalDelay
        ADD t1, m4[esi+1920], #0
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1924], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1928], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1932], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1936], t5/l
        C_CALL_PROC @block_close
        LINE #105
        C_PARAM #0
        C_PARAM m4[esi+1820]
        C_PARAM m4[esi+20]
        C_PARAM 1ns
        C_CALL_PROC @VitalWireDelay_init
        LINE #107
        C_PARAM #0
        C_PARAM m4[esi+1860]
        C_PARAM m4[esi+20]
        C_PARAM L1458
        C_PARAM L1469
        C_CALL_PROC @VitalWireDelay01Z_init
        LINE #109
        C_PARAM #0
        C_PARAM m4[esi+1900]
        C_PARAM m4[esi+60]
        C_PARAM L1464
        C_PARAM L1470
        C_CALL_PROC @VitalWireDelay01Z_init
        LINE #111
        C_PARAM #0
        C_PARAM m4[esi+1940]
        C_PARAM m4[esi+60]
        C_PARAM 4ns
        C_CALL_PROC @VitalSignalDelay_init
        LINE #20
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1471
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+120]
        C_PARAM #0 ; U
        C_PARAM L1472
        C_PARAM L1094
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1007
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #21
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1473
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+140]
        C_PARAM #0 ; U
        C_PARAM L1474
        C_PARAM L1098
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1007
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #23
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1475
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #3
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+180]
        C_PARAM #0 ; U
        C_PARAM L1476
        C_PARAM L1106
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1008
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #24
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1477
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #3
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+200]
        C_PARAM #0 ; U
        C_PARAM L1478
        C_PARAM L1110
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1008
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #26
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1479
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+240]
        C_PARAM #0 ; U
        C_PARAM L1480
        C_PARAM L1118
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1009
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #27
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1481
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+260]
        C_PARAM #0 ; U
        C_PARAM L1482
        C_PARAM L1122
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1009
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #29
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1483
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+300]
        C_PARAM #0 ; U
        C_PARAM L1484
        C_PARAM L1130
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1010
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #30
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1485
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+320]
        C_PARAM #0 ; U
        C_PARAM L1486
        C_PARAM L1134
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1010
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #32
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1487
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #3
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+360]
        C_PARAM #0 ; U
        C_PARAM L1488
        C_PARAM L1142
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1011
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #33
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1489
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #3
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+380]
        C_PARAM #0 ; U
        C_PARAM L1490
        C_PARAM L1146
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1011
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #35
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1491
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+420]
        C_PARAM #0 ; U
        C_PARAM L1492
        C_PARAM L1154
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1012
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #36
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1493
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+440]
        C_PARAM #0 ; U
        C_PARAM L1494
        C_PARAM L1158
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1012
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #38
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1495
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+480]
        C_PARAM #0 ; U
        C_PARAM L1496
        C_PARAM L1166
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1013
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #39
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1497
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+500]
        C_PARAM #0 ; U
        C_PARAM L1498
        C_PARAM L1170
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1013
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #41
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1499
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #5
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+540]
        C_PARAM #0 ; U
        C_PARAM L1500
        C_PARAM L1178
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1014
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #42
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1501
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #5
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+560]
        C_PARAM #0 ; U
        C_PARAM L1502
        C_PARAM L1182
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1014
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #44
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1503
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_PARAM #1
        C_PARAM #3
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #7
        C_PARAM #9
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #6
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 3ns
        C_PARAM 9ns
        C_PARAM 9ns
        C_PARAM 2ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1506
        C_PARAM L1507
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 5ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #1 ; '\'
        C_PARAM L1509
        C_PARAM L1510
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+600]
        C_PARAM #0 ; U
        C_PARAM L1504
        C_PARAM L1190
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1015
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #45
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1511
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_PARAM #1
        C_PARAM #3
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #7
        C_PARAM #9
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #6
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 3ns
        C_PARAM 9ns
        C_PARAM 9ns
        C_PARAM 2ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1513
        C_PARAM L1514
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 5ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #1 ; '\'
        C_PARAM L1515
        C_PARAM L1516
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+620]
        C_PARAM #0 ; U
        C_PARAM L1512
        C_PARAM L1194
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1015
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #47
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1517
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_PARAM #1
        C_PARAM #3
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #10
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #5
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 1ns
        C_PARAM 9ns
        C_PARAM 5ns
        C_PARAM 9ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1519
        C_PARAM L1520
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; active high
        C_PARAM #0 ; '/'
        C_PARAM L1521
        C_PARAM L1522
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1523
        C_PARAM L1524
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+660]
        C_PARAM #0 ; U
        C_PARAM L1518
        C_PARAM L1202
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1016
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #48
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1525
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_PARAM #1
        C_PARAM #3
        C_PARAM #3
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #10
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #5
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 1ns
        C_PARAM 9ns
        C_PARAM 5ns
        C_PARAM 9ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1527
        C_PARAM L1528
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; active high
        C_PARAM #0 ; '/'
        C_PARAM L1529
        C_PARAM L1530
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1531
        C_PARAM L1532
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+680]
        C_PARAM #0 ; U
        C_PARAM L1526
        C_PARAM L1206
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1016
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #50
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1533
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_PARAM #1
        C_PARAM #4
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #8
        C_PARAM #10
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #7
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #2
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1535
        C_PARAM L1536
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 5ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; active high
        C_PARAM #1 ; '\'
        C_PARAM L1537
        C_PARAM L1538
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 12ns
        C_PARAM 8ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1539
        C_PARAM L1540
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+720]
        C_PARAM #0 ; U
        C_PARAM L1534
        C_PARAM L1214
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1017
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #51
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1541
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_PARAM #1
        C_PARAM #4
        C_PARAM #3
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #8
        C_PARAM #10
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #7
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #2
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1543
        C_PARAM L1544
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 5ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; active high
        C_PARAM #1 ; '\'
        C_PARAM L1545
        C_PARAM L1546
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 12ns
        C_PARAM 8ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1547
        C_PARAM L1548
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+740]
        C_PARAM #0 ; U
        C_PARAM L1542
        C_PARAM L1218
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1017
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #53
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1549
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #8
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; active high
        C_PARAM #1 ; '\'
        C_PARAM L1551
        C_PARAM L1552
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #7 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1553
        C_PARAM L1554
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #6 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 3ns
        C_PARAM 6ns
        C_PARAM 7ns
        C_PARAM 6ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1555
        C_PARAM L1556
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+780]
        C_PARAM #0 ; U
        C_PARAM L1550
        C_PARAM L1226
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1018
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #54
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1557
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #8
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; active high
        C_PARAM #1 ; '\'
        C_PARAM L1559
        C_PARAM L1560
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #7 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1561
        C_PARAM L1562
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #6 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 3ns
        C_PARAM 6ns
        C_PARAM 7ns
        C_PARAM 6ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1563
        C_PARAM L1564
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+800]
        C_PARAM #0 ; U
        C_PARAM L1558
        C_PARAM L1230
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1018
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #56
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1565
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM #3
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #7
        C_PARAM #9
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #6
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1567
        C_PARAM L1568
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 3ns
        C_PARAM 14ns
        C_PARAM 7ns
        C_PARAM 6ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1569
        C_PARAM L1570
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 5ns
        C_PARAM 4ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1571
        C_PARAM L1572
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+840]
        C_PARAM #0 ; U
        C_PARAM L1566
        C_PARAM L1238
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1019
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #57
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1573
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM #3
        C_PARAM #3
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #7
        C_PARAM #9
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #6
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1575
        C_PARAM L1576
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 3ns
        C_PARAM 14ns
        C_PARAM 7ns
        C_PARAM 6ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1577
        C_PARAM L1578
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 5ns
        C_PARAM 4ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1579
        C_PARAM L1580
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+860]
        C_PARAM #0 ; U
        C_PARAM L1574
        C_PARAM L1242
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1019
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #59
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1581
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 3ns
        C_PARAM 10ns
        C_PARAM 7ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1583
        C_PARAM L1584
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #7 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1585
        C_PARAM L1586
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #6 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #1 ; '\'
        C_PARAM L1587
        C_PARAM L1588
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+900]
        C_PARAM #0 ; U
        C_PARAM L1582
        C_PARAM L1250
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1020
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #60
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1589
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 3ns
        C_PARAM 10ns
        C_PARAM 7ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1591
        C_PARAM L1592
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #7 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1593
        C_PARAM L1594
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #6 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #1 ; '\'
        C_PARAM L1595
        C_PARAM L1596
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+920]
        C_PARAM #0 ; U
        C_PARAM L1590
        C_PARAM L1254
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1020
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #62
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1597
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 8ns
        C_PARAM 9ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1599
        C_PARAM L1600
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #7 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 1ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1601
        C_PARAM L1602
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+960]
        C_PARAM #0 ; U
        C_PARAM L1598
        C_PARAM L1262
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1021
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #63
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1603
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 8ns
        C_PARAM 9ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1605
        C_PARAM L1606
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #7 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 1ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1607
        C_PARAM L1608
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+980]
        C_PARAM #0 ; U
        C_PARAM L1604
        C_PARAM L1266
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1021
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #65
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1609
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM #4
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #7
        C_PARAM #9
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #6
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 9ns
        C_PARAM 7ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1611
        C_PARAM L1612
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 3ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1613
        C_PARAM L1614
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 4ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1615
        C_PARAM L1616
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1020]
        C_PARAM #0 ; U
        C_PARAM L1610
        C_PARAM L1274
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1022
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #66
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1617
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM #4
        C_PARAM #3
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #7
        C_PARAM #9
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #6
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 9ns
        C_PARAM 7ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1619
        C_PARAM L1620
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 3ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1621
        C_PARAM L1622
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 4ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1623
        C_PARAM L1624
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1040]
        C_PARAM #0 ; U
        C_PARAM L1618
        C_PARAM L1278
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1022
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #68
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1625
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_PARAM #1
        C_PARAM #3
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #8
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #2
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 3ns
        C_PARAM 14ns
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1627
        C_PARAM L1628
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #1 ; '\'
        C_PARAM L1629
        C_PARAM L1630
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1080]
        C_PARAM #0 ; U
        C_PARAM L1626
        C_PARAM L1286
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1023
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #69
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1631
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_PARAM #1
        C_PARAM #3
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #8
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #2
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 3ns
        C_PARAM 14ns
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1633
        C_PARAM L1634
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #1 ; '\'
        C_PARAM L1635
        C_PARAM L1636
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1100]
        C_PARAM #0 ; U
        C_PARAM L1632
        C_PARAM L1290
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1023
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #71
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1637
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM #3
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #7
        C_PARAM #9
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #6
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 7ns
        C_PARAM 5ns
        C_PARAM 4ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1639
        C_PARAM L1640
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 4ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1641
        C_PARAM L1642
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1643
        C_PARAM L1644
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1140]
        C_PARAM #0 ; U
        C_PARAM L1638
        C_PARAM L1298
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1024
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #72
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1645
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM #3
        C_PARAM #3
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #7
        C_PARAM #9
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #6
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 7ns
        C_PARAM 5ns
        C_PARAM 4ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1647
        C_PARAM L1648
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 4ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1649
        C_PARAM L1650
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1651
        C_PARAM L1652
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1160]
        C_PARAM #0 ; U
        C_PARAM L1646
        C_PARAM L1302
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1024
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #74
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1653
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_PARAM #1
        C_PARAM #4
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #8
        C_PARAM #11
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #7
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1655
        C_PARAM L1656
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 8ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1657
        C_PARAM L1658
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 1ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1659
        C_PARAM L1660
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1200]
        C_PARAM #0 ; U
        C_PARAM L1654
        C_PARAM L1310
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1025
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #75
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1661
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_PARAM #1
        C_PARAM #4
        C_PARAM #3
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #8
        C_PARAM #11
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #7
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1663
        C_PARAM L1664
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 8ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1665
        C_PARAM L1666
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 1ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1667
        C_PARAM L1668
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1220]
        C_PARAM #0 ; U
        C_PARAM L1662
        C_PARAM L1314
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1025
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #77
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1669
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_PARAM #1
        C_PARAM #4
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #8
        C_PARAM #11
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #7
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #2
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1671
        C_PARAM L1672
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 9ns
        C_PARAM 9ns
        C_PARAM 4ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1673
        C_PARAM L1674
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 4ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; active high
        C_PARAM #0 ; '/'
        C_PARAM L1675
        C_PARAM L1676
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1260]
        C_PARAM #0 ; U
        C_PARAM L1670
        C_PARAM L1322
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1026
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #78
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1677
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_PARAM #1
        C_PARAM #4
        C_PARAM #3
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #8
        C_PARAM #11
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #7
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #2
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1679
        C_PARAM L1680
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 9ns
        C_PARAM 9ns
        C_PARAM 4ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1681
        C_PARAM L1682
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 4ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; active high
        C_PARAM #0 ; '/'
        C_PARAM L1683
        C_PARAM L1684
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1280]
        C_PARAM #0 ; U
        C_PARAM L1678
        C_PARAM L1326
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1026
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #80
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1685
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1 ; state columns
        C_PARAM L1036
        C_PARAM L1037
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1320]
        C_PARAM #0 ; U
        C_PARAM L1686
        C_PARAM L1334
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1027
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #81
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1687
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1 ; state columns
        C_PARAM L1036
        C_PARAM L1037
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1340]
        C_PARAM #0 ; U
        C_PARAM L1688
        C_PARAM L1338
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1027
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #83
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1689
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1 ; state columns
        C_PARAM L1041
        C_PARAM L1042
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1380]
        C_PARAM #0 ; U
        C_PARAM L1690
        C_PARAM L1346
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1028
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #84
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1691
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1 ; state columns
        C_PARAM L1041
        C_PARAM L1042
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1400]
        C_PARAM #0 ; U
        C_PARAM L1692
        C_PARAM L1350
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1028
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #86
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1693
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0 ; state columns
        C_PARAM L1046
        C_PARAM L1047
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1440]
        C_PARAM #0 ; U
        C_PARAM L1694
        C_PARAM L1358
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1029
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #87
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1695
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0 ; state columns
        C_PARAM L1046
        C_PARAM L1047
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1460]
        C_PARAM #0 ; U
        C_PARAM L1696
        C_PARAM L1362
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1029
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #89
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1697
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0 ; state columns
        C_PARAM L1051
        C_PARAM L1052
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1500]
        C_PARAM #0 ; U
        C_PARAM L1698
        C_PARAM L1370
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1030
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #90
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1699
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0 ; state columns
        C_PARAM L1051
        C_PARAM L1052
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1520]
        C_PARAM #0 ; U
        C_PARAM L1700
        C_PARAM L1374
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1030
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #92
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1701
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #6
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+1800]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+1840]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+1880]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+1920]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1560]
        C_PARAM #0 ; U
        C_PARAM L1702
        C_PARAM L1382
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1031
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #93
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1703
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #6
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+1800]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+1840]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+1880]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+1920]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1580]
        C_PARAM #0 ; U
        C_PARAM L1704
        C_PARAM L1386
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1031
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #95
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1705
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #0 ; truth table
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0 ; state columns
        C_PARAM L1056
        C_PARAM L1057
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1620]
        C_PARAM #0 ; U
        C_PARAM L1706
        C_PARAM L1394
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1032
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #96
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1707
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #0 ; truth table
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0 ; state columns
        C_PARAM L1056
        C_PARAM L1057
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1640]
        C_PARAM #0 ; U
        C_PARAM L1708
        C_PARAM L1398
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1032
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #98
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1709
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #0 ; truth table
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0 ; state columns
        C_PARAM L1061
        C_PARAM L1062
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1680]
        C_PARAM #0 ; U
        C_PARAM L1710
        C_PARAM L1406
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1033
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #99
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1711
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #0 ; truth table
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0 ; state columns
        C_PARAM L1061
        C_PARAM L1062
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1700]
        C_PARAM #0 ; U
        C_PARAM L1712
        C_PARAM L1410
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1033
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #101
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1713
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #0 ; truth table
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0 ; state columns
        C_PARAM L1066
        C_PARAM L1067
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1740]
        C_PARAM #0 ; U
        C_PARAM L1714
        C_PARAM L1418
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1034
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #102
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1715
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #0 ; truth table
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0 ; state columns
        C_PARAM L1066
        C_PARAM L1067
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1760]
        C_PARAM #0 ; U
        C_PARAM L1716
        C_PARAM L1422
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1034
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #22
        C_PARAM L200
        C_PARAM #66
        C_PARAM L1717
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #25
        C_PARAM L204
        C_PARAM #64
        C_PARAM L1718
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+220]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #28
        C_PARAM L208
        C_PARAM #66
        C_PARAM L1719
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+280]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #31
        C_PARAM L212
        C_PARAM #64
        C_PARAM L1720
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+340]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #34
        C_PARAM L216
        C_PARAM #64
        C_PARAM L1721
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+400]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #37
        C_PARAM L220
        C_PARAM #64
        C_PARAM L1722
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+460]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #40
        C_PARAM L224
        C_PARAM #64
        C_PARAM L1723
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+520]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #43
        C_PARAM L228
        C_PARAM #66
        C_PARAM L1724
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+580]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #46
        C_PARAM L232
        C_PARAM #132
        C_PARAM L1725
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+640]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #49
        C_PARAM L236
        C_PARAM #176
        C_PARAM L1726
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+700]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #52
        C_PARAM L240
        C_PARAM #176
        C_PARAM L1727
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+760]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #55
        C_PARAM L244
        C_PARAM #172
        C_PARAM L1728
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+820]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #58
        C_PARAM L248
        C_PARAM #176
        C_PARAM L1729
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+880]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #61
        C_PARAM L252
        C_PARAM #172
        C_PARAM L1730
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+940]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #64
        C_PARAM L256
        C_PARAM #128
        C_PARAM L1731
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1000]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #67
        C_PARAM L260
        C_PARAM #176
        C_PARAM L1732
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1060]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #70
        C_PARAM L264
        C_PARAM #132
        C_PARAM L1733
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1120]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #73
        C_PARAM L268
        C_PARAM #176
        C_PARAM L1734
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1180]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #76
        C_PARAM L272
        C_PARAM #176
        C_PARAM L1735
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1240]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #79
        C_PARAM L276
        C_PARAM #176
        C_PARAM L1736
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1300]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #82
        C_PARAM L280
        C_PARAM #63
        C_PARAM L1737
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        STORE1 m1[edi+59], #1
        STORE1 m1[edi+60], #1
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1360]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #85
        C_PARAM L284
        C_PARAM #63
        C_PARAM L1738
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        STORE1 m1[edi+59], #1
        STORE1 m1[edi+60], #1
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1420]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #88
        C_PARAM L288
        C_PARAM #63
        C_PARAM L1739
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        STORE1 m1[edi+59], #1
        STORE1 m1[edi+60], #1
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1480]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #91
        C_PARAM L292
        C_PARAM #63
        C_PARAM L1740
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        STORE1 m1[edi+59], #1
        STORE1 m1[edi+60], #1
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1540]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #94
        C_PARAM L296
        C_PARAM #64
        C_PARAM L1741
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+1820]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+1860]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+1900]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+1940]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1600]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #97
        C_PARAM L300
        C_PARAM #65
        C_PARAM L1742
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1660]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #100
        C_PARAM L304
        C_PARAM #65
        C_PARAM L1743
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1720]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #103
        C_PARAM L308
        C_PARAM #63
        C_PARAM L1744
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1780]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #100
        C_PARAM L400
        C_PARAM #16
        C_PARAM L1745
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #101
        C_PARAM L404
        C_PARAM #16
        C_PARAM L1746
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #102
        C_PARAM L408
        C_PARAM #16
        C_PARAM L1747
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #103
        C_PARAM L412
        C_PARAM #16
        C_PARAM L1748
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #104
        C_PARAM L416
        C_PARAM #16
        C_PARAM L1749
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #105
        C_PARAM L420
        C_PARAM #16
        C_PARAM L1750
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #106
        C_PARAM L424
        C_PARAM #16
        C_PARAM L1751
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #107
        C_PARAM L428
        C_PARAM #16
        C_PARAM L1752
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #108
        C_PARAM L432
        C_PARAM #16
        C_PARAM L1753
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #109
        C_PARAM L436
        C_PARAM #16
        C_PARAM L1754
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #110
        C_PARAM L440
        C_PARAM #16
        C_PARAM L1755
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #111
        C_PARAM L444
        C_PARAM #16
        C_PARAM L1756
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #112
        C_PARAM L448
        C_PARAM #16
        C_PARAM L1757
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #113
        C_PARAM L452
        C_PARAM #16
        C_PARAM L1758
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #114
        C_PARAM L456
        C_PARAM #16
        C_PARAM L1759
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #115
        C_PARAM L460
        C_PARAM #16
        C_PARAM L1760
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #116
        C_PARAM L464
        C_PARAM #16
        C_PARAM L1761
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #117
        C_PARAM L468
        C_PARAM #16
        C_PARAM L1762
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #118
        C_PARAM L472
        C_PARAM #16
        C_PARAM L1763
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #119
        C_PARAM L476
        C_PARAM #16
        C_PARAM L1764
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #120
        C_PARAM L480
        C_PARAM #16
        C_PARAM L1765
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #121
        C_PARAM L484
        C_PARAM #16
        C_PARAM L1766
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #122
        C_PARAM L488
        C_PARAM #16
        C_PARAM L1767
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #123
        C_PARAM L492
        C_PARAM #16
        C_PARAM L1768
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #124
        C_PARAM L496
        C_PARAM #16
        C_PARAM L1769
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #125
        C_PARAM L500
        C_PARAM #16
        C_PARAM L1770
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #126
        C_PARAM L504
        C_PARAM #16
        C_PARAM L1771
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #127
        C_PARAM L508
        C_PARAM #16
        C_PARAM L1772
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #128
        C_PARAM L512
        C_PARAM #16
        C_PARAM L1773
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #129
        C_PARAM L516
        C_PARAM #16
        C_PARAM L1774
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #130
        C_PARAM L520
        C_PARAM #16
        C_PARAM L1775
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #131
        C_PARAM L524
        C_PARAM #16
        C_PARAM L1776
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #132
        C_PARAM L528
        C_PARAM #16
        C_PARAM L1777
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #133
        C_PARAM L532
        C_PARAM #16
        C_PARAM L1778
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #134
        C_PARAM L536
        C_PARAM #16
        C_PARAM L1779
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #135
        C_PARAM L540
        C_PARAM #16
        C_PARAM L1780
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #136
        C_PARAM L544
        C_PARAM #16
        C_PARAM L1781
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #137
        C_PARAM L548
        C_PARAM #16
        C_PARAM L1782
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #138
        C_PARAM L552
        C_PARAM #16
        C_PARAM L1783
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #139
        C_PARAM L556
        C_PARAM #16
        C_PARAM L1784
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #140
        C_PARAM L560
        C_PARAM #16
        C_PARAM L1785
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #141
        C_PARAM L564
        C_PARAM #16
        C_PARAM L1786
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #142
        C_PARAM L568
        C_PARAM #16
        C_PARAM L1787
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #143
        C_PARAM L572
        C_PARAM #16
        C_PARAM L1788
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #144
        C_PARAM L576
        C_PARAM #16
        C_PARAM L1789
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #145
        C_PARAM L580
        C_PARAM #16
        C_PARAM L1790
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #146
        C_PARAM L584
        C_PARAM #16
        C_PARAM L1791
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #147
        C_PARAM L588
        C_PARAM #16
        C_PARAM L1792
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #148
        C_PARAM L592
        C_PARAM #16
        C_PARAM L1793
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #149
        C_PARAM L596
        C_PARAM #16
        C_PARAM L1794
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #150
        C_PARAM L600
        C_PARAM #16
        C_PARAM L1795
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #151
        C_PARAM L604
        C_PARAM #16
        C_PARAM L1796
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #152
        C_PARAM L608
        C_PARAM #16
        C_PARAM L1797
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #153
        C_PARAM L612
        C_PARAM #16
        C_PARAM L1798
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #154
        C_PARAM L616
        C_PARAM #16
        C_PARAM L1799
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #155
        C_PARAM L620
        C_PARAM #16
        C_PARAM L1800
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #156
        C_PARAM L624
        C_PARAM #16
        C_PARAM L1801
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #157
        C_PARAM L628
        C_PARAM #16
        C_PARAM L1802
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #158
        C_PARAM L632
        C_PARAM #16
        C_PARAM L1803
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #159
        C_PARAM L636
        C_PARAM #16
        C_PARAM L1804
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #160
        C_PARAM L640
        C_PARAM #16
        C_PARAM L1805
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #161
        C_PARAM L644
        C_PARAM #16
        C_PARAM L1806
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #162
        C_PARAM L648
        C_PARAM #16
        C_PARAM L1807
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #163
        C_PARAM L652
        C_PARAM #16
        C_PARAM L1808
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #164
        C_PARAM L656
        C_PARAM #16
        C_PARAM L1809
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #165
        C_PARAM L660
        C_PARAM #16
        C_PARAM L1810
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #166
        C_PARAM L664
        C_PARAM #16
        C_PARAM L1811
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #167
        C_PARAM L668
        C_PARAM #16
        C_PARAM L1812
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #168
        C_PARAM L672
        C_PARAM #16
        C_PARAM L1813
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #169
        C_PARAM L676
        C_PARAM #16
        C_PARAM L1814
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #170
        C_PARAM L680
        C_PARAM #16
        C_PARAM L1815
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #171
        C_PARAM L684
        C_PARAM #16
        C_PARAM L1816
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #172
        C_PARAM L688
        C_PARAM #16
        C_PARAM L1817
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #173
        C_PARAM L692
        C_PARAM #16
        C_PARAM L1818
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #174
        C_PARAM L696
        C_PARAM #16
        C_PARAM L1819
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #175
        C_PARAM L700
        C_PARAM #16
        C_PARAM L1820
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #176
        C_PARAM L704
        C_PARAM #16
        C_PARAM L1821
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #177
        C_PARAM L708
        C_PARAM #16
        C_PARAM L1822
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #178
        C_PARAM L712
        C_PARAM #16
        C_PARAM L1823
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #179
        C_PARAM L716
        C_PARAM #16
        C_PARAM L1824
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #180
        C_PARAM L720
        C_PARAM #16
        C_PARAM L1825
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #181
        C_PARAM L724
        C_PARAM #16
        C_PARAM L1826
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #182
        C_PARAM L728
        C_PARAM #16
        C_PARAM L1827
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #183
        C_PARAM L732
        C_PARAM #16
        C_PARAM L1828
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #184
        C_PARAM L736
        C_PARAM #16
        C_PARAM L1829
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #185
        C_PARAM L740
        C_PARAM #16
        C_PARAM L1830
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #186
        C_PARAM L744
        C_PARAM #16
        C_PARAM L1831
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #187
        C_PARAM L748
        C_PARAM #16
        C_PARAM L1832
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #188
        C_PARAM L752
        C_PARAM #16
        C_PARAM L1833
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #189
        C_PARAM L756
        C_PARAM #16
        C_PARAM L1834
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #190
        C_PARAM L760
        C_PARAM #16
        C_PARAM L1835
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #191
        C_PARAM L764
        C_PARAM #16
        C_PARAM L1836
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        RETURN

; stimulus: the inputs' transport waveforms
L20:
        SIM_ENTRY
        LINE #10
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 5ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #5
        C_PARAM 8ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #6
        C_PARAM 10ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #7
        C_PARAM 15ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 18ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 25ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #5
        C_PARAM 27ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 34ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 36ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 37ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 40ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 42ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #4
        C_PARAM 45ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 52ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 63ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #6
        C_PARAM 64ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 71ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #5
        C_PARAM 82ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 87ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 89ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #7
        C_PARAM 92ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #6
        C_PARAM 97ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 98ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 103ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #4
        C_PARAM 114ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 119ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #4
        C_PARAM 122ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #1
        C_PARAM 124ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 131ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #5
        C_PARAM 136ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #6
        C_PARAM 143ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #5
        C_PARAM 144ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 151ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #1
        C_PARAM 156ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #5
        C_PARAM 163ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 165ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #1
        C_PARAM 172ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 175ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #7
        C_PARAM 178ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #11
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 2ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 5ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 12ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 17ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #1
        C_PARAM 28ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 30ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #4
        C_PARAM 41ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 42ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 45ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 47ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 48ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 55ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 56ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 58ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #1
        C_PARAM 61ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 66ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 73ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 78ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 79ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 80ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #7
        C_PARAM 81ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 82ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 87ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #4
        C_PARAM 98ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 99ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 102ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 109ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #1
        C_PARAM 120ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 125ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 128ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 133ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 134ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 135ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 137ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 138ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 139ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #6
        C_PARAM 150ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 153ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #1
        C_PARAM 155ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 156ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #6
        C_PARAM 163ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #6
        C_PARAM 166ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 173ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 175ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #12
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 5ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 12ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 14ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #4
        C_PARAM 21ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #5
        C_PARAM 24ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 27ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 30ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #1
        C_PARAM 32ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 37ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #7
        C_PARAM 39ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 40ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #6
        C_PARAM 45ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #1
        C_PARAM 48ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 55ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #1
        C_PARAM 56ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 57ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 58ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 69ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 74ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #7
        C_PARAM 77ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #4
        C_PARAM 88ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #7
        C_PARAM 90ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 93ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #5
        C_PARAM 100ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 102ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 105ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #1
        C_PARAM 106ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 111ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 113ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 124ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 135ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #6
        C_PARAM 136ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #1
        C_PARAM 139ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #7
        C_PARAM 140ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #5
        C_PARAM 142ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 147ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 152ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 159ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 166ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 171ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 173ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #1
        C_PARAM 176ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 178ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #13
        C_PARAM m4[edi+12]
        C_PARAM #7
        C_PARAM 2ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 7ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #5
        C_PARAM 18ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #5
        C_PARAM 23ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #1
        C_PARAM 34ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 41ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 43ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 46ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 48ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 50ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #6
        C_PARAM 51ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 56ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #6
        C_PARAM 59ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 64ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 66ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #4
        C_PARAM 71ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 72ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #7
        C_PARAM 73ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 76ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 83ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 84ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #4
        C_PARAM 89ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 92ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #1
        C_PARAM 93ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 98ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 100ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #6
        C_PARAM 111ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #1
        C_PARAM 118ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #7
        C_PARAM 119ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 130ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #5
        C_PARAM 132ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #1
        C_PARAM 134ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 135ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #7
        C_PARAM 138ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #1
        C_PARAM 141ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #4
        C_PARAM 152ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #6
        C_PARAM 157ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #4
        C_PARAM 164ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #1
        C_PARAM 169ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #4
        C_PARAM 171ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 173ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #14
        C_PARAM m4[edi+16]
        C_PARAM #2
        C_PARAM 10ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #2
        C_PARAM 16ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #2
        C_PARAM 26ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #2
        C_PARAM 34ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #4
        C_PARAM 40ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #2
        C_PARAM 46ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #2
        C_PARAM 52ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #2
        C_PARAM 58ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #3
        C_PARAM 68ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #4
        C_PARAM 76ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #1
        C_PARAM 86ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #2
        C_PARAM 96ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #1
        C_PARAM 102ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #2
        C_PARAM 112ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #2
        C_PARAM 120ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #2
        C_PARAM 126ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #3
        C_PARAM 132ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #5
        C_PARAM 140ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #3
        C_PARAM 146ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #1
        C_PARAM 152ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #2
        C_PARAM 160ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #1
        C_PARAM 170ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #15
        C_PARAM m4[edi+20]
        C_PARAM #2
        C_PARAM 9ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #2
        C_PARAM 17ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #3
        C_PARAM 27ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #3
        C_PARAM 37ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #1
        C_PARAM 43ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #1
        C_PARAM 53ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #2
        C_PARAM 63ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #2
        C_PARAM 71ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #3
        C_PARAM 77ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #2
        C_PARAM 85ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #1
        C_PARAM 91ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #3
        C_PARAM 97ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #5
        C_PARAM 103ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #2
        C_PARAM 109ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #2
        C_PARAM 115ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #3
        C_PARAM 123ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #1
        C_PARAM 133ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #5
        C_PARAM 139ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #4
        C_PARAM 145ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #5
        C_PARAM 155ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #3
        C_PARAM 163ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #3
        C_PARAM 171ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN

; plain_k0p: VitalPathDelay01(k0p, or(c, and(and(c, c), xor(a, a))))
L200:
        SIM_ENTRY
L202:
        LINE #22
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+44]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t3
        LOADVAL1 t4, m4[esi+4]
        STORE1 m1[edi+58], t4/l
        LOADVAL1 t5, m4[esi+4]
        STORE1 m1[edi+59], t5/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t6
        STORE1 m1[edi+60], t3/l
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t7
        LOADVAL1 t8, m4[esi+44]
        STORE1 m1[edi+62], t8/l
        STORE1 m1[edi+63], t7/l
        C_PARAM L1004
        C_PARAM &[edi+62]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1837
        C_PARAM L1102
        C_PARAM t9/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1007
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L201
L201:
        SIM_REENTRY
        JUMP L202
        RETURN

; plain_k1p: VitalPathDelay01(k1p, xor(xnor(b, nand(b, b)), a))
L204:
        SIM_ENTRY
L206:
        LINE #25
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t3
        LOADVAL1 t4, m4[esi+24]
        STORE1 m1[edi+58], t4/l
        STORE1 m1[edi+59], t3/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXNOR, t5
        STORE1 m1[edi+60], t5/l
        LOADVAL1 t6, m4[esi+4]
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1838
        C_PARAM L1114
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1008
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L205
L205:
        SIM_REENTRY
        JUMP L206
        RETURN

; plain_k2p: VitalPathDelay01(k2p, xnor(nand(xor(b, b), nor(c, b)), b))
L208:
        SIM_ENTRY
L210:
        LINE #28
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 3ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t3
        LOADVAL1 t4, m4[esi+44]
        STORE1 m1[edi+58], t4/l
        LOADVAL1 t5, m4[esi+24]
        STORE1 m1[edi+59], t5/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t6
        STORE1 m1[edi+60], t3/l
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t7
        STORE1 m1[edi+62], t7/l
        LOADVAL1 t8, m4[esi+24]
        STORE1 m1[edi+63], t8/l
        C_PARAM L1004
        C_PARAM &[edi+62]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXNOR, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1839
        C_PARAM L1126
        C_PARAM t9/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1009
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L209
L209:
        SIM_REENTRY
        JUMP L210
        RETURN

; plain_k3p: VitalPathDelay01(k3p, or(c, xor(or(a, a), a)))
L212:
        SIM_ENTRY
L214:
        LINE #31
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t3
        STORE1 m1[edi+58], t3/l
        LOADVAL1 t4, m4[esi+4]
        STORE1 m1[edi+59], t4/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t5
        LOADVAL1 t6, m4[esi+44]
        STORE1 m1[edi+60], t6/l
        STORE1 m1[edi+61], t5/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1840
        C_PARAM L1138
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1010
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L213
L213:
        SIM_REENTRY
        JUMP L214
        RETURN

; plain_k4p: VitalPathDelay01(k4p, nand(nor(nand(d, c), b), a))
L216:
        SIM_ENTRY
L218:
        LINE #34
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t3
        STORE1 m1[edi+58], t3/l
        LOADVAL1 t4, m4[esi+24]
        STORE1 m1[edi+59], t4/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t5
        STORE1 m1[edi+60], t5/l
        LOADVAL1 t6, m4[esi+4]
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1841
        C_PARAM L1150
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1011
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L217
L217:
        SIM_REENTRY
        JUMP L218
        RETURN

; plain_k5p: VitalPathDelay01(k5p, nor(nand(a, nor(b, a)), d))
L220:
        SIM_ENTRY
L222:
        LINE #37
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t3
        LOADVAL1 t4, m4[esi+4]
        STORE1 m1[edi+58], t4/l
        STORE1 m1[edi+59], t3/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t5
        STORE1 m1[edi+60], t5/l
        LOADVAL1 t6, m4[esi+64]
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1842
        C_PARAM L1162
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1012
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L221
L221:
        SIM_REENTRY
        JUMP L222
        RETURN

; plain_k6p: VitalPathDelay01(k6p, xor(or(c, xnor(d, a)), d))
L224:
        SIM_ENTRY
L226:
        LINE #40
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXNOR, t3
        LOADVAL1 t4, m4[esi+44]
        STORE1 m1[edi+58], t4/l
        STORE1 m1[edi+59], t3/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t5
        STORE1 m1[edi+60], t5/l
        LOADVAL1 t6, m4[esi+64]
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1843
        C_PARAM L1174
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1013
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L225
L225:
        SIM_REENTRY
        JUMP L226
        RETURN

; plain_k7p: VitalPathDelay01(k7p, xor(or(or(d, b), nor(b, d)), c))
L228:
        SIM_ENTRY
L230:
        LINE #43
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t3
        LOADVAL1 t4, m4[esi+24]
        STORE1 m1[edi+58], t4/l
        LOADVAL1 t5, m4[esi+64]
        STORE1 m1[edi+59], t5/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t6
        STORE1 m1[edi+60], t3/l
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t7
        STORE1 m1[edi+62], t7/l
        LOADVAL1 t8, m4[esi+44]
        STORE1 m1[edi+63], t8/l
        C_PARAM L1004
        C_PARAM &[edi+62]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1844
        C_PARAM L1186
        C_PARAM t9/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1014
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L229
L229:
        SIM_REENTRY
        JUMP L230
        RETURN

; plain_c0p: VitalPathDelay01(c0p, xnor(nor(b, and(a, d)), %0))
L232:
        SIM_ENTRY
L234:
        LINE #46
        C_PARAM &[edi+128]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 5ns
        C_PARAM 3ns
        C_PARAM #1 ; active low
        C_PARAM #1 ; enabled
        C_PARAM #1 ; '\'
        C_PARAM L1846
        C_PARAM L1847
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+129]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 3ns
        C_PARAM 9ns
        C_PARAM 2ns
        C_PARAM 9ns
        C_PARAM #1 ; enabled
        C_PARAM L1848
        C_PARAM L1849
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 2ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+64]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t3
        LOADVAL1 t4, m4[esi+24]
        STORE1 m1[edi+58], t4/l
        STORE1 m1[edi+59], t3/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t5
        STORE1 m1[edi+60], t5/l
        ADD t6, m1[edi+128], #0
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXNOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1845
        C_PARAM L1198
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1015
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L233
L233:
        SIM_REENTRY
        JUMP L234
        RETURN

; plain_c1p: VitalPathDelay01(c1p, nor(nor(a, nand(b, b)), %2))
L236:
        SIM_ENTRY
L238:
        LINE #49
        C_PARAM &[edi+172]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM #1 ; enabled
        C_PARAM #1 ; '\'
        C_PARAM L1851
        C_PARAM L1852
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        C_PARAM &[edi+173]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM #0 ; active high
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1853
        C_PARAM L1854
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+174]
        C_PARAM &[edi+152]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 1ns
        C_PARAM 9ns
        C_PARAM 9ns
        C_PARAM 5ns
        C_PARAM #1 ; enabled
        C_PARAM L1855
        C_PARAM L1856
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 4ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t3
        LOADVAL1 t4, m4[esi+4]
        STORE1 m1[edi+58], t4/l
        STORE1 m1[edi+59], t3/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t5
        STORE1 m1[edi+60], t5/l
        ADD t6, m1[edi+174], #0
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1850
        C_PARAM L1210
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1016
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L237
L237:
        SIM_REENTRY
        JUMP L238
        RETURN

; plain_c2p: VitalPathDelay01(c2p, nand(xnor(and(c, a), nor(b, a)), %0))
L240:
        SIM_ENTRY
L242:
        LINE #52
        C_PARAM &[edi+172]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 12ns
        C_PARAM 5ns
        C_PARAM 8ns
        C_PARAM #1 ; enabled
        C_PARAM L1858
        C_PARAM L1859
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        C_PARAM &[edi+173]
        C_PARAM &[edi+84]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 5ns
        C_PARAM 5ns
        C_PARAM #0 ; active high
        C_PARAM #1 ; enabled
        C_PARAM #1 ; '\'
        C_PARAM L1860
        C_PARAM L1861
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+174]
        C_PARAM &[edi+128]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 3ns
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1862
        C_PARAM L1863
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 2ns
        LOADVAL1 t1, m4[esi+44]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t3
        LOADVAL1 t4, m4[esi+24]
        STORE1 m1[edi+58], t4/l
        LOADVAL1 t5, m4[esi+4]
        STORE1 m1[edi+59], t5/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t6
        STORE1 m1[edi+60], t3/l
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXNOR, t7
        STORE1 m1[edi+62], t7/l
        ADD t8, m1[edi+172], #0
        STORE1 m1[edi+63], t8/l
        C_PARAM L1004
        C_PARAM &[edi+62]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1857
        C_PARAM L1222
        C_PARAM t9/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1017
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L241
L241:
        SIM_REENTRY
        JUMP L242
        RETURN

; plain_c3p: VitalPathDelay01(c3p, xor(xnor(c, c), %2))
L244:
        SIM_ENTRY
L246:
        LINE #55
        C_PARAM &[edi+168]
        C_PARAM &[edi+60]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 3ns
        C_PARAM 6ns
        C_PARAM 6ns
        C_PARAM 7ns
        C_PARAM #1 ; enabled
        C_PARAM L1865
        C_PARAM L1866
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        C_PARAM &[edi+169]
        C_PARAM &[edi+80]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM #1 ; enabled
        C_PARAM #1 ; '\'
        C_PARAM L1867
        C_PARAM L1868
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        C_PARAM &[edi+170]
        C_PARAM &[edi+124]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM #0 ; active high
        C_PARAM #1 ; enabled
        C_PARAM #1 ; '\'
        C_PARAM L1869
        C_PARAM L1870
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 2ns
        LOADVAL1 t1, m4[esi+44]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXNOR, t3
        STORE1 m1[edi+58], t3/l
        ADD t4, m1[edi+170], #0
        STORE1 m1[edi+59], t4/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t5
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1864
        C_PARAM L1234
        C_PARAM t5/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1018
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L245
L245:
        SIM_REENTRY
        JUMP L246
        RETURN

; plain_c4p: VitalPathDelay01(c4p, and(or(d, nor(b, c)), %0))
L248:
        SIM_ENTRY
L250:
        LINE #58
        C_PARAM &[edi+172]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 5ns
        C_PARAM 4ns
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1872
        C_PARAM L1873
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        C_PARAM &[edi+173]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 3ns
        C_PARAM 14ns
        C_PARAM 6ns
        C_PARAM 7ns
        C_PARAM #1 ; enabled
        C_PARAM L1874
        C_PARAM L1875
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        C_PARAM &[edi+174]
        C_PARAM &[edi+128]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM #1 ; active low
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1876
        C_PARAM L1877
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 4ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t3
        LOADVAL1 t4, m4[esi+64]
        STORE1 m1[edi+58], t4/l
        STORE1 m1[edi+59], t3/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t5
        STORE1 m1[edi+60], t5/l
        ADD t6, m1[edi+172], #0
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1871
        C_PARAM L1246
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1019
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L249
L249:
        SIM_REENTRY
        JUMP L250
        RETURN

; plain_c5p: VitalPathDelay01(c5p, and(or(a, a), %1))
L252:
        SIM_ENTRY
L254:
        LINE #61
        C_PARAM &[edi+168]
        C_PARAM &[edi+60]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM #1 ; active low
        C_PARAM #1 ; enabled
        C_PARAM #1 ; '\'
        C_PARAM L1879
        C_PARAM L1880
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+169]
        C_PARAM &[edi+104]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1881
        C_PARAM L1882
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        C_PARAM &[edi+170]
        C_PARAM &[edi+148]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 3ns
        C_PARAM 10ns
        C_PARAM 3ns
        C_PARAM 7ns
        C_PARAM #1 ; enabled
        C_PARAM L1883
        C_PARAM L1884
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 4ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t3
        STORE1 m1[edi+58], t3/l
        ADD t4, m1[edi+169], #0
        STORE1 m1[edi+59], t4/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t5
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1878
        C_PARAM L1258
        C_PARAM t5/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1020
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L253
L253:
        SIM_REENTRY
        JUMP L254
        RETURN

; plain_c6p: VitalPathDelay01(c6p, or(or(c, a), %0))
L256:
        SIM_ENTRY
L258:
        LINE #64
        C_PARAM &[edi+124]
        C_PARAM &[edi+60]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 1ns
        C_PARAM 3ns
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1886
        C_PARAM L1887
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        C_PARAM &[edi+125]
        C_PARAM &[edi+104]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 9ns
        C_PARAM 8ns
        C_PARAM #1 ; enabled
        C_PARAM L1888
        C_PARAM L1889
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 2ns
        LOADVAL1 t1, m4[esi+44]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t3
        STORE1 m1[edi+58], t3/l
        ADD t4, m1[edi+124], #0
        STORE1 m1[edi+59], t4/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t5
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1885
        C_PARAM L1270
        C_PARAM t5/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1021
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L257
L257:
        SIM_REENTRY
        JUMP L258
        RETURN

; plain_c7p: VitalPathDelay01(c7p, or(nand(or(d, a), and(a, d)), %0))
L260:
        SIM_ENTRY
L262:
        LINE #67
        C_PARAM &[edi+172]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 4ns
        C_PARAM #1 ; active low
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1891
        C_PARAM L1892
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+173]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 3ns
        C_PARAM 5ns
        C_PARAM #1 ; enabled
        C_PARAM #1 ; '\'
        C_PARAM L1893
        C_PARAM L1894
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        C_PARAM &[edi+174]
        C_PARAM &[edi+152]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 9ns
        C_PARAM 3ns
        C_PARAM 7ns
        C_PARAM #1 ; enabled
        C_PARAM L1895
        C_PARAM L1896
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 4ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t3
        LOADVAL1 t4, m4[esi+4]
        STORE1 m1[edi+58], t4/l
        LOADVAL1 t5, m4[esi+64]
        STORE1 m1[edi+59], t5/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t6
        STORE1 m1[edi+60], t3/l
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t7
        STORE1 m1[edi+62], t7/l
        ADD t8, m1[edi+172], #0
        STORE1 m1[edi+63], t8/l
        C_PARAM L1004
        C_PARAM &[edi+62]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1890
        C_PARAM L1282
        C_PARAM t9/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1022
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L261
L261:
        SIM_REENTRY
        JUMP L262
        RETURN

; plain_c8p: VitalPathDelay01(c8p, nor(xor(and(a, a), b), %0))
L264:
        SIM_ENTRY
L266:
        LINE #70
        C_PARAM &[edi+128]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM #1 ; active low
        C_PARAM #1 ; enabled
        C_PARAM #1 ; '\'
        C_PARAM L1898
        C_PARAM L1899
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+129]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 3ns
        C_PARAM 14ns
        C_PARAM 5ns
        C_PARAM 2ns
        C_PARAM #1 ; enabled
        C_PARAM L1900
        C_PARAM L1901
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 2ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t3
        STORE1 m1[edi+58], t3/l
        LOADVAL1 t4, m4[esi+24]
        STORE1 m1[edi+59], t4/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t5
        STORE1 m1[edi+60], t5/l
        ADD t6, m1[edi+128], #0
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1897
        C_PARAM L1294
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1023
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L265
L265:
        SIM_REENTRY
        JUMP L266
        RETURN

; plain_c9p: VitalPathDelay01(c9p, xnor(nand(d, or(b, c)), %0))
L268:
        SIM_ENTRY
L270:
        LINE #73
        C_PARAM &[edi+172]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1903
        C_PARAM L1904
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        C_PARAM &[edi+173]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 4ns
        C_PARAM 3ns
        C_PARAM #1 ; active low
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1905
        C_PARAM L1906
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+174]
        C_PARAM &[edi+152]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 7ns
        C_PARAM 4ns
        C_PARAM 5ns
        C_PARAM #1 ; enabled
        C_PARAM L1907
        C_PARAM L1908
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t3
        LOADVAL1 t4, m4[esi+64]
        STORE1 m1[edi+58], t4/l
        STORE1 m1[edi+59], t3/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t5
        STORE1 m1[edi+60], t5/l
        ADD t6, m1[edi+172], #0
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXNOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1902
        C_PARAM L1306
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1024
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L269
L269:
        SIM_REENTRY
        JUMP L270
        RETURN

; plain_c10p: VitalPathDelay01(c10p, nor(nor(or(a, a), nor(b, d)), %1))
L272:
        SIM_ENTRY
L274:
        LINE #76
        C_PARAM &[edi+172]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 1ns
        C_PARAM #1 ; enabled
        C_PARAM #1 ; '\'
        C_PARAM L1910
        C_PARAM L1911
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        C_PARAM &[edi+173]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 4ns
        C_PARAM 8ns
        C_PARAM 4ns
        C_PARAM #1 ; enabled
        C_PARAM L1912
        C_PARAM L1913
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        C_PARAM &[edi+174]
        C_PARAM &[edi+128]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 0ns
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM #1 ; active low
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1914
        C_PARAM L1915
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 2ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t3
        LOADVAL1 t4, m4[esi+24]
        STORE1 m1[edi+58], t4/l
        LOADVAL1 t5, m4[esi+64]
        STORE1 m1[edi+59], t5/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t6
        STORE1 m1[edi+60], t3/l
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t7
        STORE1 m1[edi+62], t7/l
        ADD t8, m1[edi+173], #0
        STORE1 m1[edi+63], t8/l
        C_PARAM L1004
        C_PARAM &[edi+62]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1909
        C_PARAM L1318
        C_PARAM t9/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1025
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L273
L273:
        SIM_REENTRY
        JUMP L274
        RETURN

; plain_c11p: VitalPathDelay01(c11p, and(nor(xor(c, a), nand(b, a)), %1))
L276:
        SIM_ENTRY
L278:
        LINE #79
        C_PARAM &[edi+172]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 4ns
        C_PARAM #0 ; active high
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1917
        C_PARAM L1918
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+173]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM 9ns
        C_PARAM 4ns
        C_PARAM 9ns
        C_PARAM #1 ; enabled
        C_PARAM L1919
        C_PARAM L1920
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        C_PARAM &[edi+174]
        C_PARAM &[edi+128]
        C_PARAM m4[esi+100]
        C_PARAM L1508
        C_PARAM L1090
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1505
        C_PARAM L1086
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1921
        C_PARAM L1922
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+44]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t3
        LOADVAL1 t4, m4[esi+24]
        STORE1 m1[edi+58], t4/l
        LOADVAL1 t5, m4[esi+4]
        STORE1 m1[edi+59], t5/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t6
        STORE1 m1[edi+60], t3/l
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t7
        STORE1 m1[edi+62], t7/l
        ADD t8, m1[edi+173], #0
        STORE1 m1[edi+63], t8/l
        C_PARAM L1004
        C_PARAM &[edi+62]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1916
        C_PARAM L1330
        C_PARAM t9/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1026
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L277
L277:
        SIM_REENTRY
        JUMP L278
        RETURN

; plain_s0p: VitalPathDelay01(s0p, VitalStateTable over d, c)
L280:
        SIM_ENTRY
L282:
        LINE #82
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 2ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1036
        C_PARAM L1037
        C_PARAM L1038
        C_PARAM &[edi+56]
        C_PARAM &[edi+58]
        C_PARAM L1038
        C_PARAM &[edi+59]
        C_PARAM #0
        C_CALL_PROC @VitalStateTable_scalar
        ADD t3, m1[edi+58], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1923
        C_PARAM L1342
        C_PARAM t3/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1027
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L281
L281:
        SIM_REENTRY
        JUMP L282
        RETURN

; plain_s1p: VitalPathDelay01(s1p, VitalStateTable over a, b)
L284:
        SIM_ENTRY
L286:
        LINE #85
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 3ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1041
        C_PARAM L1042
        C_PARAM L1043
        C_PARAM &[edi+56]
        C_PARAM &[edi+58]
        C_PARAM L1043
        C_PARAM &[edi+59]
        C_PARAM #0
        C_CALL_PROC @VitalStateTable_scalar
        ADD t3, m1[edi+58], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1924
        C_PARAM L1354
        C_PARAM t3/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1028
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L285
L285:
        SIM_REENTRY
        JUMP L286
        RETURN

; plain_s2p: VitalPathDelay01(s2p, VitalStateTable over c, b)
L288:
        SIM_ENTRY
L290:
        LINE #88
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+44]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1046
        C_PARAM L1047
        C_PARAM L1048
        C_PARAM &[edi+56]
        C_PARAM #0 ; no state columns
        C_PARAM L1049
        C_PARAM &[edi+58]
        C_PARAM L1048
        C_PARAM &[edi+59]
        C_PARAM #0
        C_CALL_PROC @VitalStateTable_vector
        ADD t3, m1[edi+58], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1925
        C_PARAM L1366
        C_PARAM t3/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1029
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L289
L289:
        SIM_REENTRY
        JUMP L290
        RETURN

; plain_s3p: VitalPathDelay01(s3p, VitalStateTable over b, a)
L292:
        SIM_ENTRY
L294:
        LINE #91
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 3ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1051
        C_PARAM L1052
        C_PARAM L1053
        C_PARAM &[edi+56]
        C_PARAM #0 ; no state columns
        C_PARAM L1054
        C_PARAM &[edi+58]
        C_PARAM L1053
        C_PARAM &[edi+59]
        C_PARAM #0
        C_CALL_PROC @VitalStateTable_vector
        ADD t3, m1[edi+58], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1926
        C_PARAM L1378
        C_PARAM t3/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1030
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L293
L293:
        SIM_REENTRY
        JUMP L294
        RETURN

; plain_f0p: VitalPathDelay01(f0p, xor(and(w0, w1), or(w2, w3)))
L296:
        SIM_ENTRY
L298:
        LINE #94
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+1824]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+1864]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t3
        LOADVAL1 t4, m4[esi+1904]
        STORE1 m1[edi+58], t4/l
        LOADVAL1 t5, m4[esi+1944]
        STORE1 m1[edi+59], t5/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t6
        STORE1 m1[edi+60], t3/l
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1927
        C_PARAM L1390
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1031
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L297
L297:
        SIM_REENTRY
        JUMP L298
        RETURN

; plain_u0p: VitalPathDelay01(u0p, VitalTruthTable over b, c, a)
L300:
        SIM_ENTRY
L302:
        LINE #97
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 4ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        LOADVAL1 t3, m4[esi+4]
        STORE1 m1[edi+58], t3/l
        C_PARAM L1056
        C_PARAM L1057
        C_PARAM L1058
        C_PARAM &[edi+56]
        C_PARAM #0
        C_CALL @VitalTruthTable_scalar, t40
        STORE1 m1[edi+59], t40/l
        ADD t4, m1[edi+59], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1928
        C_PARAM L1402
        C_PARAM t4/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1032
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L301
L301:
        SIM_REENTRY
        JUMP L302
        RETURN

; plain_u1p: VitalPathDelay01(u1p, VitalTruthTable over d, c, b)
L304:
        SIM_ENTRY
L306:
        LINE #100
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        LOADVAL1 t3, m4[esi+24]
        STORE1 m1[edi+58], t3/l
        C_PARAM L1061
        C_PARAM L1062
        C_PARAM L1063
        C_PARAM &[edi+56]
        C_PARAM #0
        C_CALL @VitalTruthTable_scalar, t40
        STORE1 m1[edi+59], t40/l
        ADD t4, m1[edi+59], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1929
        C_PARAM L1414
        C_PARAM t4/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1033
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L305
L305:
        SIM_REENTRY
        JUMP L306
        RETURN

; plain_u2p: VitalPathDelay01(u2p, VitalTruthTable over d, a)
L308:
        SIM_ENTRY
L310:
        LINE #103
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 3ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1066
        C_PARAM L1067
        C_PARAM L1068
        C_PARAM &[edi+56]
        C_PARAM #0
        C_CALL @VitalTruthTable_scalar, t40
        STORE1 m1[edi+58], t40/l
        ADD t3, m1[edi+58], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1930
        C_PARAM L1426
        C_PARAM t3/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1034
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L309
L309:
        SIM_REENTRY
        JUMP L310
        RETURN

; wait on k0t; report "k0t=" & image(k0t)
L400:
        SIM_ENTRY
L402:
        LINE #100
        C_PARAM m4[esi+120]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L401
L401:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+124]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1940, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L402
        RETURN

; wait on k0b; report "k0b=" & image(k0b)
L404:
        SIM_ENTRY
L406:
        LINE #101
        C_PARAM m4[esi+140]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L405
L405:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+144]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1950, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L406
        RETURN

; wait on k0p; report "k0p=" & image(k0p)
L408:
        SIM_ENTRY
L410:
        LINE #102
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L409
L409:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+164]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1960, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L410
        RETURN

; wait on k1t; report "k1t=" & image(k1t)
L412:
        SIM_ENTRY
L414:
        LINE #103
        C_PARAM m4[esi+180]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L413
L413:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+184]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1970, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L414
        RETURN

; wait on k1b; report "k1b=" & image(k1b)
L416:
        SIM_ENTRY
L418:
        LINE #104
        C_PARAM m4[esi+200]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L417
L417:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+204]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1980, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L418
        RETURN

; wait on k1p; report "k1p=" & image(k1p)
L420:
        SIM_ENTRY
L422:
        LINE #105
        C_PARAM m4[esi+220]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L421
L421:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+224]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1990, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L422
        RETURN

; wait on k2t; report "k2t=" & image(k2t)
L424:
        SIM_ENTRY
L426:
        LINE #106
        C_PARAM m4[esi+240]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L425
L425:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+244]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2000, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L426
        RETURN

; wait on k2b; report "k2b=" & image(k2b)
L428:
        SIM_ENTRY
L430:
        LINE #107
        C_PARAM m4[esi+260]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L429
L429:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+264]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2010, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L430
        RETURN

; wait on k2p; report "k2p=" & image(k2p)
L432:
        SIM_ENTRY
L434:
        LINE #108
        C_PARAM m4[esi+280]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L433
L433:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+284]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2020, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L434
        RETURN

; wait on k3t; report "k3t=" & image(k3t)
L436:
        SIM_ENTRY
L438:
        LINE #109
        C_PARAM m4[esi+300]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L437
L437:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+304]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2030, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L438
        RETURN

; wait on k3b; report "k3b=" & image(k3b)
L440:
        SIM_ENTRY
L442:
        LINE #110
        C_PARAM m4[esi+320]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L441
L441:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+324]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2040, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L442
        RETURN

; wait on k3p; report "k3p=" & image(k3p)
L444:
        SIM_ENTRY
L446:
        LINE #111
        C_PARAM m4[esi+340]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L445
L445:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+344]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2050, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L446
        RETURN

; wait on k4t; report "k4t=" & image(k4t)
L448:
        SIM_ENTRY
L450:
        LINE #112
        C_PARAM m4[esi+360]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L449
L449:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+364]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2060, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L450
        RETURN

; wait on k4b; report "k4b=" & image(k4b)
L452:
        SIM_ENTRY
L454:
        LINE #113
        C_PARAM m4[esi+380]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L453
L453:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+384]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2070, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L454
        RETURN

; wait on k4p; report "k4p=" & image(k4p)
L456:
        SIM_ENTRY
L458:
        LINE #114
        C_PARAM m4[esi+400]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L457
L457:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+404]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2080, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L458
        RETURN

; wait on k5t; report "k5t=" & image(k5t)
L460:
        SIM_ENTRY
L462:
        LINE #115
        C_PARAM m4[esi+420]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L461
L461:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+424]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2090, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L462
        RETURN

; wait on k5b; report "k5b=" & image(k5b)
L464:
        SIM_ENTRY
L466:
        LINE #116
        C_PARAM m4[esi+440]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L465
L465:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+444]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2100, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L466
        RETURN

; wait on k5p; report "k5p=" & image(k5p)
L468:
        SIM_ENTRY
L470:
        LINE #117
        C_PARAM m4[esi+460]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L469
L469:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+464]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2110, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L470
        RETURN

; wait on k6t; report "k6t=" & image(k6t)
L472:
        SIM_ENTRY
L474:
        LINE #118
        C_PARAM m4[esi+480]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L473
L473:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+484]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2120, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L474
        RETURN

; wait on k6b; report "k6b=" & image(k6b)
L476:
        SIM_ENTRY
L478:
        LINE #119
        C_PARAM m4[esi+500]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L477
L477:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+504]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2130, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L478
        RETURN

; wait on k6p; report "k6p=" & image(k6p)
L480:
        SIM_ENTRY
L482:
        LINE #120
        C_PARAM m4[esi+520]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L481
L481:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+524]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2140, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L482
        RETURN

; wait on k7t; report "k7t=" & image(k7t)
L484:
        SIM_ENTRY
L486:
        LINE #121
        C_PARAM m4[esi+540]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L485
L485:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+544]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2150, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L486
        RETURN

; wait on k7b; report "k7b=" & image(k7b)
L488:
        SIM_ENTRY
L490:
        LINE #122
        C_PARAM m4[esi+560]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L489
L489:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+564]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2160, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L490
        RETURN

; wait on k7p; report "k7p=" & image(k7p)
L492:
        SIM_ENTRY
L494:
        LINE #123
        C_PARAM m4[esi+580]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L493
L493:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+584]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2170, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L494
        RETURN

; wait on c0t; report "c0t=" & image(c0t)
L496:
        SIM_ENTRY
L498:
        LINE #124
        C_PARAM m4[esi+600]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L497
L497:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+604]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2180, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L498
        RETURN

; wait on c0b; report "c0b=" & image(c0b)
L500:
        SIM_ENTRY
L502:
        LINE #125
        C_PARAM m4[esi+620]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L501
L501:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+624]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2190, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L502
        RETURN

; wait on c0p; report "c0p=" & image(c0p)
L504:
        SIM_ENTRY
L506:
        LINE #126
        C_PARAM m4[esi+640]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L505
L505:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+644]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2200, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L506
        RETURN

; wait on c1t; report "c1t=" & image(c1t)
L508:
        SIM_ENTRY
L510:
        LINE #127
        C_PARAM m4[esi+660]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L509
L509:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+664]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2210, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L510
        RETURN

; wait on c1b; report "c1b=" & image(c1b)
L512:
        SIM_ENTRY
L514:
        LINE #128
        C_PARAM m4[esi+680]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L513
L513:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+684]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2220, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L514
        RETURN

; wait on c1p; report "c1p=" & image(c1p)
L516:
        SIM_ENTRY
L518:
        LINE #129
        C_PARAM m4[esi+700]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L517
L517:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+704]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2230, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L518
        RETURN

; wait on c2t; report "c2t=" & image(c2t)
L520:
        SIM_ENTRY
L522:
        LINE #130
        C_PARAM m4[esi+720]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L521
L521:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+724]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2240, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L522
        RETURN

; wait on c2b; report "c2b=" & image(c2b)
L524:
        SIM_ENTRY
L526:
        LINE #131
        C_PARAM m4[esi+740]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L525
L525:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+744]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2250, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L526
        RETURN

; wait on c2p; report "c2p=" & image(c2p)
L528:
        SIM_ENTRY
L530:
        LINE #132
        C_PARAM m4[esi+760]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L529
L529:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+764]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2260, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L530
        RETURN

; wait on c3t; report "c3t=" & image(c3t)
L532:
        SIM_ENTRY
L534:
        LINE #133
        C_PARAM m4[esi+780]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L533
L533:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+784]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2270, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L534
        RETURN

; wait on c3b; report "c3b=" & image(c3b)
L536:
        SIM_ENTRY
L538:
        LINE #134
        C_PARAM m4[esi+800]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L537
L537:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+804]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2280, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L538
        RETURN

; wait on c3p; report "c3p=" & image(c3p)
L540:
        SIM_ENTRY
L542:
        LINE #135
        C_PARAM m4[esi+820]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L541
L541:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+824]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2290, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L542
        RETURN

; wait on c4t; report "c4t=" & image(c4t)
L544:
        SIM_ENTRY
L546:
        LINE #136
        C_PARAM m4[esi+840]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L545
L545:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+844]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2300, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L546
        RETURN

; wait on c4b; report "c4b=" & image(c4b)
L548:
        SIM_ENTRY
L550:
        LINE #137
        C_PARAM m4[esi+860]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L549
L549:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+864]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2310, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L550
        RETURN

; wait on c4p; report "c4p=" & image(c4p)
L552:
        SIM_ENTRY
L554:
        LINE #138
        C_PARAM m4[esi+880]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L553
L553:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+884]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2320, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L554
        RETURN

; wait on c5t; report "c5t=" & image(c5t)
L556:
        SIM_ENTRY
L558:
        LINE #139
        C_PARAM m4[esi+900]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L557
L557:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+904]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2330, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L558
        RETURN

; wait on c5b; report "c5b=" & image(c5b)
L560:
        SIM_ENTRY
L562:
        LINE #140
        C_PARAM m4[esi+920]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L561
L561:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+924]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2340, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L562
        RETURN

; wait on c5p; report "c5p=" & image(c5p)
L564:
        SIM_ENTRY
L566:
        LINE #141
        C_PARAM m4[esi+940]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L565
L565:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+944]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2350, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L566
        RETURN

; wait on c6t; report "c6t=" & image(c6t)
L568:
        SIM_ENTRY
L570:
        LINE #142
        C_PARAM m4[esi+960]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L569
L569:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+964]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2360, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L570
        RETURN

; wait on c6b; report "c6b=" & image(c6b)
L572:
        SIM_ENTRY
L574:
        LINE #143
        C_PARAM m4[esi+980]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L573
L573:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+984]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2370, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L574
        RETURN

; wait on c6p; report "c6p=" & image(c6p)
L576:
        SIM_ENTRY
L578:
        LINE #144
        C_PARAM m4[esi+1000]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L577
L577:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1004]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2380, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L578
        RETURN

; wait on c7t; report "c7t=" & image(c7t)
L580:
        SIM_ENTRY
L582:
        LINE #145
        C_PARAM m4[esi+1020]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L581
L581:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1024]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2390, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L582
        RETURN

; wait on c7b; report "c7b=" & image(c7b)
L584:
        SIM_ENTRY
L586:
        LINE #146
        C_PARAM m4[esi+1040]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L585
L585:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1044]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2400, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L586
        RETURN

; wait on c7p; report "c7p=" & image(c7p)
L588:
        SIM_ENTRY
L590:
        LINE #147
        C_PARAM m4[esi+1060]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L589
L589:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1064]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2410, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L590
        RETURN

; wait on c8t; report "c8t=" & image(c8t)
L592:
        SIM_ENTRY
L594:
        LINE #148
        C_PARAM m4[esi+1080]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L593
L593:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1084]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2420, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L594
        RETURN

; wait on c8b; report "c8b=" & image(c8b)
L596:
        SIM_ENTRY
L598:
        LINE #149
        C_PARAM m4[esi+1100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L597
L597:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1104]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2430, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L598
        RETURN

; wait on c8p; report "c8p=" & image(c8p)
L600:
        SIM_ENTRY
L602:
        LINE #150
        C_PARAM m4[esi+1120]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L601
L601:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1124]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2440, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L602
        RETURN

; wait on c9t; report "c9t=" & image(c9t)
L604:
        SIM_ENTRY
L606:
        LINE #151
        C_PARAM m4[esi+1140]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L605
L605:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1144]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2450, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L606
        RETURN

; wait on c9b; report "c9b=" & image(c9b)
L608:
        SIM_ENTRY
L610:
        LINE #152
        C_PARAM m4[esi+1160]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L609
L609:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1164]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2460, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L610
        RETURN

; wait on c9p; report "c9p=" & image(c9p)
L612:
        SIM_ENTRY
L614:
        LINE #153
        C_PARAM m4[esi+1180]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L613
L613:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1184]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2470, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L614
        RETURN

; wait on c10t; report "c10t=" & image(c10t)
L616:
        SIM_ENTRY
L618:
        LINE #154
        C_PARAM m4[esi+1200]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L617
L617:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1204]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2480, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L618
        RETURN

; wait on c10b; report "c10b=" & image(c10b)
L620:
        SIM_ENTRY
L622:
        LINE #155
        C_PARAM m4[esi+1220]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L621
L621:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1224]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2490, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L622
        RETURN

; wait on c10p; report "c10p=" & image(c10p)
L624:
        SIM_ENTRY
L626:
        LINE #156
        C_PARAM m4[esi+1240]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L625
L625:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1244]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2500, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L626
        RETURN

; wait on c11t; report "c11t=" & image(c11t)
L628:
        SIM_ENTRY
L630:
        LINE #157
        C_PARAM m4[esi+1260]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L629
L629:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1264]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2510, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L630
        RETURN

; wait on c11b; report "c11b=" & image(c11b)
L632:
        SIM_ENTRY
L634:
        LINE #158
        C_PARAM m4[esi+1280]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L633
L633:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1284]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2520, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L634
        RETURN

; wait on c11p; report "c11p=" & image(c11p)
L636:
        SIM_ENTRY
L638:
        LINE #159
        C_PARAM m4[esi+1300]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L637
L637:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1304]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2530, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L638
        RETURN

; wait on s0c; report "s0c=" & image(s0c)
L640:
        SIM_ENTRY
L642:
        LINE #160
        C_PARAM m4[esi+1320]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L641
L641:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1324]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2540, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L642
        RETURN

; wait on s0b; report "s0b=" & image(s0b)
L644:
        SIM_ENTRY
L646:
        LINE #161
        C_PARAM m4[esi+1340]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L645
L645:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1344]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2550, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L646
        RETURN

; wait on s0p; report "s0p=" & image(s0p)
L648:
        SIM_ENTRY
L650:
        LINE #162
        C_PARAM m4[esi+1360]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L649
L649:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1364]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2560, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L650
        RETURN

; wait on s1c; report "s1c=" & image(s1c)
L652:
        SIM_ENTRY
L654:
        LINE #163
        C_PARAM m4[esi+1380]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L653
L653:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1384]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2570, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L654
        RETURN

; wait on s1b; report "s1b=" & image(s1b)
L656:
        SIM_ENTRY
L658:
        LINE #164
        C_PARAM m4[esi+1400]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L657
L657:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1404]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2580, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L658
        RETURN

; wait on s1p; report "s1p=" & image(s1p)
L660:
        SIM_ENTRY
L662:
        LINE #165
        C_PARAM m4[esi+1420]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L661
L661:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1424]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2590, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L662
        RETURN

; wait on s2c; report "s2c=" & image(s2c)
L664:
        SIM_ENTRY
L666:
        LINE #166
        C_PARAM m4[esi+1440]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L665
L665:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1444]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2600, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L666
        RETURN

; wait on s2b; report "s2b=" & image(s2b)
L668:
        SIM_ENTRY
L670:
        LINE #167
        C_PARAM m4[esi+1460]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L669
L669:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1464]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2610, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L670
        RETURN

; wait on s2p; report "s2p=" & image(s2p)
L672:
        SIM_ENTRY
L674:
        LINE #168
        C_PARAM m4[esi+1480]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L673
L673:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1484]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2620, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L674
        RETURN

; wait on s3c; report "s3c=" & image(s3c)
L676:
        SIM_ENTRY
L678:
        LINE #169
        C_PARAM m4[esi+1500]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L677
L677:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1504]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2630, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L678
        RETURN

; wait on s3b; report "s3b=" & image(s3b)
L680:
        SIM_ENTRY
L682:
        LINE #170
        C_PARAM m4[esi+1520]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L681
L681:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1524]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2640, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L682
        RETURN

; wait on s3p; report "s3p=" & image(s3p)
L684:
        SIM_ENTRY
L686:
        LINE #171
        C_PARAM m4[esi+1540]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L685
L685:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1544]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2650, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L686
        RETURN

; wait on f0t; report "f0t=" & image(f0t)
L688:
        SIM_ENTRY
L690:
        LINE #172
        C_PARAM m4[esi+1560]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L689
L689:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1564]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2660, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L690
        RETURN

; wait on f0b; report "f0b=" & image(f0b)
L692:
        SIM_ENTRY
L694:
        LINE #173
        C_PARAM m4[esi+1580]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L693
L693:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1584]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2670, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L694
        RETURN

; wait on f0p; report "f0p=" & image(f0p)
L696:
        SIM_ENTRY
L698:
        LINE #174
        C_PARAM m4[esi+1600]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L697
L697:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1604]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2680, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L698
        RETURN

; wait on u0t; report "u0t=" & image(u0t)
L700:
        SIM_ENTRY
L702:
        LINE #175
        C_PARAM m4[esi+1620]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L701
L701:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1624]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2690, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L702
        RETURN

; wait on u0b; report "u0b=" & image(u0b)
L704:
        SIM_ENTRY
L706:
        LINE #176
        C_PARAM m4[esi+1640]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L705
L705:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1644]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2700, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L706
        RETURN

; wait on u0p; report "u0p=" & image(u0p)
L708:
        SIM_ENTRY
L710:
        LINE #177
        C_PARAM m4[esi+1660]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L709
L709:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1664]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2710, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L710
        RETURN

; wait on u1t; report "u1t=" & image(u1t)
L712:
        SIM_ENTRY
L714:
        LINE #178
        C_PARAM m4[esi+1680]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L713
L713:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1684]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2720, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L714
        RETURN

; wait on u1b; report "u1b=" & image(u1b)
L716:
        SIM_ENTRY
L718:
        LINE #179
        C_PARAM m4[esi+1700]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L717
L717:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1704]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2730, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L718
        RETURN

; wait on u1p; report "u1p=" & image(u1p)
L720:
        SIM_ENTRY
L722:
        LINE #180
        C_PARAM m4[esi+1720]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L721
L721:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1724]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2740, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L722
        RETURN

; wait on u2t; report "u2t=" & image(u2t)
L724:
        SIM_ENTRY
L726:
        LINE #181
        C_PARAM m4[esi+1740]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L725
L725:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1744]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2750, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L726
        RETURN

; wait on u2b; report "u2b=" & image(u2b)
L728:
        SIM_ENTRY
L730:
        LINE #182
        C_PARAM m4[esi+1760]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L729
L729:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1764]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2760, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L730
        RETURN

; wait on u2p; report "u2p=" & image(u2p)
L732:
        SIM_ENTRY
L734:
        LINE #183
        C_PARAM m4[esi+1780]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L733
L733:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1784]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2770, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L734
        RETURN

; wait on w0a; report "w0a=" & image(w0a)
L736:
        SIM_ENTRY
L738:
        LINE #184
        C_PARAM m4[esi+1800]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L737
L737:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1804]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2780, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L738
        RETURN

; wait on w0p; report "w0p=" & image(w0p)
L740:
        SIM_ENTRY
L742:
        LINE #185
        C_PARAM m4[esi+1820]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L741
L741:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1824]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2790, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L742
        RETURN

; wait on w1a; report "w1a=" & image(w1a)
L744:
        SIM_ENTRY
L746:
        LINE #186
        C_PARAM m4[esi+1840]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L745
L745:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1844]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2800, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L746
        RETURN

; wait on w1p; report "w1p=" & image(w1p)
L748:
        SIM_ENTRY
L750:
        LINE #187
        C_PARAM m4[esi+1860]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L749
L749:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1864]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2810, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L750
        RETURN

; wait on w2a; report "w2a=" & image(w2a)
L752:
        SIM_ENTRY
L754:
        LINE #188
        C_PARAM m4[esi+1880]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L753
L753:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1884]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2820, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L754
        RETURN

; wait on w2p; report "w2p=" & image(w2p)
L756:
        SIM_ENTRY
L758:
        LINE #189
        C_PARAM m4[esi+1900]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L757
L757:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1904]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2830, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L758
        RETURN

; wait on w3a; report "w3a=" & image(w3a)
L760:
        SIM_ENTRY
L762:
        LINE #190
        C_PARAM m4[esi+1920]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L761
L761:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1924]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2840, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L762
        RETURN

; wait on w3p; report "w3p=" & image(w3p)
L764:
        SIM_ENTRY
L766:
        LINE #191
        C_PARAM m4[esi+1940]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L765
L765:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1944]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L2850, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L766
        RETURN
