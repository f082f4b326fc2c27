#pragma once

#include "game/shop/sales/ui/m_sale_pack_comp.h"

/// Knows which card belongs to which sale group.
namespace Menagerie::MSalePackPanelFactory {

/// The name of both the card's template and its atlas.
std::string_view AssetNameOf(ESaleGroup group);
/// Those two must be loaded.
std::shared_ptr<MSalePackComp> CreateSalePackCompByKey(const MSalePackMsg& pack, const Ref<Node>& parent);

}  // namespace Menagerie::MSalePackPanelFactory
