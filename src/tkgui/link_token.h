// Comparing a token a peer shows with the server's own. The time taken
// depends only on the lengths, never on where the texts differ, so a peer
// cannot learn the token byte by byte from how fast it is refused.
#pragma once
#include <cstddef>

// 1 when the length bytes at shown equal token (a NUL-terminated text that
// is not empty), 0 otherwise.
int rpc_token_equal(const char *shown, size_t length, const char *token);
