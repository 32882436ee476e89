# At 2 ns io and v(1) are frozen at '1'. A frozen inout port drives its
# actual with the frozen value: s resolves it with the top's 'L' and then
# 'H', w(1) takes it. The release at 5 ns resolves the ports' drivers
# again: s goes back to the top's 'H' and io follows it, v(1) and w(1) go
# back to the leaf's '0'.
run 2 ns
force -freeze u/io 1
force -freeze u/v(1) 1
run 3 ns
noforce u/io u/v(1)
run 5 ns
quit -f
