# The unconnected input of a module under unconnected_drive pull1 is driven
# by the module's pull process, which has run once at initialisation.
run 1 ns
puts [drivers p1/i]
quit -f
