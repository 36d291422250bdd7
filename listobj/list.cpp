#include "listobj/list.h"

namespace vp {

NodeP Node::Prev() const {
  NodeP p = Next;
  while (p->Next != this) p = p->Next;
  return p;
}

List::~List() {
  Done();
}

void List::Append(NodeP n) {
  if (Last == nullptr) {
    Last = n;
  } else {
    n->Next = Last->Next;
  }
  Last->Next = n;
  Last = n;
}

// The node whose Next is target, searched once around the circle from Last;
// null when target is not on this list.
static NodeP FindPredecessor(NodeP last, NodeP target) {
  NodeP q = last;
  for (;;) {
    if (q->Next == target) return q;
    if (q->Next == last) return nullptr;
    q = q->Next;
  }
}

void List::Insert(NodeP b, NodeP n) {
  if (b == nullptr || Last == nullptr) {
    Append(n);
    return;
  }
  NodeP q = FindPredecessor(Last, b);
  if (q == nullptr) return;
  n->Next = b;
  q->Next = n;
}

void List::Remove(NodeP n) {
  if (Last == nullptr) return;
  NodeP q = FindPredecessor(Last, n);
  if (q == nullptr) return;
  q->Next = n->Next;
  if (n == Last) Last = (q == n) ? nullptr : q;
}

void List::SwapInList(NodeP a, NodeP b) {
  if (a == b) return;
  NodeP pa = a->Prev();
  NodeP pb = b->Prev();
  // The order of these assignments makes neighbours come out right as well:
  // when a->Next is b, pb is a and a briefly points to itself.
  pa->Next = b;
  pb->Next = a;
  NodeP t = a->Next;
  a->Next = b->Next;
  b->Next = t;
  if (Last == b) {
    Last = a;
  } else if (Last == a) {
    Last = b;
  }
}

void List::Done() {
  while (Last != nullptr) {
    NodeP first = Last->Next;
    Remove(first);
    delete first;
  }
}

NodeP List::Prev(NodeP n) const {
  return n == Firs() ? nullptr : n->Prev();
}

NodeP List::Nth(std::int32_t k) const {
  if (Last == nullptr) return nullptr;
  NodeP p = Last;
  for (std::int32_t i = 0; i < k; ++i) p = p->Next;
  return p;
}

}  // namespace vp
