// Console entry point of the converter.
#include "edif/pelto_program.h"

int main(int argc, char **argv)
{
    return pelto_main(argc, argv);
}
