#pragma once

#include <cstdint>

namespace Menagerie {

/// The layers for drawing and ray casts. They convert to the plain numbers that nodes take.
struct ELayer {
    enum Value : int {
        Default = 0,        ///< The ground.
        IgnoreRaycast = 2,  ///< The walls that fence the camera rig in.
        UI = 5,
        MahjongCard = 8,
        Building = 13,
        CameraBody = 14,
        LockAera = 15,
        OpenAera = 16,
        ActiveBuilding = 17,  ///< The building that is selected or being placed.
        MahjongEffect = 18,
        PreviewBuilding = 19,
    };
};

/// The mask of the given layers: `MaskOf(ELayer::Building, ELayer::ActiveBuilding)`.
template <class... Layers>
constexpr std::uint32_t MaskOf(Layers... layers) {
    return ((std::uint32_t{1} << layers) | ...);
}

}  // namespace Menagerie
