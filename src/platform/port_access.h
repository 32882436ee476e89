// Parallel-port access for the downloaders, shaped as the port-I/O driver
// they were written for: a table of entry points named by the driver's
// ordinals. Two backends stand behind it:
//   - a simulated port with a device model (the default), which records
//     every register write, finds the clock pulses, checks the clocked bits
//     against the download protocol and the expected file, and answers the
//     acknowledge line (status bit 6) 0 only when both are right;
//   - Linux ppdev (/dev/parportN) for a real cable.
// TVR_PORT_BACKEND chooses "sim" or "ppdev" (TVR_PPDEV names the device
// node, by default /dev/parport<n-1> for port n).
//
// The simulated port is set up by TVR_PORT_SIM, a comma-separated list:
//   ports=N     number of parallel ports (default 3)
//   nodriver    the driver is not active
//   detached    the selected port answers base address 0
//   reject      the device never acknowledges
//   expect=F    the bitstream file the device must receive
//   trace=F     every register write is appended to F as "+<offset> <hex>",
//               the status read as "R +1 <hex>", and the device's verdict
//               as "CHECK <family> <start> <bits> <ok|bad>"
//   novxd       the port-address device of the older systems cannot be opened
//
// The older consumer systems (the high bit of the version word set) have no
// such driver: the programs open a port-address device, ask it for the
// base address that the BIOS data area holds for the port, and then use
// the processor's port instructions directly. TVR_PORT_OS=win95 makes the
// version word answer such a system; by default it answers NT.
#pragma once

#include <stdint.h>

// Ordinals of the driver's entry points.
enum {
    PORT_OPEN_DRIVER = 1,
    PORT_IS_ACTIVE = 3,
    PORT_SET_ACCESS = 11,
    PORT_WRITE = 13,
    PORT_SELECT = 51,
    PORT_COUNT = 52,
    PORT_BASE = 53,
};

struct port_driver {
    int  (*open_driver)(const char *driver, const char *device);     // 1: a handle, 0 on failure
    int  (*is_active)(int handle);                                   // 3
    void (*set_access_mode)(int handle, int mode);                   // 11
    void (*write_port)(int handle, unsigned port, unsigned value);   // 13
    void (*select_port)(int handle, int number);                     // 51
    int  (*port_count)(int handle);                                  // 52
    unsigned (*base_address)(int handle);                            // 53
    // The one status read; the driver reads it for the program.
    unsigned (*read_port)(int handle, unsigned port);
    void (*close_driver)(int handle);
};

// The backend chosen by the settings.
const port_driver *plat_port_driver();

// The version word of the system; its high bit set stands for the older
// consumer systems.
uint32_t plat_windows_version();

// I/O control code that asks the port-address device for the base address
// of the port whose BIOS data area word (0x408, 0x40A, 0x40C) it is given.
constexpr uint32_t PORT_IOCTL_BASE_ADDRESS = 0x22000B;

struct port_device {
    int  (*open_device)(const char *name);  // a handle, -1 on failure
    // Non-zero on success; *returned is the number of output bytes.
    int  (*io_control)(int handle, uint32_t code, const void *in, uint32_t in_size, void *out,
                       uint32_t out_size, uint32_t *returned);
    void (*close_device)(int handle);
    // The processor's port instructions.
    void (*out_byte)(unsigned port, unsigned value);
    unsigned (*in_byte)(unsigned port);
};

// The port-address device and port instructions of the backend chosen by
// the same settings as plat_port_driver.
const port_device *plat_port_device();
