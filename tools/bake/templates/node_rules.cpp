#include "tools/bake/templates/node_rules.h"

#include <array>

#include "tools/bake/pipeline/registry.h"

namespace Bake {
namespace {

constexpr std::array<std::string_view, 5> kRectKeys = {"anchor", "pivot", "pos", "size", "insets"};

/// A rectangle's fields may stand on the node itself, where a `use` can change them with one word.
void GatherRect(Value& node) {
    Value rect = node.Take("Rect");
    for (const std::string_view key : kRectKeys) {
        Value field = node.Take(key);
        if (field.isNull()) continue;
        if (rect.isNull()) rect = Value::Object(node.where());
        if (!rect.Find(key)) rect.Set(key, std::move(field));
    }
    // First, so that the other components find their rectangle laid out.
    if (!rect.isNull()) node.members().emplace(node.members().begin(), "Rect", std::move(rect));
}

}  // namespace

Value ApplyNodeRules(Job& job, Value node) {
    for (const auto& [key, rewrite] : Registry::Instance().nodeRules) {
        if (node.Find(key)) rewrite(job, node);
    }
    GatherRect(node);

    if (Value* children = node.Find("children")) {
        for (Value& child : children->items()) child = ApplyNodeRules(job, std::move(child));
    }
    return node;
}

}  // namespace Bake
