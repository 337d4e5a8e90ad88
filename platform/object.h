// CObject with run-time class information and dynamic creation, as the
// framework's classes and the document template use them.
#pragma once

// Describes classes at run time through static CRuntimeClass records, each leading to its base's
// record by a function. A class declares its record with a DECLARE macro and defines it with the
// matching IMPLEMENT macro in one source file. The virtual GetRuntimeClass then gives the record
// of an object's real class, from which IsKindOf walks up the bases.
class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  // Null for a class made with IMPLEMENT_DYNAMIC; CreateObject then returns null instead of an
  // object.
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* (*m_pfnGetBaseClass)();

  CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
  bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
public:
  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  bool IsKindOf(const CRuntimeClass* c) const { return GetRuntimeClass()->IsDerivedFrom(c); }
  static const CRuntimeClass* GetThisClass();
  static const CRuntimeClass classCObject;
};

inline bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  // Records are compared by address, not by name, and the walk starts at the class itself, so a
  // class counts as derived from itself. A null base matches nothing.
  for (const CRuntimeClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
    if (c == base) return true;
  return false;
}

#define RUNTIME_CLASS(name) (name::GetThisClass())

// Leaves the class in its public section, so private members after the macro need their own label.
#define DECLARE_DYNAMIC(name)                                   \
public:                                                         \
  static const CRuntimeClass class##name;                       \
  static const CRuntimeClass* GetThisClass();                   \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(name) \
  DECLARE_DYNAMIC(name)         \
  static CObject* CreateObject();

#define QV_RUNTIME_CLASS_BODY(name, base, create)                                     \
  const CRuntimeClass name::class##name = {#name, create, &base::GetThisClass};       \
  const CRuntimeClass* name::GetThisClass() { return &name::class##name; }           \
  const CRuntimeClass* name::GetRuntimeClass() const { return &name::class##name; }

#define IMPLEMENT_DYNAMIC(name, base) QV_RUNTIME_CLASS_BODY(name, base, nullptr)

// The class needs a default constructor, and the caller owns the object that new returns.
#define IMPLEMENT_DYNCREATE(name, base)               \
  CObject* name::CreateObject() { return new name; }  \
  QV_RUNTIME_CLASS_BODY(name, base, &name::CreateObject)
