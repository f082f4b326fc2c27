#pragma once

#include "game/shop/sales/m_sale_group.h"

namespace Menagerie {

class MSalePackModule;

namespace MSaleGroupFactory {

/// The group of the record's id, listening to its trigger; null for an id that is no `ESaleGroup`.
std::unique_ptr<MSaleGroup> CreateSaleGroup(MSalePackModule& module, std::shared_ptr<MSaleGroupArgs> args);

}  // namespace MSaleGroupFactory
}  // namespace Menagerie
