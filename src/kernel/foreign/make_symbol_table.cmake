# Makes the foreign symbol table, the stubs of the routines not built and
# the kernel's export list from fli_symbols.list.
#   cmake -DLIST=... -DTABLE=... -DEXPORTS=... -P make_symbol_table.cmake
file(STRINGS ${LIST} _lines REGEX "^[^#]")
set(_decls "")
set(_stubs "")
set(_pairs "")
set(_exports "")
set(_count 0)
foreach(_line ${_lines})
  string(REGEX REPLACE "[ \t]+" ";" _f "${_line}")
  list(GET _f 0 _name)
  list(GET _f 1 _group)
  list(LENGTH _f _n)
  set(_built 0)
  if(_n GREATER 2)
    list(GET _f 2 _mark)
    if(_mark STREQUAL "built")
      set(_built 1)
    endif()
  endif()
  string(APPEND _decls "void ${_name}(void);\n")
  if(NOT _group STREQUAL "tcl")
    string(APPEND _exports "  ${_name};\n")
    if(NOT _built)
      # NOT-BUILT: a routine of the interface whose body comes later.
      string(APPEND _stubs "void ${_name}(void) { routine_not_built(\"${_name}\"); }\n")
    endif()
  endif()
  string(APPEND _pairs "    {\"${_name}\", (void *)&${_name}, FLI_GROUP_${_group}},\n")
  math(EXPR _count "${_count} + 1")
endforeach()
file(WRITE ${TABLE}.tmp
"// Made by make_symbol_table.cmake from fli_symbols.list: do not edit.
#include \"kernel/foreign/fli_table.h\"
#include \"kernel/core/fail_guard.h\"

extern \"C\" {
${_decls}
${_stubs}}

const fli_symbol fli_symbol_table[FLI_SYMBOL_COUNT + 1] = {
${_pairs}    {nullptr, nullptr, 0},
};
static_assert(${_count} == FLI_SYMBOL_COUNT, \"the list holds every pair\");
")
file(WRITE ${EXPORTS}.tmp "{\n${_exports}  tvr_LoadRegion;\n  tvr_SetGenerics;\n  tvr_BeginElab;\n  tvr_EndElab;\n  tvr_main;\n  acc_error_flag;\n};\n")
file(WRITE ${VERSION}.tmp "{\n  global:\n${_exports}    tvr_LoadRegion;\n    tvr_SetGenerics;\n    tvr_BeginElab;\n    tvr_EndElab;\n    tvr_main;\n    acc_error_flag;\n  local: *;\n};\n")
foreach(_out ${TABLE} ${EXPORTS} ${VERSION})
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_out}.tmp ${_out})
  file(REMOVE ${_out}.tmp)
endforeach()
