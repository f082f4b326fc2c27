#pragma once

#include "platform/ui/ui_component.h"

/// Rows, columns, grids and size fitters are worked out late in a frame in which something about them changed.
/// Widths are settled before heights; for each, fitters run from the leaves up, then groups from the root down.
namespace Platform::Layout {

/// Lays out the node and all below it now.
void Rebuild(Node& root);

inline void Rebuild(const Component& component) {
    Rebuild(component.node());
}

/// Asks for the layouts that depend on this node's size to be worked out again.
void MarkDirty(Node& node);
/// Works out all that were asked for.
void Flush();

/// What the group on the node needs, or else the most that its other components ask for, if any does.
std::optional<float> PreferredSize(const Node& node, Axis axis);

}  // namespace Platform::Layout
