// Opening a document with the program the desktop has for it: the opener
// named by TVR_OPENER (by default "xdg-open") is started with the file as
// its one argument, and waited for.
#pragma once

// Above 32 when the opener ran and succeeded; 2 when it could not be
// started or failed.
int plat_shell_open(const char *file);
