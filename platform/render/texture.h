#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/asset.h"

namespace Platform {

enum class PixelFormat {
    Rgba,   ///< Four bytes a pixel, alpha straight.
    Field,  ///< One byte a pixel: a distance field.
};

/// A picture; the asset type "Texture". Rows run from the top, and **uv (0, 0) is the top left corner**.
class Texture : public Asset {
public:
    Texture() = default;
    /// All zero when no pixels are given.
    Texture(int width, int height, std::vector<std::uint8_t> pixels = {}, PixelFormat format = PixelFormat::Rgba);

    /// A texture for a camera to draw into. It is as large as the screen, and holds no pixels that can be read.
    static std::shared_ptr<Texture> MakeRenderTarget();

    void Load(const AssetData& data, const FieldContext& context) override;
    /// The baked form. Its pixels are compressed, and stay so in memory: a run that draws nothing never unpacks them.
    AssetData ToData() const;

    int width() const { return _width; }
    int height() const { return _height; }
    Vec2 size() const { return {_width, _height}; }
    PixelFormat format() const { return _format; }
    bool isRenderTarget() const { return _isRenderTarget; }

    /// Whether uv beyond 0..1 tiles the picture instead of stretching its edge.
    bool repeats() const { return _repeats; }
    void SetRepeats(bool repeats);

    std::vector<std::uint8_t> CopyPixels() const;
    /// The pixels, to be changed before the next frame is drawn. Ask again for each change.
    std::span<std::uint8_t> EditPixels();
    /// Changes whenever the picture may have.
    int version() const { return _version; }

private:
    std::size_t byteCount() const;

    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::Rgba;
    bool _repeats = false;
    bool _isRenderTarget = false;
    bool _isCompressed = false;
    int _version = 0;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Platform
