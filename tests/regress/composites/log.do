# The composites design logged to 30 ns: its vectors, record, array of
# records, array of arrays, enumeration and extended name, and the worker
# process's variables, once its first run has set them; the session
# changes n to 9 at 10 ns (the twin's model assigns its mirror then).
log -r /*
run 0 ns
log worker/n worker/rv worker/av
run 10 ns
change worker/n 9
run 20 ns
quit -f
