// Console entry point of the converter. Element 0 of the argument vector
// is the program's name, whatever path it was started by.
#include "edif/pelto_program.h"

int main(int argc, char **argv)
{
    static char program_name[] = "pelto";
    argv[0] = program_name;
    return pelto_main(argc, argv);
}
