// Console entry point of the converter. The caller's words are taken as
// one blank-separated command line, so a word holding blanks counts as
// several words; element 0 of the vector is the program's name, whatever
// path it was started by.
#include "edif/pelto_program.h"

int main(int argc, char **argv)
{
    int count;
    char **words = pelto_command_words(argc, argv, &count);
    return pelto_main(count, words);
}
