run 1 ns
puts "1 i=[examine i] o=[examine o] ov=[examine ov] io=[examine io]"
run 1 ns
puts "2 i=[examine i] o=[examine o] ov=[examine ov] io=[examine io]"
restart
run 1 ns
puts "1 i=[examine i] o=[examine o] ov=[examine ov] io=[examine io]"
run 1 ns
puts "2 i=[examine i] o=[examine o] ov=[examine ov] io=[examine io]"
quit -f
