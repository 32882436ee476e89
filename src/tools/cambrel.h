// cambrel: writes a VHDL component declaration for a Verilog module of a
// design library, from the entity the Verilog compiler left beside the
// module in its _primary.vhd.
#pragma once
#include <cstdio>
#include <string>

enum cambrel_port_type { CAMBREL_STD_LOGIC, CAMBREL_BIT, CAMBREL_VL_LOGIC };

// The program: exit code 0, or 1 after a usage error or a failure.
int cambrel_main(int argc, char **argv);

// The rewriting of an entity file into a component declaration, one line
// at a time (each line with its line end, if it has one).
struct cambrel_state {
    cambrel_port_type type;
    bool in_entity;   // the entity line has been seen
    bool in_ports;    // a line with "port(" has been seen
};
void cambrel_start(cambrel_state *st, cambrel_port_type type);
// Appends the output of one input line to out.
void cambrel_line(cambrel_state *st, const std::string &line, std::string *out);
// The whole rewrite of a stream to a stream.
void cambrel_copy(FILE *in, FILE *out, cambrel_port_type type);
