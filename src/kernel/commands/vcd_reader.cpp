// The VCD reader: the header's port variables matched to the top entity's
// ports, one "<vcd read>" driver per port element, and the value changes
// applied time step by time step by the reading process.
#include "kernel/commands/vcd_reader.h"

#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/vcd_writer.h"
#include "kernel/core/composite.h"
#include "kernel/core/process.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signals.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/transcript.h"
#include "shared/base/type_desc.h"
#include "shared/text/time_values.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

enum { KIND_IN = 1, KIND_OUT = 2, KIND_INOUT = 3 };
// Positions of the std_logic values.
enum { SL_U = 0, SL_X, SL_0, SL_1, SL_Z, SL_W, SL_L, SL_H, SL_DASH };

struct vcd_port {
    std::string code;
    std::string name;
    int line;              // of its $var
    int kind;
    int indexed;
    int32_t index;
    int std_logic;         // else bit
    uint8_t last;          // the last value seen (std_logic position)
    vcd_port *partner;     // an inout record and its out record
    driver_rec *driver;
};

struct vcd_reader_state {
    FILE *in;
    std::string file;
    int line;
    int pushed;            // one pushed-back character, or -1
    std::string token;
    int timescale;         // exponent + 15
    int vars_done;
    std::vector<vcd_port *> ports;
    process_rec *owner;    // the drivers' process
    process_rec *reader;   // the reading process
    int64_t wake_at;       // the tick the reading process waits for
    int hooks_added;
};
static vcd_reader_state rd = {nullptr, "", 1, -1, "", 6, 0, {}, nullptr, nullptr, 0, 0};

// ------------------------------------------------------------ the table

static const char inout_table[9][10] = {
    // recorded: U X 0 1 Z W L H -      output
    "Z--------",  // U
    "UZ-------",  // X
    "U1Z------",  // 0
    "U0-Z-----",  // 1
    "UX01ZWLH-",  // Z
    "UX01-Z---",  // W
    "UX01-HZ--",  // L
    "UX01-L-Z-",  // H
    "UZ-------",  // -
};

static uint8_t position_of(char letter)
{
    static const char letters[] = "UX01ZWLH-";
    const char *p = strchr(letters, letter);
    return p ? (uint8_t)(p - letters) : (uint8_t)SL_DASH;
}

uint8_t vcd_read_inout_value(uint8_t output, uint8_t recorded)
{
    if (output > 8 || recorded > 8)
        return SL_DASH;
    return position_of(inout_table[output][recorded]);
}

// ------------------------------------------------------------ the scanner

static int next_char(void)
{
    if (rd.pushed >= 0) {
        int c = rd.pushed;
        rd.pushed = -1;
        return c;
    }
    return getc(rd.in);
}

static int is_blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The next token into rd.token (the buffer grows with it); 0 at the end of
// the file. The blank that ends a token is pushed back, so the current
// line is the token's own.
static int next_token(void)
{
    rd.token.clear();
    if (!rd.in)
        return 0;
    int c;
    while ((c = next_char()) != EOF && is_blank(c))
        if (c == '\n')
            rd.line++;
    if (c == EOF)
        return 0;
    while (c != EOF && !is_blank(c)) {
        rd.token += (char)c;
        c = next_char();
    }
    if (c != EOF)
        rd.pushed = c;
    return 1;
}

static const char *const keywords[13] = {"$comment", "$date",    "$dumpall",        "$dumpoff", "$dumpon",
                                         "$dumpvars", "$end",    "$enddefinitions", "$scope",   "$timescale",
                                         "$upscope", "$var",     "$version"};
enum { K_COMMENT, K_DATE, K_DUMPALL, K_DUMPOFF, K_DUMPON, K_DUMPVARS, K_END, K_ENDDEFINITIONS, K_SCOPE,
       K_TIMESCALE, K_UPSCOPE, K_VAR, K_VERSION };

static int keyword_of(const std::string &word)
{
    int low = 0, high = 12;
    while (low <= high) {
        int mid = (low + high) / 2;
        int c = strcmp(word.c_str(), keywords[mid]);
        if (c == 0)
            return mid;
        if (c < 0)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return -1;
}

// ------------------------------------------------------------ state

static void free_ports(void)
{
    for (vcd_port *p : rd.ports)
        delete p;
    rd.ports.clear();
}

void vcd_read_close(void)
{
    if (rd.in) {
        fclose(rd.in);
        rd.in = nullptr;
    }
    // The drivers stay with their signals; the records go.
    free_ports();
    rd.reader = nullptr;
    rd.owner = nullptr;
}

static void close_hook(void *, void *) { vcd_read_close(); }

// The owner stays after the file closes: its drivers still drive from
// outside the design.
static process_rec *last_owner;

int vcd_read_owns(const process_rec *process) { return process && process == last_owner; }

static int read_error(int line, const std::string &text)
{
    transcript_printf("ERROR: -vcdread: %s(%d): %s\n", rd.file.c_str(), line, text.c_str());
    vcd_read_close();
    return 1;
}

static int syntax_error(void) { return read_error(rd.line, "syntax error"); }

// Skips to the next "$end"; 0, or 1 at the end of the file.
static int skip_to_end(void)
{
    while (next_token())
        if (rd.token == "$end")
            return 0;
    return read_error(rd.line, "unexpected end of file");
}

// ------------------------------------------------------------ the header

static int timescale_unit(const std::string &unit)
{
    static const char *const units[6] = {"fs", "ps", "ns", "us", "ms", "s"};
    for (int i = 0; i < 6; i++)
        if (unit == units[i])
            return i * 3;
    return -1;
}

static int read_timescale(void)
{
    if (!next_token())
        return read_error(rd.line, "unexpected end of file");
    // The number and the unit as two tokens ("1" "ps") or as one ("1ps").
    std::string number = rd.token, unit;
    size_t digits = number.find_first_not_of("0123456789");
    if (digits != std::string::npos && digits > 0) {
        unit = number.substr(digits);
        number = number.substr(0, digits);
    }
    int scale = number == "1" ? 0 : number == "10" ? 1 : number == "100" ? 2 : -1;
    if (scale < 0)
        return read_error(rd.line, "bad timescale, expected 1, 10, or 100");
    if (unit.empty()) {
        if (!next_token())
            return read_error(rd.line, "unexpected end of file");
        unit = rd.token;
    }
    int base = timescale_unit(unit);
    if (base < 0)
        return read_error(rd.line, "bad timescale, expected fs, ps, ns, us, ms, or s");
    rd.timescale = base + scale;
    if (rd.timescale < time_resolution)
        return read_error(rd.line, "VCD timescale is smaller than the simulator time resolution");
    return skip_to_end();
}

static std::string port_name(const std::string &text)
{
    if (!text.empty() && text[0] == '\\')
        return text;
    std::string lower = text;
    for (char &c : lower)
        c = (char)tolower((unsigned char)c);
    return lower;
}

static int read_var(void)
{
    int line = rd.line;
    if (!next_token())
        return read_error(rd.line, "unexpected end of file");
    int kind = rd.token == "in" ? KIND_IN : rd.token == "out" ? KIND_OUT : rd.token == "inout" ? KIND_INOUT : 0;
    if (!kind || rd.vars_done)
        return skip_to_end();
    if (!next_token())
        return read_error(rd.line, "unexpected end of file");
    if (rd.token != "1")
        return read_error(rd.line, "width must be 1");
    if (!next_token())
        return read_error(rd.line, "unexpected end of file");
    std::string code = rd.token;
    if (!next_token())
        return read_error(rd.line, "unexpected end of file");
    std::string name = rd.token, index_text;
    // An index written against the name ("a[3]").
    size_t bracket = name.find('[');
    if (bracket != std::string::npos && bracket > 0 && name[0] != '\\') {
        index_text = name.substr(bracket);
        name = name.substr(0, bracket);
    }
    if (kind == KIND_OUT) {
        if (name.size() <= 3 || name.compare(name.size() - 3, 3, "__o") != 0)
            return skip_to_end();
        name.resize(name.size() - 3);
    }
    int ended = 0;
    if (index_text.empty()) {
        if (!next_token())
            return read_error(rd.line, "unexpected end of file");
        if (rd.token == "$end")
            ended = 1;
        else if (rd.token[0] == '[') {
            index_text = rd.token;
            // "[" "3" "]" as separate tokens.
            if (index_text == "[") {
                if (!next_token())
                    return read_error(rd.line, "unexpected end of file");
                index_text += rd.token;
            }
        } else {
            return syntax_error();
        }
    }
    vcd_port *p = new vcd_port{code, port_name(name), line, kind, 0, 0, 0, SL_Z, nullptr, nullptr};
    if (!index_text.empty()) {
        char *end = nullptr;
        long value = strtol(index_text.c_str() + 1, &end, 10);
        if (end == index_text.c_str() + 1) {
            delete p;
            return syntax_error();
        }
        p->indexed = 1;
        p->index = (int32_t)value;
    }
    rd.ports.push_back(p);
    return ended ? 0 : skip_to_end();
}

// 0 at $enddefinitions, 1 after an error.
static int read_header(void)
{
    for (;;) {
        if (!next_token())
            return read_error(rd.line, "unexpected end of file");
        switch (keyword_of(rd.token)) {
        case K_COMMENT:
        case K_DATE:
        case K_VERSION:
            if (skip_to_end())
                return 1;
            break;
        case K_SCOPE:
        case K_UPSCOPE:
            if (!rd.ports.empty())
                rd.vars_done = 1;
            if (skip_to_end())
                return 1;
            break;
        case K_TIMESCALE:
            if (read_timescale())
                return 1;
            break;
        case K_VAR:
            if (read_var())
                return 1;
            break;
        case K_ENDDEFINITIONS:
            return skip_to_end();
        default:
            return syntax_error();
        }
    }
}

// ------------------------------------------------------------ matching

static vcd_port *find_partner(const vcd_port *p, int kind)
{
    for (vcd_port *q : rd.ports)
        if (q->kind == kind && q->name == p->name && q->indexed == p->indexed && q->index == p->index)
            return q;
    return nullptr;
}

static void reader_body(void *) { vcd_read_process(nullptr); }

static process_rec *owner_process(void)
{
    if (!rd.owner)
        rd.owner = last_owner = new_process("<vcd read>", never_called, nullptr, 0);
    return rd.owner;
}

static int match_port(hier_rec *top, vcd_port *p)
{
    const char *name = p->name.c_str();
    int above = 0;
    hier_rec *node = acc_lookup_name(top, name, &above);
    if (!node || above || hier_parent(node) != top)
        return read_error(p->line, std::string("top-level design unit does not have a port \"") + name + "\"");
    if (p->kind == KIND_OUT || p->kind == KIND_INOUT) {
        vcd_port *q = find_partner(p, p->kind == KIND_OUT ? KIND_INOUT : KIND_OUT);
        if (!q)
            return read_error(p->line, std::string("VCD file does not contain matching ") +
                                           (p->kind == KIND_OUT ? "INOUT" : "OUT") + " port for " +
                                           (p->kind == KIND_OUT ? "OUT" : "INOUT") + " port \"" + name + "\"");
        p->partner = q;
        if (p->kind == KIND_OUT)
            return 0;
    }
    signal_rec *s = hier_node_kind(node) == accSignal ? (signal_rec *)hier_signal_of(node) : nullptr;
    if (!s || !s->type)
        return read_error(p->line, std::string("\"") + name + "\" is not a signal");
    if (s->port_mode != PORT_IN && s->port_mode != PORT_INOUT)
        return read_error(p->line, std::string("\"") + name + "\" is not an IN or INOUT port");
    const type_desc *t = s->type;
    if (!p->indexed && t->kind == TD_ARRAY)
        return read_error(p->line, std::string("expected \"") + name + "\" to be a scalar port");
    if (p->indexed && t->kind != TD_ARRAY)
        return read_error(p->line, std::string("expected \"") + name + "\" to be a vector port");
    const type_desc *et = t->kind == TD_ARRAY ? (const type_desc *)t->element : t;
    int std_logic = type_is_std_logic(et);
    if (!et || et->size != 1 || (!std_logic && !type_is_bit(et)))
        return read_error(p->line, std::string("expected \"") + name + "\" to be type STD_LOGIC or BIT");
    signal_rec *element = s;
    if (p->indexed) {
        int32_t left = td_left(t), right = td_right(t);
        int32_t low = std::min(left, right), high = std::max(left, right);
        if (p->index < low || p->index > high)
            return read_error(p->line, "bit " + std::to_string(p->index) + " is out of range for port \"" + name +
                                           "\"");
        int32_t position = t->direction < 0 ? left - p->index : p->index - left;
        if (!s->elements)
            granulate(s);
        if (!s->elements || !s->elements[position])
            return read_error(p->line, std::string("\"") + name + "\" is not a signal");
        element = s->elements[position];
    }
    p->std_logic = std_logic;
    // One driver per port element, whichever records name it.
    for (vcd_port *q : rd.ports)
        if (q != p && q->driver && q->driver->signal == element) {
            p->driver = q->driver;
            break;
        }
    if (!p->driver) {
        process_rec *owner = owner_process();
        driver_rec *d = nullptr;
        create_element_drivers(&d, et, &element, et, element->driving_value);
        if (d)
            d->owner = owner;
        p->driver = d;
    }
    if (p->partner) {
        p->partner->driver = p->driver;
        p->partner->std_logic = p->std_logic;
    }
    return p->driver ? 0 : read_error(p->line, std::string("\"") + name + "\" is not a signal");
}

static int match_ports(void)
{
    if (rd.ports.empty()) {
        transcript_printf("ERROR: -vcdread: VCD file does not contain any in or inout ports\n");
        vcd_read_close();
        return 1;
    }
    hier_rec *top = root_region ? hier_first_child(root_region) : nullptr;
    if (!top || hier_node_kind(top) != accArchitecture) {
        transcript_printf("ERROR: -vcdread: top-level design unit must be a VHDL entity/architecture\n");
        vcd_read_close();
        return 1;
    }
    for (size_t i = 0; i < rd.ports.size(); i++)
        if (match_port(top, rd.ports[i]))
            return 1;
    std::stable_sort(rd.ports.begin(), rd.ports.end(),
                     [](const vcd_port *a, const vcd_port *b) { return a->code < b->code; });
    return 0;
}

// ------------------------------------------------------------ values

static int64_t now_ticks(void) { return ((int64_t)now.hi << 32) | (int64_t)now.lo; }

static int apply_value(char letter, const std::string &code)
{
    auto first = std::lower_bound(rd.ports.begin(), rd.ports.end(), code,
                                  [](const vcd_port *p, const std::string &c) { return p->code < c; });
    uint8_t value = position_of((char)toupper((unsigned char)letter));
    for (auto it = first; it != rd.ports.end() && (*it)->code == code; ++it) {
        vcd_port *p = *it;
        if (!p->driver)
            continue;
        uint8_t drive = value;
        if (!p->std_logic) {
            if (value != SL_0 && value != SL_1)
                return read_error(rd.line, "illegal value for type bit");
            drive = value == SL_1;
        } else if (p->partner) {
            p->last = value;
            const vcd_port *out = p->kind == KIND_OUT ? p : p->partner;
            const vcd_port *inout = p->kind == KIND_OUT ? p->partner : p;
            drive = vcd_read_inout_value(out->last, inout->last);
        }
        drive_char_zero_delay(p->driver, drive);
        driver_take_transaction(p->driver);
    }
    return 0;
}

// Reads values until the time advances (the reading process armed), the
// file ends (0, the reader closed) or an error (1).
static int read_values(void)
{
    while (rd.in) {
        if (!next_token()) {
            vcd_read_close();
            return 0;
        }
        const std::string &t = rd.token;
        char c = t[0];
        if (c == '#') {
            char *end = nullptr;
            errno = 0;
            long long stamp = strtoll(t.c_str() + 1, &end, 10);
            if (end == t.c_str() + 1 || *end || errno)
                return syntax_error();
            int64_t ticks = stamp;
            for (int i = time_resolution; i < rd.timescale; i++)
                ticks *= 10;
            int64_t delay = ticks - now_ticks();
            if (delay < 0)
                return read_error(rd.line, "time is not advancing");
            if (delay > 0) {
                if (!rd.reader)
                    rd.reader = create_foreign_process("<vcd read>", reader_body, nullptr, 1);
                rd.wake_at = ticks;
                schedule_wakeup(rd.reader, (uint32_t)delay, (int32_t)(delay >> 32));
                return 0;
            }
            continue;
        }
        if (c == '$') {
            switch (keyword_of(t)) {
            case K_DUMPVARS:
            case K_END:
                break;
            case K_COMMENT:
            case K_DUMPALL:
            case K_DUMPON:
                if (skip_to_end())
                    return 1;
                break;
            case K_DUMPOFF:
                return read_error(rd.line, "$dumpoff is not allowed");
            default:
                return syntax_error();
            }
            continue;
        }
        if (c == 'b' || c == 'r') {
            if (!next_token())
                return read_error(rd.line, "unexpected end of file");
            continue;
        }
        if (strchr("01xzuwlh-XZUWLH", c) && t.size() > 1) {
            if (apply_value(c, t.substr(1)))
                return 1;
            continue;
        }
        return syntax_error();
    }
    return 0;
}

void vcd_read_process(void *)
{
    // A closed file (restart, restore, quit, an error) stops the replay;
    // a run before the awaited time (the initial run) waits on.
    if (!rd.in || now_ticks() < rd.wake_at)
        return;
    read_values();
}

int vcd_read_open(const char *path)
{
    vcd_read_close();
    rd.file = path ? path : "";
    rd.line = 1;
    rd.pushed = -1;
    rd.timescale = time_resolution;
    rd.vars_done = 0;
    rd.wake_at = 0;
    rd.in = fopen64(rd.file.c_str(), "r");
    if (!rd.in) {
        transcript_printf("ERROR: -vcdread: failed to open VCD file \"%s\" for reading\n", rd.file.c_str());
        return 1;
    }
    if (!rd.hooks_added) {
        rd.hooks_added = 1;
        cb_list_add(&restart_hooks, close_hook, nullptr);
        cb_list_add(&restore_start_hooks, close_hook, nullptr);
        cb_list_add(&quit_hooks, close_hook, nullptr);
    }
    if (read_header() || match_ports())
        return 1;
    return read_values();
}

static int vcd_read_open_hook(const char *path) { return vcd_read_open(path); }

void vcd_reader_bind(void) { elab_hooks.vcd_read_open = vcd_read_open_hook; }
