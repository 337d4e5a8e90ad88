# How the two programs and ZEL are linked, so that a start maps, relocates
# and touches as little as it can. Every page a start touches for the first
# time costs a fault; on a virtual machine that is most of what loading a
# program costs. Link options only: the objects compile as in every build.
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
set(QV_ZEL_LINK_OPTIONS LINKER:-Bsymbolic-functions)
if(QV_LLD)
  # Identical functions whose address is never taken folded into one; the
  # static initialisers and cold code grouped as GNU ld does.
  list(APPEND QV_ZEL_LINK_OPTIONS LINKER:--icf=safe LINKER:-z,keep-text-section-prefix)
endif()

function(qv_link_for_start)
  if(TARGET zel)
    target_link_options(zel PRIVATE ${QV_ZEL_LINK_OPTIONS})
  endif()
  if(QV_LD_PACKS_RELOCATIONS)
    foreach(program quorvane convertqv)
      if(TARGET ${program})
        target_link_options(${program} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
      endif()
    endforeach()
  endif()
endfunction()
