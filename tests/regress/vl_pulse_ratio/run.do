run 5 ns
puts "5 y=[examine y]"
run 96 ns
puts "101 y=[examine y]"
run 10 ns
puts "111 y=[examine y]"
run 3 ns
puts "114 y=[examine y]"
run 7 ns
puts "121 y=[examine y]"
run 5 ns
puts "126 y=[examine y]"
run 3 ns
puts "129 y=[examine y]"
run 2 ns
puts "131 y=[examine y]"
run 10 ns
puts "141 y=[examine y]"
run 10 ns
puts "151 y=[examine y]"
run 10 ns
puts "161 y=[examine y]"
run 3 ns
puts "164 y=[examine y]"
run 7 ns
puts "171 y=[examine y]"
run 10 ns
puts "181 y=[examine y]"
run 20 ns
puts "201 y=[examine y]"
run 3 ns
puts "204 y=[examine y]"
run 7 ns
puts "211 y=[examine y]"
run 90 ns
puts "301 y=[examine y]"
run 28 ns
puts "329 y=[examine y]"
run 1 ns
puts "330 y=[examine y]"
run 1 ns
puts "331 y=[examine y]"
run 1 ns
puts "332 y=[examine y]"
run 19 ns
puts "351 y=[examine y]"
run 3 ns
puts "354 y=[examine y]"
run 6 ns
puts "360 y=[examine y]"
run 41 ns
puts "401 y=[examine y]"
run 28 ns
puts "429 y=[examine y]"
run 1 ns
puts "430 y=[examine y]"
run 1 ns
puts "431 y=[examine y]"
run 69 ns
puts "500 y=[examine y]"
restart
run 5 ns
puts "5 y=[examine y]"
run 96 ns
puts "101 y=[examine y]"
run 10 ns
puts "111 y=[examine y]"
run 3 ns
puts "114 y=[examine y]"
run 7 ns
puts "121 y=[examine y]"
run 5 ns
puts "126 y=[examine y]"
run 3 ns
puts "129 y=[examine y]"
run 2 ns
puts "131 y=[examine y]"
run 10 ns
puts "141 y=[examine y]"
run 10 ns
puts "151 y=[examine y]"
run 10 ns
puts "161 y=[examine y]"
run 3 ns
puts "164 y=[examine y]"
run 7 ns
puts "171 y=[examine y]"
run 10 ns
puts "181 y=[examine y]"
run 20 ns
puts "201 y=[examine y]"
run 3 ns
puts "204 y=[examine y]"
run 7 ns
puts "211 y=[examine y]"
run 90 ns
puts "301 y=[examine y]"
run 28 ns
puts "329 y=[examine y]"
run 1 ns
puts "330 y=[examine y]"
run 1 ns
puts "331 y=[examine y]"
run 1 ns
puts "332 y=[examine y]"
run 19 ns
puts "351 y=[examine y]"
run 3 ns
puts "354 y=[examine y]"
run 6 ns
puts "360 y=[examine y]"
run 41 ns
puts "401 y=[examine y]"
run 28 ns
puts "429 y=[examine y]"
run 1 ns
puts "430 y=[examine y]"
run 1 ns
puts "431 y=[examine y]"
run 69 ns
puts "500 y=[examine y]"
quit -f
