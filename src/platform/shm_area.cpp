/*
 * Shares memory between processes through POSIX shared-memory objects, and lets a process wake a
 * peer or learn of its end. One side creates an area, the other opens it by the same name and
 * size, and plat_shm_close releases what either call filled in. Wake-ups turn a process id and
 * token into an abstract socket address, so a sender needs just those two numbers. The watch
 * blocks a detached thread on the peer and reports through a callback on that thread.
 */
#include "platform/shm_area.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/pidfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX shared-memory names begin with one slash.
static void object_name(char *out, size_t room, const char *name)
{
    snprintf(out, room, "/%s", name);
}

// Takes over fd: a failed mapping closes it here, so callers must not close it again. out is
// written only on success.
static int map_it(int fd, size_t size, plat_shm_t *out, int *error)
{
    void *addr = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (addr == MAP_FAILED) {
        *error = errno;
        close(fd);
        return -1;
    }
    out->fd = fd;
    out->addr = addr;
    out->size = size;
    return 0;
}

int plat_shm_create(const char *name, size_t size, plat_shm_t *out, int *error)
{
    char path[300];
    object_name(path, sizeof path, name);
    // O_EXCL makes a name already in use fail with EEXIST instead of attaching to that object.
    int fd = shm_open(path, O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    // The mode asked for may have been narrowed by the umask, never widened.
    if (fchmod(fd, 0600) != 0 || ftruncate(fd, (off_t)size) != 0) {
        *error = errno;
        close(fd);
        // Without this the half-made object would keep its name and make the next create fail.
        shm_unlink(path);
        return -1;
    }
    // map_it has closed fd already, so just the name is left to remove.
    if (map_it(fd, size, out, error) != 0) {
        shm_unlink(path);
        return -1;
    }
    memset(out->addr, 0, size);
    return 0;
}

int plat_shm_open(const char *name, size_t size, plat_shm_t *out, int *error)
{
    char path[300];
    object_name(path, sizeof path, name);
    int fd = shm_open(path, O_RDWR, 0);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        *error = errno;
        close(fd);
        return -1;
    }
    if (st.st_uid != geteuid() || (st.st_mode & 07777) != 0600 || (size_t)st.st_size != size) {
        *error = EACCES;
        close(fd);
        return -1;
    }
    return map_it(fd, size, out, error);
}

// Clearing addr and fd makes a second close do nothing. A struct that was never filled needs fd
// -1, since 0 counts as an open descriptor. The name stays until plat_shm_unlink.
void plat_shm_close(plat_shm_t *shm)
{
    if (shm->addr)
        munmap(shm->addr, shm->size);
    if (shm->fd >= 0)
        close(shm->fd);
    shm->addr = nullptr;
    shm->fd = -1;
}

void plat_shm_unlink(const char *name)
{
    char path[300];
    object_name(path, sizeof path, name);
    shm_unlink(path);
}

// Wake-up receivers are datagram sockets in the abstract namespace, named
// by process id and token; a wake-up carries no data that is trusted.
static socklen_t wake_address(sockaddr_un *a, unsigned pid, unsigned token)
{
    memset(a, 0, sizeof *a);
    a->sun_family = AF_UNIX;
    // The zero byte left at sun_path[0] marks an abstract name, and the length must be exact
    // because trailing zeros would become part of it. Pid 1234 and token 5 give
    // "tvr-shm-wake-1234-5", 19 characters, so the length is the offset of sun_path plus 20.
    int n = snprintf(a->sun_path + 1, sizeof a->sun_path - 1, "tvr-shm-wake-%u-%u", pid, token);
    return (socklen_t)(offsetof(sockaddr_un, sun_path) + 1 + n);
}

int plat_wake_open(int *fd, unsigned *token, int *error)
{
    static unsigned next_token = 0;
    int s = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) {
        *error = errno;
        return -1;
    }
    for (int tries = 0; tries < 64; tries++) {
        unsigned t = ++next_token;
        sockaddr_un a;
        socklen_t len = wake_address(&a, (unsigned)getpid(), t);
        if (bind(s, reinterpret_cast<sockaddr *>(&a), len) == 0) {
            *fd = s;
            *token = t;
            return 0;
        }
        // A taken token leads to the next number, for at most 64 tries; any other bind error ends
        // the search.
        if (errno != EADDRINUSE)
            break;
    }
    *error = errno;
    close(s);
    return -1;
}

void plat_wake_close(int fd)
{
    if (fd >= 0)
        close(fd);
}

int plat_wake_send(unsigned pid, unsigned token)
{
    static int sender = -1;
    // The sending socket is made at the first send and then kept. A failed attempt leaves -1, so
    // the next send tries again.
    if (sender < 0) {
        sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (sender < 0)
            return errno;
    }
    sockaddr_un a;
    socklen_t len = wake_address(&a, pid, token);
    char byte = 1;
    if (sendto(sender, &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL, reinterpret_cast<sockaddr *>(&a), len) == 1)
        return 0;
    // A receiver whose queue is full has wake-ups pending already.
    return errno == EAGAIN ? 0 : errno;
}

void plat_wake_drain(int fd)
{
    char buf[64];
    // Reads until the queue is empty, so several pending wake-ups are taken in one call.
    while (recv(fd, buf, sizeof buf, MSG_DONTWAIT) > 0) {
    }
}

// waitid fails for a process that is not a child and answers 0 for a child that still runs.
// WNOWAIT leaves an ended child to be collected by a later wait.
int plat_is_child(unsigned pid)
{
    siginfo_t info;
    memset(&info, 0, sizeof info);
    return waitid(P_PID, (id_t)pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

// Heap copy of the watch's arguments; once the thread has started, the thread frees it.
struct watch_rec {
    unsigned pid;
    void   (*ended)(void *, int, int);
    void    *data;
};

static void *watch_thread(void *arg)
{
    watch_rec w = *static_cast<watch_rec *>(arg);
    free(arg);
    int error = 0;
    int child = plat_is_child(w.pid);
    int pfd = pidfd_open((pid_t)w.pid, 0);
    if (pfd >= 0) {
        // A process descriptor becomes readable when its process ends; an interrupted poll is
        // started again.
        pollfd p = {pfd, POLLIN, 0};
        while (poll(&p, 1, -1) < 0 && errno == EINTR) {
        }
        close(pfd);
    } else {
        // This error is kept for the callback even when the polling below then sees the end.
        error = errno;
        // Without a process descriptor: look every tenth of a second.
        while (kill((pid_t)w.pid, 0) == 0 || errno == EPERM)
            usleep(100000);
    }
    int code = PLAT_PEER_LOST_CODE;
    if (child) {
        siginfo_t info;
        memset(&info, 0, sizeof info);
        // A child that exits with 3 reports 3, and one killed by signal 9 reports 128 + 9 = 137.
        // If the child was already collected elsewhere, waitid fails and the lost code stands.
        if (waitid(P_PID, (id_t)w.pid, &info, WEXITED | WNOWAIT) == 0) {
            if (info.si_code == CLD_EXITED)
                code = info.si_status;
            else if (info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED)
                code = 128 + info.si_status;
        } else {
            error = errno;
        }
    }
    w.ended(w.data, code, error);
    return nullptr;
}

// data must stay usable until ended has run: the thread is detached and no handle is returned to
// stop it.
int plat_peer_watch_start(unsigned pid, void (*ended)(void *, int, int), void *data)
{
    watch_rec *w = static_cast<watch_rec *>(malloc(sizeof(watch_rec)));
    if (!w)
        return ENOMEM;
    w->pid = pid;
    w->ended = ended;
    w->data = data;
    pthread_t t;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    // Signals stay with the main thread.
    sigset_t all, old;
    sigfillset(&all);
    // A new thread inherits its creator's mask, so everything is blocked just around
    // pthread_create.
    pthread_sigmask(SIG_SETMASK, &all, &old);
    int rc = pthread_create(&t, &attr, watch_thread, w);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    pthread_attr_destroy(&attr);
    if (rc != 0)
        free(w);
    return rc;
}
