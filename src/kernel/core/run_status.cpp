/*
 * Builds the text from up to three fragments picked in a switch and joined by one snprintf, which
 * cuts it to out_size; a status that picks none leaves an empty string in the buffer.
 */
#include "kernel/core/run_status.h"

#include <cstdio>

#include "kernel/core/qv_actions.h"

const char *run_status_text(uint32_t status, int delays_truncated, char *out, int out_size)
{
    const char *first = "";
    const char *second = "";
    const char *end = "";
    switch (status) {
    case RUN_ITERATION_LIMIT:
        if (delays_truncated) {
            first = "Iteration limit reached. Delays were truncated during elaboration,";
            second = "so check the '-t' setting on the tarok command line.";
        } else {
            first = "Iteration limit reached. Possible zero delay oscillation. ";
            second = "See the manual.";
        }
        end = "\n";
        break;
    case RUN_FOREIGN_HALT:
        first = "Simulation halt requested by foreign interface";
        break;
    case RUN_STOP_REQUESTED:
        first = "Simulation stop requested";
        break;
    default:
        // Status 1 has no enumerator although it lies below the highest code, so it needs its own
        // test; 0, 2 and 3 pass it and leave the fragments empty.
        if (status == 1 || status > RUN_STEP_OVER_END) {
            // The code as the signed word run control reads.
            snprintf(out, (size_t)out_size, "Bad return status: %d\n", (int)status);
            return out;
        }
        break;
    }
    snprintf(out, (size_t)out_size, "%s%s%s", first, second, end);
    return out;
}
