#include "tools/bake/baker.h"

namespace Bake {
namespace {

const Baker kControllers({.kind = "controllers",
                          .folder = "resources",
                          .subfolder = "controllers",
                          .extension = ".controller",
                          .bake = DescriptionOf("AnimatorController")});

}  // namespace
}  // namespace Bake
