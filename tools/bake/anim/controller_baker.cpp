#include "tools/bake/baker.h"

namespace Bake {
namespace {

const Baker kControllers({.kind = "controllers",
                          .folder = "resources",
                          .subfolder = "controllers",
                          .extension = ".controller",
                          .bake = DescriptionOf("AnimatorController")});

// A Building row names its templates and its controllers from one folder.
const Baker kBuildingControllers({.kind = "building_controllers",
                                  .folder = "resources",
                                  .subfolder = "buildings",
                                  .extension = ".controller",
                                  .bake = DescriptionOf("AnimatorController")});

}  // namespace
}  // namespace Bake
