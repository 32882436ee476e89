#include "tools/lissen.h"

int main(int argc, char **argv)
{
    return lissen_main(argc, argv);
}
