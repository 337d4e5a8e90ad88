// The collection classes the code uses, as thin types over the standard library.
#pragma once
#include <algorithm>
#include <vector>

#include "platform/cstring.h"
#include "platform/wintypes.h"

// An array with int indices. They are not checked: except in SetAtGrow and InsertAt, which can
// grow the array, an element index must lie in 0..GetSize()-1. A call that changes the size may
// move the elements, so pointers from GetData and references from operator[] must not be kept
// across it.
template <class T, class ARG = const T&>
class CArray {
public:
  int GetSize() const { return static_cast<int>(v_.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return v_.empty(); }
  // A negative size counts as 0; added elements are value-initialized, so numbers start at 0.
  void SetSize(int n, int /*growBy*/ = -1) { v_.resize(static_cast<size_t>(n > 0 ? n : 0)); }
  void RemoveAll() { v_.clear(); }
  T GetAt(int i) const { return v_[static_cast<size_t>(i)]; }
  T& ElementAt(int i) { return v_[static_cast<size_t>(i)]; }
  void SetAt(int i, ARG value) { v_[static_cast<size_t>(i)] = value; }
  void SetAtGrow(int i, ARG value) {
    if (i >= GetSize()) SetSize(i + 1);
    v_[static_cast<size_t>(i)] = value;
  }
  int Add(ARG value) { v_.push_back(value); return GetSize() - 1; }
  int Append(const CArray& o) { int at = GetSize(); v_.insert(v_.end(), o.v_.begin(), o.v_.end()); return at; }
  void Copy(const CArray& o) { v_ = o.v_; }
  void InsertAt(int i, ARG value, int count = 1) {
    // An index past the end fills the gap first: inserting one value at 5 into an array of 3 makes
    // elements 3 and 4 default values and the size 6.
    if (i > GetSize()) SetSize(i);
    v_.insert(v_.begin() + i, static_cast<size_t>(count), value);
  }
  void RemoveAt(int i, int count = 1) { v_.erase(v_.begin() + i, v_.begin() + i + count); }
  T& operator[](int i) { return v_[static_cast<size_t>(i)]; }
  const T& operator[](int i) const { return v_[static_cast<size_t>(i)]; }
  T* GetData() { return v_.data(); }
  const T* GetData() const { return v_.data(); }

  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }

private:
  std::vector<T> v_;
};

using CStringArray = CArray<CString, const char*>;
using CDWordArray = CArray<DWORD, DWORD>;
using CUIntArray = CArray<UINT, UINT>;
using CWordArray = CArray<WORD, WORD>;
using CByteArray = CArray<BYTE, BYTE>;
using CPtrArray = CArray<void*, void*>;

// Positions in a list are opaque handles; nullptr ends a walk.
using POSITION = void*;

// A doubly linked list that owns its nodes. A POSITION is the address of a node, so it survives
// changes elsewhere in the list and ends with its own node.
template <class T, class ARG = const T&>
class CList {
  struct Node {
    T value;
    Node* prev;
    Node* next;
  };

public:
  CList() = default;
  CList(const CList& o) { for (Node* n = o.head_; n; n = n->next) AddTail(n->value); }
  CList& operator=(const CList& o) {
    if (this != &o) {
      RemoveAll();
      for (Node* n = o.head_; n; n = n->next) AddTail(n->value);
    }
    return *this;
  }
  ~CList() { RemoveAll(); }

  int GetCount() const { return count_; }
  int GetSize() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  void RemoveAll() {
    while (head_) RemoveAt(head_);
  }
  POSITION AddHead(ARG v) { return InsertBefore(head_, v); }
  POSITION AddTail(ARG v) { return InsertAfter(tail_, v); }
  // The value is copied out before its node is deleted. The list must not be empty.
  T RemoveHead() { T v = head_->value; RemoveAt(head_); return v; }
  T RemoveTail() { T v = tail_->value; RemoveAt(tail_); return v; }
  T& GetHead() { return head_->value; }
  T& GetTail() { return tail_->value; }
  POSITION GetHeadPosition() const { return head_; }
  POSITION GetTailPosition() const { return tail_; }
  // pos moves on before the value is returned, so a caller who kept the old position can remove
  // that element and continue the walk.
  T& GetNext(POSITION& pos) const {
    Node* n = static_cast<Node*>(pos);
    pos = n->next;
    return n->value;
  }
  T& GetPrev(POSITION& pos) const {
    Node* n = static_cast<Node*>(pos);
    pos = n->prev;
    return n->value;
  }
  T& GetAt(POSITION pos) const { return static_cast<Node*>(pos)->value; }
  void SetAt(POSITION pos, ARG v) { static_cast<Node*>(pos)->value = v; }
  // Where a neighbour is missing, head_ or tail_ takes the link instead; removing the only node
  // leaves both null.
  void RemoveAt(POSITION pos) {
    Node* n = static_cast<Node*>(pos);
    (n->prev ? n->prev->next : head_) = n->next;
    (n->next ? n->next->prev : tail_) = n->prev;
    delete n;
    --count_;
  }
  // A null position inserts at the head (before) or the tail (after).
  POSITION InsertBefore(POSITION pos, ARG v) {
    Node* at = static_cast<Node*>(pos);
    if (!at) at = head_;
    Node* n = new Node{T(v), at ? at->prev : nullptr, at};
    Link(n);
    return n;
  }
  POSITION InsertAfter(POSITION pos, ARG v) {
    Node* at = static_cast<Node*>(pos);
    if (!at) at = tail_;
    Node* n = new Node{T(v), at, at ? at->next : nullptr};
    Link(n);
    return n;
  }
  // The search starts behind after, so passing the last hit finds the next equal value.
  POSITION Find(ARG v, POSITION after = nullptr) const {
    for (Node* n = after ? static_cast<Node*>(after)->next : head_; n; n = n->next)
      if (n->value == v) return n;
    return nullptr;
  }
  POSITION FindIndex(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    Node* n = head_;
    while (index--) n = n->next;
    return n;
  }

private:
  // Expects n's own prev and next to be set, and makes the neighbours, or head_ and tail_, point
  // back to it. In an empty list n becomes both head and tail.
  void Link(Node* n) {
    (n->prev ? n->prev->next : head_) = n;
    (n->next ? n->next->prev : tail_) = n;
    ++count_;
  }
  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  int count_ = 0;
};

using CStringList = CList<CString, const char*>;
using CPtrList = CList<void*, void*>;
