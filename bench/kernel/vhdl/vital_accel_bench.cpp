// 10^3 AND-OR cells z = (a and b) or c with output delays (tr01 2, tr10
// 3), each input c through a 1 ns wire, on one random stimulus: the
// accelerated cell in its table, byte-code and cache forms against the
// same cell through the plain routines (a process calling VitalAND,
// VitalOR and VitalPathDelay01 after a VitalWireDelay_init wire), in one
// job, and against GHDL (mcode) on the plain twin (transport wires, the
// delays by the new value). Then 10^3 flip-flop cells (a state table over
// d and a rising clk, a setup/hold check of d and a period/pulse check of
// clk, output delays tr01 2, tr10 3) on one clock and random data, in byte
// code and cache form, against a process calling VitalSetupHoldCheck_95,
// VitalPeriodPulseCheck_95 and VitalPathDelay01 (messages off in both:
// violations are counted, not printed), and GHDL on its plain twin (no
// checks: they do not change the outputs). Checks that every cell's final
// output agrees across the forms and with GHDL and prints events per
// second, the ratios, the cache's hit rate and the instructions per
// evaluation of each form: the user-mode instructions of the whole run
// (the kernel's scheduling and updates included) over the cells'
// evaluations (each cell's wake-ups), counted by the hardware instruction
// counter (perf_event_open) where the machine has one. Without one the
// bench says so, and vital_accel_callgrind.sh measures the same run of
// each form under callgrind (the bench's --form mode).
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "design_kit.h"
#include "kernel/core/composite.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "kernel/vhdl/vital_accel.h"
#include "kernel/vhdl/vital_accel_cell.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_functions.h"
#include "kernel/vhdl/vital_glitch.h"
#include "kernel/vhdl/vital_timing.h"
#include "shared/base/messages.h"

extern "C" {
void initVitalProcess(void *, void *, vital_cell_kind **slot, int32_t output_slots, int32_t input_slots,
                      int32_t previous_slots, int32_t kept, int32_t value_slots, int32_t output_count,
                      int32_t function_count, int32_t check_count, int32_t checks_flag, int32_t superopt);
void initVitalDone(void);
void initVitalFunction(int32_t op, int32_t map_flag, int32_t outputs, int32_t inputs, ...);
void initVitalStateNode(int32_t position);
void init_vital_sig(int32_t position, signal_rec *s, int32_t passive);
void initVitalPathDelay(int32_t form, signal_rec *out, uint32_t initial, const type_desc *name_td, const char *name,
                        int32_t position, int32_t glitch_mode, int32_t x_on, int32_t msg_on, int32_t severity,
                        int32_t path_count, uint32_t, uint32_t, ...);
void initVitalTable(int32_t state_table, int32_t outputs, int32_t inputs, int32_t states, const type_desc *td,
                    const uint8_t *bytes, ...);
void initVitalPeriodPulseCheck(int32_t result, signal_rec *test, const type_desc *tn_td, const char *tn,
                               int64_t delay, int64_t period, int64_t pulse_low, int64_t pulse_high,
                               const uint8_t *condition, int32_t constant, const type_desc *h_td, const char *h,
                               int32_t x_on, int32_t msg_on, int32_t severity);
void initVitalSetupHoldCheck(int32_t result, signal_rec *test, const type_desc *tn_td, const char *tn,
                             int64_t test_delay, signal_rec *ref, const type_desc *rn_td, const char *rn,
                             int64_t ref_delay, int64_t setup_high, int64_t setup_low, int64_t hold_low,
                             int64_t hold_high, const uint8_t *condition, int32_t constant, int32_t edge,
                             const type_desc *h_td, const char *h, int32_t x_on, int32_t msg_on, int32_t severity);
}

namespace {

using clock_type = std::chrono::steady_clock;

// The hardware counter of user-mode instructions of this process, or -1
// when the machine or its settings offer none.
int instruction_counter = -1;
void open_instruction_counter(void)
{
    struct perf_event_attr a;
    memset(&a, 0, sizeof a);
    a.type = PERF_TYPE_HARDWARE;
    a.size = sizeof a;
    a.config = PERF_COUNT_HW_INSTRUCTIONS;
    a.disabled = 1;
    a.exclude_kernel = 1;
    a.exclude_hv = 1;
    instruction_counter = (int)syscall(SYS_perf_event_open, &a, 0, -1, -1, 0);
}

// The measured part of every form: the run from time 0 to `until`, alone
// in this function so that callgrind can collect just it
// (--toggle-collect). Gives the seconds and, with a counter, the
// instructions (else 0).
__attribute__((noinline)) double measured_run(int64_t until, uint64_t *instructions)
{
    *instructions = 0;
    if (instruction_counter >= 0) {
        ioctl(instruction_counter, PERF_EVENT_IOC_RESET, 0);
        ioctl(instruction_counter, PERF_EVENT_IOC_ENABLE, 0);
    }
    clock_type::time_point t0 = clock_type::now();
    kit_run_until(until);
    double seconds = std::chrono::duration<double>(clock_type::now() - t0).count();
    if (instruction_counter >= 0) {
        ioctl(instruction_counter, PERF_EVENT_IOC_DISABLE, 0);
        if (read(instruction_counter, instructions, sizeof *instructions) != (ssize_t)sizeof *instructions)
            *instructions = 0;
    }
    return seconds;
}

// What a form's run gives back.
struct form_result {
    std::string finals;   // every cell's final output, cell 0 first
    double seconds = 0, hit_rate = -1;
    uint64_t instructions = 0;
    long evaluations = 0;   // the cells' wake-ups: one cell's times the cells
};

// Analyses and elaborates the testbench written in folder d, times its run,
// reads the value its "final" report names and removes the folder. Returns
// the run's seconds, or -1 when a step fails.
constexpr int CELLS = 1000;
static double run_ghdl_testbench(const std::string &d, std::string *final_value)
{
    std::string analyse = "cd " + d + " && ghdl -a tb.vhd && ghdl -e tb";
    if (system(analyse.c_str()) != 0)
        return -1;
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
    // "final " and every cell's value, cell 0 first.
    size_t at = out.find("final ");
    *final_value = at == std::string::npos ? "?" : out.substr(at + 6, CELLS);
    if (system(("rm -rf " + d).c_str()) != 0)
        return -1;
    return rc == 0 ? seconds : -1;
}

constexpr int STEPS = 4000;

void fresh_kernel(void)
{
    kit_reset();
    signals_reset();
    signal_update_hooks_reset();
    reset_process_globals();
    scheduler_reset();
    dispatcher_reset();
    vital_transport_reset(1);
    reset_eval_act_tables();
    init_scheduler();
    vital_accel_bind();
}

struct stim {
    driver_rec *d;
    uint8_t v;
};
void drive_step(void *argument)
{
    stim *s = (stim *)argument;
    drive_char_zero_delay(s->d, s->v);
}

type_desc d2_td, pair_td, name_td, paths_td;
const int64_t delays[2] = {2, 3};

struct plain_cell {
    signal_rec *a, *b, *c;
    driver_rec *out;
    vital_glitch_data gd;
    vital_path_rec01 path;
};

void plain_body(void *arg)
{
    plain_cell *p = (plain_cell *)arg;
    uint8_t ab[2] = {*(const uint8_t *)p->a->value, *(const uint8_t *)p->b->value};
    uint8_t t[2] = {(uint8_t)VitalAND(&pair_td, ab, nullptr, nullptr), *(const uint8_t *)p->c->value};
    uint32_t z = VitalOR(&pair_td, t, nullptr, nullptr);
    p->path.input_change_time = 0;
    p->path.condition = 1;
    p->path.path_delay[0] = delays[0];
    p->path.path_delay[1] = delays[1];
    VitalPathDelay01(p->out, &p->gd, &name_td, "z", z, &paths_td, &p->path, &d2_td, delays, 0, 1, 1, 1, 0);
}

long events;
void count_event(void *) { events++; }
// Wakes on the inputs of one cell as the cells do: its runs are each
// cell's evaluations.
long wake_ups;
void count_wake_up(void *) { wake_ups++; }

// Runs one form (0 plain, 1 table, 2 byte code, 3 cache).
form_result run(int form)
{
    fresh_kernel();
    const type_desc *SL = kit_std_logic_type();
    signal_rec *in[3];
    driver_rec *din[3];
    for (int i = 0; i < 3; i++) {
        in[i] = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_VALUE, VL_0);
        din[i] = kit_driver(in[i]);
    }
    std::vector<signal_rec *> outs;
    vital_cell_kind *slot = nullptr;
    signal_rec *c0 = nullptr;
    for (int k = 0; k < CELLS; k++) {
        signal_rec *c = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_VALUE, VL_0);
        VitalWireDelay_init(nullptr, c, in[2], 1);
        if (k == 0)
            c0 = c;
        signal_rec *z = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_U);
        outs.push_back(z);
        if (form == 0) {
            plain_cell *p = (plain_cell *)core_nofree_alloc(sizeof(plain_cell));
            memset(p, 0, sizeof *p);
            p->a = in[0];
            p->b = in[1];
            p->c = c;
            process_rec *pr = new_process("plain", plain_body, p, 1);
            new_signal_driver(&p->out, z, z->type, nullptr, nullptr, 1);
            p->out->owner = pr;
            for (signal_rec *s : {in[0], in[1], c})
                sensitize_process(pr, s, 0);
            continue;
        }
        initVitalProcess(nullptr, nullptr, &slot, 1, 3, 0, 0, 6, 1, 2, 0, 1, form != 2);
        initVitalFunction(8, 0, 1, 2, 4, 3, 0);
        initVitalFunction(7, 0, 1, 2, 1, 2, 4);
        init_vital_sig(1, in[0], 0);
        init_vital_sig(2, in[1], 0);
        init_vital_sig(3, c, 0);
        if (form == 3)
            initVitalStateNode(5);
        initVitalPathDelay(1, z, VL_U, &name_td, "z", 0, 0, 1, 1, 1, 0, 0u, 0u, &d2_td, delays, 0);
        initVitalDone();
    }
    std::mt19937 rng(7);
    for (int t = 1; t <= STEPS; t++) {
        stim *s = (stim *)core_nofree_alloc(sizeof(stim));
        int i = (int)(rng() % 3);
        *s = {din[i], (uint8_t)(rng() % 4)};
        kit_at(5 * t, drive_step, s);
    }
    events = 0;
    process_rec *counter = new_process("counter", count_event, nullptr, 0);
    sensitize_process(counter, outs[0], 0);
    process_rec *waker = new_process("wake-ups", count_wake_up, nullptr, 0);
    for (signal_rec *s : {in[0], in[1], c0})
        sensitize_process(waker, s, 0);
    kit_finish();
    kit_run_until(0);
    wake_ups = 0;
    form_result r;
    r.seconds = measured_run(5 * STEPS + 10, &r.instructions);
    r.evaluations = wake_ups * CELLS;
    for (signal_rec *s : outs)
        r.finals += vital_value_letters[*(const uint8_t *)s->value];
    if (form == 3 && slot && slot->cache) {
        double all = (double)slot->cache->hits + slot->cache->misses;
        r.hit_rate = all > 0 ? slot->cache->hits / all : 0;
    }
    return r;
}

// The flip-flop part. The plain cell's state: the checks' data, the
// previous clock and the flip-flop's value.
struct plain_ff {
    signal_rec *d, *clk;
    driver_rec *out;
    vital_glitch_data gd;
    vital_path_rec01 path;
    vital95_timing_data timing;
    vital95_period_data period;
    uint8_t violations[2];
    uint8_t clk_last, q;
};

long violations;
void plain_ff_body(void *arg)
{
    plain_ff *p = (plain_ff *)arg;
    VitalSetupHoldCheck_95(&p->violations[0], &p->timing, p->d, &name_td, "d", 0, p->clk, &name_td, "c", 0, 2, 2, 1,
                           1, 1, VS_RISE, &name_td, "h", 1, 0, SEV_ERROR);
    VitalPeriodPulseCheck_95(&p->violations[1], &p->period, p->clk, &name_td, "c", 0, 10, 3, 3, 1, &name_td, "p", 1,
                             0, SEV_ERROR);
    violations += (p->violations[0] == VL_X) + (p->violations[1] == VL_X);
    uint8_t c = vital_to_x01[*(const uint8_t *)p->clk->value];
    if (c == VL_1 && p->clk_last == VL_0)
        p->q = vital_to_x01[*(const uint8_t *)p->d->value];
    else if (c == VL_X)
        p->q = VL_X;
    p->clk_last = c;
    p->path.input_change_time = 0;
    p->path.condition = 1;
    p->path.path_delay[0] = delays[0];
    p->path.path_delay[1] = delays[1];
    VitalPathDelay01(p->out, &p->gd, &name_td, "q", p->q, &paths_td, &p->path, &d2_td, delays, 0, 1, 1, 1, 0);
}

// D CLK | Q | Q+ : X on an unknown clock, d on a rising edge, else hold.
type_desc ff_row_td, ff_td;
std::vector<uint8_t> ff_table;

// Runs the flip-flops in one form (0 plain, 2 byte code, 3 cache); the
// plain cells' violations counted in *checks.
form_result run_ff(int form, long *checks)
{
    fresh_kernel();
    const type_desc *SL = kit_std_logic_type();
    signal_rec *d = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_VALUE, VL_0);
    signal_rec *clk = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_VALUE, VL_0);
    driver_rec *dd = kit_driver(d), *dc = kit_driver(clk);
    std::vector<signal_rec *> outs;
    vital_cell_kind *slot = nullptr;
    violations = 0;
    for (int k = 0; k < CELLS; k++) {
        signal_rec *q = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_U);
        outs.push_back(q);
        if (form == 0) {
            plain_ff *p = (plain_ff *)core_nofree_alloc(sizeof(plain_ff));
            memset(p, 0, sizeof *p);
            p->d = d;
            p->clk = clk;
            p->clk_last = VL_0;
            p->q = VL_X;
            process_rec *pr = new_process("plain_ff", plain_ff_body, p, 1);
            new_signal_driver(&p->out, q, q->type, nullptr, nullptr, 1);
            p->out->owner = pr;
            sensitize_process(pr, d, 0);
            sensitize_process(pr, clk, 0);
            continue;
        }
        // Slots: q 0, d 1, clk 2, the checks' results 3 and 4; the
        // previous values 5 and 6.
        initVitalProcess(nullptr, nullptr, &slot, 1, 2, 2, 0, 5, 1, 1, 2, 1, form == 3);
        initVitalTable(1, 1, 2, 1, &ff_td, ff_table.data(), 1, 2, 0);
        init_vital_sig(1, d, 0);
        init_vital_sig(2, clk, 0);
        initVitalSetupHoldCheck(3, d, &name_td, "d", 0, clk, &name_td, "c", 0, 2, 2, 1, 1, nullptr, 1, VS_RISE,
                                &name_td, "h", 1, 0, SEV_ERROR);
        initVitalPeriodPulseCheck(4, clk, &name_td, "c", 0, 10, 3, 3, nullptr, 1, &name_td, "p", 1, 0, SEV_ERROR);
        initVitalPathDelay(1, q, VL_U, &name_td, "q", 0, 0, 1, 1, 1, 0, 0u, 0u, &d2_td, delays, 0);
        initVitalDone();
    }
    // The clock every 5 ns, a short high phase now and then (a pulse
    // violation); d at random times between the edges.
    std::mt19937 rng(11);
    for (int t = 1; t <= STEPS; t++) {
        stim *s = (stim *)core_nofree_alloc(sizeof(stim));
        *s = {dc, (uint8_t)(t % 2 ? VL_1 : VL_0)};
        kit_at(5 * t + (t % 2 == 0 && rng() % 8 == 0 ? -3 : 0), drive_step, s);
        stim *v = (stim *)core_nofree_alloc(sizeof(stim));
        *v = {dd, (uint8_t)(rng() % 2 ? VL_1 : VL_0)};
        kit_at(5 * t + 1 + (int)(rng() % 4), drive_step, v);
    }
    events = 0;
    process_rec *counter = new_process("counter", count_event, nullptr, 0);
    sensitize_process(counter, outs[0], 0);
    process_rec *waker = new_process("wake-ups", count_wake_up, nullptr, 0);
    sensitize_process(waker, d, 0);
    sensitize_process(waker, clk, 0);
    kit_finish();
    kit_run_until(0);
    wake_ups = 0;
    form_result r;
    r.seconds = measured_run(5 * STEPS + 20, &r.instructions);
    r.evaluations = wake_ups * CELLS;
    for (signal_rec *s : outs)
        r.finals += vital_value_letters[*(const uint8_t *)s->value];
    if (form == 3 && slot && slot->cache) {
        double all = (double)slot->cache->hits + slot->cache->misses;
        r.hit_rate = all > 0 ? slot->cache->hits / all : 0;
    }
    *checks = violations;
    return r;
}

// GHDL's run of the plain twin on the same stimulus, every cell's final
// value in *final_value; a negative time without ghdl.
double ghdl_run(std::string *final_value)
{
    if (system("command -v ghdl >/dev/null 2>&1") != 0)
        return -1;
    char dir[] = "/tmp/vital_accel_bench_XXXXXX";
    if (!mkdtemp(dir))
        return -1;
    std::string d = dir;
    FILE *f = fopen((d + "/tb.vhd").c_str(), "w");
    if (!f)
        return -1;
    fprintf(f, "library ieee;\nuse ieee.std_logic_1164.all;\nentity tb is end;\narchitecture a of tb is\n"
               "  signal i0, i1, i2 : std_logic := '0';\n"
               "  type v is array (0 to %d) of std_logic;\n  signal c : v := (others => '0');\n"
               "  signal z : v := (others => 'U');\nbegin\n"
               "  g: for k in v'range generate\n"
               "    c(k) <= transport i2 after 1 ns;\n"
               "    p: process (i0, i1, c(k))\n      variable n : std_logic;\n    begin\n"
               "      n := (i0 and i1) or c(k);\n"
               "      if n = '0' then z(k) <= n after 3 ns; else z(k) <= n after 2 ns; end if;\n"
               "    end process;\n  end generate;\n",
            CELLS - 1);
    const char *letters = "UX01";
    std::mt19937 rng(7);
    std::string w[3];
    for (int t = 1; t <= STEPS; t++) {
        int i = (int)(rng() % 3);
        int v = (int)(rng() % 4);
        w[i] += (w[i].empty() ? "" : ", ") + std::string("'") + letters[v] + "' after " + std::to_string(5 * t) + " ns";
    }
    for (int i = 0; i < 3; i++)
        if (!w[i].empty())
            fprintf(f, "  i%d <= transport %s;\n", i, w[i].c_str());
    fprintf(f, "  process\n    variable s : string(1 to %d);\n  begin\n    wait for %d ns;\n"
               "    for k in v'range loop s(k + 1) := std_logic'image(z(k))(2); end loop;\n"
               "    report \"final \" & s;\n    wait;\n  end process;\nend;\n",
            CELLS, 5 * STEPS + 10);
    fclose(f);
    return run_ghdl_testbench(d, final_value);
}

// GHDL's run of the flip-flops' plain twin (a process per flip-flop, the
// delay by the new value, no checks: they do not change the outputs) on
// the same stimulus; a negative time without ghdl.
double ghdl_ff_run(std::string *final_value)
{
    if (system("command -v ghdl >/dev/null 2>&1") != 0)
        return -1;
    char dir[] = "/tmp/vital_accel_bench_XXXXXX";
    if (!mkdtemp(dir))
        return -1;
    std::string d = dir;
    FILE *f = fopen((d + "/tb.vhd").c_str(), "w");
    if (!f)
        return -1;
    fprintf(f, "library ieee;\nuse ieee.std_logic_1164.all;\nentity tb is end;\narchitecture a of tb is\n"
               "  signal d, clk : std_logic := '0';\n"
               "  type v is array (0 to %d) of std_logic;\n  signal q : v := (others => 'U');\nbegin\n"
               "  g: for k in v'range generate\n"
               "    p: process (clk)\n      variable n : std_logic := 'X';\n    begin\n"
               "      if rising_edge(clk) then n := To_X01(d); end if;\n"
               "      if n = '0' then q(k) <= n after 3 ns; else q(k) <= n after 2 ns; end if;\n"
               "    end process;\n  end generate;\n",
            CELLS - 1);
    std::mt19937 rng(11);
    std::string wc, wd;
    for (int t = 1; t <= STEPS; t++) {
        int early = t % 2 == 0 && rng() % 8 == 0 ? 3 : 0;
        wc += (wc.empty() ? "" : ", ") + std::string(t % 2 ? "'1'" : "'0'") + " after " +
              std::to_string(5 * t - early) + " ns";
        int v = (int)(rng() % 2);
        int at = 5 * t + 1 + (int)(rng() % 4);
        wd += (wd.empty() ? "" : ", ") + std::string(v ? "'1'" : "'0'") + " after " + std::to_string(at) + " ns";
    }
    fprintf(f, "  clk <= transport %s;\n  d <= transport %s;\n", wc.c_str(), wd.c_str());
    fprintf(f, "  process\n    variable s : string(1 to %d);\n  begin\n    wait for %d ns;\n"
               "    for k in v'range loop s(k + 1) := std_logic'image(q(k))(2); end loop;\n"
               "    report \"final \" & s;\n    wait;\n  end process;\nend;\n",
            CELLS, 5 * STEPS + 20);
    fclose(f);
    return run_ghdl_testbench(d, final_value);
}

// The instructions per evaluation of a form, as printed: measured by the
// counter, else a pointer to the callgrind script.
std::string per_evaluation(const form_result &r)
{
    char text[96];
    if (instruction_counter < 0 || r.instructions == 0 || r.evaluations == 0)
        return "instructions: no counter here";
    snprintf(text, sizeof text, "%.0f instructions per evaluation", (double)r.instructions / (double)r.evaluations);
    return text;
}

// Where two strings of final values first differ, as "cell K: A, B".
std::string first_difference(const std::string &a, const std::string &b)
{
    for (size_t k = 0; k < a.size() || k < b.size(); k++)
        if (k >= a.size() || k >= b.size() || a[k] != b[k])
            return "cell " + std::to_string(k) + ": " + (k < a.size() ? a.substr(k, 1) : "-") + ", " +
                   (k < b.size() ? b.substr(k, 1) : "-");
    return "";
}

void init_types(void)
{
    init_array_desc(&d2_td, 0, 0, 1, 1, &vital_time_td);
    init_array_desc(&pair_td, 0, 0, 1, 1, &vital_std_ulogic_td);
    init_array_desc(&name_td, 0, 1, 1, 1, &vital_std_ulogic_td);
    init_array_desc(&paths_td, 0, 0, 0, 1, &vital_time_td);
    const char *rows[] = {"-X-X", "0/-0", "1/-1", "-\\-S", "-B-S"};
    for (const char *r : rows)
        for (const char *c = r; *c; c++)
            ff_table.push_back((uint8_t)(strchr(vital_symbol_letters, *c) - vital_symbol_letters));
    init_array_desc(&ff_row_td, 0, 0, 3, 1, &vital_std_ulogic_td);
    init_array_desc(&ff_td, 0, 0, 4, 1, &ff_row_td);
}

const int ff_forms[3] = {0, 2, 3};

}  // namespace

// bench_vital_accel                 every form, GHDL, the comparisons
// bench_vital_accel --form and|ff N  one form's run alone (the AND-OR
//     cells' forms 0 plain, 1 table, 2 byte code, 3 cache; the
//     flip-flops' 0 plain, 1 byte code, 2 cache), printing its
//     evaluations: vital_accel_callgrind.sh counts its instructions.
int main(int argc, char **argv)
{
    init_types();
    if (argc == 4 && strcmp(argv[1], "--form") == 0) {
        int n = atoi(argv[3]);
        bool ff = strcmp(argv[2], "ff") == 0;
        if ((!ff && strcmp(argv[2], "and") != 0) || n < 0 || n > (ff ? 2 : 3)) {
            fprintf(stderr, "usage: %s [--form and 0-3 | --form ff 0-2]\n", argv[0]);
            return 2;
        }
        long checks = 0;
        form_result r = ff ? run_ff(ff_forms[n], &checks) : run(n);
        printf("evaluations %ld\nseconds %.3f\n", r.evaluations, r.seconds);
        return 0;
    }
    open_instruction_counter();
    printf("instructions: %s\n", instruction_counter >= 0
                                      ? "the hardware counter (perf_event_open, user mode)"
                                      : "no hardware counter here (perf_event_open failed): "
                                        "vital_accel_callgrind.sh measures them");
    const char *names[4] = {"plain routines", "table form", "byte code", "cache form"};
    form_result r[4];
    for (int f = 0; f < 4; f++)
        r[f] = run(f);
    long output_events = events;
    bool same = true;
    for (int f = 1; f < 4; f++)
        if (r[f].finals != r[0].finals) {
            same = false;
            printf("%s: final outputs differ from the plain routines' (%s)\n", names[f],
                   first_difference(r[0].finals, r[f].finals).c_str());
        }
    printf("AND-OR cells (%d cells, %ld evaluations each form):\n", CELLS, r[0].evaluations);
    for (int f = 0; f < 4; f++) {
        // Every cell sees the same inputs: the first cell's output events
        // times the cells.
        printf("%-15s %.3f s, %.0f output events/s, %s", names[f], r[f].seconds,
               (double)output_events * CELLS / r[f].seconds, per_evaluation(r[f]).c_str());
        if (r[f].hit_rate >= 0)
            printf(", cache hit rate %.3f%%", 100 * r[f].hit_rate);
        printf("\n");
    }
    printf("ratio plain/table %.2f, plain/byte code %.2f, plain/cache %.2f\n", r[0].seconds / r[1].seconds,
           r[0].seconds / r[2].seconds, r[0].seconds / r[3].seconds);
    std::string ghdl_final;
    double ghdl = ghdl_run(&ghdl_final);
    if (ghdl >= 0)
        printf("GHDL mcode on the plain twin %.3f s, ratio GHDL/table %.2f\n", ghdl, ghdl / r[1].seconds);
    else
        printf("GHDL: not run (ghdl missing or failed)\n");
    bool ghdl_same = ghdl < 0 || ghdl_final == r[0].finals;
    printf("final outputs of all %d cells %s%s%s\n", CELLS, same ? "equal" : "DIFFER",
           ghdl < 0 ? "" : ghdl_same ? ", GHDL's equal" : ", GHDL's differ: ",
           ghdl_same ? "" : first_difference(r[0].finals, ghdl_final).c_str());

    const char *ff_names[3] = {"plain routines", "byte code", "cache form"};
    form_result q[3];
    long ff_checks[3];
    for (int f = 0; f < 3; f++)
        q[f] = run_ff(ff_forms[f], &ff_checks[f]);
    long ff_events = events;
    bool ff_same = true;
    for (int f = 1; f < 3; f++)
        if (q[f].finals != q[0].finals) {
            ff_same = false;
            printf("%s: final outputs differ from the plain routines' (%s)\n", ff_names[f],
                   first_difference(q[0].finals, q[f].finals).c_str());
        }
    printf("flip-flops with checks (%d cells, %ld output events each, %ld evaluations each form, "
           "%ld plain violations):\n", CELLS, ff_events, q[0].evaluations, ff_checks[0]);
    for (int f = 0; f < 3; f++) {
        printf("%-15s %.3f s, %.0f output events/s, %s", ff_names[f], q[f].seconds,
               (double)ff_events * CELLS / q[f].seconds, per_evaluation(q[f]).c_str());
        if (q[f].hit_rate >= 0)
            printf(", cache hit rate %.3f%%", 100 * q[f].hit_rate);
        printf("\n");
    }
    printf("ratio plain/byte code %.2f, plain/cache %.2f\n", q[0].seconds / q[1].seconds, q[0].seconds / q[2].seconds);
    std::string ghdl_ff_final;
    double ghdl_ff = ghdl_ff_run(&ghdl_ff_final);
    if (ghdl_ff >= 0)
        printf("GHDL mcode on the flip-flops' plain twin %.3f s, ratio GHDL/cache %.2f\n", ghdl_ff,
               ghdl_ff / q[2].seconds);
    else
        printf("GHDL: not run (ghdl missing or failed)\n");
    bool ghdl_ff_same = ghdl_ff < 0 || ghdl_ff_final == q[0].finals;
    printf("flip-flop final outputs of all %d cells %s%s%s\n", CELLS, ff_same ? "equal" : "DIFFER",
           ghdl_ff < 0 ? "" : ghdl_ff_same ? ", GHDL's equal" : ", GHDL's differ: ",
           ghdl_ff_same ? "" : first_difference(q[0].finals, ghdl_ff_final).c_str());
    return same && ghdl_same && ff_same && ghdl_ff_same ? 0 : 1;
}
