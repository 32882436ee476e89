# Foreign code has declared u/p connected. Its elements are unresolved:
# a force without a kind freezes one (p(1) from 2 ns to 5 ns over the
# leaf's assignments of 3 ns, p(0) from 7 ns to 10 ns over those of 9 ns),
# and a force with -drive is refused and changes nothing.
run 2 ns
force u/p(1) 1
run 2 ns
catch {force -drive u/p(0) 1}
run 1 ns
noforce u/p(1)
run 2 ns
force u/p(0) 0
run 1 ns
catch {force -drive u/p(1) 0}
run 2 ns
noforce u/p(0)
run 3 ns
quit -f
