# The checks design run to 70 ns; its reports are the transcript.
run 70 ns
quit -f
