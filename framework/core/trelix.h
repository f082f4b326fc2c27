#pragma once

namespace Platform {}

/// The application framework. It speaks the platform's names without a prefix.
namespace Trelix {
using namespace Platform;
}  // namespace Trelix
