// The device tools' string package: copies, number checks and conversions,
// name lists kept in one blank-separated string (" a  b "), hierarchical and
// binary strings. Results are owned buffers from cu_alloc unless a routine
// says it answers a static buffer.
#pragma once

#include <stdio.h>

char *string_copy(const char *text);
char *global_copy(const char *text);
char *initialize_string();
char *add_name_to_string(const char *name, char *list);
char *new_name_string(const char *name);
int   name_in_string(const char *name, const char *list);
char *unique_names(char *text);
int   count_names(const char *text);
char *next_name(char *text);
int   name_in_list(const char *list, const char *word, const char *separators);
char *print_string(FILE *stream, char *list);
char *format_declaration(const char *text);  // static buffer of 1024
void  push_line_onto_stack(const char *line);
void  print_line_stack(FILE *stream);
char *i_to_a(int value);
char *f_to_a(double value);
int   a_to_i(const char *text);
double a_to_f(const char *text);
char *make_hier_name(const char *a, const char *b);
char *name_after_dot(const char *text);
char *name_before_last_dot(const char *text);
char *upper_string(char *text);
int   make_binary_string(int value, int width, char *out);
int   binary_string_value(const char *text);
int   valid_integer(const char *text);
int   valid_float(const char *text);
int   is_number(const char *value, int *out, const char *key);
int   is_floating_number(const char *value, double *out, const char *key);
char *center_string(const char *text, int width);  // static buffer of 1024

// The fields valid_integer and valid_float leave their values in.
int    sp_last_integer();
double sp_last_number();
