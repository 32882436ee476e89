// Whether input waits on a descriptor, without waiting for it.
#pragma once

// 1 when the descriptor has input (or an end or error) pending, else 0.
int plat_fd_readable(int fd);
