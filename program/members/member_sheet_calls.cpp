/*
 * Keeps one shared table of calls, whose pointers start out null.
 */
#include "program/members/member_sheet_calls.h"

MEMBER_SHEET_CALLS& MemberSheetCalls() {
  static MEMBER_SHEET_CALLS calls;
  return calls;
}
