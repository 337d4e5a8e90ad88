// A member group file (".mbr" in the custom folder) as the filters read it:
// the group is combined for every kind of member, alone and with itself.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "library/foundation/data_file.h"
#include "program/frame/program_parts.h"
#include "program/records/member_groups.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp(ConnectProgramParts);
  WriteInput(MemberGroupPath("Fuzzed"), data, size);
  MEMBER_GROUP group;
  ReadMemberGroup("Fuzzed", group);
  MemberGroupNames();
  unsigned char flags[GROUP_FLAGS];
  for (int kind : {MEMBER_SCOUT, MEMBER_ADULT, MEMBER_POC, MEMBER_MBC, MEMBER_RELATIVE}) {
    int count = 0;
    if (GroupMembers(group, kind, &count) && (count < 0 || count > GROUP_FLAGS)) std::abort();
    CombineMemberGroups("Fuzzed", GROUPS_ANY, kind, flags);
    CombineMemberGroups("Fuzzed\tFuzzed\tMissing", GROUPS_ALL, kind, flags);
  }
  CFile::Remove(MemberGroupPath("Fuzzed"));
  FuzzCleanUp();
  return 0;
}
