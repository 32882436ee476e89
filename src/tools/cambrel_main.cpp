#include "tools/cambrel.h"

int main(int argc, char **argv)
{
    return cambrel_main(argc, argv);
}
