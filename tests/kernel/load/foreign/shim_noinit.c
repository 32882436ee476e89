/* A shim without its entry. */
int tvr_shim_other(void) { return 0; }
