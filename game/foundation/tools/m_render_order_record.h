#pragma once

#include "game/foundation/menagerie.h"
#include "platform/render/drawable.h"

namespace Menagerie {

/// Remembers the sorting orders of some renderers, so that a pooled effect can be handed back as it came.
class MRenderOrderRecord {
public:
    MRenderOrderRecord() = default;
    explicit MRenderOrderRecord(std::vector<Ref<Drawable>> renders) : _renders(std::move(renders)) {
        for (const Ref<Drawable>& render : _renders) _orders.push_back(render->sortingOrder());
    }

    const std::vector<Ref<Drawable>>& Renders() const { return _renders; }

    void ResetObjectOrder() const {
        for (std::size_t i = 0; i < _renders.size(); ++i) {
            if (_renders[i]) _renders[i]->SetSortingOrder(_orders[i]);
        }
    }

private:
    std::vector<Ref<Drawable>> _renders;
    std::vector<int> _orders;
};

}  // namespace Menagerie
