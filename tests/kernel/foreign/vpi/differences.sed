# The reviewed differences between Icarus Verilog's transcripts (the
# stored gold) and the kernel's: sed commands applied to the gold before
# it is compared with the kernel's transcript. Each says why.
#
# Icarus Verilog answers vpiNetType vpiWire for a tri1 net; the kernel
# answers vpiTri1 (6).
s/^\(0 vpiNet top\.c .*\) nettype=1 /\1 nettype=6 /
# The kernel refuses vpiScope for a net ("Invalid use of object/method
# vpiScope with a vpiNet object."); Icarus Verilog answers the module.
s/^\(0 vpiNet .*\) scope=[a-z0-9]*$/\1 scope=(null)/
# Icarus Verilog leaves out a register that nothing reads or writes; the
# kernel keeps every declared register.
/^0 vpiNet top\.u1\.y /a\
0 vpiReg top.u1.t size=3 vector=1 value=xxx scope=u1
# Icarus Verilog answers vpiVector of a vector port as undefined (-1); the
# kernel answers 1. Like a net's, a port's vpiScope is refused by the
# kernel's relation table.
s/^\(0 vpiPort .* size=[2-9][0-9]*\) vector=-1 /\1 vector=1 /
s/^\(0 vpiPort .*\) scope=[a-z0-9]*$/\1 scope=(null)/
# A value-change callback on a vector net rides on one link per bit, as
# the access routines' links do: the kernel reports each bit that changes,
# with the net's value at that moment; Icarus Verilog reports the net once.
/^0 change w int=5$/i\
0 change w int=0\
0 change w int=4\
0 change w int=4
/^5 change w int=8$/i\
5 change w int=0\
5 change w int=4
# Icarus Verilog leaves out the net b that nothing drives or reads.
/^0 vpiNet top\.a /a\
0 vpiNet top.b size=4 vector=1 nettype=1 scope=(null)
# Icarus Verilog answers vpiIndex of a memory word with the word's offset
# from the memory's low bound (d[5:2]: d[2] is 0); the kernel answers the
# declared index, as the word's name has it.
s/^\(10 word d\[\([0-9]\)\] .* index=\)[0-9]*/\1\2/
