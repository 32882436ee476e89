run 1 ns
puts "1 one=[examine one] zero=[examine zero] w01=[examine w01] wa=[examine wa] wo=[examine wo] t0=[examine t0] t1=[examine t1] s0=[examine s0] s1=[examine s1] ta=[examine ta] to=[examine to] ws=[examine ws] wp=[examine wp] d15=[examine d15] t=[examine t]"
run 1 ns
puts "2 one=[examine one] zero=[examine zero] w01=[examine w01] wa=[examine wa] wo=[examine wo] t0=[examine t0] t1=[examine t1] s0=[examine s0] s1=[examine s1] ta=[examine ta] to=[examine to] ws=[examine ws] wp=[examine wp] d15=[examine d15] t=[examine t]"
run 1 ns
puts "3 one=[examine one] zero=[examine zero] w01=[examine w01] wa=[examine wa] wo=[examine wo] t0=[examine t0] t1=[examine t1] s0=[examine s0] s1=[examine s1] ta=[examine ta] to=[examine to] ws=[examine ws] wp=[examine wp] d15=[examine d15] t=[examine t]"
restart
run 1 ns
puts "1 one=[examine one] zero=[examine zero] w01=[examine w01] wa=[examine wa] wo=[examine wo] t0=[examine t0] t1=[examine t1] s0=[examine s0] s1=[examine s1] ta=[examine ta] to=[examine to] ws=[examine ws] wp=[examine wp] d15=[examine d15] t=[examine t]"
run 1 ns
puts "2 one=[examine one] zero=[examine zero] w01=[examine w01] wa=[examine wa] wo=[examine wo] t0=[examine t0] t1=[examine t1] s0=[examine s0] s1=[examine s1] ta=[examine ta] to=[examine to] ws=[examine ws] wp=[examine wp] d15=[examine d15] t=[examine t]"
run 1 ns
puts "3 one=[examine one] zero=[examine zero] w01=[examine w01] wa=[examine wa] wo=[examine wo] t0=[examine t0] t1=[examine t1] s0=[examine s0] s1=[examine s1] ta=[examine ta] to=[examine to] ws=[examine ws] wp=[examine wp] d15=[examine d15] t=[examine t]"
quit -f
