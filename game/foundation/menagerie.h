#pragma once

#include "framework/core/trelix.h"

/// The game. It speaks the framework's and the platform's names without a prefix.
namespace Menagerie {
using namespace Trelix;
}  // namespace Menagerie
