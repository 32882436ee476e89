/*
 * Hands the process arguments to sorvan_main and returns its exit code.
 */
#include "tools/sorvan.h"

int main(int argc, char **argv)
{
    return sorvan_main(argc, argv);
}
