/* Registers a PLI object's veriusertfs table with the reference simulator. */
#include "veriuser.h"
#include "vpi_user.h"
extern s_tfcell veriusertfs[];
static void boot(void) { veriusertfs_register_table(veriusertfs); }
void (*vlog_startup_routines[])(void) = {boot, 0};
