#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "platform/afxwin.h"
#include "platform/headless.h"

namespace {

// A window that deletes itself once destroyed, as frames, views and
// delete-on-destroy controls do. Its storage is never given back: delete
// fills it with a pattern, so any write after the delete shows as a changed
// byte even without a memory checker.
class CSelfDeleting : public CWnd {
public:
  static void* operator new(size_t size) {
    EXPECT_LE(size, sizeof storage);
    return storage;
  }
  static void operator delete(void* p, size_t size) {
    std::memset(p, kFreed, size);
    freedSize = size;
  }
  static bool UntouchedSinceDelete() {
    if (freedSize == 0) return false;
    for (size_t i = 0; i < freedSize; ++i)
      if (storage[i] != kFreed) return false;
    return true;
  }

  BOOL CreateTop() { return CreateEx(0, "QvTest", "Closes itself", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0); }
  void PostNcDestroy() override { delete this; }

  static constexpr unsigned char kFreed = 0xDD;
  alignas(std::max_align_t) static inline unsigned char storage[4096];
  static inline size_t freedSize = 0;

protected:
  afx_msg void OnClose() { DestroyWindow(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfDeleting, CWnd)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

struct CLOSE_WAY {
  const char* name;
  UINT message;
  WPARAM wParam;
};

TEST(SelfDeletingWindows, NothingIsWrittenAfterTheHandlerDeletedTheObject) {
  // Straight to the handler, through the system menu (the close box) whose
  // default handling sends WM_CLOSE from inside another message, and a plain
  // destroy.
  const CLOSE_WAY ways[] = {{"close", WM_CLOSE, 0}, {"close box", WM_SYSCOMMAND, SC_CLOSE}, {"destroy", 0, 0}};
  for (const CLOSE_WAY& way : ways) {
    SCOPED_TRACE(way.name);
    CSelfDeleting::freedSize = 0;
    auto* w = new CSelfDeleting;
    ASSERT_TRUE(w->CreateTop());
    HWND h = w->m_hWnd;
    if (way.message)
      ::SendMessage(h, way.message, way.wParam, 0);
    else
      ::DestroyWindow(h);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_TRUE(CSelfDeleting::UntouchedSinceDelete());
  }
}

}  // namespace
