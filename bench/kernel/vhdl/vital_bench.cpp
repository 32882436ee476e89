// 10^4 zero-delay VITAL AND2 gates over 10^4 cycles of their inputs: the
// table-driven form (identity map) against the folding form (a map that
// differs from the identity only at U, so the outputs are the same), and
// against GHDL (mcode) running the plain twin ("q(i) <= a and b"), in one
// job. Checks that the final outputs agree and prints both ratios.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "design_kit.h"
#include "kernel/core/composite.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_gates.h"

namespace {

using clock_type = std::chrono::steady_clock;
// Each cycle flips one input shared by all the gates, so one run asks for 10000 x 10000 = 10^8
// gate evaluations. The parity of CYCLES fixes the final value: an even count ends at 0, an odd
// one at 1, in the kernel and in the GHDL twin alike.
constexpr int GATES = 10000;
constexpr int CYCLES = 10000;

// The kernel state is global, so everything is reset before init_scheduler; otherwise the second
// run would start with the signals, processes and pending events of the first.
void fresh_kernel(void)
{
    kit_reset();
    signals_reset();
    signal_update_hooks_reset();
    reset_process_globals();
    scheduler_reset();
    dispatcher_reset();
    vital_gate_state_reset();
    reset_eval_act_tables();
    init_scheduler();
}

// Argument of one scheduled drive_step: the driver of input a and the value to put on it. It
// travels through the scheduler as a void pointer.
struct stim {
    driver_rec *d;
    uint8_t v;
};
void drive_step(void *argument)
{
    stim *s = (stim *)argument;
    drive_char_zero_delay(s->d, s->v);
}

// Runs one form; returns the seconds and the outputs' final values.
double run(int form, std::string *finals)
{
    fresh_kernel();
    const type_desc *SL = kit_std_logic_type();
    // Input b stays at 1, so each output follows a, and each change of a reaches every gate.
    signal_rec *a = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_0), *b = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_1);
    driver_rec *da = kit_driver(a);
    type_desc d_td{}, m_td{};
    init_array_desc(&d_td, 0, 0, 1, 1, &vital_time_td);
    init_array_desc(&m_td, 0, 0, 3, 1, &vital_std_ulogic_td);
    static const int64_t zero[2] = {0, 0};
    // The two maps differ only in entry 0, where U becomes X. The inputs only take 0 and 1, so
    // that entry cannot change an output; form 0 takes identity, form 1 near.
    static const uint8_t identity[4] = {VL_U, VL_X, VL_0, VL_1}, near[4] = {VL_X, VL_X, VL_0, VL_1};
    std::vector<signal_rec *> outs;
    for (int i = 0; i < GATES; i++) {
        outs.push_back(kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_U));
        vital_gate2_init(VG_AND, "g", outs.back(), SL, a, b, &d_td, zero, &d_td, zero, &m_td, form ? near : identity);
    }
    // Input a starts at 0, so c = 1 drives 1, c = 2 drives 0, and no step repeats the value before
    // it. The last step, c = 10000, leaves 0.
    for (int c = 1; c <= CYCLES; c++) {
        stim *s = (stim *)core_nofree_alloc(sizeof(stim));
        *s = {da, (uint8_t)(c & 1 ? VL_1 : VL_0)};
        kit_at(c, drive_step, s);
    }
    kit_finish();
    // Time 0 runs before the clock starts, which keeps the initial evaluation out of the
    // measurement; the first stimulus comes at time 1.
    kit_run_until(0);
    clock_type::time_point t0 = clock_type::now();
    kit_run_until(CYCLES + 1);
    double seconds = std::chrono::duration<double>(clock_type::now() - t0).count();
    finals->clear();
    // One letter per gate, in creation order, so two runs can be compared as plain strings.
    for (signal_rec *s : outs)
        *finals += vital_value_letters[*(const uint8_t *)s->value];
    return seconds;
}

// GHDL's run of the plain twin, or a negative time without ghdl.
double ghdl_run(std::string *final_value)
{
    if (system("command -v ghdl >/dev/null 2>&1") != 0)
        return -1;
    char dir[] = "/tmp/vital_bench_XXXXXX";
    if (!mkdtemp(dir))
        return -1;
    std::string d = dir;
    FILE *f = fopen((d + "/tb.vhd").c_str(), "w");
    // The twin toggles a from '0' once per ns, as the kernel stimulus does, then waits one more ns
    // so that q has settled before it is reported.
    fprintf(f, "library ieee;\nuse ieee.std_logic_1164.all;\nentity tb is end;\narchitecture a of tb is\n"
               "  signal a : std_logic := '0';\n  signal b : std_logic := '1';\n"
               "  signal q : std_logic_vector(0 to %d);\nbegin\n"
               "  g: for i in q'range generate q(i) <= a and b; end generate;\n"
               "  process begin\n    for c in 1 to %d loop\n      wait for 1 ns;\n      a <= not a;\n    end loop;\n"
               "    wait for 1 ns;\n    report \"final \" & std_logic'image(q(0));\n    wait;\n  end process;\nend;\n",
            GATES - 1, CYCLES);
    fclose(f);
    std::string analyse = "cd " + d + " && ghdl -a tb.vhd && ghdl -e tb";
    if (system(analyse.c_str()) != 0)
        return -1;
    // The time covers the whole ghdl -r command, process start included, but not analysis and
    // elaboration by the two commands above.
    clock_type::time_point t0 = clock_type::now();
    std::string run = "cd " + d + " && ghdl -r tb > out.txt 2>&1";
    int rc = system(run.c_str());
    double seconds = std::chrono::duration<double>(clock_type::now() - t0).count();
    std::string out;
    if (FILE *o = fopen((d + "/out.txt").c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, o))
            out += buf;
        fclose(o);
    }
    // The search text is 7 characters long, so at + 7 is the letter after the opening quote:
    // "final '0'" gives "0".
    size_t at = out.find("final '");
    *final_value = at == std::string::npos ? "?" : out.substr(at + 7, 1);
    system(("rm -rf " + d).c_str());
    return rc == 0 ? seconds : -1;
}

}  // namespace

int main()
{
    std::string table_finals, fold_finals, ghdl_final;
    double table = run(0, &table_finals);
    double fold = run(1, &fold_finals);
    double ghdl = ghdl_run(&ghdl_final);
    // Both forms must agree gate by gate, and all gates must hold the same value, since they share
    // their inputs.
    bool same = table_finals == fold_finals && table_finals.find_first_not_of(table_finals[0]) == std::string::npos;
    printf("%d gates x %d cycles: table form %.3f s, folding form %.3f s, ratio folding/table %.2f\n", GATES, CYCLES,
           table, fold, fold / table);
    if (ghdl >= 0)
        printf("GHDL mcode on the plain twin %.3f s (final %s), ratio GHDL/table %.2f\n", ghdl, ghdl_final.c_str(),
               ghdl / table);
    else
        printf("GHDL: not run (ghdl missing or failed)\n");
    printf("final outputs %s (all %c)\n", same ? "equal" : "DIFFER", table_finals[0]);
    if (ghdl >= 0 && ghdl_final[0] != table_finals[0])
        printf("GHDL's final output differs\n");
    // The exit status depends on the values alone, not on the speeds. A negative GHDL time skips
    // that comparison, so the bench can succeed without ghdl.
    return same && (ghdl < 0 || ghdl_final[0] == table_finals[0]) ? 0 : 1;
}
