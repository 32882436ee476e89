run 1 ns
puts "1 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
run 2 ns
puts "3 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
run 2 ns
puts "5 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
run 2 ns
puts "7 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
run 2 ns
puts "9 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
run 2 ns
puts "11 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
run 2 ns
puts "13 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
restart
run 1 ns
puts "1 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
run 2 ns
puts "3 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
run 2 ns
puts "5 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
run 2 ns
puts "7 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
run 2 ns
puts "9 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
run 2 ns
puts "11 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
run 2 ns
puts "13 y=[examine y] ny=[examine ny] a=[examine a] m=[examine m] r=[examine r] s=[examine s]"
quit -f
