/* Test library: exports the shared symbol and one of its own. */
int tvr_test_shared(void) { return 1; }
int tvr_test_only_a(void) { return 11; }
