#!/usr/bin/env python3
# Runs a command and writes to OUT "wall user rss_kb cpu": wall seconds,
# user seconds, peak resident memory, and user plus system seconds. The
# times come from the child's resource use to the microsecond (the total of
# user and system time is exact; /usr/bin/time rounds to 10 ms, too coarse
# for short runs). Standard input and output pass through; the command's
# exit status is returned.
#   timed.py OUT COMMAND...
import os
import sys
import time

out, argv = sys.argv[1], sys.argv[2:]
t0 = time.monotonic()
pid = os.fork()
if pid == 0:
    try:
        os.execvp(argv[0], argv)
    finally:
        os._exit(127)
_, status, ru = os.wait4(pid, 0)
wall = time.monotonic() - t0
with open(out, "w") as f:
    f.write("%.6f %.6f %d %.6f\n" % (wall, ru.ru_utime, ru.ru_maxrss, ru.ru_utime + ru.ru_stime))
sys.exit(os.waitstatus_to_exitcode(status) & 0xff)
