run 1 ns
puts "1 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "2 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "3 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "4 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "5 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "6 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "7 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "8 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "9 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 3 ns
puts "12 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "13 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "14 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "15 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "16 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "17 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "18 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "19 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 20 ns
restart
run 1 ns
puts "1 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "2 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "3 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "4 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "5 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "6 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "7 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "8 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "9 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 3 ns
puts "12 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "13 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "14 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "15 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "16 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "17 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "18 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 1 ns
puts "19 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo]"
run 20 ns
quit -f
