// A fake task/function layer for the system task tests: instances with
// arguments described by short codes, shared signals whose changes set the
// value-change marks of watching instances, a read-only synchronisation
// queue run at the end of each time step, and every message kept.
//
// Argument codes: s:<text> a string literal, u<w>:<bits> and i<w>:<bits>
// unsigned and signed regs, r:<real>, e an empty argument,
// n:<value>:<level 0>:<level 1> a scalar net, M:<name>:<unit>:<precision>
// a module instance (unit and precision exponents, "-" for one not set),
// @<signal> a register that reads a shared signal.
#pragma once

#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "kernel/verilog/display.h"
#include "kernel/verilog/file_tasks.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_restart.h"
#include "kernel/verilog/systf_table.h"
#include "shared/vreg/vreg.h"
#include "shared/vreg/vreg_fixture.h"
#include "shared/vreg/vreg_text.h"

namespace fake {

// Stands in for the simulator side of the system tasks, so that their real routines can be driven
// from plain test code. Text codes are parsed into arguments, an instance collects them, and the
// installed hooks answer every query from the instance that is current at that moment. All state
// sits in one global world, so the functions that run a task's routine first make its instance
// current. A test begins with reset, adds its signals before the arguments that read them, then
// makes and calls instances and looks at what the world has recorded.
struct arg {
    int type = TF_NULLPARAM;
    int node = TF_NULL_NODE;
    type_desc td{};
    std::vector<vreg> v = std::vector<vreg>(4, vreg{0, 0});
    std::string text;
    int pvc = 0;
    int value_code = 0, s0 = 0, s1 = 0;
    int signal = -1;
    bool is_module = false;
    int unit = SYSTF_TIMESCALE_NOT_SET, precision = SYSTF_TIMESCALE_NOT_SET;
    bool is_memory = false;
    systf_memory_info mem{};
};

// Argument 0 is a placeholder for the function result, so the list starts with one entry and the
// task's own arguments count from 1. Results written to slot 0 go into the separate result fields,
// which lets a test see which kind of put was used.
struct inst {
    std::string task;
    systf_routine routine = nullptr;
    int data = 0;
    std::vector<arg> args = std::vector<arg>(1);
    intptr_t work = 0;
    bool asynch = false;
    int32_t result = 0;
    double real_result = 0;
    int64_t long_result = 0;
    int propagated = 0;
    std::vector<vreg> value_result;         // put_value into argument 0
    int target_kind = -1, target_width = 0; // the result's target (-1: none given)
};

struct signal {
    std::string name;
    int width;
    std::string bits;
};

// Instances are held by value in a deque, because current and the rosynch queue point at them and
// adding at the end of a deque does not move the elements already there.
struct world {
    inst *current = nullptr;
    std::string transcript;
    std::vector<std::string> messages;      // "<level> <code>: <text>"
    std::vector<std::string> warnings;      // tf_warning texts
    std::vector<std::string> errors;        // elaboration errors
    std::vector<std::string> elab_warnings;
    std::deque<inst *> rosynch;
    std::vector<signal> signals;
    std::deque<inst> instances;             // stable addresses
    std::string text_keep;
};

// Being inline, this is one object shared by every source file that includes the header.
inline world W;

inline std::string unescape(const std::string &s)
{
    return s;
}

// The prefix decides the kind, and what matches none of them is taken as a reg code. An empty
// argument keeps the defaults, which already describe a missing parameter.
inline arg parse_arg(const std::string &code)
{
    arg a;
    if (code == "e")
        return a;
    if (code.rfind("s:", 0) == 0) {
        a.type = TF_STRING;
        a.text = code.substr(2);
        return a;
    }
    if (code.rfind("r:", 0) == 0) {
        a.type = TF_READONLYREAL;
        a.node = TF_REAL_NODE;
        a.td = real_type();
        double d = strtod(code.c_str() + 2, nullptr);
        // A real is stored as the raw bytes of the double, placed at the start of the value words,
        // and the real type descriptor tells readers to take them that way.
        memcpy(a.v.data(), &d, sizeof d);
        return a;
    }
    if (code.rfind("n:", 0) == 0) {
        a.type = TF_READONLY;
        a.node = TF_NETSCALAR_NODE;
        a.td = reg_type(1);
        a.td.kind = TD_NET;
        char val;
        int l0, l1;
        sscanf(code.c_str(), "n:%c:%d:%d", &val, &l0, &l1);
        // Numbers the four values 0, 1, z and x as 0 to 3; any other character counts as x.
        a.value_code = val == '0' ? 0 : val == '1' ? 1 : val == 'z' ? 2 : 3;
        // The sets as the value byte holds them: a level for each
        // component, the same level twice for a known value.
        a.s0 = 1 << l0;
        // Each level becomes a single set bit, so "n:1:6:6" gives 64 for both sets.
        a.s1 = 1 << l1;
        a.v = from_bin(std::string(1, val));
        return a;
    }
    if (code.rfind("M:", 0) == 0) {
        // A module instance carries a readable type code although it has no value, so the hooks
        // that read values have to test is_module as well.
        a.type = TF_READONLY;
        a.is_module = true;
        size_t p = code.find(':', 2);
        a.text = code.substr(2, p - 2);
        size_t q = code.find(':', p + 1);
        std::string u = code.substr(p + 1, q - p - 1), pr = code.substr(q + 1);
        // The whole field is compared with "-", so that a negative exponent is not mistaken for
        // one not set: "M:m:-9:-" gives unit -9 and leaves the precision open.
        a.unit = u == "-" ? SYSTF_TIMESCALE_NOT_SET : atoi(u.c_str());
        a.precision = pr == "-" ? SYSTF_TIMESCALE_NOT_SET : atoi(pr.c_str());
        return a;
    }
    if (code[0] == '@') {
        // The signal must already exist, since an unknown name leaves a missing parameter. The
        // index is kept rather than a pointer, because the vector of signals may move when it
        // grows.
        for (size_t i = 0; i < W.signals.size(); i++)
            if (W.signals[i].name == code.substr(1)) {
                a.signal = (int)i;
                a.type = TF_READWRITE;
                a.node = TF_REG_NODE;
                a.td = reg_type(W.signals[i].width);
                a.v = from_bin(W.signals[i].bits);
            }
        return a;
    }
    size_t colon = code.find(':');
    // atoi stops at the colon, so "u8:00001111" gives width 8, and the digits after the colon
    // become the value.
    int w = atoi(code.c_str() + 1);
    a.type = TF_READWRITE;
    a.node = TF_REG_NODE;
    a.td = reg_type(w, code[0] == 'i');
    a.v = from_bin(code.substr(colon + 1));
    return a;
}

// Gives the hooks one way to reach an argument of the current instance. A number out of range, or
// no current instance, yields a shared empty argument that is reset each time, so nothing written
// to it lasts. An argument that watches a signal is loaded again from that signal on each access,
// which is how it follows changes.
inline arg &A(int n)
{
    static arg none;
    if (!W.current || n < 0 || n >= (int)W.current->args.size()) {
        none = arg();
        return none;
    }
    arg &a = W.current->args[(size_t)n];
    if (a.signal >= 0)
        a.v = from_bin(W.signals[(size_t)a.signal].bits);
    return a;
}

// The hooks capture nothing and look up W.current when they are called, so one binding serves all
// instances.
inline void bind()
{
    systf_args.current_instance = [] { return (void *)W.current; };
    // One is taken off for the result slot.
    systf_args.arg_count = [] { return W.current ? (int)W.current->args.size() - 1 : 0; };
    systf_args.arg_type = [](int n) { return A(n).type; };
    systf_args.arg_node_type = [](int n) { return A(n).node; };
    systf_args.arg_width = [](int n) {
        arg &a = A(n);
        // The comparison relies on the order of the type codes; strings, missing parameters and
        // modules have width 0.
        return a.type >= TF_READONLY && a.type <= TF_RWMEMSELECT && !a.is_module ? td_width(&a.td) : 0;
    };
    systf_args.arg_text = [](int n, int letter, int flag) -> const char * {
        arg &a = A(n);
        if (a.type == TF_STRING)
            return a.text.c_str();
        if (a.type == TF_NULLPARAM || a.is_module)
            return "";
        const char *s = vl_reg_to_radix_string(a.v.data(), &a.td, letter, flag);
        return s ? s : "";
    };
    systf_args.arg_cstring = [](int n) -> const char * {
        arg &a = A(n);
        if (a.type == TF_STRING)
            return a.text.c_str();
        if (a.type == TF_NULLPARAM || a.is_module || a.td.kind == TD_REAL)
            return "";
        return vl_reg_to_radix_string(a.v.data(), &a.td, 'a', 1);
    };
    systf_args.arg_int = [](int n) -> int32_t {
        arg &a = A(n);
        if (a.type == TF_NULLPARAM || a.type == TF_STRING || a.is_module)
            return 0;
        int32_t out = 0;
        vl_reg_to_int(&out, a.v.data(), &a.td);
        return out;
    };
    systf_args.arg_real = [](int n) -> double {
        arg &a = A(n);
        if (a.type == TF_NULLPARAM || a.type == TF_STRING || a.is_module)
            return 0.0;
        return vl_reg_to_real(a.v.data(), &a.td);
    };
    systf_args.arg_take_pvc = [](int n, int mask) {
        arg &a = A(n);
        int r = a.pvc & mask;
        // Taking the marks clears all of them, including those outside the mask, so a second call
        // returns 0 until the signal changes again.
        a.pvc = 0;
        return r;
    };
    systf_args.arg_strength = [](int n, int *value, int *s0, int *s1) {
        arg &a = A(n);
        // Only a scalar net has strengths. For anything else the value is built from the lowest
        // bit, unk as the upper and val as the lower digit, the strengths are left untouched and 0
        // is returned.
        if (a.node == TF_NETSCALAR_NODE) {
            *value = a.value_code;
            *s0 = a.s0;
            *s1 = a.s1;
            return 1;
        }
        *value = (int)(((a.v[0].unk & 1u) << 1) | (a.v[0].val & 1u));
        return 0;
    };
    systf_args.arg_memory = [](int n, systf_memory_info *info) {
        arg &a = A(n);
        if (!a.is_memory)
            return 0;
        *info = a.mem;
        return 1;
    };
    systf_args.put_int = [](int n, int32_t value) {
        if (n == 0)
            W.current->result = value;
    };
    systf_args.put_real = [](int n, double value) {
        if (n == 0)
            W.current->real_result = value;
    };
    systf_args.put_long = [](int n, int64_t value) {
        if (n == 0)
            W.current->long_result = value;
    };
    systf_args.propagate = [](int) { W.current->propagated++; };
    systf_args.put_value = [](int n, const vreg *value, int width) {
        // Rounds up to whole 32-bit words, so a width of 33 copies two of them.
        std::vector<vreg> v(value, value + (width + 31) / 32);
        if (n == 0) {
            W.current->value_result = v;
            return 1;
        }
        arg &a = A(n);
        // Anything but the result must be a writable argument of exactly this width; otherwise 0
        // is returned and the old value stays.
        if (a.type != TF_READWRITE || td_width(&a.td) != width)
            return 0;
        a.v = v;
        return 1;
    };
    systf_args.result_target = [](int *kind, int *width) {
        if (W.current->target_kind < 0)
            return 0;
        *kind = W.current->target_kind;
        *width = W.current->target_width;
        return 1;
    };
    systf_args.call_file = [] { return "t.v"; };
    systf_args.call_line = [] { return 5; };
    systf_args.task_name = [] { return W.current ? W.current->task.c_str() : ""; };
    systf_args.scope_name = [] { return "t"; };
    systf_args.module_timescale = [](int n, const char **name, int *unit, int *precision) {
        // Argument 0 means the calling module. Its exponents must agree with those time_unit and
        // sim_precision return below.
        if (n == 0) {
            *name = "t";
            *unit = -9;
            *precision = -12;
            return 1;
        }
        arg &a = A(n);
        if (!a.is_module)
            return 0;
        *name = a.text.c_str();
        *unit = a.unit;
        *precision = a.precision;
        return 1;
    };
    systf_args.time_unit = [] { return -9; };
    systf_args.sim_precision = [] { return -12; };
    systf_args.rosynchronize = [](void *i) {
        // An instance already waiting is not queued again, so several requests in one time step
        // lead to one callback.
        for (inst *q : W.rosynch)
            if (q == i)
                return;
        W.rosynch.push_back((inst *)i);
    };
    systf_args.asynch_on = [](void *i) { ((inst *)i)->asynch = true; };
    systf_args.asynch_off = [](void *i) { ((inst *)i)->asynch = false; };
    systf_args.set_workarea = [](void *i, intptr_t w) { ((inst *)i)->work = w; };
    systf_args.get_workarea = [](void *i) { return ((inst *)i)->work; };
    systf_args.message = [](int level, const char *, const char *code, const char *text) {
        W.messages.push_back(std::to_string(level) + " " + (code ? code : "") + ": " + text);
    };
    systf_args.warning = [](const char *text) { W.warnings.push_back(text); };
    systf_args.elab_error = [](const char *text) {
        W.errors.push_back(text);
        return 0;
    };
    systf_args.elab_warning = [](const char *text) {
        W.elab_warnings.push_back(text);
        return 0;
    };
    systf_args.transcript = [](const char *text) { W.transcript += text; };
}

// The built-in row of a task name ("$display").
inline const systf_builtin_row *row(const std::string &name)
{
    for (int i = 0; i < systf_builtin_row_count; i++)
        if (name == systf_builtin_rows[i].name)
            return &systf_builtin_rows[i];
    return nullptr;
}

// A new instance of the task with the argument codes.
inline inst *make(const std::string &task, const std::vector<std::string> &codes)
{
    // The instance is built in place and its address taken from the deque, so the pointer handed
    // out stays good until reset clears the world.
    W.instances.emplace_back();
    inst *i = &W.instances.back();
    i->task = task;
    const systf_builtin_row *r = row(task);
    // A name that is not in the table leaves the routine null, and call may not be used on such an
    // instance until a test fills it in.
    if (r) {
        i->routine = r->calltf;
        i->data = r->user_data;
    }
    for (const std::string &c : codes)
        i->args.push_back(parse_arg(c));
    return i;
}

// The row is looked up by name and used without a test, so the task must be a built-in one that
// has a checktf.
inline int checktf(inst *i)
{
    W.current = i;
    const systf_builtin_row *r = row(i->task);
    return r->checktf(r->user_data, REASON_CHECKTF, 0);
}

inline int call(inst *i)
{
    W.current = i;
    return i->routine(i->data, REASON_CALLTF, 0);
}

// Makes and calls at once.
inline inst *run(const std::string &task, const std::vector<std::string> &codes)
{
    inst *i = make(task, codes);
    call(i);
    return i;
}

// Ends the time step: every read-only synchronisation in request order.
inline void end_step()
{
    while (!W.rosynch.empty()) {
        inst *i = W.rosynch.front();
        // The instance leaves the queue before its callback runs, so a new request made inside the
        // callback is accepted, and the loop serves it in this same step.
        W.rosynch.pop_front();
        W.current = i;
        const systf_builtin_row *r = row(i->task);
        if (r->misctf)
            r->misctf(r->user_data, REASON_ROSYNCH, 0);
    }
}

// A signal starts with all bits 0, so setting it to 0 first is no change and marks nothing.
inline void add_signal(const std::string &name, int width)
{
    W.signals.push_back({name, width, std::string((size_t)width, '0')});
}

// A new value of a shared signal: every watching argument of an instance
// with value-change callbacks on gets its mark, and the instance's misctf
// is told.
inline void set_signal(const std::string &name, unsigned value)
{
    for (size_t s = 0; s < W.signals.size(); s++) {
        signal &sg = W.signals[s];
        if (sg.name != name)
            continue;
        std::string bits;
        // Writes the highest bit first, so value 5 on a 4-bit signal gives "0101". The value is an
        // unsigned int, so the width should not exceed 32.
        for (int b = sg.width - 1; b >= 0; b--)
            bits += ((value >> b) & 1u) ? '1' : '0';
        // Setting the value it already has is no event: no marks and no callbacks.
        if (bits == sg.bits)
            return;
        // The new bits are stored before any callback runs, because a callback that reads its
        // argument gets them from here.
        sg.bits = bits;
        for (inst &i : W.instances) {
            if (!i.asynch)
                continue;
            for (size_t n = 1; n < i.args.size(); n++) {
                if (i.args[n].signal != (int)s)
                    continue;
                // The mark is set before misctf is told, so that the callback can take it at once.
                // An instance that watches the signal through two arguments is called twice, each
                // time with that argument's number.
                i.args[n].pvc |= PVC_VALUE;
                W.current = &i;
                const systf_builtin_row *r = row(i.task);
                if (r->misctf)
                    r->misctf(r->user_data, REASON_PARAMVC, (int)n);
            }
        }
    }
}

// A fresh world: no instances, nothing printed, every system task state
// back to its start.
inline void reset()
{
    systf_restart_reset();
    // The current pointer and the queue refer to instances that are destroyed below, so they are
    // emptied with them; pointers a test kept from make are no longer valid after this.
    W.current = nullptr;
    W.transcript.clear();
    W.messages.clear();
    W.warnings.clear();
    W.errors.clear();
    W.elab_warnings.clear();
    W.rosynch.clear();
    W.signals.clear();
    W.instances.clear();
    systf_options = {0, 0};
    // Binding again at the end also brings back hooks that a test had replaced with its own.
    bind();
}

} // namespace fake
