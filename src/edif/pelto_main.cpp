// Console entry point of the converter. The caller's words are taken as
// one blank-separated command line, so a word holding blanks counts as
// several words; element 0 of the vector is the program's name, whatever
// path it was started by.
#include "edif/pelto_program.h"

// The vector lives as long as the process, like the one the system passes.
// Nothing else reads this pointer; it is kept, so that the optimiser across
// files does not drop it and leak checks still see the vector.
__attribute__((used)) char **pelto_argument_vector;

int main(int argc, char **argv)
{
    int count;
    pelto_argument_vector = pelto_command_words(argc, argv, &count);
    return pelto_main(count, pelto_argument_vector);
}
