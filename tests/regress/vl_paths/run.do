run 1 ns
puts "1 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "2 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "3 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "4 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "5 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "6 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "7 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "8 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "9 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "10 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "11 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "12 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "13 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "14 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "15 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "16 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "17 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "18 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "19 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "20 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "21 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "22 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "23 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "24 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "25 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "26 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "27 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "28 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "29 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "30 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "31 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "32 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "33 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "34 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "35 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "36 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "37 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "38 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "39 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "40 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "41 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "42 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "43 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "44 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "45 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "46 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "47 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "48 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "49 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "50 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "51 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "52 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "53 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "54 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "55 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "56 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "57 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "58 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "59 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "60 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "61 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "62 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "63 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "64 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "65 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "66 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "67 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "68 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "69 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "70 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "71 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "72 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "73 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "74 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "75 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "76 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "77 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "78 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "79 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "80 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "81 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "82 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "83 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "84 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "85 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "86 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "87 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "88 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "89 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "90 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
restart
run 1 ns
puts "1 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "2 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "3 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "4 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "5 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "6 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "7 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "8 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "9 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "10 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "11 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "12 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "13 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "14 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "15 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "16 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "17 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "18 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "19 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "20 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "21 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "22 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "23 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "24 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "25 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "26 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "27 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "28 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "29 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "30 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "31 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "32 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "33 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "34 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "35 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "36 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "37 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "38 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "39 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "40 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "41 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "42 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "43 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "44 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "45 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "46 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "47 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "48 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "49 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "50 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "51 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "52 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "53 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "54 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "55 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "56 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "57 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "58 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "59 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "60 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "61 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "62 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "63 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "64 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "65 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "66 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "67 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "68 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "69 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "70 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "71 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "72 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "73 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "74 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "75 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "76 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "77 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "78 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "79 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "80 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "81 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "82 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "83 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "84 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "85 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "86 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "87 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "88 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "89 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
run 1 ns
puts "90 y=[examine y] z=[examine z] q=[examine q] vo=[examine vo] m=[examine m]"
quit -f
