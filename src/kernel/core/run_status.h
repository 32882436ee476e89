// The messages of run statuses, as run control prints them after a run.
#pragma once
#include <cstdint>

constexpr int RUN_STATUS_TEXT_SIZE = 128;

// The message of a run status: status 4 in its two forms (delays_truncated
// set when delays were truncated to the time resolution during
// elaboration), 7, 8, and "Bad return status: %d\n" for 1 and codes above
// 12. The other statuses have no message of their own: the text is empty.
// Returns out.
const char *run_status_text(uint32_t status, int delays_truncated, char *out, int out_size);
