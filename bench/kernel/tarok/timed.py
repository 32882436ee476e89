#!/usr/bin/env python3
# Runs a command and writes to OUT "wall user rss_kb cpu": wall seconds,
# user seconds, peak resident memory, and user plus system seconds. The
# times come from the child's resource use to the microsecond (the total of
# user and system time is exact; /usr/bin/time rounds to 10 ms, too coarse
# for short runs). Standard input and output pass through; the command's
# exit status is returned.
#
# The peak resident memory a process reports keeps that of the image it
# was before an exec: a child forked from this interpreter would never show
# less than the interpreter's own ten megabytes or so. Where /usr/bin/time
# is installed the command is therefore started by it, a small program,
# and the peak is the one it reports for its own child; its start adds
# about a millisecond to the times.
#   timed.py OUT COMMAND...
import os
import sys
import time

out, argv = sys.argv[1], sys.argv[2:]
rss_file = None
if os.access("/usr/bin/time", os.X_OK):
    rss_file = out + ".rss"
    argv = ["/usr/bin/time", "-f", "%M", "-o", rss_file] + argv
t0 = time.monotonic()
pid = os.fork()
if pid == 0:
    try:
        os.execvp(argv[0], argv)
    finally:
        os._exit(127)
_, status, ru = os.wait4(pid, 0)
wall = time.monotonic() - t0
rss = ru.ru_maxrss
if rss_file:
    try:
        with open(rss_file) as f:
            rss = int(f.read().split()[-1])
        os.remove(rss_file)
    except (OSError, ValueError, IndexError):
        pass
with open(out, "w") as f:
    f.write("%.6f %.6f %d %.6f\n" % (wall, ru.ru_utime, rss, ru.ru_utime + ru.ru_stime))
sys.exit(os.waitstatus_to_exitcode(status) & 0xff)
