/*
 * Takes a library's lock by creating its lock file with an exclusive open, sleeping and retrying
 * while the file exists. A path created here goes into the process-wide table held_locks, which
 * answers repeated requests, helps recognise a lock held under another spelling, and owns the path
 * strings until lib_unlock_all deletes the files. The first lock taken registers that cleanup with
 * atexit, so callers need no unlock call of their own. The table and its count are plain statics
 * without a mutex, so calls must come from one thread at a time.
 */
#include "shared/libdir/lib_lock.h"

#include "shared/base/pools.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

constexpr int LOCK_MAX_HELD = 100;
constexpr int LOCK_NAME_MAX = 64;     // user and host names
constexpr int LOCK_REPORT_EVERY = 7;  // failed tries between two waiting notes
constexpr int LOCK_WAIT_MS = 1000;

static char *held_locks[LOCK_MAX_HELD];
static int held_count;
static bool exit_handler_registered;

static void real_sleep_ms(int ms)
{
    // 1500 ms becomes 1 s and 500000000 ns. nanosleep stores the unslept rest back into ts, so a
    // signal resumes the wait instead of restarting it.
    struct timespec ts = {ms / 1000, (long)(ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

static void (*lock_sleep)(int ms) = real_sleep_ms;

void lib_lock_set_sleep(void (*sleep_ms)(int ms))
{
    lock_sleep = sleep_ms ? sleep_ms : real_sleep_ms;
}

static void copy_name(char *dest, const char *src, const char *unknown)
{
    if (!src || !*src)
        src = unknown;
    snprintf(dest, LOCK_NAME_MAX + 1, "%s", src);
}

static void lock_owner_text(char *user, char *host)
{
    const char *login = getlogin();
    if (!login || !*login) {
        struct passwd *pw = getpwuid(getuid());
        login = pw ? pw->pw_name : nullptr;
    }
    copy_name(user, login, "<someone>");
    char name[256];
    if (gethostname(name, sizeof name) != 0)
        name[0] = '\0';
    // gethostname may leave a truncated name without a terminating zero.
    name[sizeof name - 1] = '\0';
    copy_name(host, name, "<somewhere>");
}

void lib_unlock_all()
{
    for (int i = 0; i < held_count; i++) {
        unlink(held_locks[i]);
        heap_free(held_locks[i]);
        held_locks[i] = nullptr;
    }
    // With the count at zero a second call, such as the exit handler after an explicit one,
    // deletes nothing.
    held_count = 0;
}

static void lock_exit_handler() { lib_unlock_all(); }

// Reads the holder's line of an existing lock file into line (line end
// removed). 0 when the file could not be opened.
static int read_lock_line(const char *path, char *line, int size, bool *stale)
{
    *stale = false;
    line[0] = '\0';
    FILE *f = fopen(path, "rb");
    if (!f)
        return 0;
    if (!fgets(line, size, f))
        line[0] = '\0';
    // A stale lock holds exactly "lock" and nothing after it.
    *stale = strcmp(line, "lock") == 0 && fgetc(f) == EOF;
    fclose(f);
    // The line end is cut after the stale test, so "lock" followed by a newline does not count as
    // stale.
    line[strcspn(line, "\r\n")] = '\0';
    return 1;
}

// True when path is a lock file this process holds under another spelling
// of the library's path ("work" and "./work"): waiting for it would never end.
static bool held_as_other_name(const char *path)
{
    struct stat st, held;
    if (stat(path, &st) != 0)
        return false;
    // Device and inode together identify a file whatever path leads to it.
    for (int i = 0; i < held_count; i++)
        if (stat(held_locks[i], &held) == 0 && held.st_dev == st.st_dev && held.st_ino == st.st_ino)
            return true;
    return false;
}

int lib_lock(const char *library)
{
    // sizeof counts the terminating zero: "work" needs 4 + 7 = 11 bytes.
    size_t len = strlen(library) + sizeof "/_lock";
    char *path = (char *)heap_calloc(len);
    mem_check_alloc(path);
    snprintf(path, len, "%s/_lock", library);

    // Requests are not counted: a repeated one returns 1 and adds no entry.
    for (int i = 0; i < held_count; i++) {
        if (strcmp(held_locks[i], path) == 0) {
            heap_free(path);
            return 1;
        }
    }
    // Tested before the file is created, since a lock file without a table slot would not be
    // deleted at exit.
    if (held_count == LOCK_MAX_HELD) {
        printf("Warning: Could not create lock at %s. Too many libraries locked\n", path);
        fflush(stdout);
        heap_free(path);
        return 0;
    }

    // Everybody may remove a lock that its holder left behind.
    mode_t old_mask = umask(0);
    int taken = 0;
    int failed_tries = 0;
    for (;;) {
        int fd = open(path, O_CREAT | O_EXCL | O_WRONLY, 0666);
        if (fd >= 0) {
            // From here the table owns path, which is why the end of the function frees it only
            // when the lock was not taken.
            held_locks[held_count++] = path;
            if (!exit_handler_registered) {
                atexit(lock_exit_handler);
                exit_handler_registered = true;
            }
            char user[LOCK_NAME_MAX + 1], host[LOCK_NAME_MAX + 1];
            lock_owner_text(user, host);
            char text[2 * LOCK_NAME_MAX + 4];
            // The longest text is 64 + 1 + 64 + 1 characters and a zero, 131 of 132 bytes, so n is
            // the true length.
            int n = snprintf(text, sizeof text, "%s@%s\n", user, host);
            if (write(fd, text, (size_t)n) != n) {
                // The lock is held all the same: the file exists.
            }
            close(fd);
            taken = 1;
            break;
        }
        int err = errno;
        if (err == EAGAIN || err == EINTR) {
            lock_sleep(LOCK_WAIT_MS);
            continue;
        }
        if (err != EEXIST) {
            const char *text = strerror(err);
            printf("Warning: Could not create lock at %s. %s\n", path,
                   text && *text ? text : "unknown error");
            fflush(stdout);
            break;
        }
        if (held_as_other_name(path)) {
            umask(old_mask);
            heap_free(path);
            return 1;
        }
        char holder[100];
        bool stale;
        int opened = read_lock_line(path, holder, sizeof holder, &stale);
        if (stale) {
            if (unlink(path) != 0 && errno != ENOENT) {
                printf("Error: Could not remove old lockfile: %s\n", path);
                fflush(stdout);
                break;
            }
        } else if (++failed_tries % LOCK_REPORT_EVERY == 0) {
            // Reached on failed tries 7, 14 and so on, so the first note comes after about six
            // seconds.
            if (opened)
                printf("-- Waiting for lock by %s. Lockfile is %s\n", holder, path);
            else
                printf("-- Waiting for lock by (unknown). Lockfile is %s\n", path);
            fflush(stdout);
        }
        // Removing a stale file does not grant the lock: the next round must still win the
        // exclusive open.
        lock_sleep(LOCK_WAIT_MS);
    }
    umask(old_mask);
    if (!taken)
        heap_free(path);
    return taken;
}
