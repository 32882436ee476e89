// A canonical text of what the parser built, for tests and for looking at
// a file: the request's header values, then each cell with its constructs,
// ports, condition nodes and values (absent values as "-").
#pragma once
#include <cstdio>

struct sdf_option_rec;
struct sdf_cell_rec;

void sdf_dump_request(FILE *out, const sdf_option_rec *request);
void sdf_dump_cell(FILE *out, const sdf_cell_rec *cell, int index);
