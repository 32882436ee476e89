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
;   c1: and(nor(a, nand(b, b)), %0), delays (1, 2)
;   c2: nor(xnor(and(c, a), nor(b, a)), %0), delays (3, 4)
;   c3: xnor(xnor(c, c), %2), delays (1, 3)
;   c4: or(or(d, nor(b, c)), %0), delays (1, 1)
;   c5: and(or(a, a), %1), delays (2, 4)
;   c6: or(or(c, a), %1), delays (2, 3)
;   c7: xor(nand(or(d, a), and(a, d)), %2), delays (3, 4)
;   c8: or(xor(and(a, a), b), %0), delays (4, 1)
;   c9: xnor(nand(d, or(b, c)), %0), delays (1, 3)
;   c10: and(nor(or(a, a), nor(b, d)), %1), delays (2, 4)
;   c11: or(nor(xor(c, a), nand(b, a)), %0), delays (1, 2)
;   f0: xor(and(w0, w1), or(w2, w3)), delays (2, 1)
;   d0: nor(and(d, d), or(b, c)), delays (3,)
;   d1: xor(nand(d, d), nand(c, d)), delays (5,)
;   d3: xnor(or(b, a), c), delays (5, 1, 3, 1, 4, 4)
;   d4: xnor(xor(d, d), nand(a, a)), delays (1, 1, 1, 2, 5, 3)
;     rr check of e by f '\', limits (1, 2), delays (0, 2), while c = '0' and d /= '0'
;     pp check of e, limits (9, 9, 5), delays (3,)
;     pp check of e, limits (6, 7, 9), delays (3,)
;     rr check of e by f '/', limits (5, 5), delays (0, 2)
;     rr check of f by e '\', limits (2, 3), delays (0, 0)
;     pp check of e, limits (11, 7, 2), delays (0,), while c = '1'
;     sh check of f by e '\', limits (3, 2, 4, 0), delays (2, 2)
;     rr check of e by f '/', limits (4, 2), delays (0, 2)
;     sh check of f by e '\', limits (5, 2, 2, 2), delays (0, 2)
;     pp check of f, limits (14, 9, 8), delays (1,)
;     rr check of e by f '/', limits (3, 3), delays (0, 2), while d /= '0'
;     pp check of e, limits (4, 8, 7), delays (3,)
;     rr check of e by f '\', limits (1, 5), delays (2, 2), while a /= '1'
;     sh check of e by f '\', limits (3, 0, 5, 0), delays (0, 0), while c /= '1'
;     pp check of f, limits (9, 4, 7), delays (2,), while b = '0'
;     sh check of e by f '/', limits (0, 1, 5, 1), delays (0, 2), while d /= '0' or a = '1'
;     rr check of f by e '\', limits (1, 5), delays (0, 2), while d = '0'
;     pp check of f, limits (13, 6, 8), delays (1,), while d /= '0'
;     sh check of f by e '\', limits (4, 4, 2, 1), delays (0, 2)
;     rr check of e by f '/', limits (5, 1), delays (2, 2), while c /= '0'
;     pp check of f, limits (5, 6, 3), delays (2,), while d = '0' or a = '1'
;     sh check of e by f '/', limits (4, 5, 1, 4), delays (2, 2), while b /= '1'
;     rr check of f by e '/', limits (1, 1), delays (0, 0), while a /= '1' and d /= '0'
;     pp check of f, limits (8, 5, 2), delays (3,)
;     sh check of e by f '\', limits (4, 3, 2, 5), delays (2, 2), while b = '0' or a = '0'
;     rr check of f by e '/', limits (5, 1), delays (2, 2), while a /= '0' or d = '0'
;     pp check of e, limits (4, 9, 6), delays (1,)
;     pp check of e, limits (11, 4, 9), delays (1,), while b = '1' and d = '1'
;     sh check of f by e '\', limits (0, 0, 2, 2), delays (0, 2), while c = '1' or b /= '0'
;     rr check of e by f '/', limits (5, 2), delays (2, 2)
;     pp check of e, limits (9, 3, 9), delays (1,), while b /= '0'
;   s0: state table over a, d, c, 1 state column(s): 0vX00 10--S -r100 1X1X0 ----X, delays (2, 1)
;   s1: state table over d, c, 1 state column(s): BA-X E0-X AXB0 0N1S 1E0S 1BB0 ---X, delays (2, 2)
;   s2: state table over c, b, d, 0 state column(s): F1-0 vX-1 B\10 0B\1 ^--X ---X, delays (2, 2)
;   s3: state table over d, b, 0 state column(s): X1X 0rS 00X 100 --S, delays (2, 3)
;   m0: state table of two outputs over a, b, d, 0 state column(s): --110 1X001 RX-00 -11XX B^-SX ---XS, delays (1, 2)
;   m1: state table of two outputs over b, c, a, 1 state column(s): 0---10 B1DB10 v-1010 BB0-1S BBP1X0 F---11 ----SS, delays (3, 3)
;   m2: state table of two outputs over b, a, 2 state column(s): -0--11 n0-B11 0*--S0 B-0-X0 Xr0-1S v1-100 X-1100 ----XX, delays (1, 4)
;   u0: truth table over d, c: 0-X 11Z --1, delays (1, 3)
;   u1: truth table over a, c: -0X -X1 000, delays (3, 4)
;   u2: truth table over b, c: 11Z --1 1XX 110 --X B-1, delays (3, 3)
;   d2: truth table over d, b: -0X 0BX B10 B0X 1-1, delays (6,)
;   d5: truth table over c, b: 110 BBZ 1X0 -1X 00Z, delays (2, 3, 4, 6, 5, 4)
;   w0: wire of b, delays [3]
;   w1: wire of a, delays [4, 3]
;   w2: wire of c, delays [1, 1, 6, 1, 2, 3]
;   w3: signal of b, delays [5]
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
STATIC_LABEL L1016        ; delays of c1 (tr01 1, tr10 2)
.word 1
.word 0
.word 2
.word 0
STATIC_LABEL L1017        ; delays of c2 (tr01 3, tr10 4)
.word 3
.word 0
.word 4
.word 0
STATIC_LABEL L1018        ; delays of c3 (tr01 1, tr10 3)
.word 1
.word 0
.word 3
.word 0
STATIC_LABEL L1019        ; delays of c4 (tr01 1, tr10 1)
.word 1
.word 0
.word 1
.word 0
STATIC_LABEL L1020        ; delays of c5 (tr01 2, tr10 4)
.word 2
.word 0
.word 4
.word 0
STATIC_LABEL L1021        ; delays of c6 (tr01 2, tr10 3)
.word 2
.word 0
.word 3
.word 0
STATIC_LABEL L1022        ; delays of c7 (tr01 3, tr10 4)
.word 3
.word 0
.word 4
.word 0
STATIC_LABEL L1023        ; delays of c8 (tr01 4, tr10 1)
.word 4
.word 0
.word 1
.word 0
STATIC_LABEL L1024        ; delays of c9 (tr01 1, tr10 3)
.word 1
.word 0
.word 3
.word 0
STATIC_LABEL L1025        ; delays of c10 (tr01 2, tr10 4)
.word 2
.word 0
.word 4
.word 0
STATIC_LABEL L1026        ; delays of c11 (tr01 1, tr10 2)
.word 1
.word 0
.word 2
.word 0
STATIC_LABEL L1027        ; delays of s0 (tr01 2, tr10 1)
.word 2
.word 0
.word 1
.word 0
STATIC_LABEL L1028        ; delays of s1 (tr01 2, tr10 2)
.word 2
.word 0
.word 2
.word 0
STATIC_LABEL L1029        ; delays of s2 (tr01 2, tr10 2)
.word 2
.word 0
.word 2
.word 0
STATIC_LABEL L1030        ; delays of s3 (tr01 2, tr10 3)
.word 2
.word 0
.word 3
.word 0
STATIC_LABEL L1031        ; delays of f0 (tr01 2, tr10 1)
.word 2
.word 0
.word 1
.word 0
STATIC_LABEL L1032        ; delays of u0 (tr01 1, tr10 3)
.word 1
.word 0
.word 3
.word 0
STATIC_LABEL L1033        ; delays of u1 (tr01 3, tr10 4)
.word 3
.word 0
.word 4
.word 0
STATIC_LABEL L1034        ; delays of u2 (tr01 3, tr10 3)
.word 3
.word 0
.word 3
.word 0
STATIC_LABEL L1035        ; delays of m0 (tr01 1, tr10 2)
.word 1
.word 0
.word 2
.word 0
STATIC_LABEL L1036        ; delays of m1 (tr01 3, tr10 3)
.word 3
.word 0
.word 3
.word 0
STATIC_LABEL L1037        ; delays of m2 (tr01 1, tr10 4)
.word 1
.word 0
.word 4
.word 0
STATIC_LABEL L1038        ; delays of d0 (3,)
.word 3
.word 0
STATIC_LABEL L1039        ; delays of d1 (5,)
.word 5
.word 0
STATIC_LABEL L1040        ; delays of d2 (6,)
.word 6
.word 0
STATIC_LABEL L1041        ; delays of d3 (5, 1, 3, 1, 4, 4)
.word 5
.word 0
.word 1
.word 0
.word 3
.word 0
.word 1
.word 0
.word 4
.word 0
.word 4
.word 0
STATIC_LABEL L1042        ; delays of d4 (1, 1, 1, 2, 5, 3)
.word 1
.word 0
.word 1
.word 0
.word 1
.word 0
.word 2
.word 0
.word 5
.word 0
.word 3
.word 0
STATIC_LABEL L1043        ; delays of d5 (2, 3, 4, 6, 5, 4)
.word 2
.word 0
.word 3
.word 0
.word 4
.word 0
.word 6
.word 0
.word 5
.word 0
.word 4
.word 0
STATIC_LABEL L1044        ; VitalPathType element
.word 65538
.word 24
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
STATIC_LABEL L1045        ; descriptor of one path of 24 bytes
.word 65537
.word 24
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1044
STATIC_LABEL L1046        ; VitalPathType01Z element
.word 65538
.word 64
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
STATIC_LABEL L1047        ; descriptor of one path of 64 bytes
.word 65537
.word 64
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1046
STATIC_LABEL L1048        ; s0 table row descriptor
.word 65537
.word 5
.word 0
.word 0
.word 4
.word 0
.word 4
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1049        ; s0 table descriptor
.word 65537
.word 25
.word 0
.word 0
.word 4
.word 0
.word 4
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1048
STATIC_LABEL L1050        ; s0 table: 0vX00 10--S -r100 1X1X0 ----X
.word 286264081
.word 319885841
.word 68359699
.word 303108370
.word 286265872
.word 320017171
.word 16
STATIC_LABEL L1051        ; std_logic_vector(0 to 2) descriptor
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
STATIC_LABEL L1052        ; std_logic_vector(0 to 0) descriptor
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
STATIC_LABEL L1053        ; s1 table row descriptor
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
STATIC_LABEL L1054        ; s1 table descriptor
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
STATIC_DATA L1053
STATIC_LABEL L1055        ; s1 table: BA-X E0-X AXB0 0N1S 1E0S 1BB0 ---X
.word 269683988
.word 269685004
.word 286527501
.word 370279185
.word 370215954
.word 286528530
.word 269685523
STATIC_LABEL L1056        ; std_logic_vector(0 to 1) descriptor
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
STATIC_LABEL L1057        ; std_logic_vector(0 to 0) descriptor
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
STATIC_LABEL L1058        ; s2 table row descriptor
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
STATIC_LABEL L1059        ; s2 table descriptor
.word 65537
.word 24
.word 0
.word 0
.word 5
.word 0
.word 5
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1058
STATIC_LABEL L1060        ; s2 table: F1-0 vX-1 B\10 0B\1 ^--X ---X
.word 286462473
.word 303239179
.word 286392596
.word 302060561
.word 269685514
.word 269685523
STATIC_LABEL L1061        ; std_logic_vector(0 to 2) descriptor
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
STATIC_LABEL L1062        ; std_logic_vector(0 to 0) descriptor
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
STATIC_LABEL L1063        ; s3 table row descriptor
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
STATIC_LABEL L1064        ; s3 table descriptor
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
STATIC_DATA L1063
STATIC_LABEL L1065        ; s3 table: X1X 0rS 00X 100 --S
.word 286265872
.word 286332420
.word 286331408
.word 1446675
STATIC_LABEL L1066        ; std_logic_vector(0 to 1) descriptor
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
STATIC_LABEL L1067        ; std_logic_vector(0 to 0) descriptor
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
STATIC_LABEL L1068        ; u0 table row descriptor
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
STATIC_LABEL L1069        ; u0 table descriptor
.word 65537
.word 9
.word 0
.word 0
.word 2
.word 0
.word 2
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1068
STATIC_LABEL L1070        ; u0 table: 0-X 11Z --1
.word 303043345
.word 320017682
.word 18
STATIC_LABEL L1071        ; std_logic_vector(0 to 1) descriptor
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
STATIC_LABEL L1072        ; std_logic_vector(0 to 0) descriptor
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
STATIC_LABEL L1073        ; u1 table row descriptor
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
STATIC_LABEL L1074        ; u1 table descriptor
.word 65537
.word 9
.word 0
.word 0
.word 2
.word 0
.word 2
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1073
STATIC_LABEL L1075        ; u1 table: -0X -X1 000
.word 319820051
.word 286331408
.word 17
STATIC_LABEL L1076        ; std_logic_vector(0 to 1) descriptor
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
STATIC_LABEL L1077        ; std_logic_vector(0 to 0) descriptor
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
STATIC_LABEL L1078        ; u2 table row descriptor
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
STATIC_LABEL L1079        ; u2 table descriptor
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
STATIC_DATA L1078
STATIC_LABEL L1080        ; u2 table: 11Z --1 1XX 110 --X B-1
.word 320147986
.word 269619731
.word 286396944
.word 336597779
.word 4627
STATIC_LABEL L1081        ; std_logic_vector(0 to 1) descriptor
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
STATIC_LABEL L1082        ; std_logic_vector(0 to 0) descriptor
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
STATIC_LABEL L1083        ; m0 table row descriptor
.word 65537
.word 5
.word 0
.word 0
.word 4
.word 0
.word 4
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1084        ; m0 table descriptor
.word 65537
.word 30
.word 0
.word 0
.word 5
.word 0
.word 5
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1083
STATIC_LABEL L1085        ; m0 table: --110 1X001 RX-00 -11XX B^-SX ---XS
.word 303174419
.word 286265873
.word 268964369
.word 319885587
.word 269488658
.word 370346516
.word 320017168
.word 5648
STATIC_LABEL L1086        ; std_logic_vector(0 to 2) descriptor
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
STATIC_LABEL L1087        ; std_logic_vector(0 to 1) descriptor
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
STATIC_LABEL L1088        ; m1 table row descriptor
.word 65537
.word 6
.word 0
.word 0
.word 5
.word 0
.word 5
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1089        ; m1 table descriptor
.word 65537
.word 42
.word 0
.word 0
.word 6
.word 0
.word 6
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1088
STATIC_LABEL L1090        ; m1 table: 0---10 B1DB10 v-1010 BB0-1S BBP1X0 F---11 ----SS
.word 320017169
.word 303304978
.word 286397454
.word 286397195
.word 336859410
.word 370283281
.word 302126100
.word 319361296
.word 303174419
.word 320017171
.word 5654
STATIC_LABEL L1091        ; std_logic_vector(0 to 2) descriptor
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
STATIC_LABEL L1092        ; std_logic_vector(0 to 1) descriptor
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
STATIC_LABEL L1093        ; m2 table row descriptor
.word 65537
.word 6
.word 0
.word 0
.word 5
.word 0
.word 5
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1094        ; m2 table descriptor
.word 65537
.word 48
.word 0
.word 0
.word 7
.word 0
.word 7
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1093
STATIC_LABEL L1095        ; m2 table: -0--11 n0-B11 0*--S0 B-0-X0 Xr0-1S v1-100 X-1100 ----XX
.word 320016659
.word 285676050
.word 303174675
.word 320016145
.word 320082198
.word 286266129
.word 319882256
.word 302716434
.word 286331411
.word 303174416
.word 320016657
.word 269488915
STATIC_LABEL L1096        ; std_logic_vector(0 to 1) descriptor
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
STATIC_LABEL L1097        ; std_logic_vector(0 to 1) descriptor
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
STATIC_LABEL L1098        ; d2 table row descriptor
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
STATIC_LABEL L1099        ; d2 table descriptor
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
STATIC_DATA L1098
STATIC_LABEL L1100        ; d2 table: -0X 0BX B10 B0X 1-1
.word 286265619
.word 303304724
.word 269554705
.word 1184530
STATIC_LABEL L1101        ; std_logic_vector(0 to 1) descriptor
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
STATIC_LABEL L1102        ; std_logic_vector(0 to 0) descriptor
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
STATIC_LABEL L1103        ; d5 table row descriptor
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
STATIC_LABEL L1104        ; d5 table descriptor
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
STATIC_DATA L1103
STATIC_LABEL L1105        ; d5 table: 110 BBZ 1X0 -1X 00Z
.word 336663058
.word 269620500
.word 269619985
.word 1380625
STATIC_LABEL L1106        ; std_logic_vector(0 to 1) descriptor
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
STATIC_LABEL L1107        ; std_logic_vector(0 to 0) descriptor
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
STATIC_LABEL L1109        ; object descriptor of a
.word 1100
.word 0
.word 10
STATIC_DATA L1108
.word 0
.word 0
.word 0
STATIC_LABEL L1110        ; initial value of a
.word 2
STATIC_LABEL L1111        ; value record of a
.word 0
STATIC_DATA L1110
STATIC_LABEL L1113        ; object descriptor of b
.word 1100
.word 0
.word 11
STATIC_DATA L1112
.word 0
.word 0
.word 0
STATIC_LABEL L1114        ; initial value of b
.word 2
STATIC_LABEL L1115        ; value record of b
.word 0
STATIC_DATA L1114
STATIC_LABEL L1117        ; object descriptor of c
.word 1100
.word 0
.word 12
STATIC_DATA L1116
.word 0
.word 0
.word 0
STATIC_LABEL L1118        ; initial value of c
.word 2
STATIC_LABEL L1119        ; value record of c
.word 0
STATIC_DATA L1118
STATIC_LABEL L1121        ; object descriptor of d
.word 1100
.word 0
.word 13
STATIC_DATA L1120
.word 0
.word 0
.word 0
STATIC_LABEL L1122        ; initial value of d
.word 2
STATIC_LABEL L1123        ; value record of d
.word 0
STATIC_DATA L1122
STATIC_LABEL L1125        ; object descriptor of e
.word 1100
.word 0
.word 14
STATIC_DATA L1124
.word 0
.word 0
.word 0
STATIC_LABEL L1126        ; initial value of e
.word 2
STATIC_LABEL L1127        ; value record of e
.word 0
STATIC_DATA L1126
STATIC_LABEL L1129        ; object descriptor of f
.word 1100
.word 0
.word 15
STATIC_DATA L1128
.word 0
.word 0
.word 0
STATIC_LABEL L1130        ; initial value of f
.word 2
STATIC_LABEL L1131        ; value record of f
.word 0
STATIC_DATA L1130
STATIC_LABEL L1133        ; object descriptor of k0t
.word 1100
.word 0
.word 20
STATIC_DATA L1132
.word 0
.word 0
.word 0
STATIC_LABEL L1134        ; initial value of k0t
.word 0
STATIC_LABEL L1135        ; value record of k0t
.word 0
STATIC_DATA L1134
STATIC_LABEL L1137        ; object descriptor of k0b
.word 1100
.word 0
.word 21
STATIC_DATA L1136
.word 0
.word 0
.word 0
STATIC_LABEL L1138        ; initial value of k0b
.word 0
STATIC_LABEL L1139        ; value record of k0b
.word 0
STATIC_DATA L1138
STATIC_LABEL L1141        ; object descriptor of k0p
.word 1100
.word 0
.word 22
STATIC_DATA L1140
.word 0
.word 0
.word 0
STATIC_LABEL L1142        ; initial value of k0p
.word 0
STATIC_LABEL L1143        ; value record of k0p
.word 0
STATIC_DATA L1142
STATIC_LABEL L1145        ; object descriptor of k1t
.word 1100
.word 0
.word 23
STATIC_DATA L1144
.word 0
.word 0
.word 0
STATIC_LABEL L1146        ; initial value of k1t
.word 0
STATIC_LABEL L1147        ; value record of k1t
.word 0
STATIC_DATA L1146
STATIC_LABEL L1149        ; object descriptor of k1b
.word 1100
.word 0
.word 24
STATIC_DATA L1148
.word 0
.word 0
.word 0
STATIC_LABEL L1150        ; initial value of k1b
.word 0
STATIC_LABEL L1151        ; value record of k1b
.word 0
STATIC_DATA L1150
STATIC_LABEL L1153        ; object descriptor of k1p
.word 1100
.word 0
.word 25
STATIC_DATA L1152
.word 0
.word 0
.word 0
STATIC_LABEL L1154        ; initial value of k1p
.word 0
STATIC_LABEL L1155        ; value record of k1p
.word 0
STATIC_DATA L1154
STATIC_LABEL L1157        ; object descriptor of k2t
.word 1100
.word 0
.word 26
STATIC_DATA L1156
.word 0
.word 0
.word 0
STATIC_LABEL L1158        ; initial value of k2t
.word 0
STATIC_LABEL L1159        ; value record of k2t
.word 0
STATIC_DATA L1158
STATIC_LABEL L1161        ; object descriptor of k2b
.word 1100
.word 0
.word 27
STATIC_DATA L1160
.word 0
.word 0
.word 0
STATIC_LABEL L1162        ; initial value of k2b
.word 0
STATIC_LABEL L1163        ; value record of k2b
.word 0
STATIC_DATA L1162
STATIC_LABEL L1165        ; object descriptor of k2p
.word 1100
.word 0
.word 28
STATIC_DATA L1164
.word 0
.word 0
.word 0
STATIC_LABEL L1166        ; initial value of k2p
.word 0
STATIC_LABEL L1167        ; value record of k2p
.word 0
STATIC_DATA L1166
STATIC_LABEL L1169        ; object descriptor of k3t
.word 1100
.word 0
.word 29
STATIC_DATA L1168
.word 0
.word 0
.word 0
STATIC_LABEL L1170        ; initial value of k3t
.word 0
STATIC_LABEL L1171        ; value record of k3t
.word 0
STATIC_DATA L1170
STATIC_LABEL L1173        ; object descriptor of k3b
.word 1100
.word 0
.word 30
STATIC_DATA L1172
.word 0
.word 0
.word 0
STATIC_LABEL L1174        ; initial value of k3b
.word 0
STATIC_LABEL L1175        ; value record of k3b
.word 0
STATIC_DATA L1174
STATIC_LABEL L1177        ; object descriptor of k3p
.word 1100
.word 0
.word 31
STATIC_DATA L1176
.word 0
.word 0
.word 0
STATIC_LABEL L1178        ; initial value of k3p
.word 0
STATIC_LABEL L1179        ; value record of k3p
.word 0
STATIC_DATA L1178
STATIC_LABEL L1181        ; object descriptor of k4t
.word 1100
.word 0
.word 32
STATIC_DATA L1180
.word 0
.word 0
.word 0
STATIC_LABEL L1182        ; initial value of k4t
.word 0
STATIC_LABEL L1183        ; value record of k4t
.word 0
STATIC_DATA L1182
STATIC_LABEL L1185        ; object descriptor of k4b
.word 1100
.word 0
.word 33
STATIC_DATA L1184
.word 0
.word 0
.word 0
STATIC_LABEL L1186        ; initial value of k4b
.word 0
STATIC_LABEL L1187        ; value record of k4b
.word 0
STATIC_DATA L1186
STATIC_LABEL L1189        ; object descriptor of k4p
.word 1100
.word 0
.word 34
STATIC_DATA L1188
.word 0
.word 0
.word 0
STATIC_LABEL L1190        ; initial value of k4p
.word 0
STATIC_LABEL L1191        ; value record of k4p
.word 0
STATIC_DATA L1190
STATIC_LABEL L1193        ; object descriptor of k5t
.word 1100
.word 0
.word 35
STATIC_DATA L1192
.word 0
.word 0
.word 0
STATIC_LABEL L1194        ; initial value of k5t
.word 0
STATIC_LABEL L1195        ; value record of k5t
.word 0
STATIC_DATA L1194
STATIC_LABEL L1197        ; object descriptor of k5b
.word 1100
.word 0
.word 36
STATIC_DATA L1196
.word 0
.word 0
.word 0
STATIC_LABEL L1198        ; initial value of k5b
.word 0
STATIC_LABEL L1199        ; value record of k5b
.word 0
STATIC_DATA L1198
STATIC_LABEL L1201        ; object descriptor of k5p
.word 1100
.word 0
.word 37
STATIC_DATA L1200
.word 0
.word 0
.word 0
STATIC_LABEL L1202        ; initial value of k5p
.word 0
STATIC_LABEL L1203        ; value record of k5p
.word 0
STATIC_DATA L1202
STATIC_LABEL L1205        ; object descriptor of k6t
.word 1100
.word 0
.word 38
STATIC_DATA L1204
.word 0
.word 0
.word 0
STATIC_LABEL L1206        ; initial value of k6t
.word 0
STATIC_LABEL L1207        ; value record of k6t
.word 0
STATIC_DATA L1206
STATIC_LABEL L1209        ; object descriptor of k6b
.word 1100
.word 0
.word 39
STATIC_DATA L1208
.word 0
.word 0
.word 0
STATIC_LABEL L1210        ; initial value of k6b
.word 0
STATIC_LABEL L1211        ; value record of k6b
.word 0
STATIC_DATA L1210
STATIC_LABEL L1213        ; object descriptor of k6p
.word 1100
.word 0
.word 40
STATIC_DATA L1212
.word 0
.word 0
.word 0
STATIC_LABEL L1214        ; initial value of k6p
.word 0
STATIC_LABEL L1215        ; value record of k6p
.word 0
STATIC_DATA L1214
STATIC_LABEL L1217        ; object descriptor of k7t
.word 1100
.word 0
.word 41
STATIC_DATA L1216
.word 0
.word 0
.word 0
STATIC_LABEL L1218        ; initial value of k7t
.word 0
STATIC_LABEL L1219        ; value record of k7t
.word 0
STATIC_DATA L1218
STATIC_LABEL L1221        ; object descriptor of k7b
.word 1100
.word 0
.word 42
STATIC_DATA L1220
.word 0
.word 0
.word 0
STATIC_LABEL L1222        ; initial value of k7b
.word 0
STATIC_LABEL L1223        ; value record of k7b
.word 0
STATIC_DATA L1222
STATIC_LABEL L1225        ; object descriptor of k7p
.word 1100
.word 0
.word 43
STATIC_DATA L1224
.word 0
.word 0
.word 0
STATIC_LABEL L1226        ; initial value of k7p
.word 0
STATIC_LABEL L1227        ; value record of k7p
.word 0
STATIC_DATA L1226
STATIC_LABEL L1229        ; object descriptor of c0t
.word 1100
.word 0
.word 44
STATIC_DATA L1228
.word 0
.word 0
.word 0
STATIC_LABEL L1230        ; initial value of c0t
.word 0
STATIC_LABEL L1231        ; value record of c0t
.word 0
STATIC_DATA L1230
STATIC_LABEL L1233        ; object descriptor of c0b
.word 1100
.word 0
.word 45
STATIC_DATA L1232
.word 0
.word 0
.word 0
STATIC_LABEL L1234        ; initial value of c0b
.word 0
STATIC_LABEL L1235        ; value record of c0b
.word 0
STATIC_DATA L1234
STATIC_LABEL L1237        ; object descriptor of c0p
.word 1100
.word 0
.word 46
STATIC_DATA L1236
.word 0
.word 0
.word 0
STATIC_LABEL L1238        ; initial value of c0p
.word 0
STATIC_LABEL L1239        ; value record of c0p
.word 0
STATIC_DATA L1238
STATIC_LABEL L1241        ; object descriptor of c1t
.word 1100
.word 0
.word 47
STATIC_DATA L1240
.word 0
.word 0
.word 0
STATIC_LABEL L1242        ; initial value of c1t
.word 0
STATIC_LABEL L1243        ; value record of c1t
.word 0
STATIC_DATA L1242
STATIC_LABEL L1245        ; object descriptor of c1b
.word 1100
.word 0
.word 48
STATIC_DATA L1244
.word 0
.word 0
.word 0
STATIC_LABEL L1246        ; initial value of c1b
.word 0
STATIC_LABEL L1247        ; value record of c1b
.word 0
STATIC_DATA L1246
STATIC_LABEL L1249        ; object descriptor of c1p
.word 1100
.word 0
.word 49
STATIC_DATA L1248
.word 0
.word 0
.word 0
STATIC_LABEL L1250        ; initial value of c1p
.word 0
STATIC_LABEL L1251        ; value record of c1p
.word 0
STATIC_DATA L1250
STATIC_LABEL L1253        ; object descriptor of c2t
.word 1100
.word 0
.word 50
STATIC_DATA L1252
.word 0
.word 0
.word 0
STATIC_LABEL L1254        ; initial value of c2t
.word 0
STATIC_LABEL L1255        ; value record of c2t
.word 0
STATIC_DATA L1254
STATIC_LABEL L1257        ; object descriptor of c2b
.word 1100
.word 0
.word 51
STATIC_DATA L1256
.word 0
.word 0
.word 0
STATIC_LABEL L1258        ; initial value of c2b
.word 0
STATIC_LABEL L1259        ; value record of c2b
.word 0
STATIC_DATA L1258
STATIC_LABEL L1261        ; object descriptor of c2p
.word 1100
.word 0
.word 52
STATIC_DATA L1260
.word 0
.word 0
.word 0
STATIC_LABEL L1262        ; initial value of c2p
.word 0
STATIC_LABEL L1263        ; value record of c2p
.word 0
STATIC_DATA L1262
STATIC_LABEL L1265        ; object descriptor of c3t
.word 1100
.word 0
.word 53
STATIC_DATA L1264
.word 0
.word 0
.word 0
STATIC_LABEL L1266        ; initial value of c3t
.word 0
STATIC_LABEL L1267        ; value record of c3t
.word 0
STATIC_DATA L1266
STATIC_LABEL L1269        ; object descriptor of c3b
.word 1100
.word 0
.word 54
STATIC_DATA L1268
.word 0
.word 0
.word 0
STATIC_LABEL L1270        ; initial value of c3b
.word 0
STATIC_LABEL L1271        ; value record of c3b
.word 0
STATIC_DATA L1270
STATIC_LABEL L1273        ; object descriptor of c3p
.word 1100
.word 0
.word 55
STATIC_DATA L1272
.word 0
.word 0
.word 0
STATIC_LABEL L1274        ; initial value of c3p
.word 0
STATIC_LABEL L1275        ; value record of c3p
.word 0
STATIC_DATA L1274
STATIC_LABEL L1277        ; object descriptor of c4t
.word 1100
.word 0
.word 56
STATIC_DATA L1276
.word 0
.word 0
.word 0
STATIC_LABEL L1278        ; initial value of c4t
.word 0
STATIC_LABEL L1279        ; value record of c4t
.word 0
STATIC_DATA L1278
STATIC_LABEL L1281        ; object descriptor of c4b
.word 1100
.word 0
.word 57
STATIC_DATA L1280
.word 0
.word 0
.word 0
STATIC_LABEL L1282        ; initial value of c4b
.word 0
STATIC_LABEL L1283        ; value record of c4b
.word 0
STATIC_DATA L1282
STATIC_LABEL L1285        ; object descriptor of c4p
.word 1100
.word 0
.word 58
STATIC_DATA L1284
.word 0
.word 0
.word 0
STATIC_LABEL L1286        ; initial value of c4p
.word 0
STATIC_LABEL L1287        ; value record of c4p
.word 0
STATIC_DATA L1286
STATIC_LABEL L1289        ; object descriptor of c5t
.word 1100
.word 0
.word 59
STATIC_DATA L1288
.word 0
.word 0
.word 0
STATIC_LABEL L1290        ; initial value of c5t
.word 0
STATIC_LABEL L1291        ; value record of c5t
.word 0
STATIC_DATA L1290
STATIC_LABEL L1293        ; object descriptor of c5b
.word 1100
.word 0
.word 60
STATIC_DATA L1292
.word 0
.word 0
.word 0
STATIC_LABEL L1294        ; initial value of c5b
.word 0
STATIC_LABEL L1295        ; value record of c5b
.word 0
STATIC_DATA L1294
STATIC_LABEL L1297        ; object descriptor of c5p
.word 1100
.word 0
.word 61
STATIC_DATA L1296
.word 0
.word 0
.word 0
STATIC_LABEL L1298        ; initial value of c5p
.word 0
STATIC_LABEL L1299        ; value record of c5p
.word 0
STATIC_DATA L1298
STATIC_LABEL L1301        ; object descriptor of c6t
.word 1100
.word 0
.word 62
STATIC_DATA L1300
.word 0
.word 0
.word 0
STATIC_LABEL L1302        ; initial value of c6t
.word 0
STATIC_LABEL L1303        ; value record of c6t
.word 0
STATIC_DATA L1302
STATIC_LABEL L1305        ; object descriptor of c6b
.word 1100
.word 0
.word 63
STATIC_DATA L1304
.word 0
.word 0
.word 0
STATIC_LABEL L1306        ; initial value of c6b
.word 0
STATIC_LABEL L1307        ; value record of c6b
.word 0
STATIC_DATA L1306
STATIC_LABEL L1309        ; object descriptor of c6p
.word 1100
.word 0
.word 64
STATIC_DATA L1308
.word 0
.word 0
.word 0
STATIC_LABEL L1310        ; initial value of c6p
.word 0
STATIC_LABEL L1311        ; value record of c6p
.word 0
STATIC_DATA L1310
STATIC_LABEL L1313        ; object descriptor of c7t
.word 1100
.word 0
.word 65
STATIC_DATA L1312
.word 0
.word 0
.word 0
STATIC_LABEL L1314        ; initial value of c7t
.word 0
STATIC_LABEL L1315        ; value record of c7t
.word 0
STATIC_DATA L1314
STATIC_LABEL L1317        ; object descriptor of c7b
.word 1100
.word 0
.word 66
STATIC_DATA L1316
.word 0
.word 0
.word 0
STATIC_LABEL L1318        ; initial value of c7b
.word 0
STATIC_LABEL L1319        ; value record of c7b
.word 0
STATIC_DATA L1318
STATIC_LABEL L1321        ; object descriptor of c7p
.word 1100
.word 0
.word 67
STATIC_DATA L1320
.word 0
.word 0
.word 0
STATIC_LABEL L1322        ; initial value of c7p
.word 0
STATIC_LABEL L1323        ; value record of c7p
.word 0
STATIC_DATA L1322
STATIC_LABEL L1325        ; object descriptor of c8t
.word 1100
.word 0
.word 68
STATIC_DATA L1324
.word 0
.word 0
.word 0
STATIC_LABEL L1326        ; initial value of c8t
.word 0
STATIC_LABEL L1327        ; value record of c8t
.word 0
STATIC_DATA L1326
STATIC_LABEL L1329        ; object descriptor of c8b
.word 1100
.word 0
.word 69
STATIC_DATA L1328
.word 0
.word 0
.word 0
STATIC_LABEL L1330        ; initial value of c8b
.word 0
STATIC_LABEL L1331        ; value record of c8b
.word 0
STATIC_DATA L1330
STATIC_LABEL L1333        ; object descriptor of c8p
.word 1100
.word 0
.word 70
STATIC_DATA L1332
.word 0
.word 0
.word 0
STATIC_LABEL L1334        ; initial value of c8p
.word 0
STATIC_LABEL L1335        ; value record of c8p
.word 0
STATIC_DATA L1334
STATIC_LABEL L1337        ; object descriptor of c9t
.word 1100
.word 0
.word 71
STATIC_DATA L1336
.word 0
.word 0
.word 0
STATIC_LABEL L1338        ; initial value of c9t
.word 0
STATIC_LABEL L1339        ; value record of c9t
.word 0
STATIC_DATA L1338
STATIC_LABEL L1341        ; object descriptor of c9b
.word 1100
.word 0
.word 72
STATIC_DATA L1340
.word 0
.word 0
.word 0
STATIC_LABEL L1342        ; initial value of c9b
.word 0
STATIC_LABEL L1343        ; value record of c9b
.word 0
STATIC_DATA L1342
STATIC_LABEL L1345        ; object descriptor of c9p
.word 1100
.word 0
.word 73
STATIC_DATA L1344
.word 0
.word 0
.word 0
STATIC_LABEL L1346        ; initial value of c9p
.word 0
STATIC_LABEL L1347        ; value record of c9p
.word 0
STATIC_DATA L1346
STATIC_LABEL L1349        ; object descriptor of c10t
.word 1100
.word 0
.word 74
STATIC_DATA L1348
.word 0
.word 0
.word 0
STATIC_LABEL L1350        ; initial value of c10t
.word 0
STATIC_LABEL L1351        ; value record of c10t
.word 0
STATIC_DATA L1350
STATIC_LABEL L1353        ; object descriptor of c10b
.word 1100
.word 0
.word 75
STATIC_DATA L1352
.word 0
.word 0
.word 0
STATIC_LABEL L1354        ; initial value of c10b
.word 0
STATIC_LABEL L1355        ; value record of c10b
.word 0
STATIC_DATA L1354
STATIC_LABEL L1357        ; object descriptor of c10p
.word 1100
.word 0
.word 76
STATIC_DATA L1356
.word 0
.word 0
.word 0
STATIC_LABEL L1358        ; initial value of c10p
.word 0
STATIC_LABEL L1359        ; value record of c10p
.word 0
STATIC_DATA L1358
STATIC_LABEL L1361        ; object descriptor of c11t
.word 1100
.word 0
.word 77
STATIC_DATA L1360
.word 0
.word 0
.word 0
STATIC_LABEL L1362        ; initial value of c11t
.word 0
STATIC_LABEL L1363        ; value record of c11t
.word 0
STATIC_DATA L1362
STATIC_LABEL L1365        ; object descriptor of c11b
.word 1100
.word 0
.word 78
STATIC_DATA L1364
.word 0
.word 0
.word 0
STATIC_LABEL L1366        ; initial value of c11b
.word 0
STATIC_LABEL L1367        ; value record of c11b
.word 0
STATIC_DATA L1366
STATIC_LABEL L1369        ; object descriptor of c11p
.word 1100
.word 0
.word 79
STATIC_DATA L1368
.word 0
.word 0
.word 0
STATIC_LABEL L1370        ; initial value of c11p
.word 0
STATIC_LABEL L1371        ; value record of c11p
.word 0
STATIC_DATA L1370
STATIC_LABEL L1373        ; object descriptor of s0c
.word 1100
.word 0
.word 80
STATIC_DATA L1372
.word 0
.word 0
.word 0
STATIC_LABEL L1374        ; initial value of s0c
.word 0
STATIC_LABEL L1375        ; value record of s0c
.word 0
STATIC_DATA L1374
STATIC_LABEL L1377        ; object descriptor of s0b
.word 1100
.word 0
.word 81
STATIC_DATA L1376
.word 0
.word 0
.word 0
STATIC_LABEL L1378        ; initial value of s0b
.word 0
STATIC_LABEL L1379        ; value record of s0b
.word 0
STATIC_DATA L1378
STATIC_LABEL L1381        ; object descriptor of s0p
.word 1100
.word 0
.word 82
STATIC_DATA L1380
.word 0
.word 0
.word 0
STATIC_LABEL L1382        ; initial value of s0p
.word 0
STATIC_LABEL L1383        ; value record of s0p
.word 0
STATIC_DATA L1382
STATIC_LABEL L1385        ; object descriptor of s1c
.word 1100
.word 0
.word 83
STATIC_DATA L1384
.word 0
.word 0
.word 0
STATIC_LABEL L1386        ; initial value of s1c
.word 0
STATIC_LABEL L1387        ; value record of s1c
.word 0
STATIC_DATA L1386
STATIC_LABEL L1389        ; object descriptor of s1b
.word 1100
.word 0
.word 84
STATIC_DATA L1388
.word 0
.word 0
.word 0
STATIC_LABEL L1390        ; initial value of s1b
.word 0
STATIC_LABEL L1391        ; value record of s1b
.word 0
STATIC_DATA L1390
STATIC_LABEL L1393        ; object descriptor of s1p
.word 1100
.word 0
.word 85
STATIC_DATA L1392
.word 0
.word 0
.word 0
STATIC_LABEL L1394        ; initial value of s1p
.word 0
STATIC_LABEL L1395        ; value record of s1p
.word 0
STATIC_DATA L1394
STATIC_LABEL L1397        ; object descriptor of s2c
.word 1100
.word 0
.word 86
STATIC_DATA L1396
.word 0
.word 0
.word 0
STATIC_LABEL L1398        ; initial value of s2c
.word 0
STATIC_LABEL L1399        ; value record of s2c
.word 0
STATIC_DATA L1398
STATIC_LABEL L1401        ; object descriptor of s2b
.word 1100
.word 0
.word 87
STATIC_DATA L1400
.word 0
.word 0
.word 0
STATIC_LABEL L1402        ; initial value of s2b
.word 0
STATIC_LABEL L1403        ; value record of s2b
.word 0
STATIC_DATA L1402
STATIC_LABEL L1405        ; object descriptor of s2p
.word 1100
.word 0
.word 88
STATIC_DATA L1404
.word 0
.word 0
.word 0
STATIC_LABEL L1406        ; initial value of s2p
.word 0
STATIC_LABEL L1407        ; value record of s2p
.word 0
STATIC_DATA L1406
STATIC_LABEL L1409        ; object descriptor of s3c
.word 1100
.word 0
.word 89
STATIC_DATA L1408
.word 0
.word 0
.word 0
STATIC_LABEL L1410        ; initial value of s3c
.word 0
STATIC_LABEL L1411        ; value record of s3c
.word 0
STATIC_DATA L1410
STATIC_LABEL L1413        ; object descriptor of s3b
.word 1100
.word 0
.word 90
STATIC_DATA L1412
.word 0
.word 0
.word 0
STATIC_LABEL L1414        ; initial value of s3b
.word 0
STATIC_LABEL L1415        ; value record of s3b
.word 0
STATIC_DATA L1414
STATIC_LABEL L1417        ; object descriptor of s3p
.word 1100
.word 0
.word 91
STATIC_DATA L1416
.word 0
.word 0
.word 0
STATIC_LABEL L1418        ; initial value of s3p
.word 0
STATIC_LABEL L1419        ; value record of s3p
.word 0
STATIC_DATA L1418
STATIC_LABEL L1421        ; object descriptor of f0t
.word 1100
.word 0
.word 92
STATIC_DATA L1420
.word 0
.word 0
.word 0
STATIC_LABEL L1422        ; initial value of f0t
.word 0
STATIC_LABEL L1423        ; value record of f0t
.word 0
STATIC_DATA L1422
STATIC_LABEL L1425        ; object descriptor of f0b
.word 1100
.word 0
.word 93
STATIC_DATA L1424
.word 0
.word 0
.word 0
STATIC_LABEL L1426        ; initial value of f0b
.word 0
STATIC_LABEL L1427        ; value record of f0b
.word 0
STATIC_DATA L1426
STATIC_LABEL L1429        ; object descriptor of f0p
.word 1100
.word 0
.word 94
STATIC_DATA L1428
.word 0
.word 0
.word 0
STATIC_LABEL L1430        ; initial value of f0p
.word 0
STATIC_LABEL L1431        ; value record of f0p
.word 0
STATIC_DATA L1430
STATIC_LABEL L1433        ; object descriptor of u0t
.word 1100
.word 0
.word 95
STATIC_DATA L1432
.word 0
.word 0
.word 0
STATIC_LABEL L1434        ; initial value of u0t
.word 0
STATIC_LABEL L1435        ; value record of u0t
.word 0
STATIC_DATA L1434
STATIC_LABEL L1437        ; object descriptor of u0b
.word 1100
.word 0
.word 96
STATIC_DATA L1436
.word 0
.word 0
.word 0
STATIC_LABEL L1438        ; initial value of u0b
.word 0
STATIC_LABEL L1439        ; value record of u0b
.word 0
STATIC_DATA L1438
STATIC_LABEL L1441        ; object descriptor of u0p
.word 1100
.word 0
.word 97
STATIC_DATA L1440
.word 0
.word 0
.word 0
STATIC_LABEL L1442        ; initial value of u0p
.word 0
STATIC_LABEL L1443        ; value record of u0p
.word 0
STATIC_DATA L1442
STATIC_LABEL L1445        ; object descriptor of u1t
.word 1100
.word 0
.word 98
STATIC_DATA L1444
.word 0
.word 0
.word 0
STATIC_LABEL L1446        ; initial value of u1t
.word 0
STATIC_LABEL L1447        ; value record of u1t
.word 0
STATIC_DATA L1446
STATIC_LABEL L1449        ; object descriptor of u1b
.word 1100
.word 0
.word 99
STATIC_DATA L1448
.word 0
.word 0
.word 0
STATIC_LABEL L1450        ; initial value of u1b
.word 0
STATIC_LABEL L1451        ; value record of u1b
.word 0
STATIC_DATA L1450
STATIC_LABEL L1453        ; object descriptor of u1p
.word 1100
.word 0
.word 100
STATIC_DATA L1452
.word 0
.word 0
.word 0
STATIC_LABEL L1454        ; initial value of u1p
.word 0
STATIC_LABEL L1455        ; value record of u1p
.word 0
STATIC_DATA L1454
STATIC_LABEL L1457        ; object descriptor of u2t
.word 1100
.word 0
.word 101
STATIC_DATA L1456
.word 0
.word 0
.word 0
STATIC_LABEL L1458        ; initial value of u2t
.word 0
STATIC_LABEL L1459        ; value record of u2t
.word 0
STATIC_DATA L1458
STATIC_LABEL L1461        ; object descriptor of u2b
.word 1100
.word 0
.word 102
STATIC_DATA L1460
.word 0
.word 0
.word 0
STATIC_LABEL L1462        ; initial value of u2b
.word 0
STATIC_LABEL L1463        ; value record of u2b
.word 0
STATIC_DATA L1462
STATIC_LABEL L1465        ; object descriptor of u2p
.word 1100
.word 0
.word 103
STATIC_DATA L1464
.word 0
.word 0
.word 0
STATIC_LABEL L1466        ; initial value of u2p
.word 0
STATIC_LABEL L1467        ; value record of u2p
.word 0
STATIC_DATA L1466
STATIC_LABEL L1469        ; object descriptor of m0c
.word 1100
.word 0
.word 104
STATIC_DATA L1468
.word 0
.word 0
.word 0
STATIC_LABEL L1470        ; initial value of m0c
.word 0
STATIC_LABEL L1471        ; value record of m0c
.word 0
STATIC_DATA L1470
STATIC_LABEL L1473        ; object descriptor of m0cy
.word 1100
.word 0
.word 105
STATIC_DATA L1472
.word 0
.word 0
.word 0
STATIC_LABEL L1474        ; initial value of m0cy
.word 0
STATIC_LABEL L1475        ; value record of m0cy
.word 0
STATIC_DATA L1474
STATIC_LABEL L1477        ; object descriptor of m0b
.word 1100
.word 0
.word 106
STATIC_DATA L1476
.word 0
.word 0
.word 0
STATIC_LABEL L1478        ; initial value of m0b
.word 0
STATIC_LABEL L1479        ; value record of m0b
.word 0
STATIC_DATA L1478
STATIC_LABEL L1481        ; object descriptor of m0by
.word 1100
.word 0
.word 107
STATIC_DATA L1480
.word 0
.word 0
.word 0
STATIC_LABEL L1482        ; initial value of m0by
.word 0
STATIC_LABEL L1483        ; value record of m0by
.word 0
STATIC_DATA L1482
STATIC_LABEL L1485        ; object descriptor of m0p
.word 1100
.word 0
.word 108
STATIC_DATA L1484
.word 0
.word 0
.word 0
STATIC_LABEL L1486        ; initial value of m0p
.word 0
STATIC_LABEL L1487        ; value record of m0p
.word 0
STATIC_DATA L1486
STATIC_LABEL L1489        ; object descriptor of m0py
.word 1100
.word 0
.word 109
STATIC_DATA L1488
.word 0
.word 0
.word 0
STATIC_LABEL L1490        ; initial value of m0py
.word 0
STATIC_LABEL L1491        ; value record of m0py
.word 0
STATIC_DATA L1490
STATIC_LABEL L1493        ; object descriptor of m1c
.word 1100
.word 0
.word 110
STATIC_DATA L1492
.word 0
.word 0
.word 0
STATIC_LABEL L1494        ; initial value of m1c
.word 0
STATIC_LABEL L1495        ; value record of m1c
.word 0
STATIC_DATA L1494
STATIC_LABEL L1497        ; object descriptor of m1cy
.word 1100
.word 0
.word 111
STATIC_DATA L1496
.word 0
.word 0
.word 0
STATIC_LABEL L1498        ; initial value of m1cy
.word 0
STATIC_LABEL L1499        ; value record of m1cy
.word 0
STATIC_DATA L1498
STATIC_LABEL L1501        ; object descriptor of m1b
.word 1100
.word 0
.word 112
STATIC_DATA L1500
.word 0
.word 0
.word 0
STATIC_LABEL L1502        ; initial value of m1b
.word 0
STATIC_LABEL L1503        ; value record of m1b
.word 0
STATIC_DATA L1502
STATIC_LABEL L1505        ; object descriptor of m1by
.word 1100
.word 0
.word 113
STATIC_DATA L1504
.word 0
.word 0
.word 0
STATIC_LABEL L1506        ; initial value of m1by
.word 0
STATIC_LABEL L1507        ; value record of m1by
.word 0
STATIC_DATA L1506
STATIC_LABEL L1509        ; object descriptor of m1p
.word 1100
.word 0
.word 114
STATIC_DATA L1508
.word 0
.word 0
.word 0
STATIC_LABEL L1510        ; initial value of m1p
.word 0
STATIC_LABEL L1511        ; value record of m1p
.word 0
STATIC_DATA L1510
STATIC_LABEL L1513        ; object descriptor of m1py
.word 1100
.word 0
.word 115
STATIC_DATA L1512
.word 0
.word 0
.word 0
STATIC_LABEL L1514        ; initial value of m1py
.word 0
STATIC_LABEL L1515        ; value record of m1py
.word 0
STATIC_DATA L1514
STATIC_LABEL L1517        ; object descriptor of m2c
.word 1100
.word 0
.word 116
STATIC_DATA L1516
.word 0
.word 0
.word 0
STATIC_LABEL L1518        ; initial value of m2c
.word 0
STATIC_LABEL L1519        ; value record of m2c
.word 0
STATIC_DATA L1518
STATIC_LABEL L1521        ; object descriptor of m2cy
.word 1100
.word 0
.word 117
STATIC_DATA L1520
.word 0
.word 0
.word 0
STATIC_LABEL L1522        ; initial value of m2cy
.word 0
STATIC_LABEL L1523        ; value record of m2cy
.word 0
STATIC_DATA L1522
STATIC_LABEL L1525        ; object descriptor of m2b
.word 1100
.word 0
.word 118
STATIC_DATA L1524
.word 0
.word 0
.word 0
STATIC_LABEL L1526        ; initial value of m2b
.word 0
STATIC_LABEL L1527        ; value record of m2b
.word 0
STATIC_DATA L1526
STATIC_LABEL L1529        ; object descriptor of m2by
.word 1100
.word 0
.word 119
STATIC_DATA L1528
.word 0
.word 0
.word 0
STATIC_LABEL L1530        ; initial value of m2by
.word 0
STATIC_LABEL L1531        ; value record of m2by
.word 0
STATIC_DATA L1530
STATIC_LABEL L1533        ; object descriptor of m2p
.word 1100
.word 0
.word 120
STATIC_DATA L1532
.word 0
.word 0
.word 0
STATIC_LABEL L1534        ; initial value of m2p
.word 0
STATIC_LABEL L1535        ; value record of m2p
.word 0
STATIC_DATA L1534
STATIC_LABEL L1537        ; object descriptor of m2py
.word 1100
.word 0
.word 121
STATIC_DATA L1536
.word 0
.word 0
.word 0
STATIC_LABEL L1538        ; initial value of m2py
.word 0
STATIC_LABEL L1539        ; value record of m2py
.word 0
STATIC_DATA L1538
STATIC_LABEL L1541        ; object descriptor of d0t
.word 1100
.word 0
.word 122
STATIC_DATA L1540
.word 0
.word 0
.word 0
STATIC_LABEL L1542        ; initial value of d0t
.word 0
STATIC_LABEL L1543        ; value record of d0t
.word 0
STATIC_DATA L1542
STATIC_LABEL L1545        ; object descriptor of d0b
.word 1100
.word 0
.word 123
STATIC_DATA L1544
.word 0
.word 0
.word 0
STATIC_LABEL L1546        ; initial value of d0b
.word 0
STATIC_LABEL L1547        ; value record of d0b
.word 0
STATIC_DATA L1546
STATIC_LABEL L1549        ; object descriptor of d0p
.word 1100
.word 0
.word 124
STATIC_DATA L1548
.word 0
.word 0
.word 0
STATIC_LABEL L1550        ; initial value of d0p
.word 0
STATIC_LABEL L1551        ; value record of d0p
.word 0
STATIC_DATA L1550
STATIC_LABEL L1553        ; object descriptor of d1t
.word 1100
.word 0
.word 125
STATIC_DATA L1552
.word 0
.word 0
.word 0
STATIC_LABEL L1554        ; initial value of d1t
.word 0
STATIC_LABEL L1555        ; value record of d1t
.word 0
STATIC_DATA L1554
STATIC_LABEL L1557        ; object descriptor of d1b
.word 1100
.word 0
.word 126
STATIC_DATA L1556
.word 0
.word 0
.word 0
STATIC_LABEL L1558        ; initial value of d1b
.word 0
STATIC_LABEL L1559        ; value record of d1b
.word 0
STATIC_DATA L1558
STATIC_LABEL L1561        ; object descriptor of d1p
.word 1100
.word 0
.word 127
STATIC_DATA L1560
.word 0
.word 0
.word 0
STATIC_LABEL L1562        ; initial value of d1p
.word 0
STATIC_LABEL L1563        ; value record of d1p
.word 0
STATIC_DATA L1562
STATIC_LABEL L1565        ; object descriptor of d2t
.word 1100
.word 0
.word 128
STATIC_DATA L1564
.word 0
.word 0
.word 0
STATIC_LABEL L1566        ; initial value of d2t
.word 0
STATIC_LABEL L1567        ; value record of d2t
.word 0
STATIC_DATA L1566
STATIC_LABEL L1569        ; object descriptor of d2b
.word 1100
.word 0
.word 129
STATIC_DATA L1568
.word 0
.word 0
.word 0
STATIC_LABEL L1570        ; initial value of d2b
.word 0
STATIC_LABEL L1571        ; value record of d2b
.word 0
STATIC_DATA L1570
STATIC_LABEL L1573        ; object descriptor of d2p
.word 1100
.word 0
.word 130
STATIC_DATA L1572
.word 0
.word 0
.word 0
STATIC_LABEL L1574        ; initial value of d2p
.word 0
STATIC_LABEL L1575        ; value record of d2p
.word 0
STATIC_DATA L1574
STATIC_LABEL L1577        ; object descriptor of d3t
.word 1100
.word 0
.word 131
STATIC_DATA L1576
.word 0
.word 0
.word 0
STATIC_LABEL L1578        ; initial value of d3t
.word 0
STATIC_LABEL L1579        ; value record of d3t
.word 0
STATIC_DATA L1578
STATIC_LABEL L1581        ; object descriptor of d3b
.word 1100
.word 0
.word 132
STATIC_DATA L1580
.word 0
.word 0
.word 0
STATIC_LABEL L1582        ; initial value of d3b
.word 0
STATIC_LABEL L1583        ; value record of d3b
.word 0
STATIC_DATA L1582
STATIC_LABEL L1585        ; object descriptor of d3p
.word 1100
.word 0
.word 133
STATIC_DATA L1584
.word 0
.word 0
.word 0
STATIC_LABEL L1586        ; initial value of d3p
.word 0
STATIC_LABEL L1587        ; value record of d3p
.word 0
STATIC_DATA L1586
STATIC_LABEL L1589        ; object descriptor of d4t
.word 1100
.word 0
.word 134
STATIC_DATA L1588
.word 0
.word 0
.word 0
STATIC_LABEL L1590        ; initial value of d4t
.word 0
STATIC_LABEL L1591        ; value record of d4t
.word 0
STATIC_DATA L1590
STATIC_LABEL L1593        ; object descriptor of d4b
.word 1100
.word 0
.word 135
STATIC_DATA L1592
.word 0
.word 0
.word 0
STATIC_LABEL L1594        ; initial value of d4b
.word 0
STATIC_LABEL L1595        ; value record of d4b
.word 0
STATIC_DATA L1594
STATIC_LABEL L1597        ; object descriptor of d4p
.word 1100
.word 0
.word 136
STATIC_DATA L1596
.word 0
.word 0
.word 0
STATIC_LABEL L1598        ; initial value of d4p
.word 0
STATIC_LABEL L1599        ; value record of d4p
.word 0
STATIC_DATA L1598
STATIC_LABEL L1601        ; object descriptor of d5t
.word 1100
.word 0
.word 137
STATIC_DATA L1600
.word 0
.word 0
.word 0
STATIC_LABEL L1602        ; initial value of d5t
.word 0
STATIC_LABEL L1603        ; value record of d5t
.word 0
STATIC_DATA L1602
STATIC_LABEL L1605        ; object descriptor of d5b
.word 1100
.word 0
.word 138
STATIC_DATA L1604
.word 0
.word 0
.word 0
STATIC_LABEL L1606        ; initial value of d5b
.word 0
STATIC_LABEL L1607        ; value record of d5b
.word 0
STATIC_DATA L1606
STATIC_LABEL L1609        ; object descriptor of d5p
.word 1100
.word 0
.word 139
STATIC_DATA L1608
.word 0
.word 0
.word 0
STATIC_LABEL L1610        ; initial value of d5p
.word 0
STATIC_LABEL L1611        ; value record of d5p
.word 0
STATIC_DATA L1610
STATIC_LABEL L1613        ; object descriptor of w0p
.word 1100
.word 0
.word 141
STATIC_DATA L1612
.word 0
.word 0
.word 0
STATIC_LABEL L1614        ; initial value of w0p
.word 2
STATIC_LABEL L1615        ; value record of w0p
.word 0
STATIC_DATA L1614
STATIC_LABEL L1617        ; object descriptor of w1p
.word 1100
.word 0
.word 143
STATIC_DATA L1616
.word 0
.word 0
.word 0
STATIC_LABEL L1618        ; initial value of w1p
.word 2
STATIC_LABEL L1619        ; value record of w1p
.word 0
STATIC_DATA L1618
STATIC_LABEL L1621        ; object descriptor of w2p
.word 1100
.word 0
.word 145
STATIC_DATA L1620
.word 0
.word 0
.word 0
STATIC_LABEL L1622        ; initial value of w2p
.word 2
STATIC_LABEL L1623        ; value record of w2p
.word 0
STATIC_DATA L1622
STATIC_LABEL L1625        ; object descriptor of w3p
.word 1100
.word 0
.word 147
STATIC_DATA L1624
.word 0
.word 0
.word 0
STATIC_LABEL L1626        ; initial value of w3p
.word 2
STATIC_LABEL L1627        ; value record of w3p
.word 0
STATIC_DATA L1626
STATIC_LABEL L1630        ; descriptor of the block wire_delay
.word 66847740
.word 0
.word 19
STATIC_DATA L1629
.word 0
.word 0
.word 0
STATIC_LABEL L1632        ; object descriptor of w0a
.word 1100
.word 0
.word 140
STATIC_DATA L1631
.word 0
.word 0
.word 0
STATIC_LABEL L1633        ; initial value of w0a
.word 0
STATIC_LABEL L1634        ; value record of w0a
.word 0
STATIC_DATA L1633
STATIC_LABEL L1636        ; object descriptor of w1a
.word 1100
.word 0
.word 142
STATIC_DATA L1635
.word 0
.word 0
.word 0
STATIC_LABEL L1637        ; initial value of w1a
.word 0
STATIC_LABEL L1638        ; value record of w1a
.word 0
STATIC_DATA L1637
STATIC_LABEL L1639        ; delays of w1a [4, 3]
.word 4
.word 0
.word 3
.word 0
STATIC_LABEL L1640        ; delay array (0 to 1) descriptor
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
STATIC_LABEL L1642        ; object descriptor of w2a
.word 1100
.word 0
.word 144
STATIC_DATA L1641
.word 0
.word 0
.word 0
STATIC_LABEL L1643        ; initial value of w2a
.word 0
STATIC_LABEL L1644        ; value record of w2a
.word 0
STATIC_DATA L1643
STATIC_LABEL L1645        ; delays of w2a [1, 1, 6, 1, 2, 3]
.word 1
.word 0
.word 1
.word 0
.word 6
.word 0
.word 1
.word 0
.word 2
.word 0
.word 3
.word 0
STATIC_LABEL L1646        ; delay array (0 to 5) descriptor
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
STATIC_LABEL L1648        ; object descriptor of w3a
.word 1100
.word 0
.word 146
STATIC_DATA L1647
.word 0
.word 0
.word 0
STATIC_LABEL L1649        ; initial value of w3a
.word 0
STATIC_LABEL L1650        ; value record of w3a
.word 0
STATIC_DATA L1649
STATIC_LABEL L1651        ; delays of w1p [4, 3]
.word 4
.word 0
.word 3
.word 0
STATIC_LABEL L1652        ; delays of w2p [1, 1, 6, 1, 2, 3]
.word 1
.word 0
.word 1
.word 0
.word 6
.word 0
.word 1
.word 0
.word 2
.word 0
.word 3
.word 0
STATIC_LABEL L1653        ; descriptor slot of k0t
.word 0
STATIC_LABEL L1654        ; STRING descriptor of "k0t"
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
STATIC_LABEL L1655        ; descriptor slot of k0b
.word 0
STATIC_LABEL L1656        ; STRING descriptor of "k0b"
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
STATIC_LABEL L1657        ; descriptor slot of k1t
.word 0
STATIC_LABEL L1658        ; STRING descriptor of "k1t"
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
STATIC_LABEL L1659        ; descriptor slot of k1b
.word 0
STATIC_LABEL L1660        ; STRING descriptor of "k1b"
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
STATIC_LABEL L1661        ; descriptor slot of k2t
.word 0
STATIC_LABEL L1662        ; STRING descriptor of "k2t"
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
STATIC_LABEL L1663        ; descriptor slot of k2b
.word 0
STATIC_LABEL L1664        ; STRING descriptor of "k2b"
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
STATIC_LABEL L1665        ; descriptor slot of k3t
.word 0
STATIC_LABEL L1666        ; STRING descriptor of "k3t"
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
STATIC_LABEL L1667        ; descriptor slot of k3b
.word 0
STATIC_LABEL L1668        ; STRING descriptor of "k3b"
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
STATIC_LABEL L1669        ; descriptor slot of k4t
.word 0
STATIC_LABEL L1670        ; STRING descriptor of "k4t"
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
STATIC_LABEL L1671        ; descriptor slot of k4b
.word 0
STATIC_LABEL L1672        ; STRING descriptor of "k4b"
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
STATIC_LABEL L1673        ; descriptor slot of k5t
.word 0
STATIC_LABEL L1674        ; STRING descriptor of "k5t"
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
STATIC_LABEL L1675        ; descriptor slot of k5b
.word 0
STATIC_LABEL L1676        ; STRING descriptor of "k5b"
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
STATIC_LABEL L1677        ; descriptor slot of k6t
.word 0
STATIC_LABEL L1678        ; STRING descriptor of "k6t"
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
STATIC_LABEL L1679        ; descriptor slot of k6b
.word 0
STATIC_LABEL L1680        ; STRING descriptor of "k6b"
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
STATIC_LABEL L1681        ; descriptor slot of k7t
.word 0
STATIC_LABEL L1682        ; STRING descriptor of "k7t"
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
STATIC_LABEL L1683        ; descriptor slot of k7b
.word 0
STATIC_LABEL L1684        ; STRING descriptor of "k7b"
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
STATIC_LABEL L1685        ; descriptor slot of c0t
.word 0
STATIC_LABEL L1686        ; STRING descriptor of "c0t"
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
STATIC_LABEL L1687        ; STRING descriptor of "e"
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
STATIC_LABEL L1688        ; STRING descriptor of "c0t.pp:"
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
STATIC_LABEL L1690        ; STRING descriptor of "f"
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
STATIC_LABEL L1691        ; expression: s6 '0' = s3 '0' /= land return
.word 33621504
.word 16973832
.word 370018562
STATIC_LABEL L1692        ; STRING descriptor of "c0t.rr:"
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
STATIC_LABEL L1694        ; descriptor slot of c0b
.word 0
STATIC_LABEL L1695        ; STRING descriptor of "c0b"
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
STATIC_LABEL L1696        ; STRING descriptor of "c0b.pp:"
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
STATIC_LABEL L1698        ; expression: s6 '0' = s3 '0' /= land return
.word 33621504
.word 16973832
.word 370018562
STATIC_LABEL L1699        ; STRING descriptor of "c0b.rr:"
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
STATIC_LABEL L1701        ; descriptor slot of c1t
.word 0
STATIC_LABEL L1702        ; STRING descriptor of "c1t"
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
STATIC_LABEL L1703        ; STRING descriptor of "c1t.rr:"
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
STATIC_LABEL L1705        ; STRING descriptor of "c1t.pp:"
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
STATIC_LABEL L1707        ; descriptor slot of c1b
.word 0
STATIC_LABEL L1708        ; STRING descriptor of "c1b"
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
STATIC_LABEL L1709        ; STRING descriptor of "c1b.rr:"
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
STATIC_LABEL L1711        ; STRING descriptor of "c1b.pp:"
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
STATIC_LABEL L1713        ; descriptor slot of c2t
.word 0
STATIC_LABEL L1714        ; STRING descriptor of "c2t"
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
STATIC_LABEL L1715        ; STRING descriptor of "c2t.sh:"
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
STATIC_LABEL L1717        ; expression: s1 '1' = return
.word 50397440
.word 5640
STATIC_LABEL L1718        ; STRING descriptor of "c2t.pp:"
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
STATIC_LABEL L1720        ; STRING descriptor of "c2t.rr:"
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
STATIC_LABEL L1722        ; descriptor slot of c2b
.word 0
STATIC_LABEL L1723        ; STRING descriptor of "c2b"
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
STATIC_LABEL L1724        ; STRING descriptor of "c2b.sh:"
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
STATIC_LABEL L1726        ; expression: s1 '1' = return
.word 50397440
.word 5640
STATIC_LABEL L1727        ; STRING descriptor of "c2b.pp:"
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
STATIC_LABEL L1729        ; STRING descriptor of "c2b.rr:"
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
STATIC_LABEL L1731        ; descriptor slot of c3t
.word 0
STATIC_LABEL L1732        ; STRING descriptor of "c3t"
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
STATIC_LABEL L1733        ; STRING descriptor of "c3t.pp:"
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
STATIC_LABEL L1735        ; STRING descriptor of "c3t.sh:"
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
STATIC_LABEL L1737        ; STRING descriptor of "c3t.rr:"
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
STATIC_LABEL L1739        ; descriptor slot of c3b
.word 0
STATIC_LABEL L1740        ; STRING descriptor of "c3b"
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
STATIC_LABEL L1741        ; STRING descriptor of "c3b.pp:"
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
STATIC_LABEL L1743        ; STRING descriptor of "c3b.sh:"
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
STATIC_LABEL L1745        ; STRING descriptor of "c3b.rr:"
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
STATIC_LABEL L1747        ; descriptor slot of c4t
.word 0
STATIC_LABEL L1748        ; STRING descriptor of "c4t"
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
STATIC_LABEL L1749        ; STRING descriptor of "c4t.pp:"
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
STATIC_LABEL L1751        ; expression: s1 '0' /= return
.word 33620224
.word 5641
STATIC_LABEL L1752        ; STRING descriptor of "c4t.rr:"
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
STATIC_LABEL L1754        ; descriptor slot of c4b
.word 0
STATIC_LABEL L1755        ; STRING descriptor of "c4b"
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
STATIC_LABEL L1756        ; STRING descriptor of "c4b.pp:"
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
STATIC_LABEL L1758        ; expression: s1 '0' /= return
.word 33620224
.word 5641
STATIC_LABEL L1759        ; STRING descriptor of "c4b.rr:"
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
STATIC_LABEL L1761        ; descriptor slot of c5t
.word 0
STATIC_LABEL L1762        ; STRING descriptor of "c5t"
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
STATIC_LABEL L1763        ; expression: s5 '0' = return
.word 33621248
.word 5640
STATIC_LABEL L1764        ; STRING descriptor of "c5t.pp:"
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
STATIC_LABEL L1766        ; expression: s4 '1' /= return
.word 50398208
.word 5641
STATIC_LABEL L1767        ; STRING descriptor of "c5t.sh:"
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
STATIC_LABEL L1769        ; expression: s1 '1' /= return
.word 50397440
.word 5641
STATIC_LABEL L1770        ; STRING descriptor of "c5t.rr:"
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
STATIC_LABEL L1772        ; descriptor slot of c5b
.word 0
STATIC_LABEL L1773        ; STRING descriptor of "c5b"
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
STATIC_LABEL L1774        ; expression: s5 '0' = return
.word 33621248
.word 5640
STATIC_LABEL L1775        ; STRING descriptor of "c5b.pp:"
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
STATIC_LABEL L1777        ; expression: s4 '1' /= return
.word 50398208
.word 5641
STATIC_LABEL L1778        ; STRING descriptor of "c5b.sh:"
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
STATIC_LABEL L1780        ; expression: s1 '1' /= return
.word 50397440
.word 5641
STATIC_LABEL L1781        ; STRING descriptor of "c5b.rr:"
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
STATIC_LABEL L1783        ; descriptor slot of c6t
.word 0
STATIC_LABEL L1784        ; STRING descriptor of "c6t"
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
STATIC_LABEL L1785        ; expression: s5 '0' /= return
.word 33621248
.word 5641
STATIC_LABEL L1786        ; STRING descriptor of "c6t.pp:"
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
STATIC_LABEL L1788        ; expression: s5 '0' = return
.word 33621248
.word 5640
STATIC_LABEL L1789        ; STRING descriptor of "c6t.rr:"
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
STATIC_LABEL L1791        ; expression: s5 '0' /= s2 '1' = lor return
.word 33621248
.word 16908297
.word 370083843
STATIC_LABEL L1792        ; STRING descriptor of "c6t.sh:"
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
STATIC_LABEL L1794        ; descriptor slot of c6b
.word 0
STATIC_LABEL L1795        ; STRING descriptor of "c6b"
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
STATIC_LABEL L1796        ; expression: s5 '0' /= return
.word 33621248
.word 5641
STATIC_LABEL L1797        ; STRING descriptor of "c6b.pp:"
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
STATIC_LABEL L1799        ; expression: s5 '0' = return
.word 33621248
.word 5640
STATIC_LABEL L1800        ; STRING descriptor of "c6b.rr:"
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
STATIC_LABEL L1802        ; expression: s5 '0' /= s2 '1' = lor return
.word 33621248
.word 16908297
.word 370083843
STATIC_LABEL L1803        ; STRING descriptor of "c6b.sh:"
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
STATIC_LABEL L1805        ; descriptor slot of c7t
.word 0
STATIC_LABEL L1806        ; STRING descriptor of "c7t"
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
STATIC_LABEL L1807        ; expression: s1 '0' = s2 '1' = lor return
.word 33620224
.word 16908296
.word 370083843
STATIC_LABEL L1808        ; STRING descriptor of "c7t.pp:"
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
STATIC_LABEL L1810        ; expression: s5 '0' /= return
.word 33621248
.word 5641
STATIC_LABEL L1811        ; STRING descriptor of "c7t.rr:"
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
STATIC_LABEL L1813        ; STRING descriptor of "c7t.sh:"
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
STATIC_LABEL L1815        ; descriptor slot of c7b
.word 0
STATIC_LABEL L1816        ; STRING descriptor of "c7b"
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
STATIC_LABEL L1817        ; expression: s1 '0' = s2 '1' = lor return
.word 33620224
.word 16908296
.word 370083843
STATIC_LABEL L1818        ; STRING descriptor of "c7b.pp:"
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
STATIC_LABEL L1820        ; expression: s5 '0' /= return
.word 33621248
.word 5641
STATIC_LABEL L1821        ; STRING descriptor of "c7b.rr:"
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
STATIC_LABEL L1823        ; STRING descriptor of "c7b.sh:"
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
STATIC_LABEL L1825        ; descriptor slot of c8t
.word 0
STATIC_LABEL L1826        ; STRING descriptor of "c8t"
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
STATIC_LABEL L1827        ; STRING descriptor of "c8t.pp:"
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
STATIC_LABEL L1829        ; expression: s1 '1' /= s5 '0' /= land return
.word 50397440
.word 17104905
.word 370018562
STATIC_LABEL L1830        ; STRING descriptor of "c8t.rr:"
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
STATIC_LABEL L1832        ; expression: s2 '1' /= return
.word 50397696
.word 5641
STATIC_LABEL L1833        ; STRING descriptor of "c8t.sh:"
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
STATIC_LABEL L1835        ; descriptor slot of c8b
.word 0
STATIC_LABEL L1836        ; STRING descriptor of "c8b"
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
STATIC_LABEL L1837        ; STRING descriptor of "c8b.pp:"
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
STATIC_LABEL L1839        ; expression: s1 '1' /= s5 '0' /= land return
.word 50397440
.word 17104905
.word 370018562
STATIC_LABEL L1840        ; STRING descriptor of "c8b.rr:"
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
STATIC_LABEL L1842        ; expression: s2 '1' /= return
.word 50397696
.word 5641
STATIC_LABEL L1843        ; STRING descriptor of "c8b.sh:"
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
STATIC_LABEL L1845        ; descriptor slot of c9t
.word 0
STATIC_LABEL L1846        ; STRING descriptor of "c9t"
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
STATIC_LABEL L1847        ; STRING descriptor of "c9t.pp:"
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
STATIC_LABEL L1849        ; expression: s6 '0' /= s1 '0' = lor return
.word 33621504
.word 16842761
.word 370083842
STATIC_LABEL L1850        ; STRING descriptor of "c9t.rr:"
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
STATIC_LABEL L1852        ; expression: s2 '0' = s6 '0' = lor return
.word 33620480
.word 17170440
.word 370083842
STATIC_LABEL L1853        ; STRING descriptor of "c9t.sh:"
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
STATIC_LABEL L1855        ; descriptor slot of c9b
.word 0
STATIC_LABEL L1856        ; STRING descriptor of "c9b"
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
STATIC_LABEL L1857        ; STRING descriptor of "c9b.pp:"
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
STATIC_LABEL L1859        ; expression: s6 '0' /= s1 '0' = lor return
.word 33621504
.word 16842761
.word 370083842
STATIC_LABEL L1860        ; STRING descriptor of "c9b.rr:"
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
STATIC_LABEL L1862        ; expression: s2 '0' = s6 '0' = lor return
.word 33620480
.word 17170440
.word 370083842
STATIC_LABEL L1863        ; STRING descriptor of "c9b.sh:"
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
STATIC_LABEL L1865        ; descriptor slot of c10t
.word 0
STATIC_LABEL L1866        ; STRING descriptor of "c10t"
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
STATIC_LABEL L1867        ; expression: s6 '1' = s2 '0' /= lor return
.word 50398720
.word 16908296
.word 370084098
STATIC_LABEL L1868        ; STRING descriptor of "c10t.sh:"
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
STATIC_LABEL L1870        ; expression: s2 '1' = s3 '1' = land return
.word 50397696
.word 16973832
.word 370018307
STATIC_LABEL L1871        ; STRING descriptor of "c10t.pp:"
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
STATIC_LABEL L1873        ; descriptor slot of c10b
.word 0
STATIC_LABEL L1874        ; STRING descriptor of "c10b"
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
STATIC_LABEL L1875        ; expression: s6 '1' = s2 '0' /= lor return
.word 50398720
.word 16908296
.word 370084098
STATIC_LABEL L1876        ; STRING descriptor of "c10b.sh:"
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
STATIC_LABEL L1878        ; expression: s2 '1' = s3 '1' = land return
.word 50397696
.word 16973832
.word 370018307
STATIC_LABEL L1879        ; STRING descriptor of "c10b.pp:"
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
STATIC_LABEL L1881        ; descriptor slot of c11t
.word 0
STATIC_LABEL L1882        ; STRING descriptor of "c11t"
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
STATIC_LABEL L1883        ; expression: s3 '0' /= return
.word 33620736
.word 5641
STATIC_LABEL L1884        ; STRING descriptor of "c11t.pp:"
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
STATIC_LABEL L1886        ; STRING descriptor of "c11t.rr:"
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
STATIC_LABEL L1888        ; descriptor slot of c11b
.word 0
STATIC_LABEL L1889        ; STRING descriptor of "c11b"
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
STATIC_LABEL L1890        ; expression: s3 '0' /= return
.word 33620736
.word 5641
STATIC_LABEL L1891        ; STRING descriptor of "c11b.pp:"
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
STATIC_LABEL L1893        ; STRING descriptor of "c11b.rr:"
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
STATIC_LABEL L1895        ; descriptor slot of s0c
.word 0
STATIC_LABEL L1896        ; STRING descriptor of "s0c"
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
STATIC_LABEL L1897        ; descriptor slot of s0b
.word 0
STATIC_LABEL L1898        ; STRING descriptor of "s0b"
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
STATIC_LABEL L1899        ; descriptor slot of s1c
.word 0
STATIC_LABEL L1900        ; STRING descriptor of "s1c"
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
STATIC_LABEL L1901        ; descriptor slot of s1b
.word 0
STATIC_LABEL L1902        ; STRING descriptor of "s1b"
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
STATIC_LABEL L1903        ; descriptor slot of s2c
.word 0
STATIC_LABEL L1904        ; STRING descriptor of "s2c"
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
STATIC_LABEL L1905        ; descriptor slot of s2b
.word 0
STATIC_LABEL L1906        ; STRING descriptor of "s2b"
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
STATIC_LABEL L1907        ; descriptor slot of s3c
.word 0
STATIC_LABEL L1908        ; STRING descriptor of "s3c"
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
STATIC_LABEL L1909        ; descriptor slot of s3b
.word 0
STATIC_LABEL L1910        ; STRING descriptor of "s3b"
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
STATIC_LABEL L1911        ; descriptor slot of f0t
.word 0
STATIC_LABEL L1912        ; STRING descriptor of "f0t"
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
STATIC_LABEL L1913        ; descriptor slot of f0b
.word 0
STATIC_LABEL L1914        ; STRING descriptor of "f0b"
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
STATIC_LABEL L1915        ; descriptor slot of u0t
.word 0
STATIC_LABEL L1916        ; STRING descriptor of "u0t"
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
STATIC_LABEL L1917        ; descriptor slot of u0b
.word 0
STATIC_LABEL L1918        ; STRING descriptor of "u0b"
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
STATIC_LABEL L1919        ; descriptor slot of u1t
.word 0
STATIC_LABEL L1920        ; STRING descriptor of "u1t"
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
STATIC_LABEL L1921        ; descriptor slot of u1b
.word 0
STATIC_LABEL L1922        ; STRING descriptor of "u1b"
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
STATIC_LABEL L1923        ; descriptor slot of u2t
.word 0
STATIC_LABEL L1924        ; STRING descriptor of "u2t"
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
STATIC_LABEL L1925        ; descriptor slot of u2b
.word 0
STATIC_LABEL L1926        ; STRING descriptor of "u2b"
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
STATIC_LABEL L1927        ; descriptor slot of m0c
.word 0
STATIC_LABEL L1928        ; STRING descriptor of "m0c"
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
STATIC_LABEL L1929        ; STRING descriptor of "m0cy"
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
STATIC_LABEL L1930        ; descriptor slot of m0b
.word 0
STATIC_LABEL L1931        ; STRING descriptor of "m0b"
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
STATIC_LABEL L1932        ; STRING descriptor of "m0by"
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
STATIC_LABEL L1933        ; descriptor slot of m1c
.word 0
STATIC_LABEL L1934        ; STRING descriptor of "m1c"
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
STATIC_LABEL L1935        ; STRING descriptor of "m1cy"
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
STATIC_LABEL L1936        ; descriptor slot of m1b
.word 0
STATIC_LABEL L1937        ; STRING descriptor of "m1b"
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
STATIC_LABEL L1938        ; STRING descriptor of "m1by"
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
STATIC_LABEL L1939        ; descriptor slot of m2c
.word 0
STATIC_LABEL L1940        ; STRING descriptor of "m2c"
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
STATIC_LABEL L1941        ; STRING descriptor of "m2cy"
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
STATIC_LABEL L1942        ; descriptor slot of m2b
.word 0
STATIC_LABEL L1943        ; STRING descriptor of "m2b"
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
STATIC_LABEL L1944        ; STRING descriptor of "m2by"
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
STATIC_LABEL L1945        ; descriptor slot of d0t
.word 0
STATIC_LABEL L1946        ; STRING descriptor of "d0t"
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
STATIC_LABEL L1947        ; descriptor slot of d0b
.word 0
STATIC_LABEL L1948        ; STRING descriptor of "d0b"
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
STATIC_LABEL L1949        ; descriptor slot of d1t
.word 0
STATIC_LABEL L1950        ; STRING descriptor of "d1t"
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
STATIC_LABEL L1951        ; descriptor slot of d1b
.word 0
STATIC_LABEL L1952        ; STRING descriptor of "d1b"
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
STATIC_LABEL L1953        ; descriptor slot of d2t
.word 0
STATIC_LABEL L1954        ; STRING descriptor of "d2t"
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
STATIC_LABEL L1955        ; descriptor slot of d2b
.word 0
STATIC_LABEL L1956        ; STRING descriptor of "d2b"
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
STATIC_LABEL L1957        ; descriptor slot of d3t
.word 0
STATIC_LABEL L1958        ; STRING descriptor of "d3t"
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
STATIC_LABEL L1959        ; descriptor slot of d3b
.word 0
STATIC_LABEL L1960        ; STRING descriptor of "d3b"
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
STATIC_LABEL L1961        ; descriptor slot of d4t
.word 0
STATIC_LABEL L1962        ; STRING descriptor of "d4t"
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
STATIC_LABEL L1963        ; descriptor slot of d4b
.word 0
STATIC_LABEL L1964        ; STRING descriptor of "d4b"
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
STATIC_LABEL L1965        ; descriptor slot of d5t
.word 0
STATIC_LABEL L1966        ; STRING descriptor of "d5t"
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
STATIC_LABEL L1967        ; descriptor slot of d5b
.word 0
STATIC_LABEL L1968        ; STRING descriptor of "d5b"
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
STATIC_LABEL L2134        ; STRING descriptor of "k0p"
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
STATIC_LABEL L2135        ; STRING descriptor of "k1p"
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
STATIC_LABEL L2136        ; STRING descriptor of "k2p"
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
STATIC_LABEL L2137        ; STRING descriptor of "k3p"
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
STATIC_LABEL L2138        ; STRING descriptor of "k4p"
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
STATIC_LABEL L2139        ; STRING descriptor of "k5p"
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
STATIC_LABEL L2140        ; STRING descriptor of "k6p"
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
STATIC_LABEL L2141        ; STRING descriptor of "k7p"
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
STATIC_LABEL L2142        ; STRING descriptor of "c0p"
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
STATIC_LABEL L2143        ; STRING descriptor of "c0p.rr:"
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
STATIC_LABEL L2145        ; STRING descriptor of "c0p.pp:"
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
STATIC_LABEL L2147        ; STRING descriptor of "c1p"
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
STATIC_LABEL L2148        ; STRING descriptor of "c1p.pp:"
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
STATIC_LABEL L2150        ; STRING descriptor of "c1p.rr:"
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
STATIC_LABEL L2152        ; STRING descriptor of "c2p"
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
STATIC_LABEL L2153        ; STRING descriptor of "c2p.rr:"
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
STATIC_LABEL L2155        ; STRING descriptor of "c2p.pp:"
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
STATIC_LABEL L2157        ; STRING descriptor of "c2p.sh:"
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
STATIC_LABEL L2159        ; STRING descriptor of "c3p"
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
STATIC_LABEL L2160        ; STRING descriptor of "c3p.rr:"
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
STATIC_LABEL L2162        ; STRING descriptor of "c3p.sh:"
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
STATIC_LABEL L2164        ; STRING descriptor of "c3p.pp:"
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
STATIC_LABEL L2166        ; STRING descriptor of "c4p"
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
STATIC_LABEL L2167        ; STRING descriptor of "c4p.rr:"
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
STATIC_LABEL L2169        ; STRING descriptor of "c4p.pp:"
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
STATIC_LABEL L2171        ; STRING descriptor of "c5p"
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
STATIC_LABEL L2172        ; STRING descriptor of "c5p.rr:"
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
STATIC_LABEL L2174        ; STRING descriptor of "c5p.sh:"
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
STATIC_LABEL L2176        ; STRING descriptor of "c5p.pp:"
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
STATIC_LABEL L2178        ; STRING descriptor of "c6p"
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
STATIC_LABEL L2179        ; STRING descriptor of "c6p.sh:"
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
STATIC_LABEL L2181        ; STRING descriptor of "c6p.rr:"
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
STATIC_LABEL L2183        ; STRING descriptor of "c6p.pp:"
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
STATIC_LABEL L2185        ; STRING descriptor of "c7p"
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
STATIC_LABEL L2186        ; STRING descriptor of "c7p.sh:"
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
STATIC_LABEL L2188        ; STRING descriptor of "c7p.rr:"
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
STATIC_LABEL L2190        ; STRING descriptor of "c7p.pp:"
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
STATIC_LABEL L2192        ; STRING descriptor of "c8p"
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
STATIC_LABEL L2193        ; STRING descriptor of "c8p.sh:"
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
STATIC_LABEL L2195        ; STRING descriptor of "c8p.rr:"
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
STATIC_LABEL L2197        ; STRING descriptor of "c8p.pp:"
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
STATIC_LABEL L2199        ; STRING descriptor of "c9p"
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
STATIC_LABEL L2200        ; STRING descriptor of "c9p.sh:"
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
STATIC_LABEL L2202        ; STRING descriptor of "c9p.rr:"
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
STATIC_LABEL L2204        ; STRING descriptor of "c9p.pp:"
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
STATIC_LABEL L2206        ; STRING descriptor of "c10p"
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
STATIC_LABEL L2207        ; STRING descriptor of "c10p.pp:"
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
STATIC_LABEL L2209        ; STRING descriptor of "c10p.sh:"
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
STATIC_LABEL L2211        ; STRING descriptor of "c11p"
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
STATIC_LABEL L2212        ; STRING descriptor of "c11p.rr:"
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
STATIC_LABEL L2214        ; STRING descriptor of "c11p.pp:"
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
STATIC_LABEL L2216        ; STRING descriptor of "s0p"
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
STATIC_LABEL L2217        ; STRING descriptor of "s1p"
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
STATIC_LABEL L2218        ; STRING descriptor of "s2p"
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
STATIC_LABEL L2219        ; STRING descriptor of "s3p"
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
STATIC_LABEL L2220        ; STRING descriptor of "f0p"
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
STATIC_LABEL L2221        ; STRING descriptor of "u0p"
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
STATIC_LABEL L2222        ; STRING descriptor of "u1p"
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
STATIC_LABEL L2223        ; STRING descriptor of "u2p"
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
STATIC_LABEL L2224        ; STRING descriptor of "m0p"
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
STATIC_LABEL L2225        ; STRING descriptor of "m0py"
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
STATIC_LABEL L2226        ; STRING descriptor of "m1p"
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
STATIC_LABEL L2227        ; STRING descriptor of "m1py"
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
STATIC_LABEL L2228        ; STRING descriptor of "m2p"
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
STATIC_LABEL L2229        ; STRING descriptor of "m2py"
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
STATIC_LABEL L2230        ; STRING descriptor of "d0p"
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
STATIC_LABEL L2231        ; STRING descriptor of "d1p"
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
STATIC_LABEL L2232        ; STRING descriptor of "d2p"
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
STATIC_LABEL L2233        ; STRING descriptor of "d3p"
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
STATIC_LABEL L2234        ; STRING descriptor of "d4p"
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
STATIC_LABEL L2235        ; STRING descriptor of "d5p"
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
STATIC_LABEL L2245        ; report texts of k0t
STATIC_DATA L2236
STATIC_DATA L2237
STATIC_DATA L2238
STATIC_DATA L2239
STATIC_DATA L2240
STATIC_DATA L2241
STATIC_DATA L2242
STATIC_DATA L2243
STATIC_DATA L2244
STATIC_LABEL L2255        ; report texts of k0b
STATIC_DATA L2246
STATIC_DATA L2247
STATIC_DATA L2248
STATIC_DATA L2249
STATIC_DATA L2250
STATIC_DATA L2251
STATIC_DATA L2252
STATIC_DATA L2253
STATIC_DATA L2254
STATIC_LABEL L2265        ; report texts of k0p
STATIC_DATA L2256
STATIC_DATA L2257
STATIC_DATA L2258
STATIC_DATA L2259
STATIC_DATA L2260
STATIC_DATA L2261
STATIC_DATA L2262
STATIC_DATA L2263
STATIC_DATA L2264
STATIC_LABEL L2275        ; report texts of k1t
STATIC_DATA L2266
STATIC_DATA L2267
STATIC_DATA L2268
STATIC_DATA L2269
STATIC_DATA L2270
STATIC_DATA L2271
STATIC_DATA L2272
STATIC_DATA L2273
STATIC_DATA L2274
STATIC_LABEL L2285        ; report texts of k1b
STATIC_DATA L2276
STATIC_DATA L2277
STATIC_DATA L2278
STATIC_DATA L2279
STATIC_DATA L2280
STATIC_DATA L2281
STATIC_DATA L2282
STATIC_DATA L2283
STATIC_DATA L2284
STATIC_LABEL L2295        ; report texts of k1p
STATIC_DATA L2286
STATIC_DATA L2287
STATIC_DATA L2288
STATIC_DATA L2289
STATIC_DATA L2290
STATIC_DATA L2291
STATIC_DATA L2292
STATIC_DATA L2293
STATIC_DATA L2294
STATIC_LABEL L2305        ; report texts of k2t
STATIC_DATA L2296
STATIC_DATA L2297
STATIC_DATA L2298
STATIC_DATA L2299
STATIC_DATA L2300
STATIC_DATA L2301
STATIC_DATA L2302
STATIC_DATA L2303
STATIC_DATA L2304
STATIC_LABEL L2315        ; report texts of k2b
STATIC_DATA L2306
STATIC_DATA L2307
STATIC_DATA L2308
STATIC_DATA L2309
STATIC_DATA L2310
STATIC_DATA L2311
STATIC_DATA L2312
STATIC_DATA L2313
STATIC_DATA L2314
STATIC_LABEL L2325        ; report texts of k2p
STATIC_DATA L2316
STATIC_DATA L2317
STATIC_DATA L2318
STATIC_DATA L2319
STATIC_DATA L2320
STATIC_DATA L2321
STATIC_DATA L2322
STATIC_DATA L2323
STATIC_DATA L2324
STATIC_LABEL L2335        ; report texts of k3t
STATIC_DATA L2326
STATIC_DATA L2327
STATIC_DATA L2328
STATIC_DATA L2329
STATIC_DATA L2330
STATIC_DATA L2331
STATIC_DATA L2332
STATIC_DATA L2333
STATIC_DATA L2334
STATIC_LABEL L2345        ; report texts of k3b
STATIC_DATA L2336
STATIC_DATA L2337
STATIC_DATA L2338
STATIC_DATA L2339
STATIC_DATA L2340
STATIC_DATA L2341
STATIC_DATA L2342
STATIC_DATA L2343
STATIC_DATA L2344
STATIC_LABEL L2355        ; report texts of k3p
STATIC_DATA L2346
STATIC_DATA L2347
STATIC_DATA L2348
STATIC_DATA L2349
STATIC_DATA L2350
STATIC_DATA L2351
STATIC_DATA L2352
STATIC_DATA L2353
STATIC_DATA L2354
STATIC_LABEL L2365        ; report texts of k4t
STATIC_DATA L2356
STATIC_DATA L2357
STATIC_DATA L2358
STATIC_DATA L2359
STATIC_DATA L2360
STATIC_DATA L2361
STATIC_DATA L2362
STATIC_DATA L2363
STATIC_DATA L2364
STATIC_LABEL L2375        ; report texts of k4b
STATIC_DATA L2366
STATIC_DATA L2367
STATIC_DATA L2368
STATIC_DATA L2369
STATIC_DATA L2370
STATIC_DATA L2371
STATIC_DATA L2372
STATIC_DATA L2373
STATIC_DATA L2374
STATIC_LABEL L2385        ; report texts of k4p
STATIC_DATA L2376
STATIC_DATA L2377
STATIC_DATA L2378
STATIC_DATA L2379
STATIC_DATA L2380
STATIC_DATA L2381
STATIC_DATA L2382
STATIC_DATA L2383
STATIC_DATA L2384
STATIC_LABEL L2395        ; report texts of k5t
STATIC_DATA L2386
STATIC_DATA L2387
STATIC_DATA L2388
STATIC_DATA L2389
STATIC_DATA L2390
STATIC_DATA L2391
STATIC_DATA L2392
STATIC_DATA L2393
STATIC_DATA L2394
STATIC_LABEL L2405        ; report texts of k5b
STATIC_DATA L2396
STATIC_DATA L2397
STATIC_DATA L2398
STATIC_DATA L2399
STATIC_DATA L2400
STATIC_DATA L2401
STATIC_DATA L2402
STATIC_DATA L2403
STATIC_DATA L2404
STATIC_LABEL L2415        ; report texts of k5p
STATIC_DATA L2406
STATIC_DATA L2407
STATIC_DATA L2408
STATIC_DATA L2409
STATIC_DATA L2410
STATIC_DATA L2411
STATIC_DATA L2412
STATIC_DATA L2413
STATIC_DATA L2414
STATIC_LABEL L2425        ; report texts of k6t
STATIC_DATA L2416
STATIC_DATA L2417
STATIC_DATA L2418
STATIC_DATA L2419
STATIC_DATA L2420
STATIC_DATA L2421
STATIC_DATA L2422
STATIC_DATA L2423
STATIC_DATA L2424
STATIC_LABEL L2435        ; report texts of k6b
STATIC_DATA L2426
STATIC_DATA L2427
STATIC_DATA L2428
STATIC_DATA L2429
STATIC_DATA L2430
STATIC_DATA L2431
STATIC_DATA L2432
STATIC_DATA L2433
STATIC_DATA L2434
STATIC_LABEL L2445        ; report texts of k6p
STATIC_DATA L2436
STATIC_DATA L2437
STATIC_DATA L2438
STATIC_DATA L2439
STATIC_DATA L2440
STATIC_DATA L2441
STATIC_DATA L2442
STATIC_DATA L2443
STATIC_DATA L2444
STATIC_LABEL L2455        ; report texts of k7t
STATIC_DATA L2446
STATIC_DATA L2447
STATIC_DATA L2448
STATIC_DATA L2449
STATIC_DATA L2450
STATIC_DATA L2451
STATIC_DATA L2452
STATIC_DATA L2453
STATIC_DATA L2454
STATIC_LABEL L2465        ; report texts of k7b
STATIC_DATA L2456
STATIC_DATA L2457
STATIC_DATA L2458
STATIC_DATA L2459
STATIC_DATA L2460
STATIC_DATA L2461
STATIC_DATA L2462
STATIC_DATA L2463
STATIC_DATA L2464
STATIC_LABEL L2475        ; report texts of k7p
STATIC_DATA L2466
STATIC_DATA L2467
STATIC_DATA L2468
STATIC_DATA L2469
STATIC_DATA L2470
STATIC_DATA L2471
STATIC_DATA L2472
STATIC_DATA L2473
STATIC_DATA L2474
STATIC_LABEL L2485        ; report texts of c0t
STATIC_DATA L2476
STATIC_DATA L2477
STATIC_DATA L2478
STATIC_DATA L2479
STATIC_DATA L2480
STATIC_DATA L2481
STATIC_DATA L2482
STATIC_DATA L2483
STATIC_DATA L2484
STATIC_LABEL L2495        ; report texts of c0b
STATIC_DATA L2486
STATIC_DATA L2487
STATIC_DATA L2488
STATIC_DATA L2489
STATIC_DATA L2490
STATIC_DATA L2491
STATIC_DATA L2492
STATIC_DATA L2493
STATIC_DATA L2494
STATIC_LABEL L2505        ; report texts of c0p
STATIC_DATA L2496
STATIC_DATA L2497
STATIC_DATA L2498
STATIC_DATA L2499
STATIC_DATA L2500
STATIC_DATA L2501
STATIC_DATA L2502
STATIC_DATA L2503
STATIC_DATA L2504
STATIC_LABEL L2515        ; report texts of c1t
STATIC_DATA L2506
STATIC_DATA L2507
STATIC_DATA L2508
STATIC_DATA L2509
STATIC_DATA L2510
STATIC_DATA L2511
STATIC_DATA L2512
STATIC_DATA L2513
STATIC_DATA L2514
STATIC_LABEL L2525        ; report texts of c1b
STATIC_DATA L2516
STATIC_DATA L2517
STATIC_DATA L2518
STATIC_DATA L2519
STATIC_DATA L2520
STATIC_DATA L2521
STATIC_DATA L2522
STATIC_DATA L2523
STATIC_DATA L2524
STATIC_LABEL L2535        ; report texts of c1p
STATIC_DATA L2526
STATIC_DATA L2527
STATIC_DATA L2528
STATIC_DATA L2529
STATIC_DATA L2530
STATIC_DATA L2531
STATIC_DATA L2532
STATIC_DATA L2533
STATIC_DATA L2534
STATIC_LABEL L2545        ; report texts of c2t
STATIC_DATA L2536
STATIC_DATA L2537
STATIC_DATA L2538
STATIC_DATA L2539
STATIC_DATA L2540
STATIC_DATA L2541
STATIC_DATA L2542
STATIC_DATA L2543
STATIC_DATA L2544
STATIC_LABEL L2555        ; report texts of c2b
STATIC_DATA L2546
STATIC_DATA L2547
STATIC_DATA L2548
STATIC_DATA L2549
STATIC_DATA L2550
STATIC_DATA L2551
STATIC_DATA L2552
STATIC_DATA L2553
STATIC_DATA L2554
STATIC_LABEL L2565        ; report texts of c2p
STATIC_DATA L2556
STATIC_DATA L2557
STATIC_DATA L2558
STATIC_DATA L2559
STATIC_DATA L2560
STATIC_DATA L2561
STATIC_DATA L2562
STATIC_DATA L2563
STATIC_DATA L2564
STATIC_LABEL L2575        ; report texts of c3t
STATIC_DATA L2566
STATIC_DATA L2567
STATIC_DATA L2568
STATIC_DATA L2569
STATIC_DATA L2570
STATIC_DATA L2571
STATIC_DATA L2572
STATIC_DATA L2573
STATIC_DATA L2574
STATIC_LABEL L2585        ; report texts of c3b
STATIC_DATA L2576
STATIC_DATA L2577
STATIC_DATA L2578
STATIC_DATA L2579
STATIC_DATA L2580
STATIC_DATA L2581
STATIC_DATA L2582
STATIC_DATA L2583
STATIC_DATA L2584
STATIC_LABEL L2595        ; report texts of c3p
STATIC_DATA L2586
STATIC_DATA L2587
STATIC_DATA L2588
STATIC_DATA L2589
STATIC_DATA L2590
STATIC_DATA L2591
STATIC_DATA L2592
STATIC_DATA L2593
STATIC_DATA L2594
STATIC_LABEL L2605        ; report texts of c4t
STATIC_DATA L2596
STATIC_DATA L2597
STATIC_DATA L2598
STATIC_DATA L2599
STATIC_DATA L2600
STATIC_DATA L2601
STATIC_DATA L2602
STATIC_DATA L2603
STATIC_DATA L2604
STATIC_LABEL L2615        ; report texts of c4b
STATIC_DATA L2606
STATIC_DATA L2607
STATIC_DATA L2608
STATIC_DATA L2609
STATIC_DATA L2610
STATIC_DATA L2611
STATIC_DATA L2612
STATIC_DATA L2613
STATIC_DATA L2614
STATIC_LABEL L2625        ; report texts of c4p
STATIC_DATA L2616
STATIC_DATA L2617
STATIC_DATA L2618
STATIC_DATA L2619
STATIC_DATA L2620
STATIC_DATA L2621
STATIC_DATA L2622
STATIC_DATA L2623
STATIC_DATA L2624
STATIC_LABEL L2635        ; report texts of c5t
STATIC_DATA L2626
STATIC_DATA L2627
STATIC_DATA L2628
STATIC_DATA L2629
STATIC_DATA L2630
STATIC_DATA L2631
STATIC_DATA L2632
STATIC_DATA L2633
STATIC_DATA L2634
STATIC_LABEL L2645        ; report texts of c5b
STATIC_DATA L2636
STATIC_DATA L2637
STATIC_DATA L2638
STATIC_DATA L2639
STATIC_DATA L2640
STATIC_DATA L2641
STATIC_DATA L2642
STATIC_DATA L2643
STATIC_DATA L2644
STATIC_LABEL L2655        ; report texts of c5p
STATIC_DATA L2646
STATIC_DATA L2647
STATIC_DATA L2648
STATIC_DATA L2649
STATIC_DATA L2650
STATIC_DATA L2651
STATIC_DATA L2652
STATIC_DATA L2653
STATIC_DATA L2654
STATIC_LABEL L2665        ; report texts of c6t
STATIC_DATA L2656
STATIC_DATA L2657
STATIC_DATA L2658
STATIC_DATA L2659
STATIC_DATA L2660
STATIC_DATA L2661
STATIC_DATA L2662
STATIC_DATA L2663
STATIC_DATA L2664
STATIC_LABEL L2675        ; report texts of c6b
STATIC_DATA L2666
STATIC_DATA L2667
STATIC_DATA L2668
STATIC_DATA L2669
STATIC_DATA L2670
STATIC_DATA L2671
STATIC_DATA L2672
STATIC_DATA L2673
STATIC_DATA L2674
STATIC_LABEL L2685        ; report texts of c6p
STATIC_DATA L2676
STATIC_DATA L2677
STATIC_DATA L2678
STATIC_DATA L2679
STATIC_DATA L2680
STATIC_DATA L2681
STATIC_DATA L2682
STATIC_DATA L2683
STATIC_DATA L2684
STATIC_LABEL L2695        ; report texts of c7t
STATIC_DATA L2686
STATIC_DATA L2687
STATIC_DATA L2688
STATIC_DATA L2689
STATIC_DATA L2690
STATIC_DATA L2691
STATIC_DATA L2692
STATIC_DATA L2693
STATIC_DATA L2694
STATIC_LABEL L2705        ; report texts of c7b
STATIC_DATA L2696
STATIC_DATA L2697
STATIC_DATA L2698
STATIC_DATA L2699
STATIC_DATA L2700
STATIC_DATA L2701
STATIC_DATA L2702
STATIC_DATA L2703
STATIC_DATA L2704
STATIC_LABEL L2715        ; report texts of c7p
STATIC_DATA L2706
STATIC_DATA L2707
STATIC_DATA L2708
STATIC_DATA L2709
STATIC_DATA L2710
STATIC_DATA L2711
STATIC_DATA L2712
STATIC_DATA L2713
STATIC_DATA L2714
STATIC_LABEL L2725        ; report texts of c8t
STATIC_DATA L2716
STATIC_DATA L2717
STATIC_DATA L2718
STATIC_DATA L2719
STATIC_DATA L2720
STATIC_DATA L2721
STATIC_DATA L2722
STATIC_DATA L2723
STATIC_DATA L2724
STATIC_LABEL L2735        ; report texts of c8b
STATIC_DATA L2726
STATIC_DATA L2727
STATIC_DATA L2728
STATIC_DATA L2729
STATIC_DATA L2730
STATIC_DATA L2731
STATIC_DATA L2732
STATIC_DATA L2733
STATIC_DATA L2734
STATIC_LABEL L2745        ; report texts of c8p
STATIC_DATA L2736
STATIC_DATA L2737
STATIC_DATA L2738
STATIC_DATA L2739
STATIC_DATA L2740
STATIC_DATA L2741
STATIC_DATA L2742
STATIC_DATA L2743
STATIC_DATA L2744
STATIC_LABEL L2755        ; report texts of c9t
STATIC_DATA L2746
STATIC_DATA L2747
STATIC_DATA L2748
STATIC_DATA L2749
STATIC_DATA L2750
STATIC_DATA L2751
STATIC_DATA L2752
STATIC_DATA L2753
STATIC_DATA L2754
STATIC_LABEL L2765        ; report texts of c9b
STATIC_DATA L2756
STATIC_DATA L2757
STATIC_DATA L2758
STATIC_DATA L2759
STATIC_DATA L2760
STATIC_DATA L2761
STATIC_DATA L2762
STATIC_DATA L2763
STATIC_DATA L2764
STATIC_LABEL L2775        ; report texts of c9p
STATIC_DATA L2766
STATIC_DATA L2767
STATIC_DATA L2768
STATIC_DATA L2769
STATIC_DATA L2770
STATIC_DATA L2771
STATIC_DATA L2772
STATIC_DATA L2773
STATIC_DATA L2774
STATIC_LABEL L2785        ; report texts of c10t
STATIC_DATA L2776
STATIC_DATA L2777
STATIC_DATA L2778
STATIC_DATA L2779
STATIC_DATA L2780
STATIC_DATA L2781
STATIC_DATA L2782
STATIC_DATA L2783
STATIC_DATA L2784
STATIC_LABEL L2795        ; report texts of c10b
STATIC_DATA L2786
STATIC_DATA L2787
STATIC_DATA L2788
STATIC_DATA L2789
STATIC_DATA L2790
STATIC_DATA L2791
STATIC_DATA L2792
STATIC_DATA L2793
STATIC_DATA L2794
STATIC_LABEL L2805        ; report texts of c10p
STATIC_DATA L2796
STATIC_DATA L2797
STATIC_DATA L2798
STATIC_DATA L2799
STATIC_DATA L2800
STATIC_DATA L2801
STATIC_DATA L2802
STATIC_DATA L2803
STATIC_DATA L2804
STATIC_LABEL L2815        ; report texts of c11t
STATIC_DATA L2806
STATIC_DATA L2807
STATIC_DATA L2808
STATIC_DATA L2809
STATIC_DATA L2810
STATIC_DATA L2811
STATIC_DATA L2812
STATIC_DATA L2813
STATIC_DATA L2814
STATIC_LABEL L2825        ; report texts of c11b
STATIC_DATA L2816
STATIC_DATA L2817
STATIC_DATA L2818
STATIC_DATA L2819
STATIC_DATA L2820
STATIC_DATA L2821
STATIC_DATA L2822
STATIC_DATA L2823
STATIC_DATA L2824
STATIC_LABEL L2835        ; report texts of c11p
STATIC_DATA L2826
STATIC_DATA L2827
STATIC_DATA L2828
STATIC_DATA L2829
STATIC_DATA L2830
STATIC_DATA L2831
STATIC_DATA L2832
STATIC_DATA L2833
STATIC_DATA L2834
STATIC_LABEL L2845        ; report texts of s0c
STATIC_DATA L2836
STATIC_DATA L2837
STATIC_DATA L2838
STATIC_DATA L2839
STATIC_DATA L2840
STATIC_DATA L2841
STATIC_DATA L2842
STATIC_DATA L2843
STATIC_DATA L2844
STATIC_LABEL L2855        ; report texts of s0b
STATIC_DATA L2846
STATIC_DATA L2847
STATIC_DATA L2848
STATIC_DATA L2849
STATIC_DATA L2850
STATIC_DATA L2851
STATIC_DATA L2852
STATIC_DATA L2853
STATIC_DATA L2854
STATIC_LABEL L2865        ; report texts of s0p
STATIC_DATA L2856
STATIC_DATA L2857
STATIC_DATA L2858
STATIC_DATA L2859
STATIC_DATA L2860
STATIC_DATA L2861
STATIC_DATA L2862
STATIC_DATA L2863
STATIC_DATA L2864
STATIC_LABEL L2875        ; report texts of s1c
STATIC_DATA L2866
STATIC_DATA L2867
STATIC_DATA L2868
STATIC_DATA L2869
STATIC_DATA L2870
STATIC_DATA L2871
STATIC_DATA L2872
STATIC_DATA L2873
STATIC_DATA L2874
STATIC_LABEL L2885        ; report texts of s1b
STATIC_DATA L2876
STATIC_DATA L2877
STATIC_DATA L2878
STATIC_DATA L2879
STATIC_DATA L2880
STATIC_DATA L2881
STATIC_DATA L2882
STATIC_DATA L2883
STATIC_DATA L2884
STATIC_LABEL L2895        ; report texts of s1p
STATIC_DATA L2886
STATIC_DATA L2887
STATIC_DATA L2888
STATIC_DATA L2889
STATIC_DATA L2890
STATIC_DATA L2891
STATIC_DATA L2892
STATIC_DATA L2893
STATIC_DATA L2894
STATIC_LABEL L2905        ; report texts of s2c
STATIC_DATA L2896
STATIC_DATA L2897
STATIC_DATA L2898
STATIC_DATA L2899
STATIC_DATA L2900
STATIC_DATA L2901
STATIC_DATA L2902
STATIC_DATA L2903
STATIC_DATA L2904
STATIC_LABEL L2915        ; report texts of s2b
STATIC_DATA L2906
STATIC_DATA L2907
STATIC_DATA L2908
STATIC_DATA L2909
STATIC_DATA L2910
STATIC_DATA L2911
STATIC_DATA L2912
STATIC_DATA L2913
STATIC_DATA L2914
STATIC_LABEL L2925        ; report texts of s2p
STATIC_DATA L2916
STATIC_DATA L2917
STATIC_DATA L2918
STATIC_DATA L2919
STATIC_DATA L2920
STATIC_DATA L2921
STATIC_DATA L2922
STATIC_DATA L2923
STATIC_DATA L2924
STATIC_LABEL L2935        ; report texts of s3c
STATIC_DATA L2926
STATIC_DATA L2927
STATIC_DATA L2928
STATIC_DATA L2929
STATIC_DATA L2930
STATIC_DATA L2931
STATIC_DATA L2932
STATIC_DATA L2933
STATIC_DATA L2934
STATIC_LABEL L2945        ; report texts of s3b
STATIC_DATA L2936
STATIC_DATA L2937
STATIC_DATA L2938
STATIC_DATA L2939
STATIC_DATA L2940
STATIC_DATA L2941
STATIC_DATA L2942
STATIC_DATA L2943
STATIC_DATA L2944
STATIC_LABEL L2955        ; report texts of s3p
STATIC_DATA L2946
STATIC_DATA L2947
STATIC_DATA L2948
STATIC_DATA L2949
STATIC_DATA L2950
STATIC_DATA L2951
STATIC_DATA L2952
STATIC_DATA L2953
STATIC_DATA L2954
STATIC_LABEL L2965        ; report texts of f0t
STATIC_DATA L2956
STATIC_DATA L2957
STATIC_DATA L2958
STATIC_DATA L2959
STATIC_DATA L2960
STATIC_DATA L2961
STATIC_DATA L2962
STATIC_DATA L2963
STATIC_DATA L2964
STATIC_LABEL L2975        ; report texts of f0b
STATIC_DATA L2966
STATIC_DATA L2967
STATIC_DATA L2968
STATIC_DATA L2969
STATIC_DATA L2970
STATIC_DATA L2971
STATIC_DATA L2972
STATIC_DATA L2973
STATIC_DATA L2974
STATIC_LABEL L2985        ; report texts of f0p
STATIC_DATA L2976
STATIC_DATA L2977
STATIC_DATA L2978
STATIC_DATA L2979
STATIC_DATA L2980
STATIC_DATA L2981
STATIC_DATA L2982
STATIC_DATA L2983
STATIC_DATA L2984
STATIC_LABEL L2995        ; report texts of u0t
STATIC_DATA L2986
STATIC_DATA L2987
STATIC_DATA L2988
STATIC_DATA L2989
STATIC_DATA L2990
STATIC_DATA L2991
STATIC_DATA L2992
STATIC_DATA L2993
STATIC_DATA L2994
STATIC_LABEL L3005        ; report texts of u0b
STATIC_DATA L2996
STATIC_DATA L2997
STATIC_DATA L2998
STATIC_DATA L2999
STATIC_DATA L3000
STATIC_DATA L3001
STATIC_DATA L3002
STATIC_DATA L3003
STATIC_DATA L3004
STATIC_LABEL L3015        ; report texts of u0p
STATIC_DATA L3006
STATIC_DATA L3007
STATIC_DATA L3008
STATIC_DATA L3009
STATIC_DATA L3010
STATIC_DATA L3011
STATIC_DATA L3012
STATIC_DATA L3013
STATIC_DATA L3014
STATIC_LABEL L3025        ; report texts of u1t
STATIC_DATA L3016
STATIC_DATA L3017
STATIC_DATA L3018
STATIC_DATA L3019
STATIC_DATA L3020
STATIC_DATA L3021
STATIC_DATA L3022
STATIC_DATA L3023
STATIC_DATA L3024
STATIC_LABEL L3035        ; report texts of u1b
STATIC_DATA L3026
STATIC_DATA L3027
STATIC_DATA L3028
STATIC_DATA L3029
STATIC_DATA L3030
STATIC_DATA L3031
STATIC_DATA L3032
STATIC_DATA L3033
STATIC_DATA L3034
STATIC_LABEL L3045        ; report texts of u1p
STATIC_DATA L3036
STATIC_DATA L3037
STATIC_DATA L3038
STATIC_DATA L3039
STATIC_DATA L3040
STATIC_DATA L3041
STATIC_DATA L3042
STATIC_DATA L3043
STATIC_DATA L3044
STATIC_LABEL L3055        ; report texts of u2t
STATIC_DATA L3046
STATIC_DATA L3047
STATIC_DATA L3048
STATIC_DATA L3049
STATIC_DATA L3050
STATIC_DATA L3051
STATIC_DATA L3052
STATIC_DATA L3053
STATIC_DATA L3054
STATIC_LABEL L3065        ; report texts of u2b
STATIC_DATA L3056
STATIC_DATA L3057
STATIC_DATA L3058
STATIC_DATA L3059
STATIC_DATA L3060
STATIC_DATA L3061
STATIC_DATA L3062
STATIC_DATA L3063
STATIC_DATA L3064
STATIC_LABEL L3075        ; report texts of u2p
STATIC_DATA L3066
STATIC_DATA L3067
STATIC_DATA L3068
STATIC_DATA L3069
STATIC_DATA L3070
STATIC_DATA L3071
STATIC_DATA L3072
STATIC_DATA L3073
STATIC_DATA L3074
STATIC_LABEL L3085        ; report texts of m0c
STATIC_DATA L3076
STATIC_DATA L3077
STATIC_DATA L3078
STATIC_DATA L3079
STATIC_DATA L3080
STATIC_DATA L3081
STATIC_DATA L3082
STATIC_DATA L3083
STATIC_DATA L3084
STATIC_LABEL L3095        ; report texts of m0cy
STATIC_DATA L3086
STATIC_DATA L3087
STATIC_DATA L3088
STATIC_DATA L3089
STATIC_DATA L3090
STATIC_DATA L3091
STATIC_DATA L3092
STATIC_DATA L3093
STATIC_DATA L3094
STATIC_LABEL L3105        ; report texts of m0b
STATIC_DATA L3096
STATIC_DATA L3097
STATIC_DATA L3098
STATIC_DATA L3099
STATIC_DATA L3100
STATIC_DATA L3101
STATIC_DATA L3102
STATIC_DATA L3103
STATIC_DATA L3104
STATIC_LABEL L3115        ; report texts of m0by
STATIC_DATA L3106
STATIC_DATA L3107
STATIC_DATA L3108
STATIC_DATA L3109
STATIC_DATA L3110
STATIC_DATA L3111
STATIC_DATA L3112
STATIC_DATA L3113
STATIC_DATA L3114
STATIC_LABEL L3125        ; report texts of m0p
STATIC_DATA L3116
STATIC_DATA L3117
STATIC_DATA L3118
STATIC_DATA L3119
STATIC_DATA L3120
STATIC_DATA L3121
STATIC_DATA L3122
STATIC_DATA L3123
STATIC_DATA L3124
STATIC_LABEL L3135        ; report texts of m0py
STATIC_DATA L3126
STATIC_DATA L3127
STATIC_DATA L3128
STATIC_DATA L3129
STATIC_DATA L3130
STATIC_DATA L3131
STATIC_DATA L3132
STATIC_DATA L3133
STATIC_DATA L3134
STATIC_LABEL L3145        ; report texts of m1c
STATIC_DATA L3136
STATIC_DATA L3137
STATIC_DATA L3138
STATIC_DATA L3139
STATIC_DATA L3140
STATIC_DATA L3141
STATIC_DATA L3142
STATIC_DATA L3143
STATIC_DATA L3144
STATIC_LABEL L3155        ; report texts of m1cy
STATIC_DATA L3146
STATIC_DATA L3147
STATIC_DATA L3148
STATIC_DATA L3149
STATIC_DATA L3150
STATIC_DATA L3151
STATIC_DATA L3152
STATIC_DATA L3153
STATIC_DATA L3154
STATIC_LABEL L3165        ; report texts of m1b
STATIC_DATA L3156
STATIC_DATA L3157
STATIC_DATA L3158
STATIC_DATA L3159
STATIC_DATA L3160
STATIC_DATA L3161
STATIC_DATA L3162
STATIC_DATA L3163
STATIC_DATA L3164
STATIC_LABEL L3175        ; report texts of m1by
STATIC_DATA L3166
STATIC_DATA L3167
STATIC_DATA L3168
STATIC_DATA L3169
STATIC_DATA L3170
STATIC_DATA L3171
STATIC_DATA L3172
STATIC_DATA L3173
STATIC_DATA L3174
STATIC_LABEL L3185        ; report texts of m1p
STATIC_DATA L3176
STATIC_DATA L3177
STATIC_DATA L3178
STATIC_DATA L3179
STATIC_DATA L3180
STATIC_DATA L3181
STATIC_DATA L3182
STATIC_DATA L3183
STATIC_DATA L3184
STATIC_LABEL L3195        ; report texts of m1py
STATIC_DATA L3186
STATIC_DATA L3187
STATIC_DATA L3188
STATIC_DATA L3189
STATIC_DATA L3190
STATIC_DATA L3191
STATIC_DATA L3192
STATIC_DATA L3193
STATIC_DATA L3194
STATIC_LABEL L3205        ; report texts of m2c
STATIC_DATA L3196
STATIC_DATA L3197
STATIC_DATA L3198
STATIC_DATA L3199
STATIC_DATA L3200
STATIC_DATA L3201
STATIC_DATA L3202
STATIC_DATA L3203
STATIC_DATA L3204
STATIC_LABEL L3215        ; report texts of m2cy
STATIC_DATA L3206
STATIC_DATA L3207
STATIC_DATA L3208
STATIC_DATA L3209
STATIC_DATA L3210
STATIC_DATA L3211
STATIC_DATA L3212
STATIC_DATA L3213
STATIC_DATA L3214
STATIC_LABEL L3225        ; report texts of m2b
STATIC_DATA L3216
STATIC_DATA L3217
STATIC_DATA L3218
STATIC_DATA L3219
STATIC_DATA L3220
STATIC_DATA L3221
STATIC_DATA L3222
STATIC_DATA L3223
STATIC_DATA L3224
STATIC_LABEL L3235        ; report texts of m2by
STATIC_DATA L3226
STATIC_DATA L3227
STATIC_DATA L3228
STATIC_DATA L3229
STATIC_DATA L3230
STATIC_DATA L3231
STATIC_DATA L3232
STATIC_DATA L3233
STATIC_DATA L3234
STATIC_LABEL L3245        ; report texts of m2p
STATIC_DATA L3236
STATIC_DATA L3237
STATIC_DATA L3238
STATIC_DATA L3239
STATIC_DATA L3240
STATIC_DATA L3241
STATIC_DATA L3242
STATIC_DATA L3243
STATIC_DATA L3244
STATIC_LABEL L3255        ; report texts of m2py
STATIC_DATA L3246
STATIC_DATA L3247
STATIC_DATA L3248
STATIC_DATA L3249
STATIC_DATA L3250
STATIC_DATA L3251
STATIC_DATA L3252
STATIC_DATA L3253
STATIC_DATA L3254
STATIC_LABEL L3265        ; report texts of d0t
STATIC_DATA L3256
STATIC_DATA L3257
STATIC_DATA L3258
STATIC_DATA L3259
STATIC_DATA L3260
STATIC_DATA L3261
STATIC_DATA L3262
STATIC_DATA L3263
STATIC_DATA L3264
STATIC_LABEL L3275        ; report texts of d0b
STATIC_DATA L3266
STATIC_DATA L3267
STATIC_DATA L3268
STATIC_DATA L3269
STATIC_DATA L3270
STATIC_DATA L3271
STATIC_DATA L3272
STATIC_DATA L3273
STATIC_DATA L3274
STATIC_LABEL L3285        ; report texts of d0p
STATIC_DATA L3276
STATIC_DATA L3277
STATIC_DATA L3278
STATIC_DATA L3279
STATIC_DATA L3280
STATIC_DATA L3281
STATIC_DATA L3282
STATIC_DATA L3283
STATIC_DATA L3284
STATIC_LABEL L3295        ; report texts of d1t
STATIC_DATA L3286
STATIC_DATA L3287
STATIC_DATA L3288
STATIC_DATA L3289
STATIC_DATA L3290
STATIC_DATA L3291
STATIC_DATA L3292
STATIC_DATA L3293
STATIC_DATA L3294
STATIC_LABEL L3305        ; report texts of d1b
STATIC_DATA L3296
STATIC_DATA L3297
STATIC_DATA L3298
STATIC_DATA L3299
STATIC_DATA L3300
STATIC_DATA L3301
STATIC_DATA L3302
STATIC_DATA L3303
STATIC_DATA L3304
STATIC_LABEL L3315        ; report texts of d1p
STATIC_DATA L3306
STATIC_DATA L3307
STATIC_DATA L3308
STATIC_DATA L3309
STATIC_DATA L3310
STATIC_DATA L3311
STATIC_DATA L3312
STATIC_DATA L3313
STATIC_DATA L3314
STATIC_LABEL L3325        ; report texts of d2t
STATIC_DATA L3316
STATIC_DATA L3317
STATIC_DATA L3318
STATIC_DATA L3319
STATIC_DATA L3320
STATIC_DATA L3321
STATIC_DATA L3322
STATIC_DATA L3323
STATIC_DATA L3324
STATIC_LABEL L3335        ; report texts of d2b
STATIC_DATA L3326
STATIC_DATA L3327
STATIC_DATA L3328
STATIC_DATA L3329
STATIC_DATA L3330
STATIC_DATA L3331
STATIC_DATA L3332
STATIC_DATA L3333
STATIC_DATA L3334
STATIC_LABEL L3345        ; report texts of d2p
STATIC_DATA L3336
STATIC_DATA L3337
STATIC_DATA L3338
STATIC_DATA L3339
STATIC_DATA L3340
STATIC_DATA L3341
STATIC_DATA L3342
STATIC_DATA L3343
STATIC_DATA L3344
STATIC_LABEL L3355        ; report texts of d3t
STATIC_DATA L3346
STATIC_DATA L3347
STATIC_DATA L3348
STATIC_DATA L3349
STATIC_DATA L3350
STATIC_DATA L3351
STATIC_DATA L3352
STATIC_DATA L3353
STATIC_DATA L3354
STATIC_LABEL L3365        ; report texts of d3b
STATIC_DATA L3356
STATIC_DATA L3357
STATIC_DATA L3358
STATIC_DATA L3359
STATIC_DATA L3360
STATIC_DATA L3361
STATIC_DATA L3362
STATIC_DATA L3363
STATIC_DATA L3364
STATIC_LABEL L3375        ; report texts of d3p
STATIC_DATA L3366
STATIC_DATA L3367
STATIC_DATA L3368
STATIC_DATA L3369
STATIC_DATA L3370
STATIC_DATA L3371
STATIC_DATA L3372
STATIC_DATA L3373
STATIC_DATA L3374
STATIC_LABEL L3385        ; report texts of d4t
STATIC_DATA L3376
STATIC_DATA L3377
STATIC_DATA L3378
STATIC_DATA L3379
STATIC_DATA L3380
STATIC_DATA L3381
STATIC_DATA L3382
STATIC_DATA L3383
STATIC_DATA L3384
STATIC_LABEL L3395        ; report texts of d4b
STATIC_DATA L3386
STATIC_DATA L3387
STATIC_DATA L3388
STATIC_DATA L3389
STATIC_DATA L3390
STATIC_DATA L3391
STATIC_DATA L3392
STATIC_DATA L3393
STATIC_DATA L3394
STATIC_LABEL L3405        ; report texts of d4p
STATIC_DATA L3396
STATIC_DATA L3397
STATIC_DATA L3398
STATIC_DATA L3399
STATIC_DATA L3400
STATIC_DATA L3401
STATIC_DATA L3402
STATIC_DATA L3403
STATIC_DATA L3404
STATIC_LABEL L3415        ; report texts of d5t
STATIC_DATA L3406
STATIC_DATA L3407
STATIC_DATA L3408
STATIC_DATA L3409
STATIC_DATA L3410
STATIC_DATA L3411
STATIC_DATA L3412
STATIC_DATA L3413
STATIC_DATA L3414
STATIC_LABEL L3425        ; report texts of d5b
STATIC_DATA L3416
STATIC_DATA L3417
STATIC_DATA L3418
STATIC_DATA L3419
STATIC_DATA L3420
STATIC_DATA L3421
STATIC_DATA L3422
STATIC_DATA L3423
STATIC_DATA L3424
STATIC_LABEL L3435        ; report texts of d5p
STATIC_DATA L3426
STATIC_DATA L3427
STATIC_DATA L3428
STATIC_DATA L3429
STATIC_DATA L3430
STATIC_DATA L3431
STATIC_DATA L3432
STATIC_DATA L3433
STATIC_DATA L3434
STATIC_LABEL L3445        ; report texts of w0a
STATIC_DATA L3436
STATIC_DATA L3437
STATIC_DATA L3438
STATIC_DATA L3439
STATIC_DATA L3440
STATIC_DATA L3441
STATIC_DATA L3442
STATIC_DATA L3443
STATIC_DATA L3444
STATIC_LABEL L3455        ; report texts of w0p
STATIC_DATA L3446
STATIC_DATA L3447
STATIC_DATA L3448
STATIC_DATA L3449
STATIC_DATA L3450
STATIC_DATA L3451
STATIC_DATA L3452
STATIC_DATA L3453
STATIC_DATA L3454
STATIC_LABEL L3465        ; report texts of w1a
STATIC_DATA L3456
STATIC_DATA L3457
STATIC_DATA L3458
STATIC_DATA L3459
STATIC_DATA L3460
STATIC_DATA L3461
STATIC_DATA L3462
STATIC_DATA L3463
STATIC_DATA L3464
STATIC_LABEL L3475        ; report texts of w1p
STATIC_DATA L3466
STATIC_DATA L3467
STATIC_DATA L3468
STATIC_DATA L3469
STATIC_DATA L3470
STATIC_DATA L3471
STATIC_DATA L3472
STATIC_DATA L3473
STATIC_DATA L3474
STATIC_LABEL L3485        ; report texts of w2a
STATIC_DATA L3476
STATIC_DATA L3477
STATIC_DATA L3478
STATIC_DATA L3479
STATIC_DATA L3480
STATIC_DATA L3481
STATIC_DATA L3482
STATIC_DATA L3483
STATIC_DATA L3484
STATIC_LABEL L3495        ; report texts of w2p
STATIC_DATA L3486
STATIC_DATA L3487
STATIC_DATA L3488
STATIC_DATA L3489
STATIC_DATA L3490
STATIC_DATA L3491
STATIC_DATA L3492
STATIC_DATA L3493
STATIC_DATA L3494
STATIC_LABEL L3505        ; report texts of w3a
STATIC_DATA L3496
STATIC_DATA L3497
STATIC_DATA L3498
STATIC_DATA L3499
STATIC_DATA L3500
STATIC_DATA L3501
STATIC_DATA L3502
STATIC_DATA L3503
STATIC_DATA L3504
STATIC_LABEL L3515        ; report texts of w3p
STATIC_DATA L3506
STATIC_DATA L3507
STATIC_DATA L3508
STATIC_DATA L3509
STATIC_DATA L3510
STATIC_DATA L3511
STATIC_DATA L3512
STATIC_DATA L3513
STATIC_DATA L3514

STATIC_LABEL L1108
.asciz "a"
STATIC_LABEL L1112
.asciz "b"
STATIC_LABEL L1116
.asciz "c"
STATIC_LABEL L1120
.asciz "d"
STATIC_LABEL L1124
.asciz "e"
STATIC_LABEL L1128
.asciz "f"
STATIC_LABEL L1132
.asciz "k0t"
STATIC_LABEL L1136
.asciz "k0b"
STATIC_LABEL L1140
.asciz "k0p"
STATIC_LABEL L1144
.asciz "k1t"
STATIC_LABEL L1148
.asciz "k1b"
STATIC_LABEL L1152
.asciz "k1p"
STATIC_LABEL L1156
.asciz "k2t"
STATIC_LABEL L1160
.asciz "k2b"
STATIC_LABEL L1164
.asciz "k2p"
STATIC_LABEL L1168
.asciz "k3t"
STATIC_LABEL L1172
.asciz "k3b"
STATIC_LABEL L1176
.asciz "k3p"
STATIC_LABEL L1180
.asciz "k4t"
STATIC_LABEL L1184
.asciz "k4b"
STATIC_LABEL L1188
.asciz "k4p"
STATIC_LABEL L1192
.asciz "k5t"
STATIC_LABEL L1196
.asciz "k5b"
STATIC_LABEL L1200
.asciz "k5p"
STATIC_LABEL L1204
.asciz "k6t"
STATIC_LABEL L1208
.asciz "k6b"
STATIC_LABEL L1212
.asciz "k6p"
STATIC_LABEL L1216
.asciz "k7t"
STATIC_LABEL L1220
.asciz "k7b"
STATIC_LABEL L1224
.asciz "k7p"
STATIC_LABEL L1228
.asciz "c0t"
STATIC_LABEL L1232
.asciz "c0b"
STATIC_LABEL L1236
.asciz "c0p"
STATIC_LABEL L1240
.asciz "c1t"
STATIC_LABEL L1244
.asciz "c1b"
STATIC_LABEL L1248
.asciz "c1p"
STATIC_LABEL L1252
.asciz "c2t"
STATIC_LABEL L1256
.asciz "c2b"
STATIC_LABEL L1260
.asciz "c2p"
STATIC_LABEL L1264
.asciz "c3t"
STATIC_LABEL L1268
.asciz "c3b"
STATIC_LABEL L1272
.asciz "c3p"
STATIC_LABEL L1276
.asciz "c4t"
STATIC_LABEL L1280
.asciz "c4b"
STATIC_LABEL L1284
.asciz "c4p"
STATIC_LABEL L1288
.asciz "c5t"
STATIC_LABEL L1292
.asciz "c5b"
STATIC_LABEL L1296
.asciz "c5p"
STATIC_LABEL L1300
.asciz "c6t"
STATIC_LABEL L1304
.asciz "c6b"
STATIC_LABEL L1308
.asciz "c6p"
STATIC_LABEL L1312
.asciz "c7t"
STATIC_LABEL L1316
.asciz "c7b"
STATIC_LABEL L1320
.asciz "c7p"
STATIC_LABEL L1324
.asciz "c8t"
STATIC_LABEL L1328
.asciz "c8b"
STATIC_LABEL L1332
.asciz "c8p"
STATIC_LABEL L1336
.asciz "c9t"
STATIC_LABEL L1340
.asciz "c9b"
STATIC_LABEL L1344
.asciz "c9p"
STATIC_LABEL L1348
.asciz "c10t"
STATIC_LABEL L1352
.asciz "c10b"
STATIC_LABEL L1356
.asciz "c10p"
STATIC_LABEL L1360
.asciz "c11t"
STATIC_LABEL L1364
.asciz "c11b"
STATIC_LABEL L1368
.asciz "c11p"
STATIC_LABEL L1372
.asciz "s0c"
STATIC_LABEL L1376
.asciz "s0b"
STATIC_LABEL L1380
.asciz "s0p"
STATIC_LABEL L1384
.asciz "s1c"
STATIC_LABEL L1388
.asciz "s1b"
STATIC_LABEL L1392
.asciz "s1p"
STATIC_LABEL L1396
.asciz "s2c"
STATIC_LABEL L1400
.asciz "s2b"
STATIC_LABEL L1404
.asciz "s2p"
STATIC_LABEL L1408
.asciz "s3c"
STATIC_LABEL L1412
.asciz "s3b"
STATIC_LABEL L1416
.asciz "s3p"
STATIC_LABEL L1420
.asciz "f0t"
STATIC_LABEL L1424
.asciz "f0b"
STATIC_LABEL L1428
.asciz "f0p"
STATIC_LABEL L1432
.asciz "u0t"
STATIC_LABEL L1436
.asciz "u0b"
STATIC_LABEL L1440
.asciz "u0p"
STATIC_LABEL L1444
.asciz "u1t"
STATIC_LABEL L1448
.asciz "u1b"
STATIC_LABEL L1452
.asciz "u1p"
STATIC_LABEL L1456
.asciz "u2t"
STATIC_LABEL L1460
.asciz "u2b"
STATIC_LABEL L1464
.asciz "u2p"
STATIC_LABEL L1468
.asciz "m0c"
STATIC_LABEL L1472
.asciz "m0cy"
STATIC_LABEL L1476
.asciz "m0b"
STATIC_LABEL L1480
.asciz "m0by"
STATIC_LABEL L1484
.asciz "m0p"
STATIC_LABEL L1488
.asciz "m0py"
STATIC_LABEL L1492
.asciz "m1c"
STATIC_LABEL L1496
.asciz "m1cy"
STATIC_LABEL L1500
.asciz "m1b"
STATIC_LABEL L1504
.asciz "m1by"
STATIC_LABEL L1508
.asciz "m1p"
STATIC_LABEL L1512
.asciz "m1py"
STATIC_LABEL L1516
.asciz "m2c"
STATIC_LABEL L1520
.asciz "m2cy"
STATIC_LABEL L1524
.asciz "m2b"
STATIC_LABEL L1528
.asciz "m2by"
STATIC_LABEL L1532
.asciz "m2p"
STATIC_LABEL L1536
.asciz "m2py"
STATIC_LABEL L1540
.asciz "d0t"
STATIC_LABEL L1544
.asciz "d0b"
STATIC_LABEL L1548
.asciz "d0p"
STATIC_LABEL L1552
.asciz "d1t"
STATIC_LABEL L1556
.asciz "d1b"
STATIC_LABEL L1560
.asciz "d1p"
STATIC_LABEL L1564
.asciz "d2t"
STATIC_LABEL L1568
.asciz "d2b"
STATIC_LABEL L1572
.asciz "d2p"
STATIC_LABEL L1576
.asciz "d3t"
STATIC_LABEL L1580
.asciz "d3b"
STATIC_LABEL L1584
.asciz "d3p"
STATIC_LABEL L1588
.asciz "d4t"
STATIC_LABEL L1592
.asciz "d4b"
STATIC_LABEL L1596
.asciz "d4p"
STATIC_LABEL L1600
.asciz "d5t"
STATIC_LABEL L1604
.asciz "d5b"
STATIC_LABEL L1608
.asciz "d5p"
STATIC_LABEL L1612
.asciz "w0p"
STATIC_LABEL L1616
.asciz "w1p"
STATIC_LABEL L1620
.asciz "w2p"
STATIC_LABEL L1624
.asciz "w3p"
STATIC_LABEL L1628
.asciz "stimulus"
STATIC_LABEL L1629
.asciz "wire_delay"
STATIC_LABEL L1631
.asciz "w0a"
STATIC_LABEL L1635
.asciz "w1a"
STATIC_LABEL L1641
.asciz "w2a"
STATIC_LABEL L1647
.asciz "w3a"
STATIC_LABEL L1689
.asciz "c0t.pp:"
STATIC_LABEL L1693
.asciz "c0t.rr:"
STATIC_LABEL L1697
.asciz "c0b.pp:"
STATIC_LABEL L1700
.asciz "c0b.rr:"
STATIC_LABEL L1704
.asciz "c1t.rr:"
STATIC_LABEL L1706
.asciz "c1t.pp:"
STATIC_LABEL L1710
.asciz "c1b.rr:"
STATIC_LABEL L1712
.asciz "c1b.pp:"
STATIC_LABEL L1716
.asciz "c2t.sh:"
STATIC_LABEL L1719
.asciz "c2t.pp:"
STATIC_LABEL L1721
.asciz "c2t.rr:"
STATIC_LABEL L1725
.asciz "c2b.sh:"
STATIC_LABEL L1728
.asciz "c2b.pp:"
STATIC_LABEL L1730
.asciz "c2b.rr:"
STATIC_LABEL L1734
.asciz "c3t.pp:"
STATIC_LABEL L1736
.asciz "c3t.sh:"
STATIC_LABEL L1738
.asciz "c3t.rr:"
STATIC_LABEL L1742
.asciz "c3b.pp:"
STATIC_LABEL L1744
.asciz "c3b.sh:"
STATIC_LABEL L1746
.asciz "c3b.rr:"
STATIC_LABEL L1750
.asciz "c4t.pp:"
STATIC_LABEL L1753
.asciz "c4t.rr:"
STATIC_LABEL L1757
.asciz "c4b.pp:"
STATIC_LABEL L1760
.asciz "c4b.rr:"
STATIC_LABEL L1765
.asciz "c5t.pp:"
STATIC_LABEL L1768
.asciz "c5t.sh:"
STATIC_LABEL L1771
.asciz "c5t.rr:"
STATIC_LABEL L1776
.asciz "c5b.pp:"
STATIC_LABEL L1779
.asciz "c5b.sh:"
STATIC_LABEL L1782
.asciz "c5b.rr:"
STATIC_LABEL L1787
.asciz "c6t.pp:"
STATIC_LABEL L1790
.asciz "c6t.rr:"
STATIC_LABEL L1793
.asciz "c6t.sh:"
STATIC_LABEL L1798
.asciz "c6b.pp:"
STATIC_LABEL L1801
.asciz "c6b.rr:"
STATIC_LABEL L1804
.asciz "c6b.sh:"
STATIC_LABEL L1809
.asciz "c7t.pp:"
STATIC_LABEL L1812
.asciz "c7t.rr:"
STATIC_LABEL L1814
.asciz "c7t.sh:"
STATIC_LABEL L1819
.asciz "c7b.pp:"
STATIC_LABEL L1822
.asciz "c7b.rr:"
STATIC_LABEL L1824
.asciz "c7b.sh:"
STATIC_LABEL L1828
.asciz "c8t.pp:"
STATIC_LABEL L1831
.asciz "c8t.rr:"
STATIC_LABEL L1834
.asciz "c8t.sh:"
STATIC_LABEL L1838
.asciz "c8b.pp:"
STATIC_LABEL L1841
.asciz "c8b.rr:"
STATIC_LABEL L1844
.asciz "c8b.sh:"
STATIC_LABEL L1848
.asciz "c9t.pp:"
STATIC_LABEL L1851
.asciz "c9t.rr:"
STATIC_LABEL L1854
.asciz "c9t.sh:"
STATIC_LABEL L1858
.asciz "c9b.pp:"
STATIC_LABEL L1861
.asciz "c9b.rr:"
STATIC_LABEL L1864
.asciz "c9b.sh:"
STATIC_LABEL L1869
.asciz "c10t.sh:"
STATIC_LABEL L1872
.asciz "c10t.pp:"
STATIC_LABEL L1877
.asciz "c10b.sh:"
STATIC_LABEL L1880
.asciz "c10b.pp:"
STATIC_LABEL L1885
.asciz "c11t.pp:"
STATIC_LABEL L1887
.asciz "c11t.rr:"
STATIC_LABEL L1892
.asciz "c11b.pp:"
STATIC_LABEL L1894
.asciz "c11b.rr:"
STATIC_LABEL L1969
.asciz "plain_k0p"
STATIC_LABEL L1970
.asciz "plain_k1p"
STATIC_LABEL L1971
.asciz "plain_k2p"
STATIC_LABEL L1972
.asciz "plain_k3p"
STATIC_LABEL L1973
.asciz "plain_k4p"
STATIC_LABEL L1974
.asciz "plain_k5p"
STATIC_LABEL L1975
.asciz "plain_k6p"
STATIC_LABEL L1976
.asciz "plain_k7p"
STATIC_LABEL L1977
.asciz "plain_c0p"
STATIC_LABEL L1978
.asciz "plain_c1p"
STATIC_LABEL L1979
.asciz "plain_c2p"
STATIC_LABEL L1980
.asciz "plain_c3p"
STATIC_LABEL L1981
.asciz "plain_c4p"
STATIC_LABEL L1982
.asciz "plain_c5p"
STATIC_LABEL L1983
.asciz "plain_c6p"
STATIC_LABEL L1984
.asciz "plain_c7p"
STATIC_LABEL L1985
.asciz "plain_c8p"
STATIC_LABEL L1986
.asciz "plain_c9p"
STATIC_LABEL L1987
.asciz "plain_c10p"
STATIC_LABEL L1988
.asciz "plain_c11p"
STATIC_LABEL L1989
.asciz "plain_s0p"
STATIC_LABEL L1990
.asciz "plain_s1p"
STATIC_LABEL L1991
.asciz "plain_s2p"
STATIC_LABEL L1992
.asciz "plain_s3p"
STATIC_LABEL L1993
.asciz "plain_f0p"
STATIC_LABEL L1994
.asciz "plain_u0p"
STATIC_LABEL L1995
.asciz "plain_u1p"
STATIC_LABEL L1996
.asciz "plain_u2p"
STATIC_LABEL L1997
.asciz "plain_m0p"
STATIC_LABEL L1998
.asciz "plain_m1p"
STATIC_LABEL L1999
.asciz "plain_m2p"
STATIC_LABEL L2000
.asciz "plain_d0p"
STATIC_LABEL L2001
.asciz "plain_d1p"
STATIC_LABEL L2002
.asciz "plain_d2p"
STATIC_LABEL L2003
.asciz "plain_d3p"
STATIC_LABEL L2004
.asciz "plain_d4p"
STATIC_LABEL L2005
.asciz "plain_d5p"
STATIC_LABEL L2006
.asciz "reporter_k0t"
STATIC_LABEL L2007
.asciz "reporter_k0b"
STATIC_LABEL L2008
.asciz "reporter_k0p"
STATIC_LABEL L2009
.asciz "reporter_k1t"
STATIC_LABEL L2010
.asciz "reporter_k1b"
STATIC_LABEL L2011
.asciz "reporter_k1p"
STATIC_LABEL L2012
.asciz "reporter_k2t"
STATIC_LABEL L2013
.asciz "reporter_k2b"
STATIC_LABEL L2014
.asciz "reporter_k2p"
STATIC_LABEL L2015
.asciz "reporter_k3t"
STATIC_LABEL L2016
.asciz "reporter_k3b"
STATIC_LABEL L2017
.asciz "reporter_k3p"
STATIC_LABEL L2018
.asciz "reporter_k4t"
STATIC_LABEL L2019
.asciz "reporter_k4b"
STATIC_LABEL L2020
.asciz "reporter_k4p"
STATIC_LABEL L2021
.asciz "reporter_k5t"
STATIC_LABEL L2022
.asciz "reporter_k5b"
STATIC_LABEL L2023
.asciz "reporter_k5p"
STATIC_LABEL L2024
.asciz "reporter_k6t"
STATIC_LABEL L2025
.asciz "reporter_k6b"
STATIC_LABEL L2026
.asciz "reporter_k6p"
STATIC_LABEL L2027
.asciz "reporter_k7t"
STATIC_LABEL L2028
.asciz "reporter_k7b"
STATIC_LABEL L2029
.asciz "reporter_k7p"
STATIC_LABEL L2030
.asciz "reporter_c0t"
STATIC_LABEL L2031
.asciz "reporter_c0b"
STATIC_LABEL L2032
.asciz "reporter_c0p"
STATIC_LABEL L2033
.asciz "reporter_c1t"
STATIC_LABEL L2034
.asciz "reporter_c1b"
STATIC_LABEL L2035
.asciz "reporter_c1p"
STATIC_LABEL L2036
.asciz "reporter_c2t"
STATIC_LABEL L2037
.asciz "reporter_c2b"
STATIC_LABEL L2038
.asciz "reporter_c2p"
STATIC_LABEL L2039
.asciz "reporter_c3t"
STATIC_LABEL L2040
.asciz "reporter_c3b"
STATIC_LABEL L2041
.asciz "reporter_c3p"
STATIC_LABEL L2042
.asciz "reporter_c4t"
STATIC_LABEL L2043
.asciz "reporter_c4b"
STATIC_LABEL L2044
.asciz "reporter_c4p"
STATIC_LABEL L2045
.asciz "reporter_c5t"
STATIC_LABEL L2046
.asciz "reporter_c5b"
STATIC_LABEL L2047
.asciz "reporter_c5p"
STATIC_LABEL L2048
.asciz "reporter_c6t"
STATIC_LABEL L2049
.asciz "reporter_c6b"
STATIC_LABEL L2050
.asciz "reporter_c6p"
STATIC_LABEL L2051
.asciz "reporter_c7t"
STATIC_LABEL L2052
.asciz "reporter_c7b"
STATIC_LABEL L2053
.asciz "reporter_c7p"
STATIC_LABEL L2054
.asciz "reporter_c8t"
STATIC_LABEL L2055
.asciz "reporter_c8b"
STATIC_LABEL L2056
.asciz "reporter_c8p"
STATIC_LABEL L2057
.asciz "reporter_c9t"
STATIC_LABEL L2058
.asciz "reporter_c9b"
STATIC_LABEL L2059
.asciz "reporter_c9p"
STATIC_LABEL L2060
.asciz "reporter_c10t"
STATIC_LABEL L2061
.asciz "reporter_c10b"
STATIC_LABEL L2062
.asciz "reporter_c10p"
STATIC_LABEL L2063
.asciz "reporter_c11t"
STATIC_LABEL L2064
.asciz "reporter_c11b"
STATIC_LABEL L2065
.asciz "reporter_c11p"
STATIC_LABEL L2066
.asciz "reporter_s0c"
STATIC_LABEL L2067
.asciz "reporter_s0b"
STATIC_LABEL L2068
.asciz "reporter_s0p"
STATIC_LABEL L2069
.asciz "reporter_s1c"
STATIC_LABEL L2070
.asciz "reporter_s1b"
STATIC_LABEL L2071
.asciz "reporter_s1p"
STATIC_LABEL L2072
.asciz "reporter_s2c"
STATIC_LABEL L2073
.asciz "reporter_s2b"
STATIC_LABEL L2074
.asciz "reporter_s2p"
STATIC_LABEL L2075
.asciz "reporter_s3c"
STATIC_LABEL L2076
.asciz "reporter_s3b"
STATIC_LABEL L2077
.asciz "reporter_s3p"
STATIC_LABEL L2078
.asciz "reporter_f0t"
STATIC_LABEL L2079
.asciz "reporter_f0b"
STATIC_LABEL L2080
.asciz "reporter_f0p"
STATIC_LABEL L2081
.asciz "reporter_u0t"
STATIC_LABEL L2082
.asciz "reporter_u0b"
STATIC_LABEL L2083
.asciz "reporter_u0p"
STATIC_LABEL L2084
.asciz "reporter_u1t"
STATIC_LABEL L2085
.asciz "reporter_u1b"
STATIC_LABEL L2086
.asciz "reporter_u1p"
STATIC_LABEL L2087
.asciz "reporter_u2t"
STATIC_LABEL L2088
.asciz "reporter_u2b"
STATIC_LABEL L2089
.asciz "reporter_u2p"
STATIC_LABEL L2090
.asciz "reporter_m0c"
STATIC_LABEL L2091
.asciz "reporter_m0cy"
STATIC_LABEL L2092
.asciz "reporter_m0b"
STATIC_LABEL L2093
.asciz "reporter_m0by"
STATIC_LABEL L2094
.asciz "reporter_m0p"
STATIC_LABEL L2095
.asciz "reporter_m0py"
STATIC_LABEL L2096
.asciz "reporter_m1c"
STATIC_LABEL L2097
.asciz "reporter_m1cy"
STATIC_LABEL L2098
.asciz "reporter_m1b"
STATIC_LABEL L2099
.asciz "reporter_m1by"
STATIC_LABEL L2100
.asciz "reporter_m1p"
STATIC_LABEL L2101
.asciz "reporter_m1py"
STATIC_LABEL L2102
.asciz "reporter_m2c"
STATIC_LABEL L2103
.asciz "reporter_m2cy"
STATIC_LABEL L2104
.asciz "reporter_m2b"
STATIC_LABEL L2105
.asciz "reporter_m2by"
STATIC_LABEL L2106
.asciz "reporter_m2p"
STATIC_LABEL L2107
.asciz "reporter_m2py"
STATIC_LABEL L2108
.asciz "reporter_d0t"
STATIC_LABEL L2109
.asciz "reporter_d0b"
STATIC_LABEL L2110
.asciz "reporter_d0p"
STATIC_LABEL L2111
.asciz "reporter_d1t"
STATIC_LABEL L2112
.asciz "reporter_d1b"
STATIC_LABEL L2113
.asciz "reporter_d1p"
STATIC_LABEL L2114
.asciz "reporter_d2t"
STATIC_LABEL L2115
.asciz "reporter_d2b"
STATIC_LABEL L2116
.asciz "reporter_d2p"
STATIC_LABEL L2117
.asciz "reporter_d3t"
STATIC_LABEL L2118
.asciz "reporter_d3b"
STATIC_LABEL L2119
.asciz "reporter_d3p"
STATIC_LABEL L2120
.asciz "reporter_d4t"
STATIC_LABEL L2121
.asciz "reporter_d4b"
STATIC_LABEL L2122
.asciz "reporter_d4p"
STATIC_LABEL L2123
.asciz "reporter_d5t"
STATIC_LABEL L2124
.asciz "reporter_d5b"
STATIC_LABEL L2125
.asciz "reporter_d5p"
STATIC_LABEL L2126
.asciz "reporter_w0a"
STATIC_LABEL L2127
.asciz "reporter_w0p"
STATIC_LABEL L2128
.asciz "reporter_w1a"
STATIC_LABEL L2129
.asciz "reporter_w1p"
STATIC_LABEL L2130
.asciz "reporter_w2a"
STATIC_LABEL L2131
.asciz "reporter_w2p"
STATIC_LABEL L2132
.asciz "reporter_w3a"
STATIC_LABEL L2133
.asciz "reporter_w3p"
STATIC_LABEL L2144
.asciz "c0p.rr:"
STATIC_LABEL L2146
.asciz "c0p.pp:"
STATIC_LABEL L2149
.asciz "c1p.pp:"
STATIC_LABEL L2151
.asciz "c1p.rr:"
STATIC_LABEL L2154
.asciz "c2p.rr:"
STATIC_LABEL L2156
.asciz "c2p.pp:"
STATIC_LABEL L2158
.asciz "c2p.sh:"
STATIC_LABEL L2161
.asciz "c3p.rr:"
STATIC_LABEL L2163
.asciz "c3p.sh:"
STATIC_LABEL L2165
.asciz "c3p.pp:"
STATIC_LABEL L2168
.asciz "c4p.rr:"
STATIC_LABEL L2170
.asciz "c4p.pp:"
STATIC_LABEL L2173
.asciz "c5p.rr:"
STATIC_LABEL L2175
.asciz "c5p.sh:"
STATIC_LABEL L2177
.asciz "c5p.pp:"
STATIC_LABEL L2180
.asciz "c6p.sh:"
STATIC_LABEL L2182
.asciz "c6p.rr:"
STATIC_LABEL L2184
.asciz "c6p.pp:"
STATIC_LABEL L2187
.asciz "c7p.sh:"
STATIC_LABEL L2189
.asciz "c7p.rr:"
STATIC_LABEL L2191
.asciz "c7p.pp:"
STATIC_LABEL L2194
.asciz "c8p.sh:"
STATIC_LABEL L2196
.asciz "c8p.rr:"
STATIC_LABEL L2198
.asciz "c8p.pp:"
STATIC_LABEL L2201
.asciz "c9p.sh:"
STATIC_LABEL L2203
.asciz "c9p.rr:"
STATIC_LABEL L2205
.asciz "c9p.pp:"
STATIC_LABEL L2208
.asciz "c10p.pp:"
STATIC_LABEL L2210
.asciz "c10p.sh:"
STATIC_LABEL L2213
.asciz "c11p.rr:"
STATIC_LABEL L2215
.asciz "c11p.pp:"
STATIC_LABEL L2236
.asciz "k0t=U"
STATIC_LABEL L2237
.asciz "k0t=X"
STATIC_LABEL L2238
.asciz "k0t=0"
STATIC_LABEL L2239
.asciz "k0t=1"
STATIC_LABEL L2240
.asciz "k0t=Z"
STATIC_LABEL L2241
.asciz "k0t=W"
STATIC_LABEL L2242
.asciz "k0t=L"
STATIC_LABEL L2243
.asciz "k0t=H"
STATIC_LABEL L2244
.asciz "k0t=-"
STATIC_LABEL L2246
.asciz "k0b=U"
STATIC_LABEL L2247
.asciz "k0b=X"
STATIC_LABEL L2248
.asciz "k0b=0"
STATIC_LABEL L2249
.asciz "k0b=1"
STATIC_LABEL L2250
.asciz "k0b=Z"
STATIC_LABEL L2251
.asciz "k0b=W"
STATIC_LABEL L2252
.asciz "k0b=L"
STATIC_LABEL L2253
.asciz "k0b=H"
STATIC_LABEL L2254
.asciz "k0b=-"
STATIC_LABEL L2256
.asciz "k0p=U"
STATIC_LABEL L2257
.asciz "k0p=X"
STATIC_LABEL L2258
.asciz "k0p=0"
STATIC_LABEL L2259
.asciz "k0p=1"
STATIC_LABEL L2260
.asciz "k0p=Z"
STATIC_LABEL L2261
.asciz "k0p=W"
STATIC_LABEL L2262
.asciz "k0p=L"
STATIC_LABEL L2263
.asciz "k0p=H"
STATIC_LABEL L2264
.asciz "k0p=-"
STATIC_LABEL L2266
.asciz "k1t=U"
STATIC_LABEL L2267
.asciz "k1t=X"
STATIC_LABEL L2268
.asciz "k1t=0"
STATIC_LABEL L2269
.asciz "k1t=1"
STATIC_LABEL L2270
.asciz "k1t=Z"
STATIC_LABEL L2271
.asciz "k1t=W"
STATIC_LABEL L2272
.asciz "k1t=L"
STATIC_LABEL L2273
.asciz "k1t=H"
STATIC_LABEL L2274
.asciz "k1t=-"
STATIC_LABEL L2276
.asciz "k1b=U"
STATIC_LABEL L2277
.asciz "k1b=X"
STATIC_LABEL L2278
.asciz "k1b=0"
STATIC_LABEL L2279
.asciz "k1b=1"
STATIC_LABEL L2280
.asciz "k1b=Z"
STATIC_LABEL L2281
.asciz "k1b=W"
STATIC_LABEL L2282
.asciz "k1b=L"
STATIC_LABEL L2283
.asciz "k1b=H"
STATIC_LABEL L2284
.asciz "k1b=-"
STATIC_LABEL L2286
.asciz "k1p=U"
STATIC_LABEL L2287
.asciz "k1p=X"
STATIC_LABEL L2288
.asciz "k1p=0"
STATIC_LABEL L2289
.asciz "k1p=1"
STATIC_LABEL L2290
.asciz "k1p=Z"
STATIC_LABEL L2291
.asciz "k1p=W"
STATIC_LABEL L2292
.asciz "k1p=L"
STATIC_LABEL L2293
.asciz "k1p=H"
STATIC_LABEL L2294
.asciz "k1p=-"
STATIC_LABEL L2296
.asciz "k2t=U"
STATIC_LABEL L2297
.asciz "k2t=X"
STATIC_LABEL L2298
.asciz "k2t=0"
STATIC_LABEL L2299
.asciz "k2t=1"
STATIC_LABEL L2300
.asciz "k2t=Z"
STATIC_LABEL L2301
.asciz "k2t=W"
STATIC_LABEL L2302
.asciz "k2t=L"
STATIC_LABEL L2303
.asciz "k2t=H"
STATIC_LABEL L2304
.asciz "k2t=-"
STATIC_LABEL L2306
.asciz "k2b=U"
STATIC_LABEL L2307
.asciz "k2b=X"
STATIC_LABEL L2308
.asciz "k2b=0"
STATIC_LABEL L2309
.asciz "k2b=1"
STATIC_LABEL L2310
.asciz "k2b=Z"
STATIC_LABEL L2311
.asciz "k2b=W"
STATIC_LABEL L2312
.asciz "k2b=L"
STATIC_LABEL L2313
.asciz "k2b=H"
STATIC_LABEL L2314
.asciz "k2b=-"
STATIC_LABEL L2316
.asciz "k2p=U"
STATIC_LABEL L2317
.asciz "k2p=X"
STATIC_LABEL L2318
.asciz "k2p=0"
STATIC_LABEL L2319
.asciz "k2p=1"
STATIC_LABEL L2320
.asciz "k2p=Z"
STATIC_LABEL L2321
.asciz "k2p=W"
STATIC_LABEL L2322
.asciz "k2p=L"
STATIC_LABEL L2323
.asciz "k2p=H"
STATIC_LABEL L2324
.asciz "k2p=-"
STATIC_LABEL L2326
.asciz "k3t=U"
STATIC_LABEL L2327
.asciz "k3t=X"
STATIC_LABEL L2328
.asciz "k3t=0"
STATIC_LABEL L2329
.asciz "k3t=1"
STATIC_LABEL L2330
.asciz "k3t=Z"
STATIC_LABEL L2331
.asciz "k3t=W"
STATIC_LABEL L2332
.asciz "k3t=L"
STATIC_LABEL L2333
.asciz "k3t=H"
STATIC_LABEL L2334
.asciz "k3t=-"
STATIC_LABEL L2336
.asciz "k3b=U"
STATIC_LABEL L2337
.asciz "k3b=X"
STATIC_LABEL L2338
.asciz "k3b=0"
STATIC_LABEL L2339
.asciz "k3b=1"
STATIC_LABEL L2340
.asciz "k3b=Z"
STATIC_LABEL L2341
.asciz "k3b=W"
STATIC_LABEL L2342
.asciz "k3b=L"
STATIC_LABEL L2343
.asciz "k3b=H"
STATIC_LABEL L2344
.asciz "k3b=-"
STATIC_LABEL L2346
.asciz "k3p=U"
STATIC_LABEL L2347
.asciz "k3p=X"
STATIC_LABEL L2348
.asciz "k3p=0"
STATIC_LABEL L2349
.asciz "k3p=1"
STATIC_LABEL L2350
.asciz "k3p=Z"
STATIC_LABEL L2351
.asciz "k3p=W"
STATIC_LABEL L2352
.asciz "k3p=L"
STATIC_LABEL L2353
.asciz "k3p=H"
STATIC_LABEL L2354
.asciz "k3p=-"
STATIC_LABEL L2356
.asciz "k4t=U"
STATIC_LABEL L2357
.asciz "k4t=X"
STATIC_LABEL L2358
.asciz "k4t=0"
STATIC_LABEL L2359
.asciz "k4t=1"
STATIC_LABEL L2360
.asciz "k4t=Z"
STATIC_LABEL L2361
.asciz "k4t=W"
STATIC_LABEL L2362
.asciz "k4t=L"
STATIC_LABEL L2363
.asciz "k4t=H"
STATIC_LABEL L2364
.asciz "k4t=-"
STATIC_LABEL L2366
.asciz "k4b=U"
STATIC_LABEL L2367
.asciz "k4b=X"
STATIC_LABEL L2368
.asciz "k4b=0"
STATIC_LABEL L2369
.asciz "k4b=1"
STATIC_LABEL L2370
.asciz "k4b=Z"
STATIC_LABEL L2371
.asciz "k4b=W"
STATIC_LABEL L2372
.asciz "k4b=L"
STATIC_LABEL L2373
.asciz "k4b=H"
STATIC_LABEL L2374
.asciz "k4b=-"
STATIC_LABEL L2376
.asciz "k4p=U"
STATIC_LABEL L2377
.asciz "k4p=X"
STATIC_LABEL L2378
.asciz "k4p=0"
STATIC_LABEL L2379
.asciz "k4p=1"
STATIC_LABEL L2380
.asciz "k4p=Z"
STATIC_LABEL L2381
.asciz "k4p=W"
STATIC_LABEL L2382
.asciz "k4p=L"
STATIC_LABEL L2383
.asciz "k4p=H"
STATIC_LABEL L2384
.asciz "k4p=-"
STATIC_LABEL L2386
.asciz "k5t=U"
STATIC_LABEL L2387
.asciz "k5t=X"
STATIC_LABEL L2388
.asciz "k5t=0"
STATIC_LABEL L2389
.asciz "k5t=1"
STATIC_LABEL L2390
.asciz "k5t=Z"
STATIC_LABEL L2391
.asciz "k5t=W"
STATIC_LABEL L2392
.asciz "k5t=L"
STATIC_LABEL L2393
.asciz "k5t=H"
STATIC_LABEL L2394
.asciz "k5t=-"
STATIC_LABEL L2396
.asciz "k5b=U"
STATIC_LABEL L2397
.asciz "k5b=X"
STATIC_LABEL L2398
.asciz "k5b=0"
STATIC_LABEL L2399
.asciz "k5b=1"
STATIC_LABEL L2400
.asciz "k5b=Z"
STATIC_LABEL L2401
.asciz "k5b=W"
STATIC_LABEL L2402
.asciz "k5b=L"
STATIC_LABEL L2403
.asciz "k5b=H"
STATIC_LABEL L2404
.asciz "k5b=-"
STATIC_LABEL L2406
.asciz "k5p=U"
STATIC_LABEL L2407
.asciz "k5p=X"
STATIC_LABEL L2408
.asciz "k5p=0"
STATIC_LABEL L2409
.asciz "k5p=1"
STATIC_LABEL L2410
.asciz "k5p=Z"
STATIC_LABEL L2411
.asciz "k5p=W"
STATIC_LABEL L2412
.asciz "k5p=L"
STATIC_LABEL L2413
.asciz "k5p=H"
STATIC_LABEL L2414
.asciz "k5p=-"
STATIC_LABEL L2416
.asciz "k6t=U"
STATIC_LABEL L2417
.asciz "k6t=X"
STATIC_LABEL L2418
.asciz "k6t=0"
STATIC_LABEL L2419
.asciz "k6t=1"
STATIC_LABEL L2420
.asciz "k6t=Z"
STATIC_LABEL L2421
.asciz "k6t=W"
STATIC_LABEL L2422
.asciz "k6t=L"
STATIC_LABEL L2423
.asciz "k6t=H"
STATIC_LABEL L2424
.asciz "k6t=-"
STATIC_LABEL L2426
.asciz "k6b=U"
STATIC_LABEL L2427
.asciz "k6b=X"
STATIC_LABEL L2428
.asciz "k6b=0"
STATIC_LABEL L2429
.asciz "k6b=1"
STATIC_LABEL L2430
.asciz "k6b=Z"
STATIC_LABEL L2431
.asciz "k6b=W"
STATIC_LABEL L2432
.asciz "k6b=L"
STATIC_LABEL L2433
.asciz "k6b=H"
STATIC_LABEL L2434
.asciz "k6b=-"
STATIC_LABEL L2436
.asciz "k6p=U"
STATIC_LABEL L2437
.asciz "k6p=X"
STATIC_LABEL L2438
.asciz "k6p=0"
STATIC_LABEL L2439
.asciz "k6p=1"
STATIC_LABEL L2440
.asciz "k6p=Z"
STATIC_LABEL L2441
.asciz "k6p=W"
STATIC_LABEL L2442
.asciz "k6p=L"
STATIC_LABEL L2443
.asciz "k6p=H"
STATIC_LABEL L2444
.asciz "k6p=-"
STATIC_LABEL L2446
.asciz "k7t=U"
STATIC_LABEL L2447
.asciz "k7t=X"
STATIC_LABEL L2448
.asciz "k7t=0"
STATIC_LABEL L2449
.asciz "k7t=1"
STATIC_LABEL L2450
.asciz "k7t=Z"
STATIC_LABEL L2451
.asciz "k7t=W"
STATIC_LABEL L2452
.asciz "k7t=L"
STATIC_LABEL L2453
.asciz "k7t=H"
STATIC_LABEL L2454
.asciz "k7t=-"
STATIC_LABEL L2456
.asciz "k7b=U"
STATIC_LABEL L2457
.asciz "k7b=X"
STATIC_LABEL L2458
.asciz "k7b=0"
STATIC_LABEL L2459
.asciz "k7b=1"
STATIC_LABEL L2460
.asciz "k7b=Z"
STATIC_LABEL L2461
.asciz "k7b=W"
STATIC_LABEL L2462
.asciz "k7b=L"
STATIC_LABEL L2463
.asciz "k7b=H"
STATIC_LABEL L2464
.asciz "k7b=-"
STATIC_LABEL L2466
.asciz "k7p=U"
STATIC_LABEL L2467
.asciz "k7p=X"
STATIC_LABEL L2468
.asciz "k7p=0"
STATIC_LABEL L2469
.asciz "k7p=1"
STATIC_LABEL L2470
.asciz "k7p=Z"
STATIC_LABEL L2471
.asciz "k7p=W"
STATIC_LABEL L2472
.asciz "k7p=L"
STATIC_LABEL L2473
.asciz "k7p=H"
STATIC_LABEL L2474
.asciz "k7p=-"
STATIC_LABEL L2476
.asciz "c0t=U"
STATIC_LABEL L2477
.asciz "c0t=X"
STATIC_LABEL L2478
.asciz "c0t=0"
STATIC_LABEL L2479
.asciz "c0t=1"
STATIC_LABEL L2480
.asciz "c0t=Z"
STATIC_LABEL L2481
.asciz "c0t=W"
STATIC_LABEL L2482
.asciz "c0t=L"
STATIC_LABEL L2483
.asciz "c0t=H"
STATIC_LABEL L2484
.asciz "c0t=-"
STATIC_LABEL L2486
.asciz "c0b=U"
STATIC_LABEL L2487
.asciz "c0b=X"
STATIC_LABEL L2488
.asciz "c0b=0"
STATIC_LABEL L2489
.asciz "c0b=1"
STATIC_LABEL L2490
.asciz "c0b=Z"
STATIC_LABEL L2491
.asciz "c0b=W"
STATIC_LABEL L2492
.asciz "c0b=L"
STATIC_LABEL L2493
.asciz "c0b=H"
STATIC_LABEL L2494
.asciz "c0b=-"
STATIC_LABEL L2496
.asciz "c0p=U"
STATIC_LABEL L2497
.asciz "c0p=X"
STATIC_LABEL L2498
.asciz "c0p=0"
STATIC_LABEL L2499
.asciz "c0p=1"
STATIC_LABEL L2500
.asciz "c0p=Z"
STATIC_LABEL L2501
.asciz "c0p=W"
STATIC_LABEL L2502
.asciz "c0p=L"
STATIC_LABEL L2503
.asciz "c0p=H"
STATIC_LABEL L2504
.asciz "c0p=-"
STATIC_LABEL L2506
.asciz "c1t=U"
STATIC_LABEL L2507
.asciz "c1t=X"
STATIC_LABEL L2508
.asciz "c1t=0"
STATIC_LABEL L2509
.asciz "c1t=1"
STATIC_LABEL L2510
.asciz "c1t=Z"
STATIC_LABEL L2511
.asciz "c1t=W"
STATIC_LABEL L2512
.asciz "c1t=L"
STATIC_LABEL L2513
.asciz "c1t=H"
STATIC_LABEL L2514
.asciz "c1t=-"
STATIC_LABEL L2516
.asciz "c1b=U"
STATIC_LABEL L2517
.asciz "c1b=X"
STATIC_LABEL L2518
.asciz "c1b=0"
STATIC_LABEL L2519
.asciz "c1b=1"
STATIC_LABEL L2520
.asciz "c1b=Z"
STATIC_LABEL L2521
.asciz "c1b=W"
STATIC_LABEL L2522
.asciz "c1b=L"
STATIC_LABEL L2523
.asciz "c1b=H"
STATIC_LABEL L2524
.asciz "c1b=-"
STATIC_LABEL L2526
.asciz "c1p=U"
STATIC_LABEL L2527
.asciz "c1p=X"
STATIC_LABEL L2528
.asciz "c1p=0"
STATIC_LABEL L2529
.asciz "c1p=1"
STATIC_LABEL L2530
.asciz "c1p=Z"
STATIC_LABEL L2531
.asciz "c1p=W"
STATIC_LABEL L2532
.asciz "c1p=L"
STATIC_LABEL L2533
.asciz "c1p=H"
STATIC_LABEL L2534
.asciz "c1p=-"
STATIC_LABEL L2536
.asciz "c2t=U"
STATIC_LABEL L2537
.asciz "c2t=X"
STATIC_LABEL L2538
.asciz "c2t=0"
STATIC_LABEL L2539
.asciz "c2t=1"
STATIC_LABEL L2540
.asciz "c2t=Z"
STATIC_LABEL L2541
.asciz "c2t=W"
STATIC_LABEL L2542
.asciz "c2t=L"
STATIC_LABEL L2543
.asciz "c2t=H"
STATIC_LABEL L2544
.asciz "c2t=-"
STATIC_LABEL L2546
.asciz "c2b=U"
STATIC_LABEL L2547
.asciz "c2b=X"
STATIC_LABEL L2548
.asciz "c2b=0"
STATIC_LABEL L2549
.asciz "c2b=1"
STATIC_LABEL L2550
.asciz "c2b=Z"
STATIC_LABEL L2551
.asciz "c2b=W"
STATIC_LABEL L2552
.asciz "c2b=L"
STATIC_LABEL L2553
.asciz "c2b=H"
STATIC_LABEL L2554
.asciz "c2b=-"
STATIC_LABEL L2556
.asciz "c2p=U"
STATIC_LABEL L2557
.asciz "c2p=X"
STATIC_LABEL L2558
.asciz "c2p=0"
STATIC_LABEL L2559
.asciz "c2p=1"
STATIC_LABEL L2560
.asciz "c2p=Z"
STATIC_LABEL L2561
.asciz "c2p=W"
STATIC_LABEL L2562
.asciz "c2p=L"
STATIC_LABEL L2563
.asciz "c2p=H"
STATIC_LABEL L2564
.asciz "c2p=-"
STATIC_LABEL L2566
.asciz "c3t=U"
STATIC_LABEL L2567
.asciz "c3t=X"
STATIC_LABEL L2568
.asciz "c3t=0"
STATIC_LABEL L2569
.asciz "c3t=1"
STATIC_LABEL L2570
.asciz "c3t=Z"
STATIC_LABEL L2571
.asciz "c3t=W"
STATIC_LABEL L2572
.asciz "c3t=L"
STATIC_LABEL L2573
.asciz "c3t=H"
STATIC_LABEL L2574
.asciz "c3t=-"
STATIC_LABEL L2576
.asciz "c3b=U"
STATIC_LABEL L2577
.asciz "c3b=X"
STATIC_LABEL L2578
.asciz "c3b=0"
STATIC_LABEL L2579
.asciz "c3b=1"
STATIC_LABEL L2580
.asciz "c3b=Z"
STATIC_LABEL L2581
.asciz "c3b=W"
STATIC_LABEL L2582
.asciz "c3b=L"
STATIC_LABEL L2583
.asciz "c3b=H"
STATIC_LABEL L2584
.asciz "c3b=-"
STATIC_LABEL L2586
.asciz "c3p=U"
STATIC_LABEL L2587
.asciz "c3p=X"
STATIC_LABEL L2588
.asciz "c3p=0"
STATIC_LABEL L2589
.asciz "c3p=1"
STATIC_LABEL L2590
.asciz "c3p=Z"
STATIC_LABEL L2591
.asciz "c3p=W"
STATIC_LABEL L2592
.asciz "c3p=L"
STATIC_LABEL L2593
.asciz "c3p=H"
STATIC_LABEL L2594
.asciz "c3p=-"
STATIC_LABEL L2596
.asciz "c4t=U"
STATIC_LABEL L2597
.asciz "c4t=X"
STATIC_LABEL L2598
.asciz "c4t=0"
STATIC_LABEL L2599
.asciz "c4t=1"
STATIC_LABEL L2600
.asciz "c4t=Z"
STATIC_LABEL L2601
.asciz "c4t=W"
STATIC_LABEL L2602
.asciz "c4t=L"
STATIC_LABEL L2603
.asciz "c4t=H"
STATIC_LABEL L2604
.asciz "c4t=-"
STATIC_LABEL L2606
.asciz "c4b=U"
STATIC_LABEL L2607
.asciz "c4b=X"
STATIC_LABEL L2608
.asciz "c4b=0"
STATIC_LABEL L2609
.asciz "c4b=1"
STATIC_LABEL L2610
.asciz "c4b=Z"
STATIC_LABEL L2611
.asciz "c4b=W"
STATIC_LABEL L2612
.asciz "c4b=L"
STATIC_LABEL L2613
.asciz "c4b=H"
STATIC_LABEL L2614
.asciz "c4b=-"
STATIC_LABEL L2616
.asciz "c4p=U"
STATIC_LABEL L2617
.asciz "c4p=X"
STATIC_LABEL L2618
.asciz "c4p=0"
STATIC_LABEL L2619
.asciz "c4p=1"
STATIC_LABEL L2620
.asciz "c4p=Z"
STATIC_LABEL L2621
.asciz "c4p=W"
STATIC_LABEL L2622
.asciz "c4p=L"
STATIC_LABEL L2623
.asciz "c4p=H"
STATIC_LABEL L2624
.asciz "c4p=-"
STATIC_LABEL L2626
.asciz "c5t=U"
STATIC_LABEL L2627
.asciz "c5t=X"
STATIC_LABEL L2628
.asciz "c5t=0"
STATIC_LABEL L2629
.asciz "c5t=1"
STATIC_LABEL L2630
.asciz "c5t=Z"
STATIC_LABEL L2631
.asciz "c5t=W"
STATIC_LABEL L2632
.asciz "c5t=L"
STATIC_LABEL L2633
.asciz "c5t=H"
STATIC_LABEL L2634
.asciz "c5t=-"
STATIC_LABEL L2636
.asciz "c5b=U"
STATIC_LABEL L2637
.asciz "c5b=X"
STATIC_LABEL L2638
.asciz "c5b=0"
STATIC_LABEL L2639
.asciz "c5b=1"
STATIC_LABEL L2640
.asciz "c5b=Z"
STATIC_LABEL L2641
.asciz "c5b=W"
STATIC_LABEL L2642
.asciz "c5b=L"
STATIC_LABEL L2643
.asciz "c5b=H"
STATIC_LABEL L2644
.asciz "c5b=-"
STATIC_LABEL L2646
.asciz "c5p=U"
STATIC_LABEL L2647
.asciz "c5p=X"
STATIC_LABEL L2648
.asciz "c5p=0"
STATIC_LABEL L2649
.asciz "c5p=1"
STATIC_LABEL L2650
.asciz "c5p=Z"
STATIC_LABEL L2651
.asciz "c5p=W"
STATIC_LABEL L2652
.asciz "c5p=L"
STATIC_LABEL L2653
.asciz "c5p=H"
STATIC_LABEL L2654
.asciz "c5p=-"
STATIC_LABEL L2656
.asciz "c6t=U"
STATIC_LABEL L2657
.asciz "c6t=X"
STATIC_LABEL L2658
.asciz "c6t=0"
STATIC_LABEL L2659
.asciz "c6t=1"
STATIC_LABEL L2660
.asciz "c6t=Z"
STATIC_LABEL L2661
.asciz "c6t=W"
STATIC_LABEL L2662
.asciz "c6t=L"
STATIC_LABEL L2663
.asciz "c6t=H"
STATIC_LABEL L2664
.asciz "c6t=-"
STATIC_LABEL L2666
.asciz "c6b=U"
STATIC_LABEL L2667
.asciz "c6b=X"
STATIC_LABEL L2668
.asciz "c6b=0"
STATIC_LABEL L2669
.asciz "c6b=1"
STATIC_LABEL L2670
.asciz "c6b=Z"
STATIC_LABEL L2671
.asciz "c6b=W"
STATIC_LABEL L2672
.asciz "c6b=L"
STATIC_LABEL L2673
.asciz "c6b=H"
STATIC_LABEL L2674
.asciz "c6b=-"
STATIC_LABEL L2676
.asciz "c6p=U"
STATIC_LABEL L2677
.asciz "c6p=X"
STATIC_LABEL L2678
.asciz "c6p=0"
STATIC_LABEL L2679
.asciz "c6p=1"
STATIC_LABEL L2680
.asciz "c6p=Z"
STATIC_LABEL L2681
.asciz "c6p=W"
STATIC_LABEL L2682
.asciz "c6p=L"
STATIC_LABEL L2683
.asciz "c6p=H"
STATIC_LABEL L2684
.asciz "c6p=-"
STATIC_LABEL L2686
.asciz "c7t=U"
STATIC_LABEL L2687
.asciz "c7t=X"
STATIC_LABEL L2688
.asciz "c7t=0"
STATIC_LABEL L2689
.asciz "c7t=1"
STATIC_LABEL L2690
.asciz "c7t=Z"
STATIC_LABEL L2691
.asciz "c7t=W"
STATIC_LABEL L2692
.asciz "c7t=L"
STATIC_LABEL L2693
.asciz "c7t=H"
STATIC_LABEL L2694
.asciz "c7t=-"
STATIC_LABEL L2696
.asciz "c7b=U"
STATIC_LABEL L2697
.asciz "c7b=X"
STATIC_LABEL L2698
.asciz "c7b=0"
STATIC_LABEL L2699
.asciz "c7b=1"
STATIC_LABEL L2700
.asciz "c7b=Z"
STATIC_LABEL L2701
.asciz "c7b=W"
STATIC_LABEL L2702
.asciz "c7b=L"
STATIC_LABEL L2703
.asciz "c7b=H"
STATIC_LABEL L2704
.asciz "c7b=-"
STATIC_LABEL L2706
.asciz "c7p=U"
STATIC_LABEL L2707
.asciz "c7p=X"
STATIC_LABEL L2708
.asciz "c7p=0"
STATIC_LABEL L2709
.asciz "c7p=1"
STATIC_LABEL L2710
.asciz "c7p=Z"
STATIC_LABEL L2711
.asciz "c7p=W"
STATIC_LABEL L2712
.asciz "c7p=L"
STATIC_LABEL L2713
.asciz "c7p=H"
STATIC_LABEL L2714
.asciz "c7p=-"
STATIC_LABEL L2716
.asciz "c8t=U"
STATIC_LABEL L2717
.asciz "c8t=X"
STATIC_LABEL L2718
.asciz "c8t=0"
STATIC_LABEL L2719
.asciz "c8t=1"
STATIC_LABEL L2720
.asciz "c8t=Z"
STATIC_LABEL L2721
.asciz "c8t=W"
STATIC_LABEL L2722
.asciz "c8t=L"
STATIC_LABEL L2723
.asciz "c8t=H"
STATIC_LABEL L2724
.asciz "c8t=-"
STATIC_LABEL L2726
.asciz "c8b=U"
STATIC_LABEL L2727
.asciz "c8b=X"
STATIC_LABEL L2728
.asciz "c8b=0"
STATIC_LABEL L2729
.asciz "c8b=1"
STATIC_LABEL L2730
.asciz "c8b=Z"
STATIC_LABEL L2731
.asciz "c8b=W"
STATIC_LABEL L2732
.asciz "c8b=L"
STATIC_LABEL L2733
.asciz "c8b=H"
STATIC_LABEL L2734
.asciz "c8b=-"
STATIC_LABEL L2736
.asciz "c8p=U"
STATIC_LABEL L2737
.asciz "c8p=X"
STATIC_LABEL L2738
.asciz "c8p=0"
STATIC_LABEL L2739
.asciz "c8p=1"
STATIC_LABEL L2740
.asciz "c8p=Z"
STATIC_LABEL L2741
.asciz "c8p=W"
STATIC_LABEL L2742
.asciz "c8p=L"
STATIC_LABEL L2743
.asciz "c8p=H"
STATIC_LABEL L2744
.asciz "c8p=-"
STATIC_LABEL L2746
.asciz "c9t=U"
STATIC_LABEL L2747
.asciz "c9t=X"
STATIC_LABEL L2748
.asciz "c9t=0"
STATIC_LABEL L2749
.asciz "c9t=1"
STATIC_LABEL L2750
.asciz "c9t=Z"
STATIC_LABEL L2751
.asciz "c9t=W"
STATIC_LABEL L2752
.asciz "c9t=L"
STATIC_LABEL L2753
.asciz "c9t=H"
STATIC_LABEL L2754
.asciz "c9t=-"
STATIC_LABEL L2756
.asciz "c9b=U"
STATIC_LABEL L2757
.asciz "c9b=X"
STATIC_LABEL L2758
.asciz "c9b=0"
STATIC_LABEL L2759
.asciz "c9b=1"
STATIC_LABEL L2760
.asciz "c9b=Z"
STATIC_LABEL L2761
.asciz "c9b=W"
STATIC_LABEL L2762
.asciz "c9b=L"
STATIC_LABEL L2763
.asciz "c9b=H"
STATIC_LABEL L2764
.asciz "c9b=-"
STATIC_LABEL L2766
.asciz "c9p=U"
STATIC_LABEL L2767
.asciz "c9p=X"
STATIC_LABEL L2768
.asciz "c9p=0"
STATIC_LABEL L2769
.asciz "c9p=1"
STATIC_LABEL L2770
.asciz "c9p=Z"
STATIC_LABEL L2771
.asciz "c9p=W"
STATIC_LABEL L2772
.asciz "c9p=L"
STATIC_LABEL L2773
.asciz "c9p=H"
STATIC_LABEL L2774
.asciz "c9p=-"
STATIC_LABEL L2776
.asciz "c10t=U"
STATIC_LABEL L2777
.asciz "c10t=X"
STATIC_LABEL L2778
.asciz "c10t=0"
STATIC_LABEL L2779
.asciz "c10t=1"
STATIC_LABEL L2780
.asciz "c10t=Z"
STATIC_LABEL L2781
.asciz "c10t=W"
STATIC_LABEL L2782
.asciz "c10t=L"
STATIC_LABEL L2783
.asciz "c10t=H"
STATIC_LABEL L2784
.asciz "c10t=-"
STATIC_LABEL L2786
.asciz "c10b=U"
STATIC_LABEL L2787
.asciz "c10b=X"
STATIC_LABEL L2788
.asciz "c10b=0"
STATIC_LABEL L2789
.asciz "c10b=1"
STATIC_LABEL L2790
.asciz "c10b=Z"
STATIC_LABEL L2791
.asciz "c10b=W"
STATIC_LABEL L2792
.asciz "c10b=L"
STATIC_LABEL L2793
.asciz "c10b=H"
STATIC_LABEL L2794
.asciz "c10b=-"
STATIC_LABEL L2796
.asciz "c10p=U"
STATIC_LABEL L2797
.asciz "c10p=X"
STATIC_LABEL L2798
.asciz "c10p=0"
STATIC_LABEL L2799
.asciz "c10p=1"
STATIC_LABEL L2800
.asciz "c10p=Z"
STATIC_LABEL L2801
.asciz "c10p=W"
STATIC_LABEL L2802
.asciz "c10p=L"
STATIC_LABEL L2803
.asciz "c10p=H"
STATIC_LABEL L2804
.asciz "c10p=-"
STATIC_LABEL L2806
.asciz "c11t=U"
STATIC_LABEL L2807
.asciz "c11t=X"
STATIC_LABEL L2808
.asciz "c11t=0"
STATIC_LABEL L2809
.asciz "c11t=1"
STATIC_LABEL L2810
.asciz "c11t=Z"
STATIC_LABEL L2811
.asciz "c11t=W"
STATIC_LABEL L2812
.asciz "c11t=L"
STATIC_LABEL L2813
.asciz "c11t=H"
STATIC_LABEL L2814
.asciz "c11t=-"
STATIC_LABEL L2816
.asciz "c11b=U"
STATIC_LABEL L2817
.asciz "c11b=X"
STATIC_LABEL L2818
.asciz "c11b=0"
STATIC_LABEL L2819
.asciz "c11b=1"
STATIC_LABEL L2820
.asciz "c11b=Z"
STATIC_LABEL L2821
.asciz "c11b=W"
STATIC_LABEL L2822
.asciz "c11b=L"
STATIC_LABEL L2823
.asciz "c11b=H"
STATIC_LABEL L2824
.asciz "c11b=-"
STATIC_LABEL L2826
.asciz "c11p=U"
STATIC_LABEL L2827
.asciz "c11p=X"
STATIC_LABEL L2828
.asciz "c11p=0"
STATIC_LABEL L2829
.asciz "c11p=1"
STATIC_LABEL L2830
.asciz "c11p=Z"
STATIC_LABEL L2831
.asciz "c11p=W"
STATIC_LABEL L2832
.asciz "c11p=L"
STATIC_LABEL L2833
.asciz "c11p=H"
STATIC_LABEL L2834
.asciz "c11p=-"
STATIC_LABEL L2836
.asciz "s0c=U"
STATIC_LABEL L2837
.asciz "s0c=X"
STATIC_LABEL L2838
.asciz "s0c=0"
STATIC_LABEL L2839
.asciz "s0c=1"
STATIC_LABEL L2840
.asciz "s0c=Z"
STATIC_LABEL L2841
.asciz "s0c=W"
STATIC_LABEL L2842
.asciz "s0c=L"
STATIC_LABEL L2843
.asciz "s0c=H"
STATIC_LABEL L2844
.asciz "s0c=-"
STATIC_LABEL L2846
.asciz "s0b=U"
STATIC_LABEL L2847
.asciz "s0b=X"
STATIC_LABEL L2848
.asciz "s0b=0"
STATIC_LABEL L2849
.asciz "s0b=1"
STATIC_LABEL L2850
.asciz "s0b=Z"
STATIC_LABEL L2851
.asciz "s0b=W"
STATIC_LABEL L2852
.asciz "s0b=L"
STATIC_LABEL L2853
.asciz "s0b=H"
STATIC_LABEL L2854
.asciz "s0b=-"
STATIC_LABEL L2856
.asciz "s0p=U"
STATIC_LABEL L2857
.asciz "s0p=X"
STATIC_LABEL L2858
.asciz "s0p=0"
STATIC_LABEL L2859
.asciz "s0p=1"
STATIC_LABEL L2860
.asciz "s0p=Z"
STATIC_LABEL L2861
.asciz "s0p=W"
STATIC_LABEL L2862
.asciz "s0p=L"
STATIC_LABEL L2863
.asciz "s0p=H"
STATIC_LABEL L2864
.asciz "s0p=-"
STATIC_LABEL L2866
.asciz "s1c=U"
STATIC_LABEL L2867
.asciz "s1c=X"
STATIC_LABEL L2868
.asciz "s1c=0"
STATIC_LABEL L2869
.asciz "s1c=1"
STATIC_LABEL L2870
.asciz "s1c=Z"
STATIC_LABEL L2871
.asciz "s1c=W"
STATIC_LABEL L2872
.asciz "s1c=L"
STATIC_LABEL L2873
.asciz "s1c=H"
STATIC_LABEL L2874
.asciz "s1c=-"
STATIC_LABEL L2876
.asciz "s1b=U"
STATIC_LABEL L2877
.asciz "s1b=X"
STATIC_LABEL L2878
.asciz "s1b=0"
STATIC_LABEL L2879
.asciz "s1b=1"
STATIC_LABEL L2880
.asciz "s1b=Z"
STATIC_LABEL L2881
.asciz "s1b=W"
STATIC_LABEL L2882
.asciz "s1b=L"
STATIC_LABEL L2883
.asciz "s1b=H"
STATIC_LABEL L2884
.asciz "s1b=-"
STATIC_LABEL L2886
.asciz "s1p=U"
STATIC_LABEL L2887
.asciz "s1p=X"
STATIC_LABEL L2888
.asciz "s1p=0"
STATIC_LABEL L2889
.asciz "s1p=1"
STATIC_LABEL L2890
.asciz "s1p=Z"
STATIC_LABEL L2891
.asciz "s1p=W"
STATIC_LABEL L2892
.asciz "s1p=L"
STATIC_LABEL L2893
.asciz "s1p=H"
STATIC_LABEL L2894
.asciz "s1p=-"
STATIC_LABEL L2896
.asciz "s2c=U"
STATIC_LABEL L2897
.asciz "s2c=X"
STATIC_LABEL L2898
.asciz "s2c=0"
STATIC_LABEL L2899
.asciz "s2c=1"
STATIC_LABEL L2900
.asciz "s2c=Z"
STATIC_LABEL L2901
.asciz "s2c=W"
STATIC_LABEL L2902
.asciz "s2c=L"
STATIC_LABEL L2903
.asciz "s2c=H"
STATIC_LABEL L2904
.asciz "s2c=-"
STATIC_LABEL L2906
.asciz "s2b=U"
STATIC_LABEL L2907
.asciz "s2b=X"
STATIC_LABEL L2908
.asciz "s2b=0"
STATIC_LABEL L2909
.asciz "s2b=1"
STATIC_LABEL L2910
.asciz "s2b=Z"
STATIC_LABEL L2911
.asciz "s2b=W"
STATIC_LABEL L2912
.asciz "s2b=L"
STATIC_LABEL L2913
.asciz "s2b=H"
STATIC_LABEL L2914
.asciz "s2b=-"
STATIC_LABEL L2916
.asciz "s2p=U"
STATIC_LABEL L2917
.asciz "s2p=X"
STATIC_LABEL L2918
.asciz "s2p=0"
STATIC_LABEL L2919
.asciz "s2p=1"
STATIC_LABEL L2920
.asciz "s2p=Z"
STATIC_LABEL L2921
.asciz "s2p=W"
STATIC_LABEL L2922
.asciz "s2p=L"
STATIC_LABEL L2923
.asciz "s2p=H"
STATIC_LABEL L2924
.asciz "s2p=-"
STATIC_LABEL L2926
.asciz "s3c=U"
STATIC_LABEL L2927
.asciz "s3c=X"
STATIC_LABEL L2928
.asciz "s3c=0"
STATIC_LABEL L2929
.asciz "s3c=1"
STATIC_LABEL L2930
.asciz "s3c=Z"
STATIC_LABEL L2931
.asciz "s3c=W"
STATIC_LABEL L2932
.asciz "s3c=L"
STATIC_LABEL L2933
.asciz "s3c=H"
STATIC_LABEL L2934
.asciz "s3c=-"
STATIC_LABEL L2936
.asciz "s3b=U"
STATIC_LABEL L2937
.asciz "s3b=X"
STATIC_LABEL L2938
.asciz "s3b=0"
STATIC_LABEL L2939
.asciz "s3b=1"
STATIC_LABEL L2940
.asciz "s3b=Z"
STATIC_LABEL L2941
.asciz "s3b=W"
STATIC_LABEL L2942
.asciz "s3b=L"
STATIC_LABEL L2943
.asciz "s3b=H"
STATIC_LABEL L2944
.asciz "s3b=-"
STATIC_LABEL L2946
.asciz "s3p=U"
STATIC_LABEL L2947
.asciz "s3p=X"
STATIC_LABEL L2948
.asciz "s3p=0"
STATIC_LABEL L2949
.asciz "s3p=1"
STATIC_LABEL L2950
.asciz "s3p=Z"
STATIC_LABEL L2951
.asciz "s3p=W"
STATIC_LABEL L2952
.asciz "s3p=L"
STATIC_LABEL L2953
.asciz "s3p=H"
STATIC_LABEL L2954
.asciz "s3p=-"
STATIC_LABEL L2956
.asciz "f0t=U"
STATIC_LABEL L2957
.asciz "f0t=X"
STATIC_LABEL L2958
.asciz "f0t=0"
STATIC_LABEL L2959
.asciz "f0t=1"
STATIC_LABEL L2960
.asciz "f0t=Z"
STATIC_LABEL L2961
.asciz "f0t=W"
STATIC_LABEL L2962
.asciz "f0t=L"
STATIC_LABEL L2963
.asciz "f0t=H"
STATIC_LABEL L2964
.asciz "f0t=-"
STATIC_LABEL L2966
.asciz "f0b=U"
STATIC_LABEL L2967
.asciz "f0b=X"
STATIC_LABEL L2968
.asciz "f0b=0"
STATIC_LABEL L2969
.asciz "f0b=1"
STATIC_LABEL L2970
.asciz "f0b=Z"
STATIC_LABEL L2971
.asciz "f0b=W"
STATIC_LABEL L2972
.asciz "f0b=L"
STATIC_LABEL L2973
.asciz "f0b=H"
STATIC_LABEL L2974
.asciz "f0b=-"
STATIC_LABEL L2976
.asciz "f0p=U"
STATIC_LABEL L2977
.asciz "f0p=X"
STATIC_LABEL L2978
.asciz "f0p=0"
STATIC_LABEL L2979
.asciz "f0p=1"
STATIC_LABEL L2980
.asciz "f0p=Z"
STATIC_LABEL L2981
.asciz "f0p=W"
STATIC_LABEL L2982
.asciz "f0p=L"
STATIC_LABEL L2983
.asciz "f0p=H"
STATIC_LABEL L2984
.asciz "f0p=-"
STATIC_LABEL L2986
.asciz "u0t=U"
STATIC_LABEL L2987
.asciz "u0t=X"
STATIC_LABEL L2988
.asciz "u0t=0"
STATIC_LABEL L2989
.asciz "u0t=1"
STATIC_LABEL L2990
.asciz "u0t=Z"
STATIC_LABEL L2991
.asciz "u0t=W"
STATIC_LABEL L2992
.asciz "u0t=L"
STATIC_LABEL L2993
.asciz "u0t=H"
STATIC_LABEL L2994
.asciz "u0t=-"
STATIC_LABEL L2996
.asciz "u0b=U"
STATIC_LABEL L2997
.asciz "u0b=X"
STATIC_LABEL L2998
.asciz "u0b=0"
STATIC_LABEL L2999
.asciz "u0b=1"
STATIC_LABEL L3000
.asciz "u0b=Z"
STATIC_LABEL L3001
.asciz "u0b=W"
STATIC_LABEL L3002
.asciz "u0b=L"
STATIC_LABEL L3003
.asciz "u0b=H"
STATIC_LABEL L3004
.asciz "u0b=-"
STATIC_LABEL L3006
.asciz "u0p=U"
STATIC_LABEL L3007
.asciz "u0p=X"
STATIC_LABEL L3008
.asciz "u0p=0"
STATIC_LABEL L3009
.asciz "u0p=1"
STATIC_LABEL L3010
.asciz "u0p=Z"
STATIC_LABEL L3011
.asciz "u0p=W"
STATIC_LABEL L3012
.asciz "u0p=L"
STATIC_LABEL L3013
.asciz "u0p=H"
STATIC_LABEL L3014
.asciz "u0p=-"
STATIC_LABEL L3016
.asciz "u1t=U"
STATIC_LABEL L3017
.asciz "u1t=X"
STATIC_LABEL L3018
.asciz "u1t=0"
STATIC_LABEL L3019
.asciz "u1t=1"
STATIC_LABEL L3020
.asciz "u1t=Z"
STATIC_LABEL L3021
.asciz "u1t=W"
STATIC_LABEL L3022
.asciz "u1t=L"
STATIC_LABEL L3023
.asciz "u1t=H"
STATIC_LABEL L3024
.asciz "u1t=-"
STATIC_LABEL L3026
.asciz "u1b=U"
STATIC_LABEL L3027
.asciz "u1b=X"
STATIC_LABEL L3028
.asciz "u1b=0"
STATIC_LABEL L3029
.asciz "u1b=1"
STATIC_LABEL L3030
.asciz "u1b=Z"
STATIC_LABEL L3031
.asciz "u1b=W"
STATIC_LABEL L3032
.asciz "u1b=L"
STATIC_LABEL L3033
.asciz "u1b=H"
STATIC_LABEL L3034
.asciz "u1b=-"
STATIC_LABEL L3036
.asciz "u1p=U"
STATIC_LABEL L3037
.asciz "u1p=X"
STATIC_LABEL L3038
.asciz "u1p=0"
STATIC_LABEL L3039
.asciz "u1p=1"
STATIC_LABEL L3040
.asciz "u1p=Z"
STATIC_LABEL L3041
.asciz "u1p=W"
STATIC_LABEL L3042
.asciz "u1p=L"
STATIC_LABEL L3043
.asciz "u1p=H"
STATIC_LABEL L3044
.asciz "u1p=-"
STATIC_LABEL L3046
.asciz "u2t=U"
STATIC_LABEL L3047
.asciz "u2t=X"
STATIC_LABEL L3048
.asciz "u2t=0"
STATIC_LABEL L3049
.asciz "u2t=1"
STATIC_LABEL L3050
.asciz "u2t=Z"
STATIC_LABEL L3051
.asciz "u2t=W"
STATIC_LABEL L3052
.asciz "u2t=L"
STATIC_LABEL L3053
.asciz "u2t=H"
STATIC_LABEL L3054
.asciz "u2t=-"
STATIC_LABEL L3056
.asciz "u2b=U"
STATIC_LABEL L3057
.asciz "u2b=X"
STATIC_LABEL L3058
.asciz "u2b=0"
STATIC_LABEL L3059
.asciz "u2b=1"
STATIC_LABEL L3060
.asciz "u2b=Z"
STATIC_LABEL L3061
.asciz "u2b=W"
STATIC_LABEL L3062
.asciz "u2b=L"
STATIC_LABEL L3063
.asciz "u2b=H"
STATIC_LABEL L3064
.asciz "u2b=-"
STATIC_LABEL L3066
.asciz "u2p=U"
STATIC_LABEL L3067
.asciz "u2p=X"
STATIC_LABEL L3068
.asciz "u2p=0"
STATIC_LABEL L3069
.asciz "u2p=1"
STATIC_LABEL L3070
.asciz "u2p=Z"
STATIC_LABEL L3071
.asciz "u2p=W"
STATIC_LABEL L3072
.asciz "u2p=L"
STATIC_LABEL L3073
.asciz "u2p=H"
STATIC_LABEL L3074
.asciz "u2p=-"
STATIC_LABEL L3076
.asciz "m0c=U"
STATIC_LABEL L3077
.asciz "m0c=X"
STATIC_LABEL L3078
.asciz "m0c=0"
STATIC_LABEL L3079
.asciz "m0c=1"
STATIC_LABEL L3080
.asciz "m0c=Z"
STATIC_LABEL L3081
.asciz "m0c=W"
STATIC_LABEL L3082
.asciz "m0c=L"
STATIC_LABEL L3083
.asciz "m0c=H"
STATIC_LABEL L3084
.asciz "m0c=-"
STATIC_LABEL L3086
.asciz "m0cy=U"
STATIC_LABEL L3087
.asciz "m0cy=X"
STATIC_LABEL L3088
.asciz "m0cy=0"
STATIC_LABEL L3089
.asciz "m0cy=1"
STATIC_LABEL L3090
.asciz "m0cy=Z"
STATIC_LABEL L3091
.asciz "m0cy=W"
STATIC_LABEL L3092
.asciz "m0cy=L"
STATIC_LABEL L3093
.asciz "m0cy=H"
STATIC_LABEL L3094
.asciz "m0cy=-"
STATIC_LABEL L3096
.asciz "m0b=U"
STATIC_LABEL L3097
.asciz "m0b=X"
STATIC_LABEL L3098
.asciz "m0b=0"
STATIC_LABEL L3099
.asciz "m0b=1"
STATIC_LABEL L3100
.asciz "m0b=Z"
STATIC_LABEL L3101
.asciz "m0b=W"
STATIC_LABEL L3102
.asciz "m0b=L"
STATIC_LABEL L3103
.asciz "m0b=H"
STATIC_LABEL L3104
.asciz "m0b=-"
STATIC_LABEL L3106
.asciz "m0by=U"
STATIC_LABEL L3107
.asciz "m0by=X"
STATIC_LABEL L3108
.asciz "m0by=0"
STATIC_LABEL L3109
.asciz "m0by=1"
STATIC_LABEL L3110
.asciz "m0by=Z"
STATIC_LABEL L3111
.asciz "m0by=W"
STATIC_LABEL L3112
.asciz "m0by=L"
STATIC_LABEL L3113
.asciz "m0by=H"
STATIC_LABEL L3114
.asciz "m0by=-"
STATIC_LABEL L3116
.asciz "m0p=U"
STATIC_LABEL L3117
.asciz "m0p=X"
STATIC_LABEL L3118
.asciz "m0p=0"
STATIC_LABEL L3119
.asciz "m0p=1"
STATIC_LABEL L3120
.asciz "m0p=Z"
STATIC_LABEL L3121
.asciz "m0p=W"
STATIC_LABEL L3122
.asciz "m0p=L"
STATIC_LABEL L3123
.asciz "m0p=H"
STATIC_LABEL L3124
.asciz "m0p=-"
STATIC_LABEL L3126
.asciz "m0py=U"
STATIC_LABEL L3127
.asciz "m0py=X"
STATIC_LABEL L3128
.asciz "m0py=0"
STATIC_LABEL L3129
.asciz "m0py=1"
STATIC_LABEL L3130
.asciz "m0py=Z"
STATIC_LABEL L3131
.asciz "m0py=W"
STATIC_LABEL L3132
.asciz "m0py=L"
STATIC_LABEL L3133
.asciz "m0py=H"
STATIC_LABEL L3134
.asciz "m0py=-"
STATIC_LABEL L3136
.asciz "m1c=U"
STATIC_LABEL L3137
.asciz "m1c=X"
STATIC_LABEL L3138
.asciz "m1c=0"
STATIC_LABEL L3139
.asciz "m1c=1"
STATIC_LABEL L3140
.asciz "m1c=Z"
STATIC_LABEL L3141
.asciz "m1c=W"
STATIC_LABEL L3142
.asciz "m1c=L"
STATIC_LABEL L3143
.asciz "m1c=H"
STATIC_LABEL L3144
.asciz "m1c=-"
STATIC_LABEL L3146
.asciz "m1cy=U"
STATIC_LABEL L3147
.asciz "m1cy=X"
STATIC_LABEL L3148
.asciz "m1cy=0"
STATIC_LABEL L3149
.asciz "m1cy=1"
STATIC_LABEL L3150
.asciz "m1cy=Z"
STATIC_LABEL L3151
.asciz "m1cy=W"
STATIC_LABEL L3152
.asciz "m1cy=L"
STATIC_LABEL L3153
.asciz "m1cy=H"
STATIC_LABEL L3154
.asciz "m1cy=-"
STATIC_LABEL L3156
.asciz "m1b=U"
STATIC_LABEL L3157
.asciz "m1b=X"
STATIC_LABEL L3158
.asciz "m1b=0"
STATIC_LABEL L3159
.asciz "m1b=1"
STATIC_LABEL L3160
.asciz "m1b=Z"
STATIC_LABEL L3161
.asciz "m1b=W"
STATIC_LABEL L3162
.asciz "m1b=L"
STATIC_LABEL L3163
.asciz "m1b=H"
STATIC_LABEL L3164
.asciz "m1b=-"
STATIC_LABEL L3166
.asciz "m1by=U"
STATIC_LABEL L3167
.asciz "m1by=X"
STATIC_LABEL L3168
.asciz "m1by=0"
STATIC_LABEL L3169
.asciz "m1by=1"
STATIC_LABEL L3170
.asciz "m1by=Z"
STATIC_LABEL L3171
.asciz "m1by=W"
STATIC_LABEL L3172
.asciz "m1by=L"
STATIC_LABEL L3173
.asciz "m1by=H"
STATIC_LABEL L3174
.asciz "m1by=-"
STATIC_LABEL L3176
.asciz "m1p=U"
STATIC_LABEL L3177
.asciz "m1p=X"
STATIC_LABEL L3178
.asciz "m1p=0"
STATIC_LABEL L3179
.asciz "m1p=1"
STATIC_LABEL L3180
.asciz "m1p=Z"
STATIC_LABEL L3181
.asciz "m1p=W"
STATIC_LABEL L3182
.asciz "m1p=L"
STATIC_LABEL L3183
.asciz "m1p=H"
STATIC_LABEL L3184
.asciz "m1p=-"
STATIC_LABEL L3186
.asciz "m1py=U"
STATIC_LABEL L3187
.asciz "m1py=X"
STATIC_LABEL L3188
.asciz "m1py=0"
STATIC_LABEL L3189
.asciz "m1py=1"
STATIC_LABEL L3190
.asciz "m1py=Z"
STATIC_LABEL L3191
.asciz "m1py=W"
STATIC_LABEL L3192
.asciz "m1py=L"
STATIC_LABEL L3193
.asciz "m1py=H"
STATIC_LABEL L3194
.asciz "m1py=-"
STATIC_LABEL L3196
.asciz "m2c=U"
STATIC_LABEL L3197
.asciz "m2c=X"
STATIC_LABEL L3198
.asciz "m2c=0"
STATIC_LABEL L3199
.asciz "m2c=1"
STATIC_LABEL L3200
.asciz "m2c=Z"
STATIC_LABEL L3201
.asciz "m2c=W"
STATIC_LABEL L3202
.asciz "m2c=L"
STATIC_LABEL L3203
.asciz "m2c=H"
STATIC_LABEL L3204
.asciz "m2c=-"
STATIC_LABEL L3206
.asciz "m2cy=U"
STATIC_LABEL L3207
.asciz "m2cy=X"
STATIC_LABEL L3208
.asciz "m2cy=0"
STATIC_LABEL L3209
.asciz "m2cy=1"
STATIC_LABEL L3210
.asciz "m2cy=Z"
STATIC_LABEL L3211
.asciz "m2cy=W"
STATIC_LABEL L3212
.asciz "m2cy=L"
STATIC_LABEL L3213
.asciz "m2cy=H"
STATIC_LABEL L3214
.asciz "m2cy=-"
STATIC_LABEL L3216
.asciz "m2b=U"
STATIC_LABEL L3217
.asciz "m2b=X"
STATIC_LABEL L3218
.asciz "m2b=0"
STATIC_LABEL L3219
.asciz "m2b=1"
STATIC_LABEL L3220
.asciz "m2b=Z"
STATIC_LABEL L3221
.asciz "m2b=W"
STATIC_LABEL L3222
.asciz "m2b=L"
STATIC_LABEL L3223
.asciz "m2b=H"
STATIC_LABEL L3224
.asciz "m2b=-"
STATIC_LABEL L3226
.asciz "m2by=U"
STATIC_LABEL L3227
.asciz "m2by=X"
STATIC_LABEL L3228
.asciz "m2by=0"
STATIC_LABEL L3229
.asciz "m2by=1"
STATIC_LABEL L3230
.asciz "m2by=Z"
STATIC_LABEL L3231
.asciz "m2by=W"
STATIC_LABEL L3232
.asciz "m2by=L"
STATIC_LABEL L3233
.asciz "m2by=H"
STATIC_LABEL L3234
.asciz "m2by=-"
STATIC_LABEL L3236
.asciz "m2p=U"
STATIC_LABEL L3237
.asciz "m2p=X"
STATIC_LABEL L3238
.asciz "m2p=0"
STATIC_LABEL L3239
.asciz "m2p=1"
STATIC_LABEL L3240
.asciz "m2p=Z"
STATIC_LABEL L3241
.asciz "m2p=W"
STATIC_LABEL L3242
.asciz "m2p=L"
STATIC_LABEL L3243
.asciz "m2p=H"
STATIC_LABEL L3244
.asciz "m2p=-"
STATIC_LABEL L3246
.asciz "m2py=U"
STATIC_LABEL L3247
.asciz "m2py=X"
STATIC_LABEL L3248
.asciz "m2py=0"
STATIC_LABEL L3249
.asciz "m2py=1"
STATIC_LABEL L3250
.asciz "m2py=Z"
STATIC_LABEL L3251
.asciz "m2py=W"
STATIC_LABEL L3252
.asciz "m2py=L"
STATIC_LABEL L3253
.asciz "m2py=H"
STATIC_LABEL L3254
.asciz "m2py=-"
STATIC_LABEL L3256
.asciz "d0t=U"
STATIC_LABEL L3257
.asciz "d0t=X"
STATIC_LABEL L3258
.asciz "d0t=0"
STATIC_LABEL L3259
.asciz "d0t=1"
STATIC_LABEL L3260
.asciz "d0t=Z"
STATIC_LABEL L3261
.asciz "d0t=W"
STATIC_LABEL L3262
.asciz "d0t=L"
STATIC_LABEL L3263
.asciz "d0t=H"
STATIC_LABEL L3264
.asciz "d0t=-"
STATIC_LABEL L3266
.asciz "d0b=U"
STATIC_LABEL L3267
.asciz "d0b=X"
STATIC_LABEL L3268
.asciz "d0b=0"
STATIC_LABEL L3269
.asciz "d0b=1"
STATIC_LABEL L3270
.asciz "d0b=Z"
STATIC_LABEL L3271
.asciz "d0b=W"
STATIC_LABEL L3272
.asciz "d0b=L"
STATIC_LABEL L3273
.asciz "d0b=H"
STATIC_LABEL L3274
.asciz "d0b=-"
STATIC_LABEL L3276
.asciz "d0p=U"
STATIC_LABEL L3277
.asciz "d0p=X"
STATIC_LABEL L3278
.asciz "d0p=0"
STATIC_LABEL L3279
.asciz "d0p=1"
STATIC_LABEL L3280
.asciz "d0p=Z"
STATIC_LABEL L3281
.asciz "d0p=W"
STATIC_LABEL L3282
.asciz "d0p=L"
STATIC_LABEL L3283
.asciz "d0p=H"
STATIC_LABEL L3284
.asciz "d0p=-"
STATIC_LABEL L3286
.asciz "d1t=U"
STATIC_LABEL L3287
.asciz "d1t=X"
STATIC_LABEL L3288
.asciz "d1t=0"
STATIC_LABEL L3289
.asciz "d1t=1"
STATIC_LABEL L3290
.asciz "d1t=Z"
STATIC_LABEL L3291
.asciz "d1t=W"
STATIC_LABEL L3292
.asciz "d1t=L"
STATIC_LABEL L3293
.asciz "d1t=H"
STATIC_LABEL L3294
.asciz "d1t=-"
STATIC_LABEL L3296
.asciz "d1b=U"
STATIC_LABEL L3297
.asciz "d1b=X"
STATIC_LABEL L3298
.asciz "d1b=0"
STATIC_LABEL L3299
.asciz "d1b=1"
STATIC_LABEL L3300
.asciz "d1b=Z"
STATIC_LABEL L3301
.asciz "d1b=W"
STATIC_LABEL L3302
.asciz "d1b=L"
STATIC_LABEL L3303
.asciz "d1b=H"
STATIC_LABEL L3304
.asciz "d1b=-"
STATIC_LABEL L3306
.asciz "d1p=U"
STATIC_LABEL L3307
.asciz "d1p=X"
STATIC_LABEL L3308
.asciz "d1p=0"
STATIC_LABEL L3309
.asciz "d1p=1"
STATIC_LABEL L3310
.asciz "d1p=Z"
STATIC_LABEL L3311
.asciz "d1p=W"
STATIC_LABEL L3312
.asciz "d1p=L"
STATIC_LABEL L3313
.asciz "d1p=H"
STATIC_LABEL L3314
.asciz "d1p=-"
STATIC_LABEL L3316
.asciz "d2t=U"
STATIC_LABEL L3317
.asciz "d2t=X"
STATIC_LABEL L3318
.asciz "d2t=0"
STATIC_LABEL L3319
.asciz "d2t=1"
STATIC_LABEL L3320
.asciz "d2t=Z"
STATIC_LABEL L3321
.asciz "d2t=W"
STATIC_LABEL L3322
.asciz "d2t=L"
STATIC_LABEL L3323
.asciz "d2t=H"
STATIC_LABEL L3324
.asciz "d2t=-"
STATIC_LABEL L3326
.asciz "d2b=U"
STATIC_LABEL L3327
.asciz "d2b=X"
STATIC_LABEL L3328
.asciz "d2b=0"
STATIC_LABEL L3329
.asciz "d2b=1"
STATIC_LABEL L3330
.asciz "d2b=Z"
STATIC_LABEL L3331
.asciz "d2b=W"
STATIC_LABEL L3332
.asciz "d2b=L"
STATIC_LABEL L3333
.asciz "d2b=H"
STATIC_LABEL L3334
.asciz "d2b=-"
STATIC_LABEL L3336
.asciz "d2p=U"
STATIC_LABEL L3337
.asciz "d2p=X"
STATIC_LABEL L3338
.asciz "d2p=0"
STATIC_LABEL L3339
.asciz "d2p=1"
STATIC_LABEL L3340
.asciz "d2p=Z"
STATIC_LABEL L3341
.asciz "d2p=W"
STATIC_LABEL L3342
.asciz "d2p=L"
STATIC_LABEL L3343
.asciz "d2p=H"
STATIC_LABEL L3344
.asciz "d2p=-"
STATIC_LABEL L3346
.asciz "d3t=U"
STATIC_LABEL L3347
.asciz "d3t=X"
STATIC_LABEL L3348
.asciz "d3t=0"
STATIC_LABEL L3349
.asciz "d3t=1"
STATIC_LABEL L3350
.asciz "d3t=Z"
STATIC_LABEL L3351
.asciz "d3t=W"
STATIC_LABEL L3352
.asciz "d3t=L"
STATIC_LABEL L3353
.asciz "d3t=H"
STATIC_LABEL L3354
.asciz "d3t=-"
STATIC_LABEL L3356
.asciz "d3b=U"
STATIC_LABEL L3357
.asciz "d3b=X"
STATIC_LABEL L3358
.asciz "d3b=0"
STATIC_LABEL L3359
.asciz "d3b=1"
STATIC_LABEL L3360
.asciz "d3b=Z"
STATIC_LABEL L3361
.asciz "d3b=W"
STATIC_LABEL L3362
.asciz "d3b=L"
STATIC_LABEL L3363
.asciz "d3b=H"
STATIC_LABEL L3364
.asciz "d3b=-"
STATIC_LABEL L3366
.asciz "d3p=U"
STATIC_LABEL L3367
.asciz "d3p=X"
STATIC_LABEL L3368
.asciz "d3p=0"
STATIC_LABEL L3369
.asciz "d3p=1"
STATIC_LABEL L3370
.asciz "d3p=Z"
STATIC_LABEL L3371
.asciz "d3p=W"
STATIC_LABEL L3372
.asciz "d3p=L"
STATIC_LABEL L3373
.asciz "d3p=H"
STATIC_LABEL L3374
.asciz "d3p=-"
STATIC_LABEL L3376
.asciz "d4t=U"
STATIC_LABEL L3377
.asciz "d4t=X"
STATIC_LABEL L3378
.asciz "d4t=0"
STATIC_LABEL L3379
.asciz "d4t=1"
STATIC_LABEL L3380
.asciz "d4t=Z"
STATIC_LABEL L3381
.asciz "d4t=W"
STATIC_LABEL L3382
.asciz "d4t=L"
STATIC_LABEL L3383
.asciz "d4t=H"
STATIC_LABEL L3384
.asciz "d4t=-"
STATIC_LABEL L3386
.asciz "d4b=U"
STATIC_LABEL L3387
.asciz "d4b=X"
STATIC_LABEL L3388
.asciz "d4b=0"
STATIC_LABEL L3389
.asciz "d4b=1"
STATIC_LABEL L3390
.asciz "d4b=Z"
STATIC_LABEL L3391
.asciz "d4b=W"
STATIC_LABEL L3392
.asciz "d4b=L"
STATIC_LABEL L3393
.asciz "d4b=H"
STATIC_LABEL L3394
.asciz "d4b=-"
STATIC_LABEL L3396
.asciz "d4p=U"
STATIC_LABEL L3397
.asciz "d4p=X"
STATIC_LABEL L3398
.asciz "d4p=0"
STATIC_LABEL L3399
.asciz "d4p=1"
STATIC_LABEL L3400
.asciz "d4p=Z"
STATIC_LABEL L3401
.asciz "d4p=W"
STATIC_LABEL L3402
.asciz "d4p=L"
STATIC_LABEL L3403
.asciz "d4p=H"
STATIC_LABEL L3404
.asciz "d4p=-"
STATIC_LABEL L3406
.asciz "d5t=U"
STATIC_LABEL L3407
.asciz "d5t=X"
STATIC_LABEL L3408
.asciz "d5t=0"
STATIC_LABEL L3409
.asciz "d5t=1"
STATIC_LABEL L3410
.asciz "d5t=Z"
STATIC_LABEL L3411
.asciz "d5t=W"
STATIC_LABEL L3412
.asciz "d5t=L"
STATIC_LABEL L3413
.asciz "d5t=H"
STATIC_LABEL L3414
.asciz "d5t=-"
STATIC_LABEL L3416
.asciz "d5b=U"
STATIC_LABEL L3417
.asciz "d5b=X"
STATIC_LABEL L3418
.asciz "d5b=0"
STATIC_LABEL L3419
.asciz "d5b=1"
STATIC_LABEL L3420
.asciz "d5b=Z"
STATIC_LABEL L3421
.asciz "d5b=W"
STATIC_LABEL L3422
.asciz "d5b=L"
STATIC_LABEL L3423
.asciz "d5b=H"
STATIC_LABEL L3424
.asciz "d5b=-"
STATIC_LABEL L3426
.asciz "d5p=U"
STATIC_LABEL L3427
.asciz "d5p=X"
STATIC_LABEL L3428
.asciz "d5p=0"
STATIC_LABEL L3429
.asciz "d5p=1"
STATIC_LABEL L3430
.asciz "d5p=Z"
STATIC_LABEL L3431
.asciz "d5p=W"
STATIC_LABEL L3432
.asciz "d5p=L"
STATIC_LABEL L3433
.asciz "d5p=H"
STATIC_LABEL L3434
.asciz "d5p=-"
STATIC_LABEL L3436
.asciz "w0a=U"
STATIC_LABEL L3437
.asciz "w0a=X"
STATIC_LABEL L3438
.asciz "w0a=0"
STATIC_LABEL L3439
.asciz "w0a=1"
STATIC_LABEL L3440
.asciz "w0a=Z"
STATIC_LABEL L3441
.asciz "w0a=W"
STATIC_LABEL L3442
.asciz "w0a=L"
STATIC_LABEL L3443
.asciz "w0a=H"
STATIC_LABEL L3444
.asciz "w0a=-"
STATIC_LABEL L3446
.asciz "w0p=U"
STATIC_LABEL L3447
.asciz "w0p=X"
STATIC_LABEL L3448
.asciz "w0p=0"
STATIC_LABEL L3449
.asciz "w0p=1"
STATIC_LABEL L3450
.asciz "w0p=Z"
STATIC_LABEL L3451
.asciz "w0p=W"
STATIC_LABEL L3452
.asciz "w0p=L"
STATIC_LABEL L3453
.asciz "w0p=H"
STATIC_LABEL L3454
.asciz "w0p=-"
STATIC_LABEL L3456
.asciz "w1a=U"
STATIC_LABEL L3457
.asciz "w1a=X"
STATIC_LABEL L3458
.asciz "w1a=0"
STATIC_LABEL L3459
.asciz "w1a=1"
STATIC_LABEL L3460
.asciz "w1a=Z"
STATIC_LABEL L3461
.asciz "w1a=W"
STATIC_LABEL L3462
.asciz "w1a=L"
STATIC_LABEL L3463
.asciz "w1a=H"
STATIC_LABEL L3464
.asciz "w1a=-"
STATIC_LABEL L3466
.asciz "w1p=U"
STATIC_LABEL L3467
.asciz "w1p=X"
STATIC_LABEL L3468
.asciz "w1p=0"
STATIC_LABEL L3469
.asciz "w1p=1"
STATIC_LABEL L3470
.asciz "w1p=Z"
STATIC_LABEL L3471
.asciz "w1p=W"
STATIC_LABEL L3472
.asciz "w1p=L"
STATIC_LABEL L3473
.asciz "w1p=H"
STATIC_LABEL L3474
.asciz "w1p=-"
STATIC_LABEL L3476
.asciz "w2a=U"
STATIC_LABEL L3477
.asciz "w2a=X"
STATIC_LABEL L3478
.asciz "w2a=0"
STATIC_LABEL L3479
.asciz "w2a=1"
STATIC_LABEL L3480
.asciz "w2a=Z"
STATIC_LABEL L3481
.asciz "w2a=W"
STATIC_LABEL L3482
.asciz "w2a=L"
STATIC_LABEL L3483
.asciz "w2a=H"
STATIC_LABEL L3484
.asciz "w2a=-"
STATIC_LABEL L3486
.asciz "w2p=U"
STATIC_LABEL L3487
.asciz "w2p=X"
STATIC_LABEL L3488
.asciz "w2p=0"
STATIC_LABEL L3489
.asciz "w2p=1"
STATIC_LABEL L3490
.asciz "w2p=Z"
STATIC_LABEL L3491
.asciz "w2p=W"
STATIC_LABEL L3492
.asciz "w2p=L"
STATIC_LABEL L3493
.asciz "w2p=H"
STATIC_LABEL L3494
.asciz "w2p=-"
STATIC_LABEL L3496
.asciz "w3a=U"
STATIC_LABEL L3497
.asciz "w3a=X"
STATIC_LABEL L3498
.asciz "w3a=0"
STATIC_LABEL L3499
.asciz "w3a=1"
STATIC_LABEL L3500
.asciz "w3a=Z"
STATIC_LABEL L3501
.asciz "w3a=W"
STATIC_LABEL L3502
.asciz "w3a=L"
STATIC_LABEL L3503
.asciz "w3a=H"
STATIC_LABEL L3504
.asciz "w3a=-"
STATIC_LABEL L3506
.asciz "w3p=U"
STATIC_LABEL L3507
.asciz "w3p=X"
STATIC_LABEL L3508
.asciz "w3p=0"
STATIC_LABEL L3509
.asciz "w3p=1"
STATIC_LABEL L3510
.asciz "w3p=Z"
STATIC_LABEL L3511
.asciz "w3p=W"
STATIC_LABEL L3512
.asciz "w3p=L"
STATIC_LABEL L3513
.asciz "w3p=H"
STATIC_LABEL L3514
.asciz "w3p=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #2680
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1109
        C_PARAM L1111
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
        C_PARAM L1113
        C_PARAM L1115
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
        C_PARAM L1117
        C_PARAM L1119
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
        C_PARAM L1121
        C_PARAM L1123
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
        C_PARAM L1125
        C_PARAM L1127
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
        C_PARAM L1129
        C_PARAM L1131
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
        C_PARAM L1133
        C_PARAM L1135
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
        C_PARAM L1137
        C_PARAM L1139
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
        C_PARAM L1141
        C_PARAM L1143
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
        C_PARAM L1145
        C_PARAM L1147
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
        C_PARAM L1149
        C_PARAM L1151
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
        C_PARAM L1153
        C_PARAM L1155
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
        C_PARAM L1157
        C_PARAM L1159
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
        C_PARAM L1161
        C_PARAM L1163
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
        C_PARAM L1165
        C_PARAM L1167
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
        C_PARAM L1169
        C_PARAM L1171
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
        C_PARAM L1173
        C_PARAM L1175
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
        C_PARAM L1177
        C_PARAM L1179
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
        C_PARAM L1181
        C_PARAM L1183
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
        C_PARAM L1185
        C_PARAM L1187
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
        C_PARAM L1189
        C_PARAM L1191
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
        C_PARAM L1193
        C_PARAM L1195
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
        C_PARAM L1197
        C_PARAM L1199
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
        C_PARAM L1201
        C_PARAM L1203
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
        C_PARAM L1205
        C_PARAM L1207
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
        C_PARAM L1209
        C_PARAM L1211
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
        C_PARAM L1213
        C_PARAM L1215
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
        C_PARAM L1217
        C_PARAM L1219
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
        C_PARAM L1221
        C_PARAM L1223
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
        C_PARAM L1225
        C_PARAM L1227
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
        C_PARAM L1229
        C_PARAM L1231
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
        C_PARAM L1233
        C_PARAM L1235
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
        C_PARAM L1237
        C_PARAM L1239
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
        C_PARAM L1241
        C_PARAM L1243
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
        C_PARAM L1245
        C_PARAM L1247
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
        C_PARAM L1249
        C_PARAM L1251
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
        C_PARAM L1253
        C_PARAM L1255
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
        C_PARAM L1257
        C_PARAM L1259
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
        C_PARAM L1261
        C_PARAM L1263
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
        C_PARAM L1265
        C_PARAM L1267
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
        C_PARAM L1269
        C_PARAM L1271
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
        C_PARAM L1273
        C_PARAM L1275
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
        C_PARAM L1277
        C_PARAM L1279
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
        C_PARAM L1281
        C_PARAM L1283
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
        C_PARAM L1285
        C_PARAM L1287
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
        C_PARAM L1289
        C_PARAM L1291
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
        C_PARAM L1293
        C_PARAM L1295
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
        C_PARAM L1297
        C_PARAM L1299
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
        C_PARAM L1301
        C_PARAM L1303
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
        C_PARAM L1305
        C_PARAM L1307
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
        C_PARAM L1309
        C_PARAM L1311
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
        C_PARAM L1313
        C_PARAM L1315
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
        C_PARAM L1317
        C_PARAM L1319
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
        C_PARAM L1321
        C_PARAM L1323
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
        C_PARAM L1325
        C_PARAM L1327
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
        C_PARAM L1329
        C_PARAM L1331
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
        C_PARAM L1333
        C_PARAM L1335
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
        C_PARAM L1337
        C_PARAM L1339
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
        C_PARAM L1341
        C_PARAM L1343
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
        C_PARAM L1345
        C_PARAM L1347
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
        C_PARAM L1349
        C_PARAM L1351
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
        C_PARAM L1353
        C_PARAM L1355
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
        C_PARAM L1357
        C_PARAM L1359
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
        C_PARAM L1361
        C_PARAM L1363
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
        C_PARAM L1365
        C_PARAM L1367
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
        C_PARAM L1369
        C_PARAM L1371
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
        C_PARAM L1373
        C_PARAM L1375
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
        C_PARAM L1377
        C_PARAM L1379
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
        C_PARAM L1381
        C_PARAM L1383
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
        C_PARAM L1385
        C_PARAM L1387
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
        C_PARAM L1389
        C_PARAM L1391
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
        C_PARAM L1393
        C_PARAM L1395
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
        C_PARAM L1397
        C_PARAM L1399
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
        C_PARAM L1401
        C_PARAM L1403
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
        C_PARAM L1405
        C_PARAM L1407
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
        C_PARAM L1409
        C_PARAM L1411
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
        C_PARAM L1413
        C_PARAM L1415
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
        C_PARAM L1417
        C_PARAM L1419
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
        C_PARAM L1421
        C_PARAM L1423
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
        C_PARAM L1425
        C_PARAM L1427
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
        C_PARAM L1429
        C_PARAM L1431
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
        C_PARAM L1433
        C_PARAM L1435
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
        C_PARAM L1437
        C_PARAM L1439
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
        C_PARAM L1441
        C_PARAM L1443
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
        C_PARAM L1445
        C_PARAM L1447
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
        C_PARAM L1449
        C_PARAM L1451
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
        C_PARAM L1453
        C_PARAM L1455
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
        C_PARAM L1457
        C_PARAM L1459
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
        C_PARAM L1461
        C_PARAM L1463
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
        C_PARAM L1465
        C_PARAM L1467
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
        LINE #104
        C_PARAM L1469
        C_PARAM L1471
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1800], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1804], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1808], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1812], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1816], t5/l
        LINE #105
        C_PARAM L1473
        C_PARAM L1475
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
        LINE #106
        C_PARAM L1477
        C_PARAM L1479
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1840], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1844], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1848], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1852], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1856], t5/l
        LINE #107
        C_PARAM L1481
        C_PARAM L1483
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
        LINE #108
        C_PARAM L1485
        C_PARAM L1487
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1880], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1884], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1888], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1892], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1896], t5/l
        LINE #109
        C_PARAM L1489
        C_PARAM L1491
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
        LINE #110
        C_PARAM L1493
        C_PARAM L1495
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1920], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1924], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1928], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1932], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1936], t5/l
        LINE #111
        C_PARAM L1497
        C_PARAM L1499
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
        LINE #112
        C_PARAM L1501
        C_PARAM L1503
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1960], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1964], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1968], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1972], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1976], t5/l
        LINE #113
        C_PARAM L1505
        C_PARAM L1507
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+1980], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+1984], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+1988], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+1992], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+1996], t5/l
        LINE #114
        C_PARAM L1509
        C_PARAM L1511
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2000], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2004], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2008], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2012], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2016], t5/l
        LINE #115
        C_PARAM L1513
        C_PARAM L1515
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2020], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2024], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2028], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2032], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2036], t5/l
        LINE #116
        C_PARAM L1517
        C_PARAM L1519
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2040], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2044], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2048], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2052], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2056], t5/l
        LINE #117
        C_PARAM L1521
        C_PARAM L1523
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2060], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2064], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2068], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2072], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2076], t5/l
        LINE #118
        C_PARAM L1525
        C_PARAM L1527
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2080], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2084], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2088], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2092], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2096], t5/l
        LINE #119
        C_PARAM L1529
        C_PARAM L1531
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2100], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2104], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2108], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2112], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2116], t5/l
        LINE #120
        C_PARAM L1533
        C_PARAM L1535
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2120], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2124], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2128], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2132], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2136], t5/l
        LINE #121
        C_PARAM L1537
        C_PARAM L1539
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2140], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2144], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2148], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2152], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2156], t5/l
        LINE #122
        C_PARAM L1541
        C_PARAM L1543
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2160], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2164], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2168], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2172], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2176], t5/l
        LINE #123
        C_PARAM L1545
        C_PARAM L1547
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2180], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2184], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2188], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2192], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2196], t5/l
        LINE #124
        C_PARAM L1549
        C_PARAM L1551
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2200], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2204], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2208], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2212], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2216], t5/l
        LINE #125
        C_PARAM L1553
        C_PARAM L1555
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2220], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2224], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2228], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2232], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2236], t5/l
        LINE #126
        C_PARAM L1557
        C_PARAM L1559
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2240], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2244], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2248], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2252], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2256], t5/l
        LINE #127
        C_PARAM L1561
        C_PARAM L1563
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2260], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2264], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2268], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2272], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2276], t5/l
        LINE #128
        C_PARAM L1565
        C_PARAM L1567
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2280], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2284], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2288], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2292], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2296], t5/l
        LINE #129
        C_PARAM L1569
        C_PARAM L1571
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2300], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2304], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2308], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2312], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2316], t5/l
        LINE #130
        C_PARAM L1573
        C_PARAM L1575
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2320], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2324], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2328], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2332], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2336], t5/l
        LINE #131
        C_PARAM L1577
        C_PARAM L1579
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2340], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2344], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2348], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2352], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2356], t5/l
        LINE #132
        C_PARAM L1581
        C_PARAM L1583
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2360], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2364], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2368], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2372], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2376], t5/l
        LINE #133
        C_PARAM L1585
        C_PARAM L1587
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2380], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2384], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2388], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2392], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2396], t5/l
        LINE #134
        C_PARAM L1589
        C_PARAM L1591
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2400], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2404], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2408], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2412], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2416], t5/l
        LINE #135
        C_PARAM L1593
        C_PARAM L1595
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2420], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2424], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2428], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2432], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2436], t5/l
        LINE #136
        C_PARAM L1597
        C_PARAM L1599
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2440], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2444], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2448], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2452], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2456], t5/l
        LINE #137
        C_PARAM L1601
        C_PARAM L1603
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2460], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2464], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2468], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2472], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2476], t5/l
        LINE #138
        C_PARAM L1605
        C_PARAM L1607
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2480], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2484], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2488], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2492], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2496], t5/l
        LINE #139
        C_PARAM L1609
        C_PARAM L1611
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2500], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2504], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2508], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2512], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2516], t5/l
        LINE #141
        C_PARAM L1613
        C_PARAM L1615
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2540], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2544], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2548], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2552], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2556], t5/l
        LINE #143
        C_PARAM L1617
        C_PARAM L1619
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2580], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2584], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2588], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2592], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2596], t5/l
        LINE #145
        C_PARAM L1621
        C_PARAM L1623
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2620], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2624], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2628], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2632], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2636], t5/l
        LINE #147
        C_PARAM L1625
        C_PARAM L1627
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+2660], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2664], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2668], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2672], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2676], t5/l
        LINE #15
        C_PARAM L20
        C_PARAM #40
        C_PARAM L1628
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
        C_PARAM L1630
        C_CALL_PROC @block_open
        LINE #140
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+20]
        C_PARAM &[esi+2520]
        C_PARAM #0                       ; alias allowed
        C_PARAM #2
        C_PARAM 3ns
        C_PARAM L1632
        C_PARAM L1634
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL_PROC @initVitalWireDelay
        ADD t1, m4[esi+2520], #0
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2524], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2528], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2532], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2536], t5/l
        LINE #142
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM &[esi+2560]
        C_PARAM #0                       ; alias allowed
        C_PARAM #2
        C_PARAM L1640
        C_PARAM L1639
        C_PARAM #0
        C_PARAM L1636
        C_PARAM L1638
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL_PROC @initVitalWireDelay01Z
        ADD t1, m4[esi+2560], #0
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2564], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2568], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2572], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2576], t5/l
        LINE #144
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM &[esi+2600]
        C_PARAM #0                       ; alias allowed
        C_PARAM #2
        C_PARAM L1646
        C_PARAM L1645
        C_PARAM #0
        C_PARAM L1642
        C_PARAM L1644
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL_PROC @initVitalWireDelay01Z
        ADD t1, m4[esi+2600], #0
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2604], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2608], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2612], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2616], t5/l
        LINE #146
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+20]
        C_PARAM &[esi+2640]
        C_PARAM #0                       ; alias allowed
        C_PARAM #2
        C_PARAM 5ns
        C_PARAM L1648
        C_PARAM L1650
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL_PROC @initVitalSignalDelay
        ADD t1, m4[esi+2640], #0
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+2644], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+2648], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+2652], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+2656], t5/l
        C_CALL_PROC @block_close
        LINE #141
        C_PARAM #0
        C_PARAM m4[esi+2540]
        C_PARAM m4[esi+20]
        C_PARAM 3ns
        C_CALL_PROC @VitalWireDelay_init
        LINE #143
        C_PARAM #0
        C_PARAM m4[esi+2580]
        C_PARAM m4[esi+0]
        C_PARAM L1640
        C_PARAM L1651
        C_CALL_PROC @VitalWireDelay01Z_init
        LINE #145
        C_PARAM #0
        C_PARAM m4[esi+2620]
        C_PARAM m4[esi+40]
        C_PARAM L1646
        C_PARAM L1652
        C_CALL_PROC @VitalWireDelay01Z_init
        LINE #147
        C_PARAM #0
        C_PARAM m4[esi+2660]
        C_PARAM m4[esi+20]
        C_PARAM 5ns
        C_CALL_PROC @VitalSignalDelay_init
        LINE #20
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1653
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
        C_PARAM L1654
        C_PARAM L1132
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
        C_PARAM L1655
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
        C_PARAM L1656
        C_PARAM L1136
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
        C_PARAM L1657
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
        C_PARAM L1658
        C_PARAM L1144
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
        C_PARAM L1659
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
        C_PARAM L1660
        C_PARAM L1148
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
        C_PARAM L1661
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
        C_PARAM L1662
        C_PARAM L1156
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
        C_PARAM L1663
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
        C_PARAM L1664
        C_PARAM L1160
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
        C_PARAM L1665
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
        C_PARAM L1666
        C_PARAM L1168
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
        C_PARAM L1667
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
        C_PARAM L1668
        C_PARAM L1172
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
        C_PARAM L1669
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
        C_PARAM L1670
        C_PARAM L1180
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
        C_PARAM L1671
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
        C_PARAM L1672
        C_PARAM L1184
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
        C_PARAM L1673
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
        C_PARAM L1674
        C_PARAM L1192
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
        C_PARAM L1675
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
        C_PARAM L1676
        C_PARAM L1196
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
        C_PARAM L1677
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
        C_PARAM L1678
        C_PARAM L1204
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
        C_PARAM L1679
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
        C_PARAM L1680
        C_PARAM L1208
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
        C_PARAM L1681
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
        C_PARAM L1682
        C_PARAM L1216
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
        C_PARAM L1683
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
        C_PARAM L1684
        C_PARAM L1220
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
        C_PARAM L1685
        C_PARAM #1
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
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
        C_PARAM #8
        C_PARAM #10
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #7
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #7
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
        C_PARAM #6
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 3ns
        C_PARAM 9ns
        C_PARAM 5ns
        C_PARAM 9ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1688
        C_PARAM L1689
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 2ns
        C_PARAM L1691 ; condition
        C_PARAM #0
        C_PARAM #1 ; active low
        C_PARAM #1 ; '\'
        C_PARAM L1692
        C_PARAM L1693
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+600]
        C_PARAM #0 ; U
        C_PARAM L1686
        C_PARAM L1228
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
        C_PARAM L1694
        C_PARAM #1
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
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
        C_PARAM #8
        C_PARAM #10
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #7
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #7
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
        C_PARAM #6
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 3ns
        C_PARAM 9ns
        C_PARAM 5ns
        C_PARAM 9ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1696
        C_PARAM L1697
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 2ns
        C_PARAM L1698 ; condition
        C_PARAM #0
        C_PARAM #1 ; active low
        C_PARAM #1 ; '\'
        C_PARAM L1699
        C_PARAM L1700
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+620]
        C_PARAM #0 ; U
        C_PARAM L1695
        C_PARAM L1232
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
        C_PARAM L1701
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
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #8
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
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1703
        C_PARAM L1704
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 3ns
        C_PARAM 6ns
        C_PARAM 9ns
        C_PARAM 7ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1705
        C_PARAM L1706
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+660]
        C_PARAM #0 ; U
        C_PARAM L1702
        C_PARAM L1240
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
        C_PARAM L1707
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
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #8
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
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1709
        C_PARAM L1710
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 3ns
        C_PARAM 6ns
        C_PARAM 9ns
        C_PARAM 7ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1711
        C_PARAM L1712
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+680]
        C_PARAM #0 ; U
        C_PARAM L1708
        C_PARAM L1244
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
        C_PARAM L1713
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
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 0ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1715
        C_PARAM L1716
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM 11ns
        C_PARAM 2ns
        C_PARAM 7ns
        C_PARAM L1717 ; condition
        C_PARAM #0
        C_PARAM L1718
        C_PARAM L1719
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #1 ; '\'
        C_PARAM L1720
        C_PARAM L1721
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+720]
        C_PARAM #0 ; U
        C_PARAM L1714
        C_PARAM L1252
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
        C_PARAM L1722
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
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 0ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1724
        C_PARAM L1725
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM 11ns
        C_PARAM 2ns
        C_PARAM 7ns
        C_PARAM L1726 ; condition
        C_PARAM #0
        C_PARAM L1727
        C_PARAM L1728
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #1 ; '\'
        C_PARAM L1729
        C_PARAM L1730
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+740]
        C_PARAM #0 ; U
        C_PARAM L1723
        C_PARAM L1256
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
        C_PARAM L1731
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
        C_PARAM #12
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
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 1ns
        C_PARAM 14ns
        C_PARAM 8ns
        C_PARAM 9ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1733
        C_PARAM L1734
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #7 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1735
        C_PARAM L1736
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #6 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 2ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; active high
        C_PARAM #0 ; '/'
        C_PARAM L1737
        C_PARAM L1738
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+780]
        C_PARAM #0 ; U
        C_PARAM L1732
        C_PARAM L1264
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
        C_PARAM L1739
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
        C_PARAM #12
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
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 1ns
        C_PARAM 14ns
        C_PARAM 8ns
        C_PARAM 9ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1741
        C_PARAM L1742
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #7 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1743
        C_PARAM L1744
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #6 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 2ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; active high
        C_PARAM #0 ; '/'
        C_PARAM L1745
        C_PARAM L1746
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+800]
        C_PARAM #0 ; U
        C_PARAM L1740
        C_PARAM L1268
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
        C_PARAM L1747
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
        C_PARAM #8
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
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 3ns
        C_PARAM 4ns
        C_PARAM 7ns
        C_PARAM 8ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1749
        C_PARAM L1750
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM L1751 ; condition
        C_PARAM #0
        C_PARAM #0 ; active high
        C_PARAM #0 ; '/'
        C_PARAM L1752
        C_PARAM L1753
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+840]
        C_PARAM #0 ; U
        C_PARAM L1748
        C_PARAM L1276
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
        C_PARAM L1754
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
        C_PARAM #8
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
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 3ns
        C_PARAM 4ns
        C_PARAM 7ns
        C_PARAM 8ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1756
        C_PARAM L1757
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM L1758 ; condition
        C_PARAM #0
        C_PARAM #0 ; active high
        C_PARAM #0 ; '/'
        C_PARAM L1759
        C_PARAM L1760
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+860]
        C_PARAM #0 ; U
        C_PARAM L1755
        C_PARAM L1280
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
        C_PARAM L1761
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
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
        C_PARAM #6
        C_PARAM #9
        C_PARAM #0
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
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 9ns
        C_PARAM 7ns
        C_PARAM 4ns
        C_PARAM L1763 ; condition
        C_PARAM #0
        C_PARAM L1764
        C_PARAM L1765
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM 5ns
        C_PARAM 0ns
        C_PARAM L1766 ; condition
        C_PARAM #0
        C_PARAM #1 ; '\'
        C_PARAM L1767
        C_PARAM L1768
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM L1769 ; condition
        C_PARAM #0
        C_PARAM #1 ; active low
        C_PARAM #1 ; '\'
        C_PARAM L1770
        C_PARAM L1771
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+900]
        C_PARAM #0 ; U
        C_PARAM L1762
        C_PARAM L1288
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
        C_PARAM L1772
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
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
        C_PARAM #6
        C_PARAM #9
        C_PARAM #0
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
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 9ns
        C_PARAM 7ns
        C_PARAM 4ns
        C_PARAM L1774 ; condition
        C_PARAM #0
        C_PARAM L1775
        C_PARAM L1776
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM 5ns
        C_PARAM 0ns
        C_PARAM L1777 ; condition
        C_PARAM #0
        C_PARAM #1 ; '\'
        C_PARAM L1778
        C_PARAM L1779
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM L1780 ; condition
        C_PARAM #0
        C_PARAM #1 ; active low
        C_PARAM #1 ; '\'
        C_PARAM L1781
        C_PARAM L1782
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+920]
        C_PARAM #0 ; U
        C_PARAM L1773
        C_PARAM L1292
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
        C_PARAM L1783
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #9
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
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
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 1ns
        C_PARAM 13ns
        C_PARAM 8ns
        C_PARAM 6ns
        C_PARAM L1785 ; condition
        C_PARAM #0
        C_PARAM L1786
        C_PARAM L1787
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM L1788 ; condition
        C_PARAM #0
        C_PARAM #0 ; active high
        C_PARAM #1 ; '\'
        C_PARAM L1789
        C_PARAM L1790
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM 1ns
        C_PARAM L1791 ; condition
        C_PARAM #0
        C_PARAM #0 ; '/'
        C_PARAM L1792
        C_PARAM L1793
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+960]
        C_PARAM #0 ; U
        C_PARAM L1784
        C_PARAM L1300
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
        C_PARAM L1794
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #9
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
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
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 1ns
        C_PARAM 13ns
        C_PARAM 8ns
        C_PARAM 6ns
        C_PARAM L1796 ; condition
        C_PARAM #0
        C_PARAM L1797
        C_PARAM L1798
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM L1799 ; condition
        C_PARAM #0
        C_PARAM #0 ; active high
        C_PARAM #1 ; '\'
        C_PARAM L1800
        C_PARAM L1801
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #8 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM 1ns
        C_PARAM L1802 ; condition
        C_PARAM #0
        C_PARAM #0 ; '/'
        C_PARAM L1803
        C_PARAM L1804
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+980]
        C_PARAM #0 ; U
        C_PARAM L1795
        C_PARAM L1304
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
        C_PARAM L1805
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
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #8
        C_PARAM #12
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #7
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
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
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 3ns
        C_PARAM 6ns
        C_PARAM L1807 ; condition
        C_PARAM #0
        C_PARAM L1808
        C_PARAM L1809
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 1ns
        C_PARAM L1810 ; condition
        C_PARAM #0
        C_PARAM #0 ; active high
        C_PARAM #0 ; '/'
        C_PARAM L1811
        C_PARAM L1812
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1813
        C_PARAM L1814
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1020]
        C_PARAM #0 ; U
        C_PARAM L1806
        C_PARAM L1312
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
        C_PARAM L1815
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
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #8
        C_PARAM #12
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #7
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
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
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 3ns
        C_PARAM 6ns
        C_PARAM L1817 ; condition
        C_PARAM #0
        C_PARAM L1818
        C_PARAM L1819
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 1ns
        C_PARAM L1820 ; condition
        C_PARAM #0
        C_PARAM #0 ; active high
        C_PARAM #0 ; '/'
        C_PARAM L1821
        C_PARAM L1822
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; '\'
        C_PARAM L1823
        C_PARAM L1824
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1040]
        C_PARAM #0 ; U
        C_PARAM L1816
        C_PARAM L1316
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
        C_PARAM L1825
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
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #7
        C_PARAM #9
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #2
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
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
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 3ns
        C_PARAM 8ns
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1827
        C_PARAM L1828
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM 1ns
        C_PARAM L1829 ; condition
        C_PARAM #0
        C_PARAM #0 ; active high
        C_PARAM #0 ; '/'
        C_PARAM L1830
        C_PARAM L1831
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 5ns
        C_PARAM 1ns
        C_PARAM 4ns
        C_PARAM L1832 ; condition
        C_PARAM #0
        C_PARAM #0 ; '/'
        C_PARAM L1833
        C_PARAM L1834
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1080]
        C_PARAM #0 ; U
        C_PARAM L1826
        C_PARAM L1324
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
        C_PARAM L1835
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
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #7
        C_PARAM #9
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #2
        C_PARAM #7
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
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
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 3ns
        C_PARAM 8ns
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1837
        C_PARAM L1838
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM 1ns
        C_PARAM L1839 ; condition
        C_PARAM #0
        C_PARAM #0 ; active high
        C_PARAM #0 ; '/'
        C_PARAM L1840
        C_PARAM L1841
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #9 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 5ns
        C_PARAM 1ns
        C_PARAM 4ns
        C_PARAM L1842 ; condition
        C_PARAM #0
        C_PARAM #0 ; '/'
        C_PARAM L1843
        C_PARAM L1844
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1100]
        C_PARAM #0 ; U
        C_PARAM L1836
        C_PARAM L1328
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
        C_PARAM L1845
        C_PARAM #1
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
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
        C_PARAM #8
        C_PARAM #10
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #7
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #7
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
        C_PARAM #6
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 1ns
        C_PARAM 4ns
        C_PARAM 6ns
        C_PARAM 9ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1847
        C_PARAM L1848
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 1ns
        C_PARAM L1849 ; condition
        C_PARAM #0
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1850
        C_PARAM L1851
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM L1852 ; condition
        C_PARAM #0
        C_PARAM #1 ; '\'
        C_PARAM L1853
        C_PARAM L1854
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1140]
        C_PARAM #0 ; U
        C_PARAM L1846
        C_PARAM L1336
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
        C_PARAM L1855
        C_PARAM #1
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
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
        C_PARAM #8
        C_PARAM #10
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #7
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #7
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
        C_PARAM #6
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 1ns
        C_PARAM 4ns
        C_PARAM 6ns
        C_PARAM 9ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM L1857
        C_PARAM L1858
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 1ns
        C_PARAM L1859 ; condition
        C_PARAM #0
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1860
        C_PARAM L1861
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM L1862 ; condition
        C_PARAM #0
        C_PARAM #1 ; '\'
        C_PARAM L1863
        C_PARAM L1864
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1160]
        C_PARAM #0 ; U
        C_PARAM L1856
        C_PARAM L1340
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
        C_PARAM L1865
        C_PARAM #1
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_PARAM #1
        C_PARAM #4
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #9
        C_PARAM #12
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #7
        C_PARAM #8
        C_PARAM #9
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #7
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
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #6
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM L1867 ; condition
        C_PARAM #0
        C_PARAM #1 ; '\'
        C_PARAM L1868
        C_PARAM L1869
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 1ns
        C_PARAM 11ns
        C_PARAM 9ns
        C_PARAM 4ns
        C_PARAM L1870 ; condition
        C_PARAM #0
        C_PARAM L1871
        C_PARAM L1872
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1200]
        C_PARAM #0 ; U
        C_PARAM L1866
        C_PARAM L1348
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
        C_PARAM L1873
        C_PARAM #1
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_PARAM #1
        C_PARAM #4
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #9
        C_PARAM #12
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #7
        C_PARAM #8
        C_PARAM #9
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #8
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #7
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
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #6
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #12 ; the check's result
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM L1875 ; condition
        C_PARAM #0
        C_PARAM #1 ; '\'
        C_PARAM L1876
        C_PARAM L1877
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 1ns
        C_PARAM 11ns
        C_PARAM 9ns
        C_PARAM 4ns
        C_PARAM L1878 ; condition
        C_PARAM #0
        C_PARAM L1879
        C_PARAM L1880
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1220]
        C_PARAM #0 ; U
        C_PARAM L1874
        C_PARAM L1352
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
        C_PARAM L1881
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM #4
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #8
        C_PARAM #10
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
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 1ns
        C_PARAM 9ns
        C_PARAM 9ns
        C_PARAM 3ns
        C_PARAM L1883 ; condition
        C_PARAM #0
        C_PARAM L1884
        C_PARAM L1885
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 2ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1886
        C_PARAM L1887
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1260]
        C_PARAM #0 ; U
        C_PARAM L1882
        C_PARAM L1360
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
        C_PARAM L1888
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM #4
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #8
        C_PARAM #10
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
        C_PARAM #11 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 1ns
        C_PARAM 9ns
        C_PARAM 9ns
        C_PARAM 3ns
        C_PARAM L1890 ; condition
        C_PARAM #0
        C_PARAM L1891
        C_PARAM L1892
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #10 ; the check's result
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 2ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #1 ; active low
        C_PARAM #0 ; '/'
        C_PARAM L1893
        C_PARAM L1894
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1280]
        C_PARAM #0 ; U
        C_PARAM L1889
        C_PARAM L1364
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
        C_PARAM L1895
        C_PARAM #1
        C_PARAM #3
        C_PARAM #3
        C_PARAM #0
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #3
        C_PARAM #1 ; state columns
        C_PARAM L1049
        C_PARAM L1050
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1320]
        C_PARAM #0 ; U
        C_PARAM L1896
        C_PARAM L1372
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
        C_PARAM L1897
        C_PARAM #1
        C_PARAM #3
        C_PARAM #3
        C_PARAM #0
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #3
        C_PARAM #1 ; state columns
        C_PARAM L1049
        C_PARAM L1050
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1340]
        C_PARAM #0 ; U
        C_PARAM L1898
        C_PARAM L1376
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
        C_PARAM L1899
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
        C_PARAM L1054
        C_PARAM L1055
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
        C_PARAM m4[esi+1380]
        C_PARAM #0 ; U
        C_PARAM L1900
        C_PARAM L1384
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
        C_PARAM L1901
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
        C_PARAM L1054
        C_PARAM L1055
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
        C_PARAM m4[esi+1400]
        C_PARAM #0 ; U
        C_PARAM L1902
        C_PARAM L1388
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
        C_PARAM L1903
        C_PARAM #1
        C_PARAM #3
        C_PARAM #3
        C_PARAM #0
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0 ; state columns
        C_PARAM L1059
        C_PARAM L1060
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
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
        C_PARAM #3
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1440]
        C_PARAM #0 ; U
        C_PARAM L1904
        C_PARAM L1396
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
        C_PARAM L1905
        C_PARAM #1
        C_PARAM #3
        C_PARAM #3
        C_PARAM #0
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0 ; state columns
        C_PARAM L1059
        C_PARAM L1060
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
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
        C_PARAM #3
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1460]
        C_PARAM #0 ; U
        C_PARAM L1906
        C_PARAM L1400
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
        C_PARAM L1907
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
        C_PARAM L1064
        C_PARAM L1065
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1500]
        C_PARAM #0 ; U
        C_PARAM L1908
        C_PARAM L1408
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
        C_PARAM L1909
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
        C_PARAM L1064
        C_PARAM L1065
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1520]
        C_PARAM #0 ; U
        C_PARAM L1910
        C_PARAM L1412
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
        C_PARAM L1911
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
        C_PARAM m4[esi+2520]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+2560]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+2600]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+2640]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1560]
        C_PARAM #0 ; U
        C_PARAM L1912
        C_PARAM L1420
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
        C_PARAM L1913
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
        C_PARAM m4[esi+2520]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+2560]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+2600]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+2640]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1580]
        C_PARAM #0 ; U
        C_PARAM L1914
        C_PARAM L1424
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
        C_PARAM L1915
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
        C_PARAM L1069
        C_PARAM L1070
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
        C_PARAM m4[esi+1620]
        C_PARAM #0 ; U
        C_PARAM L1916
        C_PARAM L1432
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
        C_PARAM L1917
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
        C_PARAM L1069
        C_PARAM L1070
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
        C_PARAM m4[esi+1640]
        C_PARAM #0 ; U
        C_PARAM L1918
        C_PARAM L1436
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
        C_PARAM L1919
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
        C_PARAM L1074
        C_PARAM L1075
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1680]
        C_PARAM #0 ; U
        C_PARAM L1920
        C_PARAM L1444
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
        C_PARAM L1921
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
        C_PARAM L1074
        C_PARAM L1075
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1700]
        C_PARAM #0 ; U
        C_PARAM L1922
        C_PARAM L1448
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
        C_PARAM L1923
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
        C_PARAM L1079
        C_PARAM L1080
        C_PARAM #1
        C_PARAM #2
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
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1740]
        C_PARAM #0 ; U
        C_PARAM L1924
        C_PARAM L1456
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
        C_PARAM L1925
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
        C_PARAM L1079
        C_PARAM L1080
        C_PARAM #1
        C_PARAM #2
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
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1760]
        C_PARAM #0 ; U
        C_PARAM L1926
        C_PARAM L1460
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
        LINE #104
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1927
        C_PARAM #2
        C_PARAM #3
        C_PARAM #3
        C_PARAM #0
        C_PARAM #5
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0 ; state columns
        C_PARAM L1084
        C_PARAM L1085
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @initVitalTable
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1820]
        C_PARAM #0 ; U
        C_PARAM L1929
        C_PARAM L1472
        C_PARAM #1 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1035
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1800]
        C_PARAM #0 ; U
        C_PARAM L1928
        C_PARAM L1468
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1035
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #106
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1930
        C_PARAM #2
        C_PARAM #3
        C_PARAM #3
        C_PARAM #0
        C_PARAM #5
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0 ; state columns
        C_PARAM L1084
        C_PARAM L1085
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @initVitalTable
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1860]
        C_PARAM #0 ; U
        C_PARAM L1932
        C_PARAM L1480
        C_PARAM #1 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1035
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1840]
        C_PARAM #0 ; U
        C_PARAM L1931
        C_PARAM L1476
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1035
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #110
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1933
        C_PARAM #2
        C_PARAM #3
        C_PARAM #3
        C_PARAM #0
        C_PARAM #5
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #2
        C_PARAM #3
        C_PARAM #1 ; state columns
        C_PARAM L1089
        C_PARAM L1090
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @initVitalTable
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1940]
        C_PARAM #0 ; U
        C_PARAM L1935
        C_PARAM L1496
        C_PARAM #1 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1036
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1920]
        C_PARAM #0 ; U
        C_PARAM L1934
        C_PARAM L1492
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1036
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #112
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1936
        C_PARAM #2
        C_PARAM #3
        C_PARAM #3
        C_PARAM #0
        C_PARAM #5
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #2
        C_PARAM #3
        C_PARAM #1 ; state columns
        C_PARAM L1089
        C_PARAM L1090
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @initVitalTable
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1980]
        C_PARAM #0 ; U
        C_PARAM L1938
        C_PARAM L1504
        C_PARAM #1 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1036
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+1960]
        C_PARAM #0 ; U
        C_PARAM L1937
        C_PARAM L1500
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1036
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #116
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1939
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
        C_PARAM #0
        C_PARAM #4
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2 ; state columns
        C_PARAM L1094
        C_PARAM L1095
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @initVitalTable
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+2060]
        C_PARAM #0 ; U
        C_PARAM L1941
        C_PARAM L1520
        C_PARAM #1 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1037
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+2040]
        C_PARAM #0 ; U
        C_PARAM L1940
        C_PARAM L1516
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1037
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #118
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1942
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
        C_PARAM #0
        C_PARAM #4
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2 ; state columns
        C_PARAM L1094
        C_PARAM L1095
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @initVitalTable
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+2100]
        C_PARAM #0 ; U
        C_PARAM L1944
        C_PARAM L1528
        C_PARAM #1 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1037
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+2080]
        C_PARAM #0 ; U
        C_PARAM L1943
        C_PARAM L1524
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1037
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #122
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1945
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
        C_PARAM #4
        C_PARAM #5
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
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
        C_PARAM #0 ; one delay
        C_PARAM m4[esi+2160]
        C_PARAM #0 ; U
        C_PARAM L1946
        C_PARAM L1540
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM 3ns
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #123
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1947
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
        C_PARAM #4
        C_PARAM #5
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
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
        C_PARAM #0 ; one delay
        C_PARAM m4[esi+2180]
        C_PARAM #0 ; U
        C_PARAM L1948
        C_PARAM L1544
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM 3ns
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #125
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1949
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
        C_PARAM #3
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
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
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #0 ; one delay
        C_PARAM m4[esi+2220]
        C_PARAM #0 ; U
        C_PARAM L1950
        C_PARAM L1552
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM 5ns
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #126
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1951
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
        C_PARAM #3
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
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
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #0 ; one delay
        C_PARAM m4[esi+2240]
        C_PARAM #0 ; U
        C_PARAM L1952
        C_PARAM L1556
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM 5ns
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #128
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1953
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
        C_PARAM L1099
        C_PARAM L1100
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #0 ; one delay
        C_PARAM m4[esi+2280]
        C_PARAM #0 ; U
        C_PARAM L1954
        C_PARAM L1564
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM 6ns
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #129
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1955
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
        C_PARAM L1099
        C_PARAM L1100
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #0 ; one delay
        C_PARAM m4[esi+2300]
        C_PARAM #0 ; U
        C_PARAM L1956
        C_PARAM L1568
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM 6ns
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #131
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1957
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #3
        C_PARAM #0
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
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2 ; six delays
        C_PARAM m4[esi+2340]
        C_PARAM #0 ; U
        C_PARAM L1958
        C_PARAM L1576
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1646
        C_PARAM L1041
        C_PARAM #0
        C_PARAM #0 ; no output map
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #132
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1959
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #3
        C_PARAM #0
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
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2 ; six delays
        C_PARAM m4[esi+2360]
        C_PARAM #0 ; U
        C_PARAM L1960
        C_PARAM L1580
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1646
        C_PARAM L1041
        C_PARAM #0
        C_PARAM #0 ; no output map
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #134
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1961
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
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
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
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2 ; six delays
        C_PARAM m4[esi+2400]
        C_PARAM #0 ; U
        C_PARAM L1962
        C_PARAM L1588
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1646
        C_PARAM L1042
        C_PARAM #0
        C_PARAM #0 ; no output map
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #135
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1963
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
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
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
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2 ; six delays
        C_PARAM m4[esi+2420]
        C_PARAM #0 ; U
        C_PARAM L1964
        C_PARAM L1592
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1646
        C_PARAM L1042
        C_PARAM #0
        C_PARAM #0 ; no output map
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #137
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1965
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
        C_PARAM L1104
        C_PARAM L1105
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
        C_PARAM #2 ; six delays
        C_PARAM m4[esi+2460]
        C_PARAM #0 ; U
        C_PARAM L1966
        C_PARAM L1600
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1646
        C_PARAM L1043
        C_PARAM #0
        C_PARAM #0 ; no output map
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #138
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1967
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
        C_PARAM L1104
        C_PARAM L1105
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
        C_PARAM #2 ; six delays
        C_PARAM m4[esi+2480]
        C_PARAM #0 ; U
        C_PARAM L1968
        C_PARAM L1604
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1646
        C_PARAM L1043
        C_PARAM #0
        C_PARAM #0 ; no output map
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #22
        C_PARAM L200
        C_PARAM #66
        C_PARAM L1969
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
        C_PARAM L1970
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
        C_PARAM L1971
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
        C_PARAM L1972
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
        C_PARAM L1973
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
        C_PARAM L1974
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
        C_PARAM L1975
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
        C_PARAM L1976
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
        C_PARAM L1977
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
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+640]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #49
        C_PARAM L236
        C_PARAM #132
        C_PARAM L1978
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
        C_PARAM L1979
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
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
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
        C_PARAM L1980
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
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
        C_PARAM m4[esi+820]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #58
        C_PARAM L248
        C_PARAM #132
        C_PARAM L1981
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
        C_PARAM m4[esi+880]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #61
        C_PARAM L252
        C_PARAM #172
        C_PARAM L1982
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
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+940]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #64
        C_PARAM L256
        C_PARAM #172
        C_PARAM L1983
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
        C_PARAM m4[esi+60]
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
        C_PARAM L1984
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
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1060]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #70
        C_PARAM L264
        C_PARAM #176
        C_PARAM L1985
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
        C_PARAM m4[esi+60]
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
        C_PARAM L1986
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
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1180]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #76
        C_PARAM L272
        C_PARAM #132
        C_PARAM L1987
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
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1240]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #79
        C_PARAM L276
        C_PARAM #132
        C_PARAM L1988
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
        C_PARAM #65
        C_PARAM L1989
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        STORE1 m1[edi+60], #1
        STORE1 m1[edi+61], #1
        STORE1 m1[edi+62], #1
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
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
        C_PARAM L1990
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
        C_PARAM m4[esi+1420]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #88
        C_PARAM L288
        C_PARAM #65
        C_PARAM L1991
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        STORE1 m1[edi+60], #1
        STORE1 m1[edi+61], #1
        STORE1 m1[edi+62], #1
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+60]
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
        C_PARAM L1992
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        STORE1 m1[edi+59], #1
        STORE1 m1[edi+60], #1
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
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
        C_PARAM L1993
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+2540]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+2580]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+2620]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+2660]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1600]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #97
        C_PARAM L300
        C_PARAM #63
        C_PARAM L1994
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
        C_PARAM &[edi+0]
        C_PARAM m4[esi+1660]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #100
        C_PARAM L304
        C_PARAM #63
        C_PARAM L1995
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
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
        C_PARAM L1996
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
        C_PARAM m4[esi+1780]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #108
        C_PARAM L312
        C_PARAM #122
        C_PARAM L1997
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        STORE1 m1[edi+61], #1
        STORE1 m1[edi+62], #1
        STORE1 m1[edi+63], #1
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
        C_PARAM m4[esi+1880]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+64]
        C_PARAM m4[esi+1900]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #114
        C_PARAM L316
        C_PARAM #122
        C_PARAM L1998
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        STORE1 m1[edi+61], #1
        STORE1 m1[edi+62], #1
        STORE1 m1[edi+63], #1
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
        C_PARAM m4[esi+2000]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+64]
        C_PARAM m4[esi+2020]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #120
        C_PARAM L320
        C_PARAM #122
        C_PARAM L1999
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        STORE1 m1[edi+60], #1
        STORE1 m1[edi+61], #1
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+2120]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+64]
        C_PARAM m4[esi+2140]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #124
        C_PARAM L324
        C_PARAM #56
        C_PARAM L2000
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
        C_PARAM m4[esi+2200]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #127
        C_PARAM L328
        C_PARAM #56
        C_PARAM L2001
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
        C_PARAM &[edi+0]
        C_PARAM m4[esi+2260]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #130
        C_PARAM L332
        C_PARAM #55
        C_PARAM L2002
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
        C_PARAM &[edi+0]
        C_PARAM m4[esi+2320]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #133
        C_PARAM L336
        C_PARAM #94
        C_PARAM L2003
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
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+2380]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #136
        C_PARAM L340
        C_PARAM #96
        C_PARAM L2004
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
        C_PARAM m4[esi+2440]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #139
        C_PARAM L344
        C_PARAM #95
        C_PARAM L2005
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+2500]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #100
        C_PARAM L400
        C_PARAM #16
        C_PARAM L2006
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #101
        C_PARAM L404
        C_PARAM #16
        C_PARAM L2007
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #102
        C_PARAM L408
        C_PARAM #16
        C_PARAM L2008
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #103
        C_PARAM L412
        C_PARAM #16
        C_PARAM L2009
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #104
        C_PARAM L416
        C_PARAM #16
        C_PARAM L2010
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #105
        C_PARAM L420
        C_PARAM #16
        C_PARAM L2011
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #106
        C_PARAM L424
        C_PARAM #16
        C_PARAM L2012
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #107
        C_PARAM L428
        C_PARAM #16
        C_PARAM L2013
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #108
        C_PARAM L432
        C_PARAM #16
        C_PARAM L2014
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #109
        C_PARAM L436
        C_PARAM #16
        C_PARAM L2015
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #110
        C_PARAM L440
        C_PARAM #16
        C_PARAM L2016
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #111
        C_PARAM L444
        C_PARAM #16
        C_PARAM L2017
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #112
        C_PARAM L448
        C_PARAM #16
        C_PARAM L2018
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #113
        C_PARAM L452
        C_PARAM #16
        C_PARAM L2019
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #114
        C_PARAM L456
        C_PARAM #16
        C_PARAM L2020
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #115
        C_PARAM L460
        C_PARAM #16
        C_PARAM L2021
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #116
        C_PARAM L464
        C_PARAM #16
        C_PARAM L2022
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #117
        C_PARAM L468
        C_PARAM #16
        C_PARAM L2023
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #118
        C_PARAM L472
        C_PARAM #16
        C_PARAM L2024
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #119
        C_PARAM L476
        C_PARAM #16
        C_PARAM L2025
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #120
        C_PARAM L480
        C_PARAM #16
        C_PARAM L2026
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #121
        C_PARAM L484
        C_PARAM #16
        C_PARAM L2027
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #122
        C_PARAM L488
        C_PARAM #16
        C_PARAM L2028
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #123
        C_PARAM L492
        C_PARAM #16
        C_PARAM L2029
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #124
        C_PARAM L496
        C_PARAM #16
        C_PARAM L2030
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #125
        C_PARAM L500
        C_PARAM #16
        C_PARAM L2031
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #126
        C_PARAM L504
        C_PARAM #16
        C_PARAM L2032
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #127
        C_PARAM L508
        C_PARAM #16
        C_PARAM L2033
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #128
        C_PARAM L512
        C_PARAM #16
        C_PARAM L2034
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #129
        C_PARAM L516
        C_PARAM #16
        C_PARAM L2035
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #130
        C_PARAM L520
        C_PARAM #16
        C_PARAM L2036
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #131
        C_PARAM L524
        C_PARAM #16
        C_PARAM L2037
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #132
        C_PARAM L528
        C_PARAM #16
        C_PARAM L2038
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #133
        C_PARAM L532
        C_PARAM #16
        C_PARAM L2039
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #134
        C_PARAM L536
        C_PARAM #16
        C_PARAM L2040
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #135
        C_PARAM L540
        C_PARAM #16
        C_PARAM L2041
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #136
        C_PARAM L544
        C_PARAM #16
        C_PARAM L2042
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #137
        C_PARAM L548
        C_PARAM #16
        C_PARAM L2043
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #138
        C_PARAM L552
        C_PARAM #16
        C_PARAM L2044
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #139
        C_PARAM L556
        C_PARAM #16
        C_PARAM L2045
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #140
        C_PARAM L560
        C_PARAM #16
        C_PARAM L2046
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #141
        C_PARAM L564
        C_PARAM #16
        C_PARAM L2047
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #142
        C_PARAM L568
        C_PARAM #16
        C_PARAM L2048
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #143
        C_PARAM L572
        C_PARAM #16
        C_PARAM L2049
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #144
        C_PARAM L576
        C_PARAM #16
        C_PARAM L2050
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #145
        C_PARAM L580
        C_PARAM #16
        C_PARAM L2051
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #146
        C_PARAM L584
        C_PARAM #16
        C_PARAM L2052
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #147
        C_PARAM L588
        C_PARAM #16
        C_PARAM L2053
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #148
        C_PARAM L592
        C_PARAM #16
        C_PARAM L2054
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #149
        C_PARAM L596
        C_PARAM #16
        C_PARAM L2055
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #150
        C_PARAM L600
        C_PARAM #16
        C_PARAM L2056
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #151
        C_PARAM L604
        C_PARAM #16
        C_PARAM L2057
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #152
        C_PARAM L608
        C_PARAM #16
        C_PARAM L2058
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #153
        C_PARAM L612
        C_PARAM #16
        C_PARAM L2059
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #154
        C_PARAM L616
        C_PARAM #16
        C_PARAM L2060
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #155
        C_PARAM L620
        C_PARAM #16
        C_PARAM L2061
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #156
        C_PARAM L624
        C_PARAM #16
        C_PARAM L2062
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #157
        C_PARAM L628
        C_PARAM #16
        C_PARAM L2063
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #158
        C_PARAM L632
        C_PARAM #16
        C_PARAM L2064
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #159
        C_PARAM L636
        C_PARAM #16
        C_PARAM L2065
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #160
        C_PARAM L640
        C_PARAM #16
        C_PARAM L2066
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #161
        C_PARAM L644
        C_PARAM #16
        C_PARAM L2067
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #162
        C_PARAM L648
        C_PARAM #16
        C_PARAM L2068
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #163
        C_PARAM L652
        C_PARAM #16
        C_PARAM L2069
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #164
        C_PARAM L656
        C_PARAM #16
        C_PARAM L2070
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #165
        C_PARAM L660
        C_PARAM #16
        C_PARAM L2071
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #166
        C_PARAM L664
        C_PARAM #16
        C_PARAM L2072
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #167
        C_PARAM L668
        C_PARAM #16
        C_PARAM L2073
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #168
        C_PARAM L672
        C_PARAM #16
        C_PARAM L2074
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #169
        C_PARAM L676
        C_PARAM #16
        C_PARAM L2075
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #170
        C_PARAM L680
        C_PARAM #16
        C_PARAM L2076
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #171
        C_PARAM L684
        C_PARAM #16
        C_PARAM L2077
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #172
        C_PARAM L688
        C_PARAM #16
        C_PARAM L2078
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #173
        C_PARAM L692
        C_PARAM #16
        C_PARAM L2079
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #174
        C_PARAM L696
        C_PARAM #16
        C_PARAM L2080
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #175
        C_PARAM L700
        C_PARAM #16
        C_PARAM L2081
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #176
        C_PARAM L704
        C_PARAM #16
        C_PARAM L2082
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #177
        C_PARAM L708
        C_PARAM #16
        C_PARAM L2083
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #178
        C_PARAM L712
        C_PARAM #16
        C_PARAM L2084
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #179
        C_PARAM L716
        C_PARAM #16
        C_PARAM L2085
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #180
        C_PARAM L720
        C_PARAM #16
        C_PARAM L2086
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #181
        C_PARAM L724
        C_PARAM #16
        C_PARAM L2087
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #182
        C_PARAM L728
        C_PARAM #16
        C_PARAM L2088
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #183
        C_PARAM L732
        C_PARAM #16
        C_PARAM L2089
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #184
        C_PARAM L736
        C_PARAM #16
        C_PARAM L2090
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #185
        C_PARAM L740
        C_PARAM #16
        C_PARAM L2091
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #186
        C_PARAM L744
        C_PARAM #16
        C_PARAM L2092
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #187
        C_PARAM L748
        C_PARAM #16
        C_PARAM L2093
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #188
        C_PARAM L752
        C_PARAM #16
        C_PARAM L2094
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #189
        C_PARAM L756
        C_PARAM #16
        C_PARAM L2095
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #190
        C_PARAM L760
        C_PARAM #16
        C_PARAM L2096
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #191
        C_PARAM L764
        C_PARAM #16
        C_PARAM L2097
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #192
        C_PARAM L768
        C_PARAM #16
        C_PARAM L2098
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #193
        C_PARAM L772
        C_PARAM #16
        C_PARAM L2099
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #194
        C_PARAM L776
        C_PARAM #16
        C_PARAM L2100
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #195
        C_PARAM L780
        C_PARAM #16
        C_PARAM L2101
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #196
        C_PARAM L784
        C_PARAM #16
        C_PARAM L2102
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #197
        C_PARAM L788
        C_PARAM #16
        C_PARAM L2103
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #198
        C_PARAM L792
        C_PARAM #16
        C_PARAM L2104
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #199
        C_PARAM L796
        C_PARAM #16
        C_PARAM L2105
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #200
        C_PARAM L800
        C_PARAM #16
        C_PARAM L2106
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #201
        C_PARAM L804
        C_PARAM #16
        C_PARAM L2107
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #202
        C_PARAM L808
        C_PARAM #16
        C_PARAM L2108
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #203
        C_PARAM L812
        C_PARAM #16
        C_PARAM L2109
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #204
        C_PARAM L816
        C_PARAM #16
        C_PARAM L2110
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #205
        C_PARAM L820
        C_PARAM #16
        C_PARAM L2111
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #206
        C_PARAM L824
        C_PARAM #16
        C_PARAM L2112
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #207
        C_PARAM L828
        C_PARAM #16
        C_PARAM L2113
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #208
        C_PARAM L832
        C_PARAM #16
        C_PARAM L2114
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #209
        C_PARAM L836
        C_PARAM #16
        C_PARAM L2115
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #210
        C_PARAM L840
        C_PARAM #16
        C_PARAM L2116
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #211
        C_PARAM L844
        C_PARAM #16
        C_PARAM L2117
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #212
        C_PARAM L848
        C_PARAM #16
        C_PARAM L2118
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #213
        C_PARAM L852
        C_PARAM #16
        C_PARAM L2119
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #214
        C_PARAM L856
        C_PARAM #16
        C_PARAM L2120
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #215
        C_PARAM L860
        C_PARAM #16
        C_PARAM L2121
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #216
        C_PARAM L864
        C_PARAM #16
        C_PARAM L2122
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #217
        C_PARAM L868
        C_PARAM #16
        C_PARAM L2123
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #218
        C_PARAM L872
        C_PARAM #16
        C_PARAM L2124
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #219
        C_PARAM L876
        C_PARAM #16
        C_PARAM L2125
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #220
        C_PARAM L880
        C_PARAM #16
        C_PARAM L2126
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #221
        C_PARAM L884
        C_PARAM #16
        C_PARAM L2127
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #222
        C_PARAM L888
        C_PARAM #16
        C_PARAM L2128
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #223
        C_PARAM L892
        C_PARAM #16
        C_PARAM L2129
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #224
        C_PARAM L896
        C_PARAM #16
        C_PARAM L2130
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #225
        C_PARAM L900
        C_PARAM #16
        C_PARAM L2131
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #226
        C_PARAM L904
        C_PARAM #16
        C_PARAM L2132
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #227
        C_PARAM L908
        C_PARAM #16
        C_PARAM L2133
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
        C_PARAM L2134
        C_PARAM L1140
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
        C_PARAM L2135
        C_PARAM L1152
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
        C_PARAM L2136
        C_PARAM L1164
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
        C_PARAM L2137
        C_PARAM L1176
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
        C_PARAM L2138
        C_PARAM L1188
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
        C_PARAM L2139
        C_PARAM L1200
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
        C_PARAM L2140
        C_PARAM L1212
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
        C_PARAM L2141
        C_PARAM L1224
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
        LOADVAL1 t20, m4[esi+44]
        EQ t21, t20/l, #2
        LOADVAL1 t22, m4[esi+64]
        NEQ t23, t22/l, #2
        AND t24, t21/l, t23/l
        C_PARAM &[edi+128]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 2ns
        C_PARAM #1 ; active low
        C_PARAM t24/l ; enabled: c = '0' and d /= '0'
        C_PARAM #1 ; '\'
        C_PARAM L2143
        C_PARAM L2144
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+129]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 3ns
        C_PARAM 9ns
        C_PARAM 9ns
        C_PARAM 5ns
        C_PARAM #1 ; enabled
        C_PARAM L2145
        C_PARAM L2146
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
        C_PARAM L2142
        C_PARAM L1236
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

; plain_c1p: VitalPathDelay01(c1p, and(nor(a, nand(b, b)), %0))
L236:
        SIM_ENTRY
L238:
        LINE #49
        C_PARAM &[edi+128]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 3ns
        C_PARAM 6ns
        C_PARAM 7ns
        C_PARAM 9ns
        C_PARAM #1 ; enabled
        C_PARAM L2148
        C_PARAM L2149
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        C_PARAM &[edi+129]
        C_PARAM &[edi+84]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 5ns
        C_PARAM #1 ; active low
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L2150
        C_PARAM L2151
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 2ns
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
        ADD t6, m1[edi+128], #0
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2147
        C_PARAM L1248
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

; plain_c2p: VitalPathDelay01(c2p, nor(xnor(and(c, a), nor(b, a)), %0))
L240:
        SIM_ENTRY
L242:
        LINE #52
        C_PARAM &[edi+172]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM #1 ; active low
        C_PARAM #1 ; enabled
        C_PARAM #1 ; '\'
        C_PARAM L2153
        C_PARAM L2154
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        LOADVAL1 t28, m4[esi+44]
        EQ t29, t28/l, #3
        C_PARAM &[edi+173]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM 11ns
        C_PARAM 7ns
        C_PARAM 2ns
        C_PARAM t29/l ; enabled: c = '1'
        C_PARAM L2155
        C_PARAM L2156
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        C_PARAM &[edi+174]
        C_PARAM &[edi+128]
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 0ns
        C_PARAM #1 ; enabled
        C_PARAM #1 ; '\'
        C_PARAM L2157
        C_PARAM L2158
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 3ns
        STORE8 m8[edi+48], 4ns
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
        C_CALL @VitalNOR, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2152
        C_PARAM L1260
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

; plain_c3p: VitalPathDelay01(c3p, xnor(xnor(c, c), %2))
L244:
        SIM_ENTRY
L246:
        LINE #55
        C_PARAM &[edi+168]
        C_PARAM &[edi+60]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 2ns
        C_PARAM #0 ; active high
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L2160
        C_PARAM L2161
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+169]
        C_PARAM &[edi+104]
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM #1 ; enabled
        C_PARAM #1 ; '\'
        C_PARAM L2162
        C_PARAM L2163
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        C_PARAM &[edi+170]
        C_PARAM &[edi+148]
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 1ns
        C_PARAM 14ns
        C_PARAM 9ns
        C_PARAM 8ns
        C_PARAM #1 ; enabled
        C_PARAM L2164
        C_PARAM L2165
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 3ns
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
        C_CALL @VitalXNOR, t5
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2159
        C_PARAM L1272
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

; plain_c4p: VitalPathDelay01(c4p, or(or(d, nor(b, c)), %0))
L248:
        SIM_ENTRY
L250:
        LINE #58
        LOADVAL1 t20, m4[esi+64]
        NEQ t21, t20/l, #2
        C_PARAM &[edi+128]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM #0 ; active high
        C_PARAM t21/l ; enabled: d /= '0'
        C_PARAM #0 ; '/'
        C_PARAM L2167
        C_PARAM L2168
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+129]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 3ns
        C_PARAM 4ns
        C_PARAM 8ns
        C_PARAM 7ns
        C_PARAM #1 ; enabled
        C_PARAM L2169
        C_PARAM L2170
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 1ns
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
        ADD t6, m1[edi+128], #0
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2166
        C_PARAM L1284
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
        LOADVAL1 t20, m4[esi+4]
        NEQ t21, t20/l, #3
        C_PARAM &[edi+168]
        C_PARAM &[edi+60]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM #1 ; active low
        C_PARAM t21/l ; enabled: a /= '1'
        C_PARAM #1 ; '\'
        C_PARAM L2172
        C_PARAM L2173
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        LOADVAL1 t28, m4[esi+44]
        NEQ t29, t28/l, #3
        C_PARAM &[edi+169]
        C_PARAM &[edi+104]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM 5ns
        C_PARAM 0ns
        C_PARAM t29/l ; enabled: c /= '1'
        C_PARAM #1 ; '\'
        C_PARAM L2174
        C_PARAM L2175
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        LOADVAL1 t36, m4[esi+24]
        EQ t37, t36/l, #2
        C_PARAM &[edi+170]
        C_PARAM &[edi+148]
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 9ns
        C_PARAM 4ns
        C_PARAM 7ns
        C_PARAM t37/l ; enabled: b = '0'
        C_PARAM L2176
        C_PARAM L2177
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
        C_PARAM L2171
        C_PARAM L1296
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

; plain_c6p: VitalPathDelay01(c6p, or(or(c, a), %1))
L256:
        SIM_ENTRY
L258:
        LINE #64
        LOADVAL1 t20, m4[esi+64]
        NEQ t21, t20/l, #2
        LOADVAL1 t22, m4[esi+4]
        EQ t23, t22/l, #3
        OR t24, t21/l, t23/l
        C_PARAM &[edi+168]
        C_PARAM &[edi+60]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM 1ns
        C_PARAM t24/l ; enabled: d /= '0' or a = '1'
        C_PARAM #0 ; '/'
        C_PARAM L2179
        C_PARAM L2180
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        LOADVAL1 t28, m4[esi+64]
        EQ t29, t28/l, #2
        C_PARAM &[edi+169]
        C_PARAM &[edi+104]
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM 5ns
        C_PARAM #0 ; active high
        C_PARAM t29/l ; enabled: d = '0'
        C_PARAM #1 ; '\'
        C_PARAM L2181
        C_PARAM L2182
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        LOADVAL1 t36, m4[esi+64]
        NEQ t37, t36/l, #2
        C_PARAM &[edi+170]
        C_PARAM &[edi+148]
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 1ns
        C_PARAM 13ns
        C_PARAM 6ns
        C_PARAM 8ns
        C_PARAM t37/l ; enabled: d /= '0'
        C_PARAM L2183
        C_PARAM L2184
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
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
        ADD t4, m1[edi+169], #0
        STORE1 m1[edi+59], t4/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t5
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2178
        C_PARAM L1308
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

; plain_c7p: VitalPathDelay01(c7p, xor(nand(or(d, a), and(a, d)), %2))
L260:
        SIM_ENTRY
L262:
        LINE #67
        C_PARAM &[edi+172]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM 2ns
        C_PARAM 1ns
        C_PARAM #1 ; enabled
        C_PARAM #1 ; '\'
        C_PARAM L2186
        C_PARAM L2187
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        LOADVAL1 t28, m4[esi+44]
        NEQ t29, t28/l, #2
        C_PARAM &[edi+173]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 1ns
        C_PARAM #0 ; active high
        C_PARAM t29/l ; enabled: c /= '0'
        C_PARAM #0 ; '/'
        C_PARAM L2188
        C_PARAM L2189
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        LOADVAL1 t36, m4[esi+64]
        EQ t37, t36/l, #2
        LOADVAL1 t38, m4[esi+4]
        EQ t39, t38/l, #3
        OR t40, t37/l, t39/l
        C_PARAM &[edi+174]
        C_PARAM &[edi+152]
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 6ns
        C_PARAM 3ns
        C_PARAM t40/l ; enabled: d = '0' or a = '1'
        C_PARAM L2190
        C_PARAM L2191
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 3ns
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
        ADD t8, m1[edi+174], #0
        STORE1 m1[edi+63], t8/l
        C_PARAM L1004
        C_PARAM &[edi+62]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2185
        C_PARAM L1320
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

; plain_c8p: VitalPathDelay01(c8p, or(xor(and(a, a), b), %0))
L264:
        SIM_ENTRY
L266:
        LINE #70
        LOADVAL1 t20, m4[esi+24]
        NEQ t21, t20/l, #3
        C_PARAM &[edi+172]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 5ns
        C_PARAM 1ns
        C_PARAM 4ns
        C_PARAM t21/l ; enabled: b /= '1'
        C_PARAM #0 ; '/'
        C_PARAM L2193
        C_PARAM L2194
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        LOADVAL1 t28, m4[esi+4]
        NEQ t29, t28/l, #3
        LOADVAL1 t30, m4[esi+64]
        NEQ t31, t30/l, #2
        AND t32, t29/l, t31/l
        C_PARAM &[edi+173]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 0ns
        C_PARAM 1ns
        C_PARAM 1ns
        C_PARAM #0 ; active high
        C_PARAM t32/l ; enabled: a /= '1' and d /= '0'
        C_PARAM #0 ; '/'
        C_PARAM L2195
        C_PARAM L2196
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+174]
        C_PARAM &[edi+152]
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 3ns
        C_PARAM 8ns
        C_PARAM 5ns
        C_PARAM 2ns
        C_PARAM #1 ; enabled
        C_PARAM L2197
        C_PARAM L2198
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 1ns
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
        ADD t6, m1[edi+172], #0
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2192
        C_PARAM L1332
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
        LOADVAL1 t20, m4[esi+24]
        EQ t21, t20/l, #2
        LOADVAL1 t22, m4[esi+4]
        EQ t23, t22/l, #2
        OR t24, t21/l, t23/l
        C_PARAM &[edi+172]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 4ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM t24/l ; enabled: b = '0' or a = '0'
        C_PARAM #1 ; '\'
        C_PARAM L2200
        C_PARAM L2201
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        LOADVAL1 t28, m4[esi+4]
        NEQ t29, t28/l, #2
        LOADVAL1 t30, m4[esi+64]
        EQ t31, t30/l, #2
        OR t32, t29/l, t31/l
        C_PARAM &[edi+173]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 1ns
        C_PARAM #1 ; active low
        C_PARAM t32/l ; enabled: a /= '0' or d = '0'
        C_PARAM #0 ; '/'
        C_PARAM L2202
        C_PARAM L2203
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+174]
        C_PARAM &[edi+152]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 1ns
        C_PARAM 4ns
        C_PARAM 9ns
        C_PARAM 6ns
        C_PARAM #1 ; enabled
        C_PARAM L2204
        C_PARAM L2205
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 3ns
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
        C_PARAM L2199
        C_PARAM L1344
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

; plain_c10p: VitalPathDelay01(c10p, and(nor(or(a, a), nor(b, d)), %1))
L272:
        SIM_ENTRY
L274:
        LINE #76
        LOADVAL1 t20, m4[esi+24]
        EQ t21, t20/l, #3
        LOADVAL1 t22, m4[esi+64]
        EQ t23, t22/l, #3
        AND t24, t21/l, t23/l
        C_PARAM &[edi+128]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 1ns
        C_PARAM 11ns
        C_PARAM 4ns
        C_PARAM 9ns
        C_PARAM t24/l ; enabled: b = '1' and d = '1'
        C_PARAM L2207
        C_PARAM L2208
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalPeriodPulseCheck_95
        LOADVAL1 t28, m4[esi+44]
        EQ t29, t28/l, #3
        LOADVAL1 t30, m4[esi+24]
        NEQ t31, t30/l, #2
        OR t32, t29/l, t31/l
        C_PARAM &[edi+129]
        C_PARAM &[edi+84]
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 0ns
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM t32/l ; enabled: c = '1' or b /= '0'
        C_PARAM #1 ; '\'
        C_PARAM L2209
        C_PARAM L2210
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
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
        ADD t8, m1[edi+129], #0
        STORE1 m1[edi+63], t8/l
        C_PARAM L1004
        C_PARAM &[edi+62]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2206
        C_PARAM L1356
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

; plain_c11p: VitalPathDelay01(c11p, or(nor(xor(c, a), nand(b, a)), %0))
L276:
        SIM_ENTRY
L278:
        LINE #79
        C_PARAM &[edi+128]
        C_PARAM &[edi+64]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 2ns
        C_PARAM m4[esi+100]
        C_PARAM L1690
        C_PARAM L1128
        C_PARAM 2ns
        C_PARAM 5ns
        C_PARAM 2ns
        C_PARAM #1 ; active low
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L2212
        C_PARAM L2213
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        LOADVAL1 t28, m4[esi+24]
        NEQ t29, t28/l, #2
        C_PARAM &[edi+129]
        C_PARAM &[edi+108]
        C_PARAM m4[esi+80]
        C_PARAM L1687
        C_PARAM L1124
        C_PARAM 1ns
        C_PARAM 9ns
        C_PARAM 3ns
        C_PARAM 9ns
        C_PARAM t29/l ; enabled: b /= '0'
        C_PARAM L2214
        C_PARAM L2215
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
        ADD t8, m1[edi+128], #0
        STORE1 m1[edi+63], t8/l
        C_PARAM L1004
        C_PARAM &[edi+62]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2211
        C_PARAM L1368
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

; plain_s0p: VitalPathDelay01(s0p, VitalStateTable over a, d, c)
L280:
        SIM_ENTRY
L282:
        LINE #82
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+64]
        STORE1 m1[edi+57], t2/l
        LOADVAL1 t3, m4[esi+44]
        STORE1 m1[edi+58], t3/l
        C_PARAM L1049
        C_PARAM L1050
        C_PARAM L1051
        C_PARAM &[edi+56]
        C_PARAM &[edi+59]
        C_PARAM L1051
        C_PARAM &[edi+60]
        C_PARAM #0
        C_CALL_PROC @VitalStateTable_scalar
        ADD t4, m1[edi+59], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2216
        C_PARAM L1380
        C_PARAM t4/l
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

; plain_s1p: VitalPathDelay01(s1p, VitalStateTable over d, c)
L284:
        SIM_ENTRY
L286:
        LINE #85
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 2ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1054
        C_PARAM L1055
        C_PARAM L1056
        C_PARAM &[edi+56]
        C_PARAM &[edi+58]
        C_PARAM L1056
        C_PARAM &[edi+59]
        C_PARAM #0
        C_CALL_PROC @VitalStateTable_scalar
        ADD t3, m1[edi+58], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2217
        C_PARAM L1392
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

; plain_s2p: VitalPathDelay01(s2p, VitalStateTable over c, b, d)
L288:
        SIM_ENTRY
L290:
        LINE #88
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 2ns
        LOADVAL1 t1, m4[esi+44]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        LOADVAL1 t3, m4[esi+64]
        STORE1 m1[edi+58], t3/l
        C_PARAM L1059
        C_PARAM L1060
        C_PARAM L1061
        C_PARAM &[edi+56]
        C_PARAM #0 ; state columns
        C_PARAM L1062
        C_PARAM &[edi+59]
        C_PARAM L1061
        C_PARAM &[edi+60]
        C_PARAM #0
        C_CALL_PROC @VitalStateTable_vector
        ADD t4, m1[edi+59], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2218
        C_PARAM L1404
        C_PARAM t4/l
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

; plain_s3p: VitalPathDelay01(s3p, VitalStateTable over d, b)
L292:
        SIM_ENTRY
L294:
        LINE #91
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1064
        C_PARAM L1065
        C_PARAM L1066
        C_PARAM &[edi+56]
        C_PARAM #0 ; state columns
        C_PARAM L1067
        C_PARAM &[edi+58]
        C_PARAM L1066
        C_PARAM &[edi+59]
        C_PARAM #0
        C_CALL_PROC @VitalStateTable_vector
        ADD t3, m1[edi+58], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2219
        C_PARAM L1416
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
        LOADVAL1 t1, m4[esi+2544]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+2584]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t3
        LOADVAL1 t4, m4[esi+2624]
        STORE1 m1[edi+58], t4/l
        LOADVAL1 t5, m4[esi+2664]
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
        C_PARAM L2220
        C_PARAM L1428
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

; plain_u0p: VitalPathDelay01(u0p, VitalTruthTable over d, c)
L300:
        SIM_ENTRY
L302:
        LINE #97
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1069
        C_PARAM L1070
        C_PARAM L1071
        C_PARAM &[edi+56]
        C_PARAM #0
        C_CALL @VitalTruthTable_scalar, t40
        STORE1 m1[edi+58], t40/l
        ADD t3, m1[edi+58], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2221
        C_PARAM L1440
        C_PARAM t3/l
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

; plain_u1p: VitalPathDelay01(u1p, VitalTruthTable over a, c)
L304:
        SIM_ENTRY
L306:
        LINE #100
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 3ns
        STORE8 m8[edi+48], 4ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1074
        C_PARAM L1075
        C_PARAM L1076
        C_PARAM &[edi+56]
        C_PARAM #0
        C_CALL @VitalTruthTable_scalar, t40
        STORE1 m1[edi+58], t40/l
        ADD t3, m1[edi+58], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2222
        C_PARAM L1452
        C_PARAM t3/l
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

; plain_u2p: VitalPathDelay01(u2p, VitalTruthTable over b, c)
L308:
        SIM_ENTRY
L310:
        LINE #103
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 3ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1079
        C_PARAM L1080
        C_PARAM L1081
        C_PARAM &[edi+56]
        C_PARAM #0
        C_CALL @VitalTruthTable_scalar, t40
        STORE1 m1[edi+58], t40/l
        ADD t3, m1[edi+58], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2223
        C_PARAM L1464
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

; plain_m0p: VitalPathDelay01(m0p, VitalStateTable over a, b, d)
L312:
        SIM_ENTRY
L314:
        LINE #108
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 2ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        LOADVAL1 t3, m4[esi+64]
        STORE1 m1[edi+58], t3/l
        C_PARAM L1084
        C_PARAM L1085
        C_PARAM L1086
        C_PARAM &[edi+56]
        C_PARAM #0 ; state columns
        C_PARAM L1087
        C_PARAM &[edi+59]
        C_PARAM L1086
        C_PARAM &[edi+61]
        C_PARAM #0
        C_CALL_PROC @VitalStateTable_vector
        ADD t4, m1[edi+59], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2224
        C_PARAM L1484
        C_PARAM t4/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1035
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        STORE8 m8[edi+88], 0ns
        STORE1 m1[edi+96], #1
        STORE8 m8[edi+104], 1ns
        STORE8 m8[edi+112], 2ns
        ADD t5, m1[edi+60], #0
        C_PARAM m4[edi+64]
        C_PARAM &[edi+68]
        C_PARAM L2225
        C_PARAM L1488
        C_PARAM t5/l
        C_PARAM L1006
        C_PARAM &[edi+88]
        C_PARAM L1003
        C_PARAM L1035
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L313
L313:
        SIM_REENTRY
        JUMP L314
        RETURN

; plain_m1p: VitalPathDelay01(m1p, VitalStateTable over b, c, a)
L316:
        SIM_ENTRY
L318:
        LINE #114
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 3ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        LOADVAL1 t3, m4[esi+4]
        STORE1 m1[edi+58], t3/l
        C_PARAM L1089
        C_PARAM L1090
        C_PARAM L1091
        C_PARAM &[edi+56]
        C_PARAM #1 ; state columns
        C_PARAM L1092
        C_PARAM &[edi+59]
        C_PARAM L1091
        C_PARAM &[edi+61]
        C_PARAM #0
        C_CALL_PROC @VitalStateTable_vector
        ADD t4, m1[edi+59], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2226
        C_PARAM L1508
        C_PARAM t4/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1036
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        STORE8 m8[edi+88], 0ns
        STORE1 m1[edi+96], #1
        STORE8 m8[edi+104], 3ns
        STORE8 m8[edi+112], 3ns
        ADD t5, m1[edi+60], #0
        C_PARAM m4[edi+64]
        C_PARAM &[edi+68]
        C_PARAM L2227
        C_PARAM L1512
        C_PARAM t5/l
        C_PARAM L1006
        C_PARAM &[edi+88]
        C_PARAM L1003
        C_PARAM L1036
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L317
L317:
        SIM_REENTRY
        JUMP L318
        RETURN

; plain_m2p: VitalPathDelay01(m2p, VitalStateTable over b, a)
L320:
        SIM_ENTRY
L322:
        LINE #120
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 4ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1094
        C_PARAM L1095
        C_PARAM L1096
        C_PARAM &[edi+56]
        C_PARAM #2 ; state columns
        C_PARAM L1097
        C_PARAM &[edi+58]
        C_PARAM L1096
        C_PARAM &[edi+60]
        C_PARAM #0
        C_CALL_PROC @VitalStateTable_vector
        ADD t3, m1[edi+58], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2228
        C_PARAM L1532
        C_PARAM t3/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1037
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        STORE8 m8[edi+88], 0ns
        STORE1 m1[edi+96], #1
        STORE8 m8[edi+104], 1ns
        STORE8 m8[edi+112], 4ns
        ADD t4, m1[edi+59], #0
        C_PARAM m4[edi+64]
        C_PARAM &[edi+68]
        C_PARAM L2229
        C_PARAM L1536
        C_PARAM t4/l
        C_PARAM L1006
        C_PARAM &[edi+88]
        C_PARAM L1003
        C_PARAM L1037
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L321
L321:
        SIM_REENTRY
        JUMP L322
        RETURN

; plain_d0p: VitalPathDelay01(d0p, nor(and(d, d), or(b, c)))
L324:
        SIM_ENTRY
L326:
        LINE #124
        STORE8 m8[edi+24], 0ns
        STORE8 m8[edi+32], 3ns
        STORE1 m1[edi+40], #1
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+48], t1/l
        LOADVAL1 t2, m4[esi+64]
        STORE1 m1[edi+49], t2/l
        C_PARAM L1004
        C_PARAM &[edi+48]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t3
        LOADVAL1 t4, m4[esi+24]
        STORE1 m1[edi+50], t4/l
        LOADVAL1 t5, m4[esi+44]
        STORE1 m1[edi+51], t5/l
        C_PARAM L1004
        C_PARAM &[edi+50]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t6
        STORE1 m1[edi+52], t3/l
        STORE1 m1[edi+53], t6/l
        C_PARAM L1004
        C_PARAM &[edi+52]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2230
        C_PARAM L1548
        C_PARAM t7/l
        C_PARAM L1045
        C_PARAM &[edi+24]
        C_PARAM 3ns
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_CALL_PROC @VitalPathDelay
        WAIT L325
L325:
        SIM_REENTRY
        JUMP L326
        RETURN

; plain_d1p: VitalPathDelay01(d1p, xor(nand(d, d), nand(c, d)))
L328:
        SIM_ENTRY
L330:
        LINE #127
        STORE8 m8[edi+24], 0ns
        STORE8 m8[edi+32], 5ns
        STORE1 m1[edi+40], #1
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+48], t1/l
        LOADVAL1 t2, m4[esi+64]
        STORE1 m1[edi+49], t2/l
        C_PARAM L1004
        C_PARAM &[edi+48]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t3
        LOADVAL1 t4, m4[esi+44]
        STORE1 m1[edi+50], t4/l
        LOADVAL1 t5, m4[esi+64]
        STORE1 m1[edi+51], t5/l
        C_PARAM L1004
        C_PARAM &[edi+50]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t6
        STORE1 m1[edi+52], t3/l
        STORE1 m1[edi+53], t6/l
        C_PARAM L1004
        C_PARAM &[edi+52]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2231
        C_PARAM L1560
        C_PARAM t7/l
        C_PARAM L1045
        C_PARAM &[edi+24]
        C_PARAM 5ns
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_CALL_PROC @VitalPathDelay
        WAIT L329
L329:
        SIM_REENTRY
        JUMP L330
        RETURN

; plain_d2p: VitalPathDelay01(d2p, VitalTruthTable over d, b)
L332:
        SIM_ENTRY
L334:
        LINE #130
        STORE8 m8[edi+24], 0ns
        STORE8 m8[edi+32], 6ns
        STORE1 m1[edi+40], #1
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+48], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+49], t2/l
        C_PARAM L1099
        C_PARAM L1100
        C_PARAM L1101
        C_PARAM &[edi+48]
        C_PARAM #0
        C_CALL @VitalTruthTable_scalar, t40
        STORE1 m1[edi+50], t40/l
        ADD t3, m1[edi+50], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2232
        C_PARAM L1572
        C_PARAM t3/l
        C_PARAM L1045
        C_PARAM &[edi+24]
        C_PARAM 6ns
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_CALL_PROC @VitalPathDelay
        WAIT L333
L333:
        SIM_REENTRY
        JUMP L334
        RETURN

; plain_d3p: VitalPathDelay01(d3p, xnor(or(b, a), c))
L336:
        SIM_ENTRY
L338:
        LINE #133
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 5ns
        STORE8 m8[edi+48], 1ns
        STORE8 m8[edi+56], 3ns
        STORE8 m8[edi+64], 1ns
        STORE8 m8[edi+72], 4ns
        STORE8 m8[edi+80], 4ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+88], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+89], t2/l
        C_PARAM L1004
        C_PARAM &[edi+88]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t3
        STORE1 m1[edi+90], t3/l
        LOADVAL1 t4, m4[esi+44]
        STORE1 m1[edi+91], t4/l
        C_PARAM L1004
        C_PARAM &[edi+90]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXNOR, t5
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2233
        C_PARAM L1584
        C_PARAM t5/l
        C_PARAM L1047
        C_PARAM &[edi+24]
        C_PARAM L1646
        C_PARAM L1041
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0 ; no output map
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01Z
        WAIT L337
L337:
        SIM_REENTRY
        JUMP L338
        RETURN

; plain_d4p: VitalPathDelay01(d4p, xnor(xor(d, d), nand(a, a)))
L340:
        SIM_ENTRY
L342:
        LINE #136
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 1ns
        STORE8 m8[edi+56], 1ns
        STORE8 m8[edi+64], 2ns
        STORE8 m8[edi+72], 5ns
        STORE8 m8[edi+80], 3ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+88], t1/l
        LOADVAL1 t2, m4[esi+64]
        STORE1 m1[edi+89], t2/l
        C_PARAM L1004
        C_PARAM &[edi+88]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t3
        LOADVAL1 t4, m4[esi+4]
        STORE1 m1[edi+90], t4/l
        LOADVAL1 t5, m4[esi+4]
        STORE1 m1[edi+91], t5/l
        C_PARAM L1004
        C_PARAM &[edi+90]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t6
        STORE1 m1[edi+92], t3/l
        STORE1 m1[edi+93], t6/l
        C_PARAM L1004
        C_PARAM &[edi+92]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXNOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2234
        C_PARAM L1596
        C_PARAM t7/l
        C_PARAM L1047
        C_PARAM &[edi+24]
        C_PARAM L1646
        C_PARAM L1042
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0 ; no output map
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01Z
        WAIT L341
L341:
        SIM_REENTRY
        JUMP L342
        RETURN

; plain_d5p: VitalPathDelay01(d5p, VitalTruthTable over c, b)
L344:
        SIM_ENTRY
L346:
        LINE #139
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        STORE8 m8[edi+56], 4ns
        STORE8 m8[edi+64], 6ns
        STORE8 m8[edi+72], 5ns
        STORE8 m8[edi+80], 4ns
        LOADVAL1 t1, m4[esi+44]
        STORE1 m1[edi+88], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+89], t2/l
        C_PARAM L1104
        C_PARAM L1105
        C_PARAM L1106
        C_PARAM &[edi+88]
        C_PARAM #0
        C_CALL @VitalTruthTable_scalar, t40
        STORE1 m1[edi+90], t40/l
        ADD t3, m1[edi+90], #0
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L2235
        C_PARAM L1608
        C_PARAM t3/l
        C_PARAM L1047
        C_PARAM &[edi+24]
        C_PARAM L1646
        C_PARAM L1043
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0 ; no output map
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01Z
        WAIT L345
L345:
        SIM_REENTRY
        JUMP L346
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
        LOADINDX_4 t41, L2245, t40/l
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
        LOADINDX_4 t41, L2255, t40/l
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
        LOADINDX_4 t41, L2265, t40/l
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
        LOADINDX_4 t41, L2275, t40/l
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
        LOADINDX_4 t41, L2285, t40/l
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
        LOADINDX_4 t41, L2295, t40/l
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
        LOADINDX_4 t41, L2305, t40/l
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
        LOADINDX_4 t41, L2315, t40/l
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
        LOADINDX_4 t41, L2325, t40/l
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
        LOADINDX_4 t41, L2335, t40/l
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
        LOADINDX_4 t41, L2345, t40/l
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
        LOADINDX_4 t41, L2355, t40/l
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
        LOADINDX_4 t41, L2365, t40/l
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
        LOADINDX_4 t41, L2375, t40/l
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
        LOADINDX_4 t41, L2385, t40/l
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
        LOADINDX_4 t41, L2395, t40/l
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
        LOADINDX_4 t41, L2405, t40/l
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
        LOADINDX_4 t41, L2415, t40/l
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
        LOADINDX_4 t41, L2425, t40/l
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
        LOADINDX_4 t41, L2435, t40/l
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
        LOADINDX_4 t41, L2445, t40/l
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
        LOADINDX_4 t41, L2455, t40/l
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
        LOADINDX_4 t41, L2465, t40/l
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
        LOADINDX_4 t41, L2475, t40/l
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
        LOADINDX_4 t41, L2485, t40/l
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
        LOADINDX_4 t41, L2495, t40/l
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
        LOADINDX_4 t41, L2505, t40/l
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
        LOADINDX_4 t41, L2515, t40/l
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
        LOADINDX_4 t41, L2525, t40/l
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
        LOADINDX_4 t41, L2535, t40/l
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
        LOADINDX_4 t41, L2545, t40/l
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
        LOADINDX_4 t41, L2555, t40/l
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
        LOADINDX_4 t41, L2565, t40/l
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
        LOADINDX_4 t41, L2575, t40/l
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
        LOADINDX_4 t41, L2585, t40/l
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
        LOADINDX_4 t41, L2595, t40/l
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
        LOADINDX_4 t41, L2605, t40/l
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
        LOADINDX_4 t41, L2615, t40/l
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
        LOADINDX_4 t41, L2625, t40/l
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
        LOADINDX_4 t41, L2635, t40/l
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
        LOADINDX_4 t41, L2645, t40/l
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
        LOADINDX_4 t41, L2655, t40/l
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
        LOADINDX_4 t41, L2665, t40/l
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
        LOADINDX_4 t41, L2675, t40/l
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
        LOADINDX_4 t41, L2685, t40/l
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
        LOADINDX_4 t41, L2695, t40/l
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
        LOADINDX_4 t41, L2705, t40/l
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
        LOADINDX_4 t41, L2715, t40/l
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
        LOADINDX_4 t41, L2725, t40/l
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
        LOADINDX_4 t41, L2735, t40/l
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
        LOADINDX_4 t41, L2745, t40/l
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
        LOADINDX_4 t41, L2755, t40/l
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
        LOADINDX_4 t41, L2765, t40/l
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
        LOADINDX_4 t41, L2775, t40/l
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
        LOADINDX_4 t41, L2785, t40/l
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
        LOADINDX_4 t41, L2795, t40/l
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
        LOADINDX_4 t41, L2805, t40/l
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
        LOADINDX_4 t41, L2815, t40/l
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
        LOADINDX_4 t41, L2825, t40/l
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
        LOADINDX_4 t41, L2835, t40/l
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
        LOADINDX_4 t41, L2845, t40/l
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
        LOADINDX_4 t41, L2855, t40/l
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
        LOADINDX_4 t41, L2865, t40/l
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
        LOADINDX_4 t41, L2875, t40/l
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
        LOADINDX_4 t41, L2885, t40/l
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
        LOADINDX_4 t41, L2895, t40/l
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
        LOADINDX_4 t41, L2905, t40/l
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
        LOADINDX_4 t41, L2915, t40/l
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
        LOADINDX_4 t41, L2925, t40/l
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
        LOADINDX_4 t41, L2935, t40/l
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
        LOADINDX_4 t41, L2945, t40/l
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
        LOADINDX_4 t41, L2955, t40/l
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
        LOADINDX_4 t41, L2965, t40/l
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
        LOADINDX_4 t41, L2975, t40/l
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
        LOADINDX_4 t41, L2985, t40/l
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
        LOADINDX_4 t41, L2995, t40/l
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
        LOADINDX_4 t41, L3005, t40/l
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
        LOADINDX_4 t41, L3015, t40/l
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
        LOADINDX_4 t41, L3025, t40/l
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
        LOADINDX_4 t41, L3035, t40/l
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
        LOADINDX_4 t41, L3045, t40/l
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
        LOADINDX_4 t41, L3055, t40/l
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
        LOADINDX_4 t41, L3065, t40/l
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
        LOADINDX_4 t41, L3075, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L734
        RETURN

; wait on m0c; report "m0c=" & image(m0c)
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
        LOADINDX_4 t41, L3085, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L738
        RETURN

; wait on m0cy; report "m0cy=" & image(m0cy)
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
        LOADINDX_4 t41, L3095, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L742
        RETURN

; wait on m0b; report "m0b=" & image(m0b)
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
        LOADINDX_4 t41, L3105, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L746
        RETURN

; wait on m0by; report "m0by=" & image(m0by)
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
        LOADINDX_4 t41, L3115, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L750
        RETURN

; wait on m0p; report "m0p=" & image(m0p)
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
        LOADINDX_4 t41, L3125, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L754
        RETURN

; wait on m0py; report "m0py=" & image(m0py)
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
        LOADINDX_4 t41, L3135, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L758
        RETURN

; wait on m1c; report "m1c=" & image(m1c)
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
        LOADINDX_4 t41, L3145, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L762
        RETURN

; wait on m1cy; report "m1cy=" & image(m1cy)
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
        LOADINDX_4 t41, L3155, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L766
        RETURN

; wait on m1b; report "m1b=" & image(m1b)
L768:
        SIM_ENTRY
L770:
        LINE #192
        C_PARAM m4[esi+1960]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L769
L769:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1964]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3165, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L770
        RETURN

; wait on m1by; report "m1by=" & image(m1by)
L772:
        SIM_ENTRY
L774:
        LINE #193
        C_PARAM m4[esi+1980]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L773
L773:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+1984]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3175, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L774
        RETURN

; wait on m1p; report "m1p=" & image(m1p)
L776:
        SIM_ENTRY
L778:
        LINE #194
        C_PARAM m4[esi+2000]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L777
L777:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2004]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3185, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L778
        RETURN

; wait on m1py; report "m1py=" & image(m1py)
L780:
        SIM_ENTRY
L782:
        LINE #195
        C_PARAM m4[esi+2020]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L781
L781:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2024]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3195, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L782
        RETURN

; wait on m2c; report "m2c=" & image(m2c)
L784:
        SIM_ENTRY
L786:
        LINE #196
        C_PARAM m4[esi+2040]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L785
L785:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2044]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3205, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L786
        RETURN

; wait on m2cy; report "m2cy=" & image(m2cy)
L788:
        SIM_ENTRY
L790:
        LINE #197
        C_PARAM m4[esi+2060]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L789
L789:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2064]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3215, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L790
        RETURN

; wait on m2b; report "m2b=" & image(m2b)
L792:
        SIM_ENTRY
L794:
        LINE #198
        C_PARAM m4[esi+2080]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L793
L793:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2084]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3225, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L794
        RETURN

; wait on m2by; report "m2by=" & image(m2by)
L796:
        SIM_ENTRY
L798:
        LINE #199
        C_PARAM m4[esi+2100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L797
L797:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2104]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3235, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L798
        RETURN

; wait on m2p; report "m2p=" & image(m2p)
L800:
        SIM_ENTRY
L802:
        LINE #200
        C_PARAM m4[esi+2120]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L801
L801:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2124]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3245, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L802
        RETURN

; wait on m2py; report "m2py=" & image(m2py)
L804:
        SIM_ENTRY
L806:
        LINE #201
        C_PARAM m4[esi+2140]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L805
L805:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2144]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3255, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L806
        RETURN

; wait on d0t; report "d0t=" & image(d0t)
L808:
        SIM_ENTRY
L810:
        LINE #202
        C_PARAM m4[esi+2160]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L809
L809:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2164]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3265, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L810
        RETURN

; wait on d0b; report "d0b=" & image(d0b)
L812:
        SIM_ENTRY
L814:
        LINE #203
        C_PARAM m4[esi+2180]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L813
L813:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2184]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3275, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L814
        RETURN

; wait on d0p; report "d0p=" & image(d0p)
L816:
        SIM_ENTRY
L818:
        LINE #204
        C_PARAM m4[esi+2200]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L817
L817:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2204]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3285, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L818
        RETURN

; wait on d1t; report "d1t=" & image(d1t)
L820:
        SIM_ENTRY
L822:
        LINE #205
        C_PARAM m4[esi+2220]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L821
L821:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2224]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3295, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L822
        RETURN

; wait on d1b; report "d1b=" & image(d1b)
L824:
        SIM_ENTRY
L826:
        LINE #206
        C_PARAM m4[esi+2240]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L825
L825:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2244]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3305, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L826
        RETURN

; wait on d1p; report "d1p=" & image(d1p)
L828:
        SIM_ENTRY
L830:
        LINE #207
        C_PARAM m4[esi+2260]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L829
L829:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2264]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3315, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L830
        RETURN

; wait on d2t; report "d2t=" & image(d2t)
L832:
        SIM_ENTRY
L834:
        LINE #208
        C_PARAM m4[esi+2280]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L833
L833:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2284]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3325, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L834
        RETURN

; wait on d2b; report "d2b=" & image(d2b)
L836:
        SIM_ENTRY
L838:
        LINE #209
        C_PARAM m4[esi+2300]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L837
L837:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2304]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3335, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L838
        RETURN

; wait on d2p; report "d2p=" & image(d2p)
L840:
        SIM_ENTRY
L842:
        LINE #210
        C_PARAM m4[esi+2320]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L841
L841:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2324]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3345, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L842
        RETURN

; wait on d3t; report "d3t=" & image(d3t)
L844:
        SIM_ENTRY
L846:
        LINE #211
        C_PARAM m4[esi+2340]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L845
L845:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2344]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3355, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L846
        RETURN

; wait on d3b; report "d3b=" & image(d3b)
L848:
        SIM_ENTRY
L850:
        LINE #212
        C_PARAM m4[esi+2360]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L849
L849:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2364]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3365, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L850
        RETURN

; wait on d3p; report "d3p=" & image(d3p)
L852:
        SIM_ENTRY
L854:
        LINE #213
        C_PARAM m4[esi+2380]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L853
L853:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2384]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3375, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L854
        RETURN

; wait on d4t; report "d4t=" & image(d4t)
L856:
        SIM_ENTRY
L858:
        LINE #214
        C_PARAM m4[esi+2400]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L857
L857:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2404]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3385, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L858
        RETURN

; wait on d4b; report "d4b=" & image(d4b)
L860:
        SIM_ENTRY
L862:
        LINE #215
        C_PARAM m4[esi+2420]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L861
L861:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2424]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3395, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L862
        RETURN

; wait on d4p; report "d4p=" & image(d4p)
L864:
        SIM_ENTRY
L866:
        LINE #216
        C_PARAM m4[esi+2440]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L865
L865:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2444]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3405, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L866
        RETURN

; wait on d5t; report "d5t=" & image(d5t)
L868:
        SIM_ENTRY
L870:
        LINE #217
        C_PARAM m4[esi+2460]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L869
L869:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2464]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3415, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L870
        RETURN

; wait on d5b; report "d5b=" & image(d5b)
L872:
        SIM_ENTRY
L874:
        LINE #218
        C_PARAM m4[esi+2480]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L873
L873:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2484]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3425, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L874
        RETURN

; wait on d5p; report "d5p=" & image(d5p)
L876:
        SIM_ENTRY
L878:
        LINE #219
        C_PARAM m4[esi+2500]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L877
L877:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2504]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3435, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L878
        RETURN

; wait on w0a; report "w0a=" & image(w0a)
L880:
        SIM_ENTRY
L882:
        LINE #220
        C_PARAM m4[esi+2520]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L881
L881:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2524]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3445, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L882
        RETURN

; wait on w0p; report "w0p=" & image(w0p)
L884:
        SIM_ENTRY
L886:
        LINE #221
        C_PARAM m4[esi+2540]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L885
L885:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2544]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3455, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L886
        RETURN

; wait on w1a; report "w1a=" & image(w1a)
L888:
        SIM_ENTRY
L890:
        LINE #222
        C_PARAM m4[esi+2560]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L889
L889:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2564]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3465, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L890
        RETURN

; wait on w1p; report "w1p=" & image(w1p)
L892:
        SIM_ENTRY
L894:
        LINE #223
        C_PARAM m4[esi+2580]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L893
L893:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2584]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3475, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L894
        RETURN

; wait on w2a; report "w2a=" & image(w2a)
L896:
        SIM_ENTRY
L898:
        LINE #224
        C_PARAM m4[esi+2600]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L897
L897:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2604]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3485, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L898
        RETURN

; wait on w2p; report "w2p=" & image(w2p)
L900:
        SIM_ENTRY
L902:
        LINE #225
        C_PARAM m4[esi+2620]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L901
L901:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2624]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3495, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L902
        RETURN

; wait on w3a; report "w3a=" & image(w3a)
L904:
        SIM_ENTRY
L906:
        LINE #226
        C_PARAM m4[esi+2640]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L905
L905:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2644]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3505, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L906
        RETURN

; wait on w3p; report "w3p=" & image(w3p)
L908:
        SIM_ENTRY
L910:
        LINE #227
        C_PARAM m4[esi+2660]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L909
L909:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+2664]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L3515, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L910
        RETURN
