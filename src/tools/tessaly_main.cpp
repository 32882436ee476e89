/*
 * Hands the process arguments to tessaly_main and returns its exit code.
 */
#include "tools/tessaly.h"

int main(int argc, char **argv)
{
    return tessaly_main(argc, argv);
}
