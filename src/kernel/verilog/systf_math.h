// The conversion functions, $random and the $dist_ functions of the
// built-in system task table, and the plus-option and command tasks.
#pragma once
#include <cstdint>

// The conversions ($rtoi and $realtobits take one real argument).
int systf_rtoi(int data, int reason, int argument);
int systf_itor(int data, int reason, int argument);
int systf_realtobits(int data, int reason, int argument);
int systf_bitstoreal(int data, int reason, int argument);

// One step of $random's generator on the seed; the drawn value.
int32_t systf_random_step(int32_t *seed);
// One uniform draw in [0, 1) of the $dist_ generator on the seed.
double systf_dist_uniform_draw(int32_t *seed);
int systf_random(int data, int reason, int argument);
int systf_dist_uniform(int data, int reason, int argument);
int systf_dist_normal(int data, int reason, int argument);
int systf_dist_exponential(int data, int reason, int argument);
int systf_dist_poisson(int data, int reason, int argument);
int systf_dist_erlang(int data, int reason, int argument);
int systf_dist_chi_square(int data, int reason, int argument);
int systf_dist_t(int data, int reason, int argument);

// The rest of the first plus-option of the command line that begins with
// the text, or null; bound by the kernel (mc_scan_plusargs).
extern const char *(*systf_scan_plusargs)(const char *text);
int systf_test_plusargs(int data, int reason, int argument);
int systf_system(int data, int reason, int argument);

// The seed of $random calls without a seed argument back to 0.
void systf_random_reset();
