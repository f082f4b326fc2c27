/*
 * Finds start tags in SVG text, rasterizes a whole drawing with librsvg and cairo, and packs a
 * picture into a data URI. The tag search is a plain text scan rather than an XML parse, which
 * lets it work on text that still holds placeholders and elements of its own. Failures are thrown
 * as `ContentError` or raised through `Fail` at the drawing's location.
 */
#include "tools/bake/sprite/svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

#include "platform/core/text.h"

namespace Bake {
namespace {

namespace Text = Platform::Text;

// Takes ownership of the error. The message is copied first because freeing the error frees its
// text.
[[noreturn]] void Fail(GError* error, const Location& where) {
    const std::string reason(Text::Trim(error->message));
    g_error_free(error);
    throw ContentError(where, reason);
}

}  // namespace

std::optional<SvgTag> SvgTag::Find(std::string_view svg, std::string_view element, const std::string& file,
                                   size_t from) {
    const std::string opening = "<" + std::string(element);
    const size_t begin = svg.find(opening, from);
    if (begin == std::string_view::npos) return std::nullopt;

    const Location where{file, 1 + static_cast<int>(std::ranges::count(svg.substr(0, begin), '\n'))};
    Value attributes = Value::Object(where);
    for (size_t at = begin + opening.size();;) {
        // Whichever comes first decides: '=' means another attribute, '>' the end of the tag. A
        // '>' inside a value is not seen, since `at` moves past the closing quote each time.
        const size_t mark = svg.find_first_of("=>", at);
        if (mark == std::string_view::npos) attributes.Fail("the tag never ends");
        if (svg[mark] == '>') return SvgTag{begin, mark + 1, std::move(attributes)};

        const size_t open = svg.find_first_of("\"'", mark);
        // The value ends at the same kind of quote that opened it, so it may contain the other
        // kind.
        const size_t close = open == std::string_view::npos ? open : svg.find(svg[open], open + 1);
        if (close == std::string_view::npos) attributes.Fail("an attribute lacks its quotes");

        const std::string text(svg.substr(open + 1, close - open - 1));
        const std::string_view name = Text::Trim(svg.substr(at, mark - at));
        // A code point such as "2705" only looks like a number.
        const std::optional<double> number = name == "code" ? std::nullopt : Text::ParseDouble(text);
        attributes.Set(name, number ? Value(*number, where) : Value(text, where));
        at = close + 1;
    }
}

Picture RasterizeSvg(const std::string& svg, int width, int height, const Location& where) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) Fail(error, where);

    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height)) {
        throw ContentError(where, "the drawing states no width and height");
    }

    constexpr int kBytesPerPixel = 4;
    Picture picture(width, height);
    std::vector<std::uint8_t> bytes(picture.pixels.size() * kBytesPerPixel);
    // The surface draws straight into `bytes` and does not own it, so `bytes` has to outlive it.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bytes.data(), CAIRO_FORMAT_ARGB32, width, height, width * kBytesPerPixel);
    cairo_t* pen = cairo_create(surface);
    // Each axis has its own factor: a drawing of 100 by 50 rendered at 200 by 200 is scaled by 2
    // and 4.
    cairo_scale(pen, width / viewport.width, height / viewport.height);
    const bool isDrawn = rsvg_handle_render_document(handle.get(), pen, &viewport, &error);
    // Released before the result is tested, because `Fail` throws and these two have no owner to
    // clean up after them. Destroying the surface also finishes any pending drawing before the
    // bytes are read.
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    if (!isDrawn) Fail(error, where);

    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = Pixel::FromPremultipliedBgra(&bytes[i * kBytesPerPixel]);
    return picture;
}

std::string ToDataUri(const Picture& picture) {
    const std::string png = picture.ToPng();
    const std::unique_ptr<gchar, decltype(&g_free)> base64(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return std::string("data:image/png;base64,") + base64.get();
}

}  // namespace Bake
