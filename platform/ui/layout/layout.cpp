/*
 * Gathers requests for layout during a frame and settles them together. `MarkDirty` climbs from a
 * node to the topmost group that its size can affect and queues that as a root; `Flush` takes the
 * queue in rounds and hands each root to `Rebuild`, which fits and arranges the branch one axis at
 * a time. The queue and the root now being rebuilt live in one `Pending` from `Runtime`, through
 * which a running rebuild keeps its own branch from being queued again.
 */
#include "platform/ui/layout/layout.h"

#include "platform/core/runtime.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/layout_group.h"

namespace Platform::Layout {
namespace {

/// Layouts that keep unsettling each other get so many rounds in a frame.
constexpr int kMostRounds = 4;

struct Pending {
    std::vector<Ref<Node>> roots;
    Ref<Node> rebuilding;
};

void FitBranch(const Node& node, Axis axis) {
    for (const Node* child : node.children()) {
        if (child->activeSelf()) FitBranch(*child, axis);
    }
    // After the children, because a group on this node measures them by the sizes that their own
    // fitters have just set.
    if (auto* fitter = FindLive<ContentSizeFitter>(node)) fitter->Fit(axis);
}

void ArrangeBranch(const Node& node, Axis axis) {
    // Before the children, because a group further down divides the length that this one gives its
    // node.
    if (auto* group = FindLive<LayoutGroup>(node)) group->Arrange(axis);
    for (const Node* child : node.children()) {
        if (child->activeSelf()) ArrangeBranch(*child, axis);
    }
}

}  // namespace

void Rebuild(Node& root) {
    Pending& pending = Runtime::Get<Pending>();
    // Rebuilds can nest, so the outer root is put back on leaving, by whatever way.
    const Ref<Node> outer = std::exchange(pending.rebuilding, root);
    struct Restore {
        Ref<Node>& slot;
        Ref<Node> value;
        ~Restore() { slot = value; }
    } const restore{pending.rebuilding, outer};

    // Heights may depend on widths, as a wrapped label's does, so the second pass needs the first
    // one finished.
    for (const Axis axis : {kHorizontal, kVertical}) {
        FitBranch(root, axis);
        ArrangeBranch(root, axis);
    }
    // A request for this very root has now been met.
    std::erase(pending.roots, &root);
}

void MarkDirty(Node& node) {
    if (!node.activeInHierarchy()) return;

    // The climb stops at the first parent without a live group. For a label in a row in a column,
    // the root is the column.
    Node* root = &node;
    while (root->parentPointer() && FindLive<LayoutGroup>(*root->parentPointer())) root = root->parentPointer();
    if (!FindLive<LayoutGroup>(*root) && !FindLive<ContentSizeFitter>(*root)) return;

    Pending& pending = Runtime::Get<Pending>();
    if (pending.rebuilding && root->IsWithin(*pending.rebuilding)) return;
    if (std::find(pending.roots.begin(), pending.roots.end(), root) == pending.roots.end()) {
        pending.roots.emplace_back(root);
    }
}

void Flush() {
    Pending& pending = Runtime::Get<Pending>();
    for (int round = 0; round < kMostRounds && !pending.roots.empty(); ++round) {
        // Taken out first, so that roots marked during the rebuilds wait for the next round and
        // leave this loop's list alone. What remains after the last round stays queued for the
        // next flush.
        const std::vector<Ref<Node>> roots = std::exchange(pending.roots, {});
        for (const Ref<Node>& root : roots) {
            // A root inside another queued one is skipped, since rebuilding the outer one lays it
            // out too.
            const auto covers = [&](const Ref<Node>& other) {
                return other && other != root && root->IsWithin(*other);
            };
            if (root && std::none_of(roots.begin(), roots.end(), covers)) Rebuild(*root);
        }
    }
}

std::optional<float> PreferredSize(const Node& node, Axis axis) {
    // A group knows better than the picture behind it.
    if (const auto* group = FindLive<LayoutGroup>(node)) return group->PreferredSize(axis);

    // An empty optional compares less than any number, so wishes of none, 30 and 50 give 50, and
    // none at all gives none.
    std::optional<float> greatest;
    ForEachUiComponent(
        node, [&](const UiComponent& component) { greatest = std::max(greatest, component.PreferredSize(axis)); });
    return greatest;
}

}  // namespace Platform::Layout
