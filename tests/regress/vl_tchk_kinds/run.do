run 15 ns
puts "15 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 30 ns
puts "45 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 85 ns
puts "130 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 15 ns
puts "145 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 100 ns
puts "245 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 69 ns
puts "314 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 31 ns
puts "345 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 100 ns
puts "445 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 100 ns
puts "545 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 100 ns
puts "645 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 169 ns
puts "814 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 31 ns
puts "845 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
restart
run 15 ns
puts "15 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 30 ns
puts "45 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 85 ns
puts "130 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 15 ns
puts "145 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 100 ns
puts "245 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 69 ns
puts "314 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 31 ns
puts "345 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 100 ns
puts "445 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 100 ns
puts "545 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 100 ns
puts "645 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 169 ns
puts "814 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
run 31 ns
puts "845 nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
quit -f
