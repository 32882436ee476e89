run 1 ns
puts "1 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 8 ns
puts "9 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "10 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "11 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "12 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "14 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 7 ns
puts "21 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "23 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "24 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "26 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "27 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "28 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "29 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "31 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "32 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "34 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "36 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "38 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "40 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "42 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "43 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "44 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "45 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 3 ns
puts "48 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "50 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
restart
run 1 ns
puts "1 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 8 ns
puts "9 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "10 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "11 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "12 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "14 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 7 ns
puts "21 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "23 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "24 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "26 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "27 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "28 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "29 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "31 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "32 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "34 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "36 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "38 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "40 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "42 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "43 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "44 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 1 ns
puts "45 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 3 ns
puts "48 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
run 2 ns
puts "50 a=[examine a] b=[examine b] en=[examine en] y=[examine y] y2=[examine y2] t=[examine t] wa=[examine wa] wo=[examine wo] s1=[examine s1] s2=[examine s2] ra=[examine ra] rb=[examine rb] ren=[examine ren]"
quit -f
