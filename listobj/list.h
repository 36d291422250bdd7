#pragma once

#include <cstdint>

namespace vp {

class Node;
using NodeP = Node*;

// Something that can stand on a List. The link lives inside the node, so a
// node stands on at most one list at a time. Nodes on lists are heap objects
// and are destroyed through this virtual destructor.
class Node {
 public:
  Node() = default;
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // The node whose Next is this one, found by walking the circle: O(n).
  // A node alone on its list is its own predecessor. The node must be on a list.
  NodeP Prev() const;

  // The following node; never null while the node is on a list. This is the
  // one raw pointer that owns in this code: the list's circle of links.
  NodeP Next = nullptr;
};

// An intrusive, singly linked, circular list that holds only its last node;
// the last node's Next is the first. Positions count from the first node (1)
// to Last (n). The list never allocates, copies or counts.
//
// Ownership: a node handed to Append or Insert belongs to the list; a node
// taken off with Remove belongs to whoever removed it; the destructor destroys
// every node still on the list.
class List {
 public:
  List() = default;  // empty
  ~List();           // removes and destroys every node, first node first: O(n)
  List(const List&) = delete;
  List& operator=(const List&) = delete;

  void Append(NodeP n);               // n becomes Last. O(1)
  void Insert(NodeP b, NodeP n);      // n in front of b; appends when b is null or the
                                      // list is empty; nothing when b is not on it. O(n)
  void Remove(NodeP n);               // unlinks n; nothing when n is not on it. O(n)
  void SwapInList(NodeP a, NodeP b);  // a and b of this list exchange positions. O(n)
  void Done();                        // what the destructor does, callable early. O(n)

  bool Empty() const { return Last == nullptr; }                       // O(1)
  NodeP Firs() const { return Last ? Last->Next : nullptr; }           // O(1)
  NodeP Next(NodeP n) const { return n == Last ? nullptr : n->Next; }  // O(1)
  NodeP Prev(NodeP n) const;  // null for the first node. O(n)
  NodeP NextCirc(NodeP n) const { return Last ? n->Next : nullptr; }  // O(1)
  NodeP Nth(std::int32_t k) const;  // k steps along Next from Last; null when empty. O(k)

  NodeP Last = nullptr;
};

}  // namespace vp
