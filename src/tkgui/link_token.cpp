#include "tkgui/link_token.h"

#include <cstring>

int rpc_token_equal(const char *shown, size_t length, const char *token)
{
    size_t size = strlen(token);
    // Every byte of the token is compared, whatever has differed before;
    // the differences are gathered, not tested, until the end.
    unsigned diff = length != size;
    for (size_t i = 0; i < size; i++) {
        unsigned char a = i < length ? (unsigned char)shown[i] : 0;
        diff |= a ^ (unsigned char)token[i];
    }
    return (diff == 0) & (size != 0);
}
