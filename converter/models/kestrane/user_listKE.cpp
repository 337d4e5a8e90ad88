#include "converter/models/kestrane/user_listKE.h"

#include <cstring>

CUserListKE UserListKE;

void CUserListKE::Reset() { std::memset(static_cast<USER_LIST_KE*>(this), 0, sizeof(USER_LIST_KE)); }
