/* Test library: exports the shared symbol too. */
int tvr_test_shared(void) { return 2; }
