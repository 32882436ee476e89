// The shared kernel's own part: the program name a host's kernel reports
// in place of argv[0] until tvr_main is given one.
#include "kernel/tarok/kernel_main.h"
