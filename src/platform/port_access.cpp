#include "platform/port_access.h"

#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

constexpr unsigned SIM_BASES[3] = {0x378, 0x278, 0x3BC};

// ---- simulated port and device model ----

struct sim_state {
    int                  ports = 3;
    bool                 nodriver = false, detached = false, reject = false, novxd = false;
    std::string          expect, trace;
    int                  selected = 1;
    unsigned             control = 0, data = 0;
    std::vector<int>     clock_bit3;  // control bit 3 at each clock pulse
    std::vector<int>     clock_data;  // data bit 0 at each clock pulse
    bool                 read_done = false;
};
sim_state sim;

void sim_trace(const char *format, ...) __attribute__((format(printf, 1, 2)));
void sim_trace(const char *format, ...)
{
    if (sim.trace.empty())
        return;
    FILE *f = fopen(sim.trace.c_str(), "a");
    if (!f)
        return;
    va_list ap;
    va_start(ap, format);
    vfprintf(f, format, ap);
    va_end(ap);
    fclose(f);
}

void sim_settings()
{
    const char *s = getenv("TVR_PORT_SIM");
    std::string text = s ? s : "";
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find(',', at);
        std::string w = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (w.rfind("ports=", 0) == 0)
            sim.ports = atoi(w.c_str() + 6);
        else if (w == "nodriver")
            sim.nodriver = true;
        else if (w == "detached")
            sim.detached = true;
        else if (w == "reject")
            sim.reject = true;
        else if (w == "novxd")
            sim.novxd = true;
        else if (w.rfind("expect=", 0) == 0)
            sim.expect = w.substr(7);
        else if (w.rfind("trace=", 0) == 0)
            sim.trace = w.substr(6);
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
}

int sim_open(const char *, const char *)
{
    sim_settings();
    return 1;
}
int sim_is_active(int) { return !sim.nodriver; }
void sim_set_access(int, int) {}
void sim_select(int, int n)
{
    sim.selected = n;
    sim_trace("SELECT LPT%d\n", n);
}
int sim_count(int) { return sim.ports; }
unsigned sim_base(int)
{
    if (sim.detached || sim.selected < 1 || sim.selected > 3)
        return 0;
    return SIM_BASES[sim.selected - 1];
}

void sim_write(int, unsigned port, unsigned value)
{
    unsigned offset = port - sim_base(0);
    sim_trace("+%u %02X\n", offset, value & 0xFF);
    if (offset == 0) {
        sim.data = value;
    } else if (offset == 2) {
        // A clock pulse: control bit 1 set, then cleared.
        if ((sim.control & 0x02) && !(value & 0x02) && !sim.read_done) {
            sim.clock_bit3.push_back((sim.control >> 3) & 1);
            sim.clock_data.push_back(sim.data & 1);
        }
        sim.control = value;
    }
}

// The bits the file sends, in the order the family clocks them.
bool expected_bits(char family, std::vector<int> &bits)
{
    FILE *f = fopen(sim.expect.c_str(), "rb");
    if (!f)
        return false;
    char line[300];
    while (fgets(line, sizeof line, f)) {
        for (int i = 0; i < 8; i++) {
            int pos = family == 'A' ? 7 - i : i;
            bits.push_back(line[pos] == '0' ? 1 : 0);
        }
    }
    fclose(f);
    return true;
}

// Checks the pulses seen so far against one family's protocol.
bool check_family(char family, size_t &start_len, bool &bits_ok)
{
    const std::vector<int> &b3 = sim.clock_bit3;
    std::vector<int> start;
    if (family == 'A') {
        start.assign(16, 1);
        start.insert(start.end(), 8, 0);
    } else {
        start = {1, 0};
    }
    start_len = start.size();
    if (b3.size() < start.size() || !std::equal(start.begin(), start.end(), b3.begin()))
        return false;
    std::vector<int> bits;
    bits_ok = false;
    if (!expected_bits(family, bits))
        return true;
    size_t n = b3.size() - start.size();
    if (n != bits.size())
        return true;
    for (size_t i = 0; i < n; i++) {
        int want_bit3 = family == 'A' ? 0 : (i < 2 ? 0 : 1);
        if (b3[start.size() + i] != want_bit3 || sim.clock_data[start.size() + i] != bits[i])
            return true;
    }
    bits_ok = true;
    return true;
}

unsigned sim_read(int, unsigned port)
{
    sim.read_done = true;
    char family = 0;
    size_t start_len = 0;
    bool bits_ok = false;
    for (char f : {'A', 'B'}) {
        size_t len;
        bool ok;
        if (check_family(f, len, ok)) {
            family = f;
            start_len = len;
            bits_ok = ok;
            break;
        }
    }
    bool ok = family && bits_ok && !sim.reject;
    sim_trace("CHECK %c %zu %zu %s\n", family ? family : '-', start_len,
              sim.clock_bit3.size() - start_len, ok ? "ok" : "bad");
    unsigned status = ok ? 0x00 : 0x40;  // acknowledge (bit 6) low means configured
    sim_trace("R +%u %02X\n", port - sim_base(0), status);
    return status;
}

void sim_close(int) {}

const port_driver sim_driver = {sim_open,  sim_is_active, sim_set_access, sim_write, sim_select,
                                sim_count, sim_base,      sim_read,       sim_close};

// The port number (1 to 3) whose BIOS data area word is `word`, else 0.
int bios_port(uint32_t word)
{
    return word == 0x408 ? 1 : word == 0x40A ? 2 : word == 0x40C ? 3 : 0;
}

int sim_open_device(const char *name)
{
    sim_settings();
    if (sim.novxd)
        return -1;
    sim_trace("OPEN %s\n", name);
    return 1;
}

// The BIOS knows the ports the machine has; a missing or detached one has
// the base address 0.
int sim_io_control(int, uint32_t code, const void *in, uint32_t in_size, void *out,
                   uint32_t out_size, uint32_t *returned)
{
    if (code != PORT_IOCTL_BASE_ADDRESS || in_size != 4 || out_size != 4)
        return 0;
    uint32_t word;
    memcpy(&word, in, 4);
    int n = bios_port(word);
    sim_trace("BIOS %04X\n", (unsigned)word);
    sim.selected = n;
    uint32_t base = n && n <= sim.ports ? sim_base(0) : 0;
    memcpy(out, &base, 4);
    *returned = 4;
    return 1;
}

void sim_out_byte(unsigned port, unsigned value) { sim_write(0, port, value); }
unsigned sim_in_byte(unsigned port) { return sim_read(0, port); }

const port_device sim_device = {sim_open_device, sim_io_control, sim_close, sim_out_byte,
                                sim_in_byte};

// ---- Linux ppdev ----

int pp_fd = -1;
int pp_selected = 1;
constexpr unsigned PP_BASE = 0x378;

int pp_open(const char *, const char *) { return 1; }
int pp_is_active(int) { return 1; }
void pp_set_access(int, int) {}
void pp_select(int, int n)
{
    pp_selected = n;
    const char *node = getenv("TVR_PPDEV");
    std::string path = node ? node : "/dev/parport" + std::to_string(n - 1);
    pp_fd = open(path.c_str(), O_RDWR);
    if (pp_fd >= 0 && ioctl(pp_fd, PPCLAIM) != 0) {
        close(pp_fd);
        pp_fd = -1;
    }
}
int pp_count(int)
{
    int n = 0;
    for (int i = 0; i < 3; i++)
        if (access(("/dev/parport" + std::to_string(i)).c_str(), F_OK) == 0)
            n = i + 1;
    return getenv("TVR_PPDEV") ? 3 : n;
}
unsigned pp_base(int) { return pp_fd >= 0 ? PP_BASE : 0; }
void pp_write(int, unsigned port, unsigned value)
{
    unsigned char v = (unsigned char)value;
    if (pp_fd < 0)
        return;
    if (port == PP_BASE)
        ioctl(pp_fd, PPWDATA, &v);
    else if (port == PP_BASE + 2)
        ioctl(pp_fd, PPWCONTROL, &v);
}
unsigned pp_read(int, unsigned)
{
    unsigned char v = 0x40;
    if (pp_fd >= 0)
        ioctl(pp_fd, PPRSTATUS, &v);
    return v;
}
void pp_close(int)
{
    if (pp_fd >= 0) {
        ioctl(pp_fd, PPRELEASE);
        close(pp_fd);
        pp_fd = -1;
    }
}

const port_driver pp_driver = {pp_open,  pp_is_active, pp_set_access, pp_write, pp_select,
                               pp_count, pp_base,      pp_read,       pp_close};

// The device node of the port stands for the port-address device: asking
// for a port's base address claims it.
int pp_open_device(const char *) { return 1; }
int pp_io_control(int, uint32_t code, const void *in, uint32_t in_size, void *out,
                  uint32_t out_size, uint32_t *returned)
{
    if (code != PORT_IOCTL_BASE_ADDRESS || in_size != 4 || out_size != 4)
        return 0;
    uint32_t word;
    memcpy(&word, in, 4);
    int n = bios_port(word);
    uint32_t base = 0;
    if (n) {
        pp_select(0, n);
        base = pp_base(0);
    }
    memcpy(out, &base, 4);
    *returned = 4;
    return 1;
}
void pp_out_byte(unsigned port, unsigned value) { pp_write(0, port, value); }
unsigned pp_in_byte(unsigned port) { return pp_read(0, port); }

const port_device pp_device = {pp_open_device, pp_io_control, pp_close, pp_out_byte, pp_in_byte};

bool use_ppdev()
{
    const char *b = getenv("TVR_PORT_BACKEND");
    return b && strcmp(b, "ppdev") == 0;
}

}  // namespace

const port_driver *plat_port_driver() { return use_ppdev() ? &pp_driver : &sim_driver; }

const port_device *plat_port_device() { return use_ppdev() ? &pp_device : &sim_device; }

uint32_t plat_windows_version()
{
    // Major version 4 with the high bit set for the older consumer
    // systems, 5 without it otherwise.
    const char *os = getenv("TVR_PORT_OS");
    if (os && strcasecmp(os, "win95") == 0)
        return 0x80000004u;
    return 0x00000005u;
}
