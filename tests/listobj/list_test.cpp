/*
 * Exercises a circular list whose Last node links back to the first, with attention to the ends,
 * where Last has to move or stay. Filled builds a list of numbered items, and Walk reads the ids
 * back while checking that the circle closes. Nodes still linked are destroyed with the list, so a
 * test deletes a node it has removed, and an item on the stack must not remain linked.
 */
#include "listobj/list.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace vp {
namespace {

struct Item : Node {
  Item(int id, std::vector<int>* destroyed = nullptr) : Id(id), Destroyed(destroyed) {}
  ~Item() override {
    if (Destroyed != nullptr) Destroyed->push_back(Id);
  }
  int Id;
  // Null means no record is kept. Otherwise the vector must outlive the item, because the
  // destructor writes to it.
  std::vector<int>* Destroyed;
};

// Follows the links from the first node all the way round and returns the ids
// in order. Fails the test if the walk does not come back to the first node
// right after Last within `limit` steps.
std::vector<int> Walk(const List& list, int limit = 100) {
  std::vector<int> ids;
  if (list.Last == nullptr) return ids;
  NodeP first = list.Last->Next;
  NodeP n = first;
  // The condition comes last because n starts out equal to first; a list of one node runs the body
  // once.
  do {
    ids.push_back(static_cast<Item*>(n)->Id);
    if (n == list.Last && n->Next != first) ADD_FAILURE() << "Last does not link to the first node";
    n = n->Next;
    if (static_cast<int>(ids.size()) > limit) {
      ADD_FAILURE() << "the links do not close into a circle";
      return ids;
    }
  } while (n != first);
  EXPECT_EQ(static_cast<Item*>(list.Last)->Id, ids.back())
      << "Last is not the node before the first";
  return ids;
}

// A list of items 1..n, owned by the list, with the items reachable by id.
struct Filled {
  explicit Filled(int n) {
    for (int i = 1; i <= n; ++i) {
      items.push_back(new Item(i));
      list.Append(items.back());
    }
  }
  // Ids start at 1, and items keeps the order of creation, so f[3] is the node with id 3 wherever
  // it has moved in the list, or even after its removal.
  Item* operator[](int id) const { return items[id - 1]; }
  List list;
  std::vector<Item*> items;
};

TEST(List, StartsEmpty) {
  List list;
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(list.Firs(), nullptr);
  // An empty list gives null for any position, since there is nothing to count round.
  EXPECT_EQ(list.Nth(1), nullptr);
  EXPECT_EQ(list.Nth(0), nullptr);
}

TEST(List, AppendToEmptyPointsToItself) {
  List list;
  Item* a = new Item(1);
  list.Append(a);
  EXPECT_EQ(a->Next, a);
  EXPECT_EQ(list.Firs(), a);
  EXPECT_EQ(list.Last, a);
  EXPECT_FALSE(list.Empty());
}

TEST(List, AppendKeepsOrder) {
  Filled f(4);
  EXPECT_EQ(Walk(f.list), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(f.list.Firs(), f[1]);
  EXPECT_EQ(f.list.Last, f[4]);
}

TEST(List, InsertInFrontOfFirstMakesItFirst) {
  Filled f(3);
  // The new node goes between Last and the old first node, so it becomes first without any change
  // to Last.
  f.list.Insert(f.list.Firs(), new Item(9));
  EXPECT_EQ(Walk(f.list), (std::vector<int>{9, 1, 2, 3}));
  EXPECT_EQ(f.list.Last, f[3]);
}

TEST(List, InsertInFrontOfLastKeepsLast) {
  Filled f(3);
  f.list.Insert(f[3], new Item(9));
  EXPECT_EQ(Walk(f.list), (std::vector<int>{1, 2, 9, 3}));
  EXPECT_EQ(f.list.Last, f[3]);
}

TEST(List, InsertInTheMiddle) {
  Filled f(3);
  f.list.Insert(f[2], new Item(9));
  EXPECT_EQ(Walk(f.list), (std::vector<int>{1, 9, 2, 3}));
}

TEST(List, InsertInFrontOfTheOnlyNode) {
  Filled f(1);
  f.list.Insert(f[1], new Item(9));
  EXPECT_EQ(Walk(f.list), (std::vector<int>{9, 1}));
  EXPECT_EQ(f.list.Last, f[1]);
}

TEST(List, InsertWithoutReferenceAppends) {
  Filled f(2);
  f.list.Insert(nullptr, new Item(9));
  EXPECT_EQ(Walk(f.list), (std::vector<int>{1, 2, 9}));
  List empty;
  Item* other = new Item(5);
  // Belongs to no list. In an empty list the reference cannot be found, yet the new node is
  // appended, unlike in a filled list with a stranger as reference.
  Item reference(6);
  empty.Insert(&reference, other);
  EXPECT_EQ(Walk(empty), (std::vector<int>{5}));
}

TEST(List, InsertBeforeAStrangerChangesNothing) {
  Filled f(3);
  Filled elsewhere(2);
  // A local object: if the list took it in, the list's destructor would try to delete it. Its null
  // Next shows that it was left alone.
  Item lone(9);
  f.list.Insert(elsewhere[1], &lone);
  EXPECT_EQ(Walk(f.list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(lone.Next, nullptr);
  EXPECT_EQ(Walk(elsewhere.list), (std::vector<int>{1, 2}));
}

TEST(List, RemoveOnlyNodeEmpties) {
  Filled f(1);
  f.list.Remove(f[1]);
  EXPECT_TRUE(f.list.Empty());
  // Remove unlinks without destroying, so the node is still valid here and the test has to free
  // it.
  delete f[1];
}

TEST(List, RemoveCases) {
  struct Case {
    int remove;
    std::vector<int> after;
    int last;
  };
  // Removing the last of four moves Last back to 3; removing the first or a middle node leaves
  // Last at 4.
  const std::array<Case, 3> cases = {{{4, {1, 2, 3}, 3}, {1, {2, 3, 4}, 4}, {3, {1, 2, 4}, 4}}};
  for (const Case& c : cases) {
    Filled f(4);
    Item* gone = f[c.remove];
    f.list.Remove(gone);
    EXPECT_EQ(Walk(f.list), c.after) << "removing " << c.remove;
    EXPECT_EQ(static_cast<Item*>(f.list.Last)->Id, c.last) << "removing " << c.remove;
    delete gone;
  }
}

TEST(List, RemoveOfAStrangerChangesNothing) {
  Filled f(3);
  Item lone(9);
  // The link to itself makes the item look like the sole node of another list, so a set Next is no
  // proof of membership.
  lone.Next = &lone;
  f.list.Remove(&lone);
  EXPECT_EQ(Walk(f.list), (std::vector<int>{1, 2, 3}));
  List empty;
  empty.Remove(&lone);
  EXPECT_TRUE(empty.Empty());
}

TEST(List, SwapCases) {
  struct Case {
    int size, a, b;
    std::vector<int> after;
    int last;
  };
  // Last has to name whichever node ends up at the end: swapping 4 and 5 of five leaves node 4
  // there. First and last are neighbours as well, through the closing link, and in a list of two
  // each node stands both before and after the other.
  const std::vector<Case> cases = {
      {5, 2, 3, {1, 3, 2, 4, 5}, 5},  // neighbours
      {5, 3, 2, {1, 3, 2, 4, 5}, 5},  // neighbours, other order
      {5, 4, 5, {1, 2, 3, 5, 4}, 4},  // neighbours at the end
      {5, 5, 4, {1, 2, 3, 5, 4}, 4},
      {5, 1, 2, {2, 1, 3, 4, 5}, 5},  // neighbours at the start
      {5, 1, 5, {5, 2, 3, 4, 1}, 1},  // first with last
      {5, 5, 1, {5, 2, 3, 4, 1}, 1},
      {5, 2, 4, {1, 4, 3, 2, 5}, 5},  // apart
      {2, 1, 2, {2, 1}, 1},           // the two nodes of a two-node list
      {2, 2, 1, {2, 1}, 1},
      {5, 3, 3, {1, 2, 3, 4, 5}, 5},  // a node with itself
      {1, 1, 1, {1}, 1},
  };
  for (const Case& c : cases) {
    // A fresh list for each row, since the expected orders assume that the items start as 1..size.
    Filled f(c.size);
    f.list.SwapInList(f[c.a], f[c.b]);
    EXPECT_EQ(Walk(f.list), c.after) << "swap " << c.a << " with " << c.b << " of " << c.size;
    EXPECT_EQ(static_cast<Item*>(f.list.Last)->Id, c.last)
        << "swap " << c.a << " with " << c.b << " of " << c.size;
  }
}

TEST(List, NeighboursAndEnds) {
  Filled f(3);
  // The list's Next and Prev stop at the ends with null, while NextCirc and the node's own Prev go
  // on round the circle.
  EXPECT_EQ(f.list.Next(f[3]), nullptr);
  EXPECT_EQ(f.list.Next(f[1]), f[2]);
  EXPECT_EQ(f.list.NextCirc(f[3]), f[1]);
  EXPECT_EQ(f.list.NextCirc(f[2]), f[3]);
  EXPECT_EQ(f.list.Prev(f[1]), nullptr);
  EXPECT_EQ(f.list.Prev(f[3]), f[2]);
  EXPECT_EQ(f[1]->Prev(), f[3]);
  EXPECT_EQ(f[2]->Prev(), f[1]);
}

TEST(List, PrevOfALoneNodeIsItself) {
  Filled f(1);
  EXPECT_EQ(f[1]->Prev(), f[1]);
  EXPECT_EQ(f.list.Prev(f[1]), nullptr);
  EXPECT_EQ(f.list.NextCirc(f[1]), f[1]);
}

TEST(List, NthCountsFromLast) {
  Filled f(4);
  struct Case {
    int k, id;
  };
  // Zero and negative positions give Last, and positions past the end go round again: in a list of
  // four, 5 comes to 1 and 11 comes to 3.
  for (Case c :
       {Case{0, 4}, Case{-3, 4}, Case{1, 1}, Case{2, 2}, Case{4, 4}, Case{5, 1}, Case{11, 3}}) {
    EXPECT_EQ(static_cast<Item*>(f.list.Nth(c.k))->Id, c.id) << "Nth(" << c.k << ")";
  }
}

TEST(List, DoneDestroysEachNodeOnceFirstFirst) {
  std::vector<int> destroyed;
  List list;
  for (int i = 1; i <= 4; ++i) list.Append(new Item(i, &destroyed));
  // Makes the list order differ from the order of creation, so the ids recorded below show which
  // of the two Done follows.
  list.SwapInList(list.Firs(), list.Last);
  list.Done();
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(destroyed, (std::vector<int>{4, 2, 3, 1}));
  // A second call finds an empty list, and the record must not grow.
  list.Done();
  EXPECT_EQ(destroyed.size(), 4u);
}

TEST(List, DestructorDestroysWhatIsLeft) {
  std::vector<int> destroyed;
  Item* kept = new Item(2, &destroyed);
  {
    List list;
    list.Append(new Item(1, &destroyed));
    list.Append(kept);
    list.Append(new Item(3, &destroyed));
    // Taken out before the scope ends, so the list's destructor passes over it and id 2 is
    // recorded only at the delete below.
    list.Remove(kept);
  }
  EXPECT_EQ(destroyed, (std::vector<int>{1, 3}));
  delete kept;
  EXPECT_EQ(destroyed, (std::vector<int>{1, 3, 2}));
}

}  // namespace
}  // namespace vp
