// A fresh scheduler for each test, with the kernel's message stream
// captured.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "kernel/core/assert_msg.h"
#include "kernel/core/composite.h"
#include "kernel/core/core_message.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/lookup_1164.h"
#include "kernel/core/monitor_triggers.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/triggers.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"

inline std::string &captured_messages()
{
    static std::string text;
    return text;
}

inline void capture_message(const char *text) { captured_messages() += text; }

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        captured_messages().clear();
        core_message_sink = capture_message;
        report_hooks_reset();
        scheduler_hooks_reset();
        dispatch_hooks_reset();
        driver_hooks_reset();
        signal_update_hooks_reset();
        lookup_table_hooks_reset();
        monitor_hooks_reset();
        signals_reset();
        vital_glitch_generation = 1;
        vl_schedule_hooks_reset();
        vital_mt_hooks_reset();
        record_init_hook_default();
        process_hooks_reset();
        process_inspect_hooks_reset();
        reset_process_globals();
        scheduler_reset();
        dispatcher_reset();
        reset_eval_act_tables();
        init_scheduler();
    }
    void TearDown() override { core_message_sink = nullptr; }

    std::string take_messages()
    {
        std::string s = captured_messages();
        captured_messages().clear();
        return s;
    }
};
