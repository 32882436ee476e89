run 1 ns
puts "1 a=[examine a] b=[examine b] y=[examine y] w=[examine w] k=[examine k] y2=[examine y2] wa=[examine wa] y3=[examine y3] h=[examine h] m1.p=[examine m1/p] m2.p=[examine m2/p] m1.u.q=[examine m1/u/q] m2.u.q=[examine m2/u/q] l3.o=[examine l3/o] p1.i=[examine p1/i] m1.u.up=[examine m1/u/up] n1.c=[examine n1/c]"
run 1 ns
puts "2 a=[examine a] b=[examine b] y=[examine y] w=[examine w] k=[examine k] y2=[examine y2] wa=[examine wa] y3=[examine y3] h=[examine h] m1.p=[examine m1/p] m2.p=[examine m2/p] m1.u.q=[examine m1/u/q] m2.u.q=[examine m2/u/q] l3.o=[examine l3/o] p1.i=[examine p1/i] m1.u.up=[examine m1/u/up] n1.c=[examine n1/c]"
restart
run 1 ns
puts "1 a=[examine a] b=[examine b] y=[examine y] w=[examine w] k=[examine k] y2=[examine y2] wa=[examine wa] y3=[examine y3] h=[examine h] m1.p=[examine m1/p] m2.p=[examine m2/p] m1.u.q=[examine m1/u/q] m2.u.q=[examine m2/u/q] l3.o=[examine l3/o] p1.i=[examine p1/i] m1.u.up=[examine m1/u/up] n1.c=[examine n1/c]"
run 1 ns
puts "2 a=[examine a] b=[examine b] y=[examine y] w=[examine w] k=[examine k] y2=[examine y2] wa=[examine wa] y3=[examine y3] h=[examine h] m1.p=[examine m1/p] m2.p=[examine m2/p] m1.u.q=[examine m1/u/q] m2.u.q=[examine m2/u/q] l3.o=[examine l3/o] p1.i=[examine p1/i] m1.u.up=[examine m1/u/up] n1.c=[examine n1/c]"
quit -f
