/* The interface shim: takes the kernel's foreign symbol table once per
 * initialisation. User code binds to the kernel's exported routines
 * directly, so the shim only keeps the table for whoever asks for it. */
struct tvrpli_symbol {
    const char *name;
    void *routine;
    int group;
};

static const struct tvrpli_symbol *table;
static int table_count;

__attribute__((visibility("default"))) int wincif_init(const struct tvrpli_symbol *symbols)
{
    int n = 0;
    table = symbols;
    if (symbols)
        while (symbols[n].name)
            n++;
    table_count = n;
    return 0;
}

/* The table last handed over and its count of named pairs. */
__attribute__((visibility("default"))) const struct tvrpli_symbol *tvrpli_table(int *count)
{
    if (count)
        *count = table_count;
    return table;
}
