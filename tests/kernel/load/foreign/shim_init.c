/* A shim with its entry: answers the first word of the table it is given. */
int wincif_init(void *table) { return *(int *)table; }
