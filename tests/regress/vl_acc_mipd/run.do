run 1 ns
puts "1 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 8 ns
puts "9 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "10 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "11 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "12 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "13 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "14 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "15 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "16 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 4 ns
puts "20 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "21 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "22 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "23 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "24 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "25 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "26 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "27 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 30 ns
restart
run 1 ns
puts "1 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 8 ns
puts "9 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "10 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "11 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "12 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "13 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "14 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "15 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "16 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 4 ns
puts "20 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "21 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "22 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "23 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "24 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "25 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "26 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 1 ns
puts "27 yo=[examine yo] yn=[examine yn] yi=[examine yi] yb=[examine yb] yc=[examine yc] yd=[examine yd] zo=[examine zo] ye=[examine ye]"
run 30 ns
quit -f
