/* A foreign object that hooks into the kernel's life: every callback list
 * it may use (two of each to show their order), commands of its own, shell
 * commands run from C, standard input, a halt requested from a process,
 * time and resolution queries and I/O-ready callbacks (reading and writing)
 * on a pipe and a socketpair. Each callback prints its list and parameter.
 * Built against tvr.h alone. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tvr.h"

/* The kernel's Tcl library, reached through the kernel's own symbols. */
const char *Tcl_GetStringResult(void *interp);
int Tcl_Eval(void *interp, const char *script);

static const char *mode = "";

static void restart_cb(void *p) { tvr_PrintFormatted("cb restart %s\n", (char *)p); }
static void load_done_cb(void *p) { tvr_PrintFormatted("cb load-done %s\n", (char *)p); }
static void quit_cb(void *p)
{
    tvr_PrintFormatted("cb quit %s\n", (char *)p);
    /* Inside a quit callback tvr_Quit does nothing. */
    tvr_Quit();
    tvr_PrintFormatted("cb quit %s after tvr_Quit\n", (char *)p);
}
static void never_cb(void *p) { tvr_PrintFormatted("cb removed one ran %s\n", (char *)p); }

static void status_b(void *p, int running);
static void status_a(void *p, int running)
{
    tvr_PrintFormatted("cb sim-status %s running=%d now=%d\n", (char *)p, running, tvr_Now());
    /* Removing the other one while the list runs: it stops running from
     * the next walk on, and the walk itself goes on safely. */
    if (running == 0)
        tvr_RemoveSimStatusCB(status_b, "B");
}
static void status_b(void *p, int running)
{
    tvr_PrintFormatted("cb sim-status %s running=%d\n", (char *)p, running);
}

static void env_cb(void *p, void *region)
{
    char *full = region ? tvr_GetRegionFullName(region) : NULL;
    tvr_PrintFormatted("cb env %s region=%s\n", (char *)p, full ? full : "(null)");
    tvr_TarokFree(full);
}

static void echo_cmd(void *text) { tvr_PrintFormatted("echo command [%s]\n", (char *)text); }

static int tcl_cmd(void *data, void *interp, int argc, char **argv)
{
    (void)interp;
    tvr_PrintFormatted("tcl command %s argc=%d", (char *)data, argc);
    for (int i = 0; i < argc; i++)
        tvr_PrintFormatted(" [%s]", argv[i]);
    tvr_PrintFormatted("\n");
    return 0;
}

static void cmd_cmd(void *text)
{
    (void)text;
    int status = tvr_Cmd("examine count");
    tvr_PrintFormatted("tvr_Cmd examine status=%d result=%s\n", status, Tcl_GetStringResult(tvr_Interp()));
    /* An unbalanced brace and a bracket reach the shell as written. */
    tvr_Command("set fli_text \"a{b\\[c\"");
    tvr_Command("examine count");
}

static void ask_cmd(void *text)
{
    (void)text;
    char line[TVR_ASK_STDIN_MAX];
    int status = tvr_AskStdin(line, "line? ");
    tvr_PrintFormatted("asked status=%d line=[%s] null=%d\n", status, line, tvr_AskStdin(NULL, "x"));
}

static void time_cmd(void *text)
{
    (void)text;
    tvrTime64T t, *fresh = tvr_NowIndirect(NULL);
    int next = tvr_GetNextEventTime(&t);
    tvr_PrintFormatted("time now=%d fresh=%d next=%d at %d limit=%d resolution=%s\n", tvr_Now(), (int)fresh->lo,
                       next, (int)t.lo, tvr_GetResolutionLimit(), tvr_Resolution());
    tvr_TarokFree(fresh);
    tvr_GetRunStopTime(&t);
    tvr_PrintFormatted("time stop=%u:%d nulls=%d\n", t.lo, t.hi, tvr_GetNextEventTime(NULL));
    tvr_SetResolution("");
    tvr_SetResolution("7ns");
}

static void quit_cmd(void *text)
{
    (void)text;
    tvr_PrintFormatted("quitting from a command\n");
    tvr_Quit();
    tvr_PrintFormatted("never printed\n");
}

static void project_cmd(void *text)
{
    (void)text;
    tvr_WriteProjectEntry("FliEntry", "$FLI_PART/x");
    char *plain = tvr_FindProjectEntry("tarok", "FliEntry", 0);
    char *expanded = tvr_FindProjectEntry("tarok", "FliEntry", 1);
    char *absent = tvr_FindProjectEntry("tarok", "NoSuchEntry", 0);
    tvr_PrintFormatted("project plain=[%s] expanded=[%s] absent=%s\n", plain ? plain : "(null)",
                       expanded ? expanded : "(null)", absent ? absent : "(null)");
    tvr_TarokFree(plain);
    tvr_TarokFree(expanded);
}

static void next_cmd(void *text)
{
    (void)text;
    tvrTime64T next, stop;
    int status = tvr_GetNextNextEventTime(&next);
    tvr_GetRunStopTime(&stop);
    tvr_PrintFormatted("next-next status=%d at %u (stop %u) now=%d\n", status, next.lo, stop.lo, tvr_Now());
}

/* The Tcl test commands from a script in the kernel's interpreter: a real
 * signal made in the counter, driven 2.5 after 5 ns. */
static void script_cmd(void *text)
{
    (void)text;
    int status = Tcl_Eval(tvr_Interp(), "set t [tvr_CreateRealType]; set s [tvr_CreateSignal made /counter $t];"
                                        " set d [tvr_CreateDriver $s]; tvr_ScheduleDriver $d 2.5 5 TVR_TRANSPORT;"
                                        " list [string index $t 0] [string index $s 0] [string index $d 0]");
    tvr_PrintFormatted("script status=%d result=%s\n", status, Tcl_GetStringResult(tvr_Interp()));
}

static void checkpoint_name_cmd(void *text)
{
    (void)text;
    const char *name = tvr_GetCheckpointFilename();
    tvr_PrintFormatted("checkpoint name %s\n", name ? name : "(none)");
}

/* I/O ready: one byte waits in a pipe and in a socketpair. */
static int pipe_fds[2], sock_fds[2];
static void ready_cb(void *p, int mask)
{
    const char *what = (const char *)p;
    int fd = strcmp(what, "pipe") == 0 ? pipe_fds[0] : sock_fds[0];
    char c = 0;
    ssize_t n = read(fd, &c, 1);
    tvr_PrintFormatted("ready %s mask=%d byte=%c n=%d\n", what, mask, c, (int)n);
    if (strcmp(what, "pipe") == 0)
        tvr_AddInputReadyCB(fd, NULL, NULL);
    else
        tvr_AddSocketInputReadyCB(fd, NULL, NULL);
}

/* The writing ends are writable at once: each writer reports once and
 * removes its registration. */
static void writable_cb(void *p, int mask)
{
    const char *what = (const char *)p;
    tvr_PrintFormatted("ready %s mask=%d\n", what, mask);
    if (strcmp(what, "pipe out") == 0)
        tvr_AddOutputReadyCB(pipe_fds[1], NULL, NULL);
    else
        tvr_AddSocketOutputReadyCB(sock_fds[1], NULL, NULL);
}

/* A pipe at fixed descriptors that outlives the library: the first load
 * registers its reader and the restart unloads the library, which must
 * take the registration away; the second load writes a byte and registers
 * its own reader, the only one to run. */
enum { FIXED_READ = 200, FIXED_WRITE = 201 };
static void fixed_cb(void *p, int mask)
{
    char c = 0;
    ssize_t n = read(FIXED_READ, &c, 1);
    tvr_PrintFormatted("ready fixed %s mask=%d byte=%c n=%d\n", (char *)p, mask, c, (int)n);
}

static tvrSignalIdT count;
static void watch(void *p)
{
    (void)p;
    int value = tvr_GetSignalValue(count);
    if (value == 3 && strstr(mode, "break"))
        tvr_Break();
    if (value == 6 && strstr(mode, "break"))
        tvr_BreakSilent();
    if (value == 2 && strstr(mode, "fatal"))
        tvr_FatalError();
}

static int before_run(void *d, void *interp, int argc, char **argv)
{
    (void)d;
    (void)interp;
    tvr_PrintFormatted("intercept run argc=%d [%s]\n", argc, argc > 1 ? argv[1] : "");
    return 0;
}

/* After a force: set at the first load only, so after the restart it went
 * with its library. */
static int after_force(void *d, void *interp, int argc, char **argv)
{
    (void)d;
    (void)interp;
    tvr_PrintFormatted("intercept force argc=%d [%s] now=%d\n", argc, argc > 1 ? argv[1] : "", tvr_Now());
    return 0;
}

void cbs_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region;
    (void)generics;
    (void)ports;
    mode = param ? param : "";
    tvr_PrintFormatted("cbs_init first=%d\n", tvr_IsFirstInit());
    tvr_AddRestartCB(restart_cb, "A");
    tvr_AddRestartCB(restart_cb, "B");
    tvr_AddLoadDoneCB(load_done_cb, "A");
    tvr_AddLoadDoneCB(load_done_cb, "B");
    tvr_AddQuitCB(quit_cb, "A");
    tvr_AddQuitCB(never_cb, "1");
    /* Same routine, another parameter: nothing removed. */
    tvr_RemoveQuitCB(never_cb, "2");
    tvr_AddQuitCB(never_cb, "3");
    tvr_RemoveQuitCB(never_cb, "3");
    tvr_AddSimStatusCB(status_b, "B");
    tvr_AddSimStatusCB(status_a, "A");
    tvr_AddEnvCB(env_cb, "A");
    tvr_AddRestartCB(NULL, "x");
    tvr_AddEnvCB(NULL, "x");
    tvr_SetCmdIntercepts("examine", NULL, NULL);
    tvr_SetCmdIntercepts("fast", NULL, NULL);
    tvr_SetCmdIntercepts(NULL, NULL, NULL);
    if (strstr(mode, "intercept"))
        tvr_SetCmdIntercepts("run", (void *)before_run, NULL);
    if (strstr(mode, "intercept") && tvr_IsFirstInit())
        tvr_SetCmdIntercepts("force", NULL, (void *)after_force);
    tvr_PrintFormatted("version %s\n", strstr(tvr_GetProductVersion(), " 5.4e ") ? "5.4e" : "other");
    /* Commands live until their library goes: made at the first load only,
     * so after a restart they are gone with it. */
    if (tvr_IsFirstInit()) {
        tvr_AddCommand("fli_echo", echo_cmd);
        tvr_AddCommand("fli_cmd", cmd_cmd);
        tvr_AddCommand("fli_ask", ask_cmd);
        tvr_AddCommand("fli_time", time_cmd);
        tvr_AddTclCommand("fli_tcl", (void *)tcl_cmd, "data", NULL);
        tvr_AddCommand("fli_null", NULL);
        tvr_AddCommand("fli_quit", quit_cmd);
        tvr_AddCommand("fli_project", project_cmd);
        tvr_AddCommand("fli_next", next_cmd);
        tvr_AddCommand("fli_script", script_cmd);
        tvr_AddCommand("fli_ckname", checkpoint_name_cmd);
    }
    if (strstr(mode, "io")) {
        if (pipe(pipe_fds) == 0 && write(pipe_fds[1], "p", 1) == 1)
            tvr_AddInputReadyCB(pipe_fds[0], (tvrVoidFuncPtrT)ready_cb, "pipe");
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sock_fds) == 0 && write(sock_fds[1], "s", 1) == 1)
            tvr_AddSocketInputReadyCB(sock_fds[0], (tvrVoidFuncPtrT)ready_cb, "socket");
        tvr_AddOutputReadyCB(pipe_fds[1], (tvrVoidFuncPtrT)writable_cb, "pipe out");
        tvr_AddSocketOutputReadyCB(sock_fds[1], (tvrVoidFuncPtrT)writable_cb, "socket out");
        int fixed[2];
        if (tvr_IsFirstInit() && pipe(fixed) == 0) {
            dup2(fixed[0], FIXED_READ);
            dup2(fixed[1], FIXED_WRITE);
            tvr_AddInputReadyCB(FIXED_READ, (tvrVoidFuncPtrT)fixed_cb, "first");
        } else if (!tvr_IsFirstInit() && write(FIXED_WRITE, "x", 1) == 1) {
            tvr_AddInputReadyCB(FIXED_READ, (tvrVoidFuncPtrT)fixed_cb, "second");
        }
        /* No registration for this descriptor. */
        tvr_AddInputReadyCB(999, NULL, NULL);
    }
    /* A halt asked for while the design loads stops the first run. */
    if (strstr(mode, "loadbreak"))
        tvr_Break();
    count = tvr_FindSignal("/counter/count");
    /* A Verilog port handle comes from the Verilog side; none here. */
    tvr_ConnectVerilogPort(NULL, count);
    tvrProcessIdT p = tvr_CreateProcess("watch", watch, NULL);
    tvr_Sensitize(p, count, TVR_EVENT);
}
