// The kernel interpreter of kernel_tcl_init over a fresh scheduler, with
// the transcript captured, a root region and a small counting design: a
// process that wakes every 10 ns and counts its runs.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../core/core_fixture.h"
#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/run_control.h"
#include "kernel/commands/transcript_output.h"
#include "kernel/core/kernel_run.h"
#include "kernel/load/hier/hier.h"
#include "shared/text/object_id.h"

inline Tcl_Interp *test_interp()
{
    if (!kernel_interp)
        kernel_interp = kernel_tcl_init(nullptr);
    return kernel_interp;
}

class CommandsTest : public CoreTest {
protected:
    FILE *capture = nullptr;

    void SetUp() override
    {
        CoreTest::SetUp();
        test_interp();
        transcript_output_install();
        output_hooks_reset();
        capture = tmpfile();
        transcript_stream = capture;
        core_message_sink = capture_message;   // core messages stay with the core fixture
        run_control_reset();
        run_hooks_reset();
        process_query_hooks_reset();
        interp_hooks_reset();
        cb_lists_free();
        id_registry_clear();
        root_region = nullptr;
        current_environment = nullptr;
        counter_runs = 0;
        counter_limit = 1 << 30;
        counter_process = nullptr;
    }
    void TearDown() override
    {
        transcript_stream = nullptr;
        fclose(capture);
        root_region = nullptr;
        CoreTest::TearDown();
    }

    // What the transcript received since the last call.
    std::string transcript()
    {
        fflush(capture);
        std::string text;
        rewind(capture);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, capture)) > 0)
            text.append(buf, n);
        fclose(capture);
        capture = tmpfile();
        transcript_stream = capture;
        return text;
    }

    // Evaluates a script; the result text (the status in *rc).
    std::string eval(const std::string &script, int *rc = nullptr)
    {
        int status = Tcl_Eval(kernel_interp, script.c_str());
        if (rc)
            *rc = status;
        return Tcl_GetStringResult(kernel_interp);
    }

    // The counting design under a root region.
    static int counter_runs;
    static process_rec *counter_process;
    static int counter_limit;   // runs after which the counter stops
    static void counter_body(void *)
    {
        counter_runs++;
        if (counter_runs < counter_limit)
            schedule_wakeup(counter_process, 10, 0);
    }
    // One-shot processes: at the time, a stop request or a script (its
    // answer kept).
    struct script_at_rec {
        const char *script;
        std::string *answer;
    };
    static void stop_body(void *) { request_stop(); }
    static void script_body(void *argument)
    {
        script_at_rec *s = (script_at_rec *)argument;
        Tcl_Eval(kernel_interp, s->script);
        *s->answer = Tcl_GetStringResult(kernel_interp);
    }
    static void wake_at(int64_t time, void (*body)(void *), void *argument)
    {
        process_rec *p = new_process("<stimulus>", body, argument, 0);
        tvrTime64T delay = mk64(time - t64(now));
        schedule_wakeup(p, delay.lo, delay.hi);
    }
    static void kit_at_stop(int64_t time) { wake_at(time, stop_body, nullptr); }
    static void kit_at_script(int64_t time, const char *script, std::string *answer)
    {
        static script_at_rec rec;
        rec = {script, answer};
        wake_at(time, script_body, &rec);
    }

    void load_counter()
    {
        root_region = hier_new_root("top", nullptr);
        current_environment = root_region;
        kernel_init_hooks_reset();
        init_signal_nets();
        counter_process = new_process("counter", counter_body, nullptr, 0);
        schedule_wakeup(counter_process, 10, 0);
    }
};
inline int CommandsTest::counter_runs;
inline process_rec *CommandsTest::counter_process;
inline int CommandsTest::counter_limit;
