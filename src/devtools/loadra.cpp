// LOADRA and LOADRB: configure a device from a bitstream file (".BST")
// through a parallel port and a download cable. Both programs are built
// from this source; LOADR_FAMILY ('A' or 'B') chooses the bit-serial
// sequence of the device family.
//
// Every failure prints its message and ends the program with status 1, so
// that a calling script can tell a failed download from a good one.
#include "devtools/msg_codes.h"
#include "platform/port_access.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <string>
#include <vector>

#ifndef LOADR_FAMILY
#define LOADR_FAMILY 'A'
#endif

namespace {

constexpr bool FAMILY_A = LOADR_FAMILY == 'A';
constexpr const char *PROGRAM = FAMILY_A ? "LOADRA" : "LOADRB";
constexpr const char RIGHTS[] = "Copyright (C) Brenmar. All rights reserved.";

constexpr int EXIT_FAILED = 1;

// The older consumer systems reach the port through a port-address device
// and the processor's port instructions; NT through the port-I/O driver.
bool               older_system;
const port_driver *drv;
const port_device *dev;
int      handle;
unsigned base;
unsigned data_shadow = 0xAA;
unsigned control_shadow = 0;

[[noreturn]] void fail(const std::string &message)
{
    printf("\nERROR: %s", message.c_str());
    fflush(stdout);
    exit(EXIT_FAILED);
}

[[noreturn]] void usage()
{
    printf("Usage:  %s [/Options] filename[.BST]\n"
           "        /p LPTn  : Use parallel port specified (must be LPT1, LPT2, or LPT3)\n",
           PROGRAM);
    exit(EXIT_FAILED);
}

void write_port(unsigned port, unsigned v)
{
    if (older_system)
        dev->out_byte(port, v);
    else
        drv->write_port(handle, port, v);
}

unsigned read_port(unsigned port)
{
    return older_system ? dev->in_byte(port) : drv->read_port(handle, port);
}

void write_data(unsigned v)
{
    data_shadow = v;
    write_port(base, v);
}

void write_control(unsigned v)
{
    control_shadow = v;
    write_port(base + 2, v);
}

void clock(unsigned high, unsigned low)
{
    write_control(high);
    write_control(low);
}

// Opens the port: its base address, 0 when it is not attached, -1 when the
// driver is missing, -2 when the machine has no such port.
long open_port(int port)
{
    if (older_system) {
        dev = plat_port_device();
        handle = dev->open_device("\\\\.\\DEVCOM.VXD");
        if (handle < 0)
            return -1;
        // The BIOS data area words 0x408, 0x40A and 0x40C hold the base
        // addresses of LPT1 to LPT3.
        uint32_t word = 0x408 + 2 * (uint32_t)port, address = 0, returned = 0;
        if (!dev->io_control(handle, PORT_IOCTL_BASE_ADDRESS, &word, 4, &address, 4, &returned))
            return 0;
        return (long)(address & 0xFFFF);
    }
    drv = plat_port_driver();
    handle = drv->open_driver("TVICHW32", "TVicDevice0");
    if (!handle || !drv->is_active(handle))
        return -1;
    drv->set_access_mode(handle, 0);
    int count = drv->port_count(handle);
    if (port + 1 > count)
        return -2;
    drv->select_port(handle, port + 1);
    return (long)drv->base_address(handle);
}

// A line of a bitstream file: 8 characters "0" or "1", a carriage return
// allowed after them.
bool valid_line(const char *line)
{
    size_t n = strlen(line);
    if (n && line[n - 1] == '\n')
        n--;
    if (n && line[n - 1] == '\r')
        n--;
    if (n != 8)
        return false;
    for (size_t i = 0; i < 8; i++)
        if (line[i] != '0' && line[i] != '1')
            return false;
    return true;
}

int download(const std::string &file, int port)
{
    FILE *f = fopen(file.c_str(), "rb");
    if (!f) {
        // The message ends where its text ends, as the other coded ones do.
        std::string text(file.size() + sizeof MSG_g045, '\0');
        text.resize((size_t)snprintf(text.data(), text.size(), MSG_g045, file.c_str()));
        fail(text);
    }
    // The whole file is checked before anything reaches the device.
    std::vector<std::string> lines;
    char line[300];
    int number = 0;
    while (fgets(line, sizeof line, f)) {
        number++;
        if (!valid_line(line)) {
            fclose(f);
            char text[1300];
            snprintf(text, sizeof text,
                     "Line %d of \"%s\" does not hold 8 bit characters (0 or 1); nothing was sent\n",
                     number, file.c_str());
            fail(text);
        }
        lines.push_back(line);
    }
    long b = open_port(port);
    if (b <= 0) {
        fclose(f);
        if (b == 0)
            fail("Specified port is not attached\n");
        if (b == -1)
            fail(older_system ? "VxD Refused to Load!\n" : "The driver VICHWxx is not found!\n");
        fail("You have specified a port that cannot be found!\n");
    }
    base = (unsigned)b;

    write_port(base, control_shadow);
    data_shadow = 0xAA;
    if (FAMILY_A) {
        for (int i = 0; i < 16; i++)
            clock(0x0A, 0x08);
        for (int i = 0; i < 8; i++)
            clock(0x02, 0x00);
    } else {
        for (unsigned v : {0x0Au, 0x08u, 0x00u, 0x00u, 0x02u, 0x00u})
            write_control(v);
    }
    long sent = 0;
    for (const std::string &l : lines)
        for (int i = 0; i < 8; i++) {
            char c = l[FAMILY_A ? 7 - i : i];
            write_data(c == '0' ? 1 : 0);
            if (FAMILY_A || sent < 2)
                clock(0x02, 0x00);
            else
                clock(0x0A, 0x08);
            sent++;
        }
    write_data(0);
    unsigned status = read_port(base + 1);
    int ok = ((~status) >> 6) & 1;
    for (int i = 0; i < (FAMILY_A ? 33 : 32); i++)
        clock(0x0A, 0x08);
    if (older_system)
        dev->close_device(handle);
    else
        drv->close_driver(handle);
    fclose(f);
    return ok;
}

}  // namespace

int main(int argc, char **argv)
{
    printf("%s %s %s\n", PROGRAM, "Version", "7.00");
    printf("%s\n", RIGHTS);
    older_system = (plat_windows_version() & 0x80000000u) != 0;
    int port = 0;
    std::string file;
    for (int i = 1; i < argc; i++) {
        const char *a = argv[i];
        // "-" begins an option; "/" only in a two-letter word such as "/p",
        // since longer words beginning with it are absolute paths.
        bool option = a[0] == '-' || (a[0] == '/' && strlen(a) == 2);
        if (!option) {
            if (!file.empty())
                usage();
            file = a;
            continue;
        }
        char letter = (char)tolower((unsigned char)a[1]);
        if (letter == 'p' && a[2] == 0 && i + 1 < argc) {
            const char *p = argv[++i];
            if (strncasecmp(p, "LPT1", 4) == 0)
                port = 0;
            else if (strncasecmp(p, "LPT2", 4) == 0)
                port = 1;
            else if (strncasecmp(p, "LPT3", 4) == 0)
                port = 2;
            else
                fail("Port must be LPT1, LPT2, or LPT3\n");
        } else if (letter == 'i' && a[2] == 0) {
        } else {
            char text[sizeof MSG_g288];
            snprintf(text, sizeof text, MSG_g288, a[0], a[1]);
            fail(text);
        }
    }
    if (file.empty())
        usage();
    size_t slash = file.rfind('/');
    if (file.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos)
        file += ".BST";

    if (!download(file, port)) {
        printf("%s", MSG_u400);
        return EXIT_FAILED;
    }
    printf("\n==================================\n");
    printf("Downloading process completed!\n");
    printf("==================================\n");
    return 0;
}
