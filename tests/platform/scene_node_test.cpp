/*
 * These tests cover the node tree itself: lookup by path, cloning, sibling order, reparenting,
 * active flags and the handles that tell when a node is gone. Most of them build a bare tree on
 * the stack, since tree changes take effect at once. The destroy test uses the engine, because a
 * destroyed node leaves its parent only when a frame ends. A parent owns its children, so the raw
 * pointers here stay good only while the tree holds the node.
 */
#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scene_test_support.h"

namespace sc {
namespace {

using test::SceneTest;

TEST(SceneNode, FindWalksNamesAndTakesTheFirstOfRepeatedNames) {
  Node root("root");
  Node* a1 = root.create_child("a");
  Node* a2 = root.create_child("a");
  a1->create_child("b");
  Node* deep = a2->create_child("b")->create_child("c");
  EXPECT_EQ(root.find("a"), a1);
  EXPECT_EQ(root.find("a/b/c"), nullptr);  // the first "a" has no b/c; no search of the second
  EXPECT_EQ(a2->find("b/c"), deep);
  EXPECT_EQ(deep->find("../.."), a2);
  EXPECT_EQ(root.find(""), &root);
  EXPECT_EQ(root.find("missing/b"), nullptr);
  // Unlike find, this searches the whole subtree, so it reaches the c below the second "a".
  EXPECT_EQ(root.find_descendant("c"), deep);
  // Where names repeat, a path does not lead back to its node: find("a/b/c") from the root gave
  // null above.
  EXPECT_EQ(deep->path(), "root/a/b/c");
}

TEST(SceneNode, CloneCopiesTheSubtreeAndSettingsButNotListeners) {
  Node root("root");
  Node* tmpl = root.create_child("row");
  tmpl->is_template = true;
  tmpl->set_active(false);
  tmpl->rect.size = {300, 40};
  auto& button = tmpl->add<Button>();
  button.set_interactable(false);
  int clicks = 0;
  button.on_click.add([&] { ++clicks; });
  tmpl->create_child("Text")->add<Text>().set_text("template");
  // Shares its name with the first child, so find never returns it and the copy's second label has
  // to be read by index.
  tmpl->create_child("Text")->add<Text>().set_text("second");

  // The template is inactive and flagged as a template, but the copy comes out active and
  // unflagged, ready to be shown.
  Node* copy = clone(*tmpl, &root, "row3");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), &root);
  EXPECT_EQ(copy->name(), "row3");
  EXPECT_TRUE(copy->active_self());
  EXPECT_FALSE(copy->is_template);
  EXPECT_EQ(copy->rect.size, (Vec2{300, 40}));
  ASSERT_EQ(copy->child_count(), 2u);
  EXPECT_EQ(copy->find("Text")->get<Text>()->text(), "template");
  EXPECT_EQ(copy->child(1)->get<Text>()->text(), "second");

  Button* b = copy->get<Button>();
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->interactable());
  EXPECT_TRUE(b->on_click.empty());
  // Enabled first, so that the count of 0 shows the listener was not copied, not merely that the
  // button was disabled.
  b->set_interactable(true);
  b->click();
  EXPECT_EQ(clicks, 0);

  // The copy is its own: changing it leaves the template as it was.
  copy->find("Text")->get<Text>()->set_text("row");
  EXPECT_EQ(tmpl->find("Text")->get<Text>()->text(), "template");
  EXPECT_EQ(root.find("row"), tmpl);
  EXPECT_EQ(root.find("row3"), copy);
}

TEST(SceneNode, PathReferencesResolveInsideTheCopy) {
  Node root("root");
  Node* tmpl = root.create_child("bt");
  auto& b = tmpl->add<Button>();
  // The path is looked up from the button's own node, which is what lets a copy find its own "bg".
  b.target = PathRef("bg");
  Image& img = tmpl->create_child("bg")->add<Image>();
  b.set_interactable(false);
  EXPECT_EQ(img.state_tint, b.disabled_color);

  Node* copy = clone(*tmpl, &root, "bt2");
  Button* cb = copy->get<Button>();
  // Changing the state tints the target at once. A copied pointer in place of the path would tint
  // the template's image here.
  cb->set_interactable(true);
  EXPECT_EQ(copy->find("bg")->get<Image>()->state_tint, cb->normal_color);
  EXPECT_EQ(img.state_tint, b.disabled_color);  // the template's image is not the copy's
}

TEST_F(SceneTest, DestroyLeavesTheParentAtTheEndOfTheFrame) {
  Node* list = canvas.create_child("list");
  Node* first = list->create_child("e0");
  Node* child_of_first = first->create_child("inner");
  list->create_child("e1");
  // Handles to the node and to a child of it: destroying the parent must empty both.
  NodeRef ref = first, inner = child_of_first;

  first->destroy();
  EXPECT_EQ(list->child_count(), 2u);  // still there during the frame
  EXPECT_TRUE(ref);
  EXPECT_EQ(list->find("e0"), nullptr);  // but no longer found by name

  engine.run_frames(1);
  EXPECT_EQ(list->child_count(), 1u);
  EXPECT_EQ(list->child(0)->name(), "e1");
  EXPECT_FALSE(ref);
  EXPECT_FALSE(inner);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(SceneNode, HandlesStayEmptyWhenTheirSlotIsReused) {
  NodeRef old;
  {
    Node gone("gone");
    // The handle must remember more than the slot, or it would give the new node once the slot is
    // taken again. The checks below hold whether or not the slot is reused.
    old = &gone;
    EXPECT_EQ(old.get(), &gone);
  }
  Node reuse("reuse");  // likely takes the freed slot
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_EQ(NodeRef(&reuse).get(), &reuse);
}

TEST(SceneNode, SiblingOrderAndReparenting) {
  Node root("root");
  Node* a = root.create_child("a");
  Node* b = root.create_child("b");
  Node* c = root.create_child("c");
  // The order is now c, a, b, and moving a to the end below makes it c, b, a.
  c->set_sibling_index(0);
  EXPECT_EQ(root.child(0), c);
  EXPECT_EQ(a->sibling_index(), 1);
  a->set_sibling_index(-1);  // last
  EXPECT_EQ(root.child(2), a);

  b->set_parent(a);
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(root.child_count(), 2u);
  // Allowing this would cut both nodes off from the root in a ring. The call leaves the tree as it
  // was and does not throw.
  a->set_parent(b);  // under its own child: refused
  EXPECT_EQ(a->parent(), &root);

  // Detach all, attach again in a chosen order.
  std::vector<std::unique_ptr<Node>> kept;
  while (root.child_count()) kept.push_back(root.child(0)->detach());
  // Created while the root is empty, so it comes first. Only c and a were detached from the root,
  // as b travels along under a.
  Node* front = root.create_child("new");
  for (auto& k : kept) root.add_child(std::move(k));
  EXPECT_EQ(root.child(0), front);
  EXPECT_EQ(root.child(1)->name(), "c");
  EXPECT_EQ(root.child(2)->name(), "a");
}

TEST(SceneNode, ActiveInHierarchyFollowsTheParents) {
  Node root("root");
  Node* mid = root.create_child("mid");
  Node* leaf = mid->create_child("leaf");
  mid->set_active(false);
  // A node's own flag is left alone when a parent is switched off, so switching the parent on
  // again restores the leaf.
  EXPECT_TRUE(leaf->active_self());
  EXPECT_FALSE(leaf->active_in_hierarchy());
  mid->set_active(true);
  EXPECT_TRUE(leaf->active_in_hierarchy());
}

}  // namespace
}  // namespace sc
