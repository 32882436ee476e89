// The fuzz input as a text with a terminating zero, as the readers expect
// of a line or a command; the size keeps any zero bytes inside it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

inline std::string text_of(const uint8_t *data, size_t size)
{
    return std::string((const char *)data, size);
}

// A fresh scratch directory for the readers that take a path: made once
// per process under TMPDIR (else /tmp), removed with what is in it when
// the process ends.
const char *scratch_dir();

} // namespace fuzz
