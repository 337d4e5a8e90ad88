# Helpers shared by the folders' CMakeLists: source globbing and resource embedding.

# The project's own root, also when a parent project adds it as a subdirectory.
get_filename_component(QV_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# All .cpp files below a folder, found again whenever a file is added.
function(qv_glob_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Embeds every file below resources/<deliverable> into target, and defines
# there the function FUNCTION, which registers each file under its path
# relative to that folder ("dialogs/main.dlg"). Nothing registers while the
# program loads: its start calls the function (ConnectProgramParts,
# ConnectConverterParts), before anything looks a resource up; a second call
# does nothing. ONLY <folder> embeds just that subfolder, EXCEPT <folder>
# leaves it out, so a library shared by both programs can carry its own part
# of the resources.
function(qv_embed_resources target deliverable)
  cmake_parse_arguments(arg "" "ONLY;EXCEPT;FUNCTION" "" ${ARGN})
  if(NOT arg_FUNCTION)
    message(FATAL_ERROR "qv_embed_resources(${target}): name the FUNCTION that registers the files")
  endif()
  set(root ${QV_ROOT}/resources/${deliverable})
  if(arg_ONLY)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/${arg_ONLY}/*)
  else()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*)
  endif()
  if(arg_EXCEPT)
    list(FILTER files EXCLUDE REGEX "^${root}/${arg_EXCEPT}/")
  endif()
  list(SORT files)
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.S")
  set(cpp "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp")
  set(a "  .section .rodata\n")
  set(decl "")
  set(table "")
  set(i 0)
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${root} ${f})
    set(sym "qv_res_${target}_${i}")
    string(APPEND a "  .global ${sym}\n  .hidden ${sym}\n  .global ${sym}_end\n  .hidden ${sym}_end\n  .balign 16\n${sym}:\n  .incbin \"${f}\"\n${sym}_end:\n  .byte 0\n")
    string(APPEND decl "HIDDEN const char ${sym}[];\nHIDDEN const char ${sym}_end[];\n")
    string(APPEND table "  {\"${rel}\", ${sym}, ${sym}_end},\n")
    math(EXPR i "${i} + 1")
  endforeach()
  string(APPEND a "  .section .note.GNU-stack,\"\",@progbits\n")
  file(CONFIGURE OUTPUT ${asm} CONTENT "${a}")
  file(CONFIGURE OUTPUT ${cpp} CONTENT
"#include \"platform/resources.h\"
// The files' bytes are this library's own: no other looks them up by name.
#define HIDDEN extern __attribute__((visibility(\"hidden\")))
extern \"C\" {
${decl}}
namespace {
struct Entry { const char* name; const char* begin; const char* end; };
const Entry entries[] = {
${table}  {nullptr, nullptr, nullptr}
};
}
void ${arg_FUNCTION}() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  for (const Entry* e = entries; e->name; ++e)
    RegisterResource(\"${deliverable}\", e->name, e->begin, static_cast<size_t>(e->end - e->begin));
}
")
  set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS "${files}")
  target_sources(${target} PRIVATE ${asm} ${cpp})
endfunction()

function(qv_warnings target)
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${QV_WARNINGS}>)
endfunction()

# Code that only drives the program (tests, benchmarks) keeps AddressSanitizer
# in a sanitizer build; undefined behaviour is looked for in the program itself.
function(qv_driver_sanitizers target)
  if(QUORVANE_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  endif()
endfunction()

# Precompiles the window layer's headers, which are most of the compile time
# of a source file, once for first and reuses them in the other targets (they
# must share first's compile flags). For builds made once from scratch (CI's,
# the start command's): the compiler cache passes over files built with a
# precompiled header, so the worktrees' own builds leave it off.
set(QV_STD_PCH_HEADERS <algorithm> <cstring> <functional> <map> <memory> <string> <vector>)
set(QV_PCH_HEADERS ${QV_ROOT}/platform/afxwin.h ${QV_ROOT}/library/foundation/messages.h ${QV_STD_PCH_HEADERS})
# The platform layer below them has headers of its own only; its Qt window
# system takes Qt's widget headers, which cost it most.
set(QV_PLATFORM_PCH_HEADERS ${QV_ROOT}/platform/afxwin.h ${QV_STD_PCH_HEADERS})
set(QV_QT_PCH_HEADERS <QApplication> <QPainter> <QWidget> <QTimer> <QPointer> <QImage> <QScrollBar> <QStyle>
  <QStyleOption> <QFontMetrics> ${QV_STD_PCH_HEADERS})
function(qv_precompiled_headers first)
  target_precompile_headers(${first} PRIVATE ${QV_PCH_HEADERS})
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM ${first})
  endforeach()
endfunction()
