// The transcript file (the kernel's standard output, which the shell reads)
// and the assertion file.
#include "kernel/tarok/kernel_main.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <tcl.h>
#include <unistd.h>

#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "platform/temp_name.h"

char *assert_name = nullptr;

// Any one of these three options leaves standard output as it is and gives the transcript a stream
// of its own; with none set, standard output itself is redirected into the file.
static int separate_stream()
{
    startup_options_t &s = startup_options;
    return s.cosim || s.slave || s.keepstdout;
}

int transcript_open()
{
    const char *name = getenv("STDOUT");
    char temp[4096];
    free(transcript_name);
    if (name) {
        transcript_name = strdup(name);
        transcript_temporary = 0;
    } else {
        // Without a generated temporary name, the process id makes the fallback name, so process
        // 1234 writes QVOUT1234 in the current directory.
        if (!plat_temp_file_name("QVOUT", temp, sizeof temp))
            snprintf(temp, sizeof temp, "QVOUT%d", (int)getpid());
        transcript_name = strdup(temp);
        transcript_temporary = 1;
    }
    FILE *f = nullptr;
    fflush(stdout);
    if (separate_stream())
        f = fopen(transcript_name, "wb");
    else
        f = freopen(transcript_name, "wb", stdout);
    if (!f) {
        // Saved first, because the fprintf that follows may change errno.
        int error = errno;
        fprintf(stderr, "Can't open stdout file %s\n", transcript_name);
        fprintf(stderr, "tarok: %s\n", strerror(error));
        exit(42);
    }
    // Stays null when standard output itself was redirected, as no second stream exists then.
    transcript_stream = separate_stream() ? f : nullptr;
    transcript_limit_from_environment();
    // Standard input is let go; it reads as empty from now on, so the
    // command loop sees its end instead of a closed stream.
    if (startup_options.close_stdin && !freopen("/dev/null", "r", stdin)) {
        // nothing more to do: the stream is closed either way
    }
    transcript_flush_startup();
    return 0;
}

void transcript_flush_limit()
{
    transcript_flush();
}

void reopen_transcript()
{
    // Cleared before the name check, so that a request made with no transcript open is used up
    // instead of coming back at each kernel_service call.
    transcript_overflow = 0;
    if (!transcript_name)
        return;
    fflush(transcript_out());
    // The order matters: the shell closes its side before the "wb" reopening empties the file
    // under the same name, and is told to reopen only once the new file exists.
    if (gui_send_notify("tvr_CloseTransFile"))
        fprintf(stderr, "Error while purging stdout stream! Error: %s\n", Tcl_GetStringResult(kernel_interp));
    if (!freopen(transcript_name, "wb", transcript_out())) {
        int error = errno;
        fprintf(stderr, "Can't reopen stdout file %s\n", transcript_name);
        fprintf(stderr, "tarok: %s\n", strerror(error));
        exit(45);
    }
    if (gui_send_notify("tvr_ReopenTransFile"))
        fprintf(stderr, "Error while reopening stdout stream! Error: %s\n", Tcl_GetStringResult(kernel_interp));
}

void close_transcript_file()
{
    // A null name marks the transcript as closed, so a second call does nothing and a later
    // reopen_transcript returns early.
    if (!transcript_name)
        return;
    fclose(transcript_out());
    transcript_stream = nullptr;
    // Only a name made up by transcript_open is removed; a file named through STDOUT stays.
    if (transcript_temporary)
        unlink(transcript_name);
    free(transcript_name);
    transcript_name = nullptr;
}

void open_assert_file()
{
    char name[3001];
    if (startup_options.assert_file)
        snprintf(name, sizeof name, "%s", startup_options.assert_file);
    else
        ini_read_string("AssertFile", startup_default("AssertFile"), name, sizeof name);
    // An empty name leaves an assertion file that is already open in use.
    if (!name[0])
        return;
    if (assert_stream)
        fclose(assert_stream);
    assert_stream = fopen(name, "w");
    // Dropped before the result is checked, so after a failed open both the stream and the name
    // are null.
    free(assert_name);
    assert_name = nullptr;
    if (!assert_stream) {
        transcript_printf("Error: Couldn't open -assertfile %s", name);
        return;
    }
    assert_name = strdup(name);
}
