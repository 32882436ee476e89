run 30 ns
examine /vtop/mem /vtop/inp /vtop/t /vtop/d
quit -f
