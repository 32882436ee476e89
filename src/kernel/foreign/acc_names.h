// The access routines' common services: messages, the string buffer, the
// configuration's defaults, the acc pool, escaped names, object names and
// paths, definition names, terminal kinds and lookup.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/foreign/acc_object.h"

struct systf_instance_rec;

constexpr size_t ACC_STRING_BUFFER_SIZE = 4096;

void acc_error(const char *routine, const char *format, ...) __attribute__((format(printf, 2, 3)));
void acc_message(const char *routine, const char *format, ...) __attribute__((format(printf, 2, 3)));

char *acc_string_buffer_add(const char *text);
char *acc_string_buffer_append(const char *text);
void acc_string_buffer_clear(void);

void acc_config_defaults(void);

void *acc_pool_alloc(size_t size);
void acc_pool_destroy(systf_instance_rec *inst);
// Every instance's pool and the pool of calls outside instances (restart).
void acc_pool_destroy_all(void);

int vl_name_needs_escape(const char *name);
int vl_escaped_name(const char *name, char *out, size_t size);

const char *acc_object_name(const void *object, char *buf, size_t size, int verilog_form);
const char *acc_object_path(const void *object);
void acc_scope_path(const void *scope, char *buf, size_t size);
const char *acc_primitive_type_name(const void *object);
const char *acc_gate_keyword(int32_t full_type);
int32_t acc_terminal_kind(const void *primitive, int index);

int acc_name_matches(const char *name, const void *object);
const char *acc_split_path(const char *text, int *count, const char **components, int max, char *buf,
                           size_t size);
void *acc_lookup_path(void *scope, int count, const char **components);
hier_rec *acc_first_top_module(void);
void *acc_inside_net(void *element);
