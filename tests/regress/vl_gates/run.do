run 1 ns
puts "1 one=[examine one] zero=[examine zero] un=[examine un] n1=[examine n1] a1=[examine a1] o1=[examine o1] x1=[examine x1] xn=[examine xn] nd=[examine nd] nr=[examine nr] b1=[examine b1] bz=[examine bz] nf=[examine nf] pu=[examine pu] pd=[examine pd] nm=[examine nm] pm=[examine pm] cm=[examine cm] n0=[examine n0]"
run 1 ns
puts "2 one=[examine one] zero=[examine zero] un=[examine un] n1=[examine n1] a1=[examine a1] o1=[examine o1] x1=[examine x1] xn=[examine xn] nd=[examine nd] nr=[examine nr] b1=[examine b1] bz=[examine bz] nf=[examine nf] pu=[examine pu] pd=[examine pd] nm=[examine nm] pm=[examine pm] cm=[examine cm] n0=[examine n0]"
run 1 ns
puts "3 one=[examine one] zero=[examine zero] un=[examine un] n1=[examine n1] a1=[examine a1] o1=[examine o1] x1=[examine x1] xn=[examine xn] nd=[examine nd] nr=[examine nr] b1=[examine b1] bz=[examine bz] nf=[examine nf] pu=[examine pu] pd=[examine pd] nm=[examine nm] pm=[examine pm] cm=[examine cm] n0=[examine n0]"
run 1 ns
puts "4 one=[examine one] zero=[examine zero] un=[examine un] n1=[examine n1] a1=[examine a1] o1=[examine o1] x1=[examine x1] xn=[examine xn] nd=[examine nd] nr=[examine nr] b1=[examine b1] bz=[examine bz] nf=[examine nf] pu=[examine pu] pd=[examine pd] nm=[examine nm] pm=[examine pm] cm=[examine cm] n0=[examine n0]"
run 2 ns
puts "6 one=[examine one] zero=[examine zero] un=[examine un] n1=[examine n1] a1=[examine a1] o1=[examine o1] x1=[examine x1] xn=[examine xn] nd=[examine nd] nr=[examine nr] b1=[examine b1] bz=[examine bz] nf=[examine nf] pu=[examine pu] pd=[examine pd] nm=[examine nm] pm=[examine pm] cm=[examine cm] n0=[examine n0]"
restart
run 1 ns
puts "1 one=[examine one] zero=[examine zero] un=[examine un] n1=[examine n1] a1=[examine a1] o1=[examine o1] x1=[examine x1] xn=[examine xn] nd=[examine nd] nr=[examine nr] b1=[examine b1] bz=[examine bz] nf=[examine nf] pu=[examine pu] pd=[examine pd] nm=[examine nm] pm=[examine pm] cm=[examine cm] n0=[examine n0]"
run 1 ns
puts "2 one=[examine one] zero=[examine zero] un=[examine un] n1=[examine n1] a1=[examine a1] o1=[examine o1] x1=[examine x1] xn=[examine xn] nd=[examine nd] nr=[examine nr] b1=[examine b1] bz=[examine bz] nf=[examine nf] pu=[examine pu] pd=[examine pd] nm=[examine nm] pm=[examine pm] cm=[examine cm] n0=[examine n0]"
run 1 ns
puts "3 one=[examine one] zero=[examine zero] un=[examine un] n1=[examine n1] a1=[examine a1] o1=[examine o1] x1=[examine x1] xn=[examine xn] nd=[examine nd] nr=[examine nr] b1=[examine b1] bz=[examine bz] nf=[examine nf] pu=[examine pu] pd=[examine pd] nm=[examine nm] pm=[examine pm] cm=[examine cm] n0=[examine n0]"
run 1 ns
puts "4 one=[examine one] zero=[examine zero] un=[examine un] n1=[examine n1] a1=[examine a1] o1=[examine o1] x1=[examine x1] xn=[examine xn] nd=[examine nd] nr=[examine nr] b1=[examine b1] bz=[examine bz] nf=[examine nf] pu=[examine pu] pd=[examine pd] nm=[examine nm] pm=[examine pm] cm=[examine cm] n0=[examine n0]"
run 2 ns
puts "6 one=[examine one] zero=[examine zero] un=[examine un] n1=[examine n1] a1=[examine a1] o1=[examine o1] x1=[examine x1] xn=[examine xn] nd=[examine nd] nr=[examine nr] b1=[examine b1] bz=[examine bz] nf=[examine nf] pu=[examine pu] pd=[examine pd] nm=[examine nm] pm=[examine pm] cm=[examine cm] n0=[examine n0]"
quit -f
