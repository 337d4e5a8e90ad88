# How the two programs and ZEL are linked, so that a start maps, relocates
# and touches as little as it can. Every page a start touches for the first
# time costs a fault; on a virtual machine that is most of what loading a
# program costs.
include(CheckLinkerFlag)

# GNU ld 2.38 and later packs an executable's relative relocations (DT_RELR):
# the program's 9,800 take 2.5 KB instead of a 235 KB table read at every
# start, and it stays position independent. Its default layout also keeps the
# static initialisers and the cold code apart from the rest of the code.
check_linker_flag(CXX "-fuse-ld=bfd;LINKER:-z,pack-relative-relocs" QV_LD_PACKS_RELOCATIONS)

# ZEL binds its calls of its own functions at link time: the program defines
# copies of some inline functions, and a lookup for every call and every
# virtual function of ZEL's classes would find those first. Data is still
# looked up, so a static object both define remains one object.
# Only the GNU hash table of its symbols: the loader reads no other (the
# second table was 40 KB of every start's pages). The names of its classes'
# type descriptions stay its own (cmake/zel_exports.map): 116 lookups fewer.
set(QV_ZEL_EXPORTS ${CMAKE_CURRENT_LIST_DIR}/zel_exports.map)
set(QV_ZEL_LINK_OPTIONS LINKER:-Bsymbolic-functions LINKER:--hash-style=gnu LINKER:--version-script=${QV_ZEL_EXPORTS})
if(QV_LLD)
  # Identical functions whose address is never taken folded into one; the
  # static initialisers and cold code grouped as GNU ld does.
  list(APPEND QV_ZEL_LINK_OPTIONS LINKER:--icf=safe LINKER:-z,keep-text-section-prefix)
endif()

# The start order: the functions a start runs until the program idles, laid
# out together at the front of the code in the order of their first run, so
# that the code a start leaves resident (the kernel maps 64 KB around each
# fault of a file's page) is little more than the code it ran: 1.9 MB less
# for the program and ZEL together. The lists in cmake/start_order/ are made
# by scripts/start-order.sh; a name no longer there is passed over. Only the
# optimised builds compile a section per function and apply the order.
set(QV_START_ORDER_DIR ${CMAKE_CURRENT_LIST_DIR}/start_order)
set(QV_OPTIMISED $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
set(QV_START_ORDER_COMPILED zel platform platform_qt quorvane_records quorvane_rules quorvane_core quorvane)

# GNU ld reads no ordering file: a script fragment places the listed
# functions' sections, in order, in a section of their own ahead of .text
# (statements given with -T take their input sections before the default
# script's). The static initialisers, which all run first, lead it.
function(qv_start_order_script list out)
  file(STRINGS ${list} names REGEX "^[A-Za-z0-9_.$]+$")
  set(script "SECTIONS\n{\n  .text.start_order :\n  {\n    *(.text.startup .text.startup.*)\n")
  foreach(name IN LISTS names)
    string(APPEND script "    *(.text.${name} .text.unlikely.${name} .text.hot.${name})\n")
  endforeach()
  string(APPEND script "  }\n}\nINSERT BEFORE .text;\n")
  file(CONFIGURE OUTPUT ${out} CONTENT "${script}" @ONLY)
endfunction()

# Applies cmake/start_order/<list>.txt to target, linked by lld or, with
# bfd, by GNU ld.
function(qv_apply_start_order target list linker)
  set(file ${QV_START_ORDER_DIR}/${list}.txt)
  if(NOT EXISTS ${file})
    return()
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  if(linker STREQUAL "bfd")
    set(script ${PROJECT_BINARY_DIR}/start_order/${list}.ld)
    qv_start_order_script(${file} ${script})
    target_link_options(${target} PRIVATE $<${QV_OPTIMISED}:LINKER:-T,${script}>)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
  else()
    target_link_options(${target} PRIVATE
      $<${QV_OPTIMISED}:LINKER:--symbol-ordering-file=${file},--no-warn-symbol-ordering>)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${file})
  endif()
endfunction()

function(qv_link_for_start)
  foreach(target IN LISTS QV_START_ORDER_COMPILED)
    if(TARGET ${target})
      target_compile_options(${target} PRIVATE $<${QV_OPTIMISED}:-ffunction-sections>)
    endif()
  endforeach()
  if(TARGET zel)
    target_link_options(zel PRIVATE ${QV_ZEL_LINK_OPTIONS})
    set_property(TARGET zel APPEND PROPERTY LINK_DEPENDS ${QV_ZEL_EXPORTS})
    if(QV_LLD)
      qv_apply_start_order(zel zel lld)
    endif()
  endif()
  # The programs name Qt's libraries before ZEL, so the loader searches them
  # first: most of a start's symbol lookups are Qt's own, and each one looked
  # through ZEL's symbols and the C and C++ libraries before it reached Qt
  # (a million instructions of every start).
  if(QUORVANE_QT)
    find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
    set(qt_first)
    foreach(library Widgets Gui Core)
      get_target_property(file Qt6::${library} LOCATION)
      list(APPEND qt_first ${file})
    endforeach()
    foreach(program quorvane convertqv)
      if(TARGET ${program})
        target_link_options(${program} PRIVATE LINKER:--push-state,--no-as-needed ${qt_first} LINKER:--pop-state)
      endif()
    endforeach()
  endif()
  if(QV_LD_PACKS_RELOCATIONS)
    foreach(program quorvane convertqv)
      if(TARGET ${program})
        target_link_options(${program} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
      endif()
    endforeach()
  endif()
  if(TARGET quorvane)
    if(QV_LD_PACKS_RELOCATIONS)
      qv_apply_start_order(quorvane quorvane bfd)
    elseif(QV_LLD)
      qv_apply_start_order(quorvane quorvane lld)
    endif()
  endif()
endfunction()
