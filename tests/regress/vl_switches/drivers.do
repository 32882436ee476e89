# Driver listings through switch networks: two nets joined by a tran list
# each other once, from either side; a pulled net behind a switch that is
# on; a net behind a switch that is off stands alone.
run 2 ns
puts [drivers b a]
puts [drivers q p s c]
quit -f
