/*
 * Runs an ImGui context inside the game: input is copied in at the start of a GUI frame, and the
 * finished picture goes out as flat triangles through the game's render queue. The first window or
 * free label of a frame opens the ImGui frame through `BeginFrameOnce`, and the callback in
 * `Phase::Gui` closes it. `Submit` then hands the picture to the GUI's own camera. Controls inside
 * a window pass through `Surface::Control`, which places them in the row, gives them an identity
 * and records where they landed for `ScreenPointOf`.
 */
#include "platform/host/debug_gui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <map>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/host/application.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/io/files.h"
#include "platform/render/camera.h"
#include "platform/render/render_queue.h"
#include "platform/render/texture.h"
#include "platform/scene/active_set.h"

namespace Platform::DebugGui {
namespace {

constexpr float kFontSize = 26;
constexpr float kCameraDepth = 1e6;
/// No object is on it. A camera that sees no layer at all would be skipped.
constexpr int kEmptyLayer = 31;
// A notch of the wheel is 50 units of spread in `Input`, so it adds up to about 50 * 0.02 = 1
// ImGui wheel step, played over several frames.
constexpr float kScrollPerSpread = 0.02f;

/// The GUI's context and its own camera. It reads the game's input and draws through the game's renderer, so it works
/// the same with and without a window.
class Surface final : public Owner, DrawSource {
public:
    static Surface& Get() { return Runtime::Get<Surface>(); }

    Surface() : _context(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from saving window positions to a file of its own.
        io.IniFilename = nullptr;
        // ImGui will look for Backspace in `KeysDown[0]`, the slot that `BeginFrameOnce` fills.
        io.KeyMap[ImGuiKey_Backspace] = 0;
        ImGui::GetStyle().ScaleAllSizes(2);
        LoadFont();

        const Ref<Node> node = Node::Create("debug_gui_camera");
        node->KeepAcrossScenes();
        _camera = node->Add<Camera>();
        _camera->SetOrthographic(true);
        // Half the screen's height, so that one world unit is one screen unit, as `ToWorld`
        // assumes.
        _camera->SetOrthographicSize(Screen::kHeight / 2.0f);
        _camera->SetCullingMask(1u << kEmptyLayer);
        // What the game has drawn must stay visible beneath the GUI.
        _camera->SetClearMode(ClearMode::Nothing);
        _camera->SetDepth(kCameraDepth);

        ActiveSet<DrawSource>::Get().Add(*this);
        Runtime::Current().EachFrame(Phase::Gui, *this, [this] { EndFrame(); });
    }

    ~Surface() override {
        ActiveSet<DrawSource>::Get().Remove(*this);
        ImGui::DestroyContext(_context);
    }

    // Later calls in the same frame return at once. Input has to be copied before `NewFrame`,
    // which reads it.
    void BeginFrameOnce() {
        if (std::exchange(_isInFrame, true)) return;
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {Screen::size().x, Screen::size().y};
        // ImGui needs a time step above zero, so a frame without elapsed time counts as a
        // millisecond.
        io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-3f);
        // `Input` counts y from the bottom and ImGui from the top: 1000 becomes 80 on the 1080
        // units of height.
        io.MousePos = {Input::mousePosition().x, Screen::size().y - Input::mousePosition().y};
        io.MouseDown[0] = Input::isButtonHeld();
        io.KeysDown[0] = Input::WasKeyPressed(Key::Backspace);
        io.AddInputCharactersUTF8(Input::typedText().c_str());
        for (const Touch& touch : Input::touches()) {
            if (touch.isWheel) io.MouseWheel += touch.deltaPosition.x * kScrollPerSpread;
        }
        ImGui::NewFrame();
        // Cleared here and not at the end of the frame, so the points can be asked for until the
        // next GUI frame begins.
        points.clear();
        // Counting afresh gives a control the same ID as in the last frame, as long as the
        // controls before it are the same in number.
        _controlCount = 0;
    }

    /// Draws one control in its place in the row. Controls are told apart by their order, since texts repeat.
    template <class Draw>
    bool Control(std::string_view text, float width, Draw draw) {
        // An empty `rowEnd` means that this control is the first of its row, or in no row, and
        // stays where the cursor is.
        if (rowEnd) ImGui::SameLine(*rowEnd);
        const float left = ImGui::GetCursorPosX();
        ImGui::PushID(++_controlCount);
        const bool result = draw(std::string(text).c_str());
        ImGui::PopID();

        const ImVec2 corner = ImGui::GetItemRectMin(), size = ImGui::GetItemRectSize();
        // The centre of the control, with y turned to count from the bottom: a corner at (100, 50)
        // and a size of 80 by 40 give (140, 1010). `emplace` keeps the first control when a text
        // repeats.
        points.emplace(text, Vec2(corner.x + size.x / 2, Screen::size().y - corner.y - size.y / 2));
        // A control wider than its column pushes the next one along. From 20, a width of 200 and a
        // control of 150 with a spacing of 16 put the next at 236.
        if (isInRow) rowEnd = left + std::max(width, size.x) + ImGui::GetStyle().ItemSpacing.x;
        return result;
    }

    // `Row` sets and clears these two, and `Control` reads them to place the next control.
    bool isInRow = false;
    std::optional<float> rowEnd;
    std::map<std::string, Vec2, std::less<>> points;

private:
    void LoadFont() {
        ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
        const std::string file = Files::Join(Application::packageFolder(), "fonts/wqy-microhei.ttc");
        ImFontConfig config;
        // One sample across per pixel keeps the atlas small, which matters with thousands of
        // glyphs.
        config.OversampleH = 1;
        if (Files::Exists(file)) {
            fonts.AddFontFromFileTTF(file.c_str(), kFontSize, &config, fonts.GetGlyphRangesChineseSimplifiedCommon());
        }

        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        // Builds the atlas. Without the font file, ImGui puts its built-in font in it.
        fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
        // The pixels belong to the atlas, so they are copied before `ClearTexData` frees them.
        _font = std::make_shared<Texture>(width, height, std::vector(pixels, pixels + std::size_t{4} * width * height));
        fonts.ClearTexData();
    }

    // Without a control in this frame there is nothing to render: the camera is switched off and
    // the old points are forgotten. A control called after this opens the ImGui frame that the
    // next `EndFrame` closes.
    void EndFrame() {
        _hasPicture = std::exchange(_isInFrame, false);
        if (_camera) _camera->SetEnabled(_hasPicture);
        _hasPicture ? ImGui::Render() : points.clear();
    }

    // From ImGui's top left origin to a world centred on the camera: on a 1920 by 1080 screen, (0,
    // 0) becomes (-960, 540).
    static Vec3 ToWorld(float x, float y) { return {x - Screen::size().x / 2, Screen::size().y / 2 - y, 1}; }

    void Submit(RenderQueue& queue) override {
        // Queues of other cameras are turned away, or the GUI would appear in their pictures too.
        if (!_hasPicture || _camera != &queue.camera()) return;
        DrawList& list = queue.AddFlat(_camera->node(), 0, 0);
        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount)) {
            std::vector<FlatVertex> vertices;
            for (const ImDrawVert& vertex : source->VtxBuffer) {
                // The colour is reinterpreted, not converted, so `Color32` has to keep the byte
                // order of ImGui's packed colours.
                vertices.push_back({ToWorld(vertex.pos.x, vertex.pos.y),
                                    {vertex.uv.x, vertex.uv.y},
                                    std::bit_cast<Color32>(vertex.col)});
            }
            for (const ImDrawCmd& command : source->CmdBuffer) {
                const ImVec4& clip = command.ClipRect;
                // Indices count from the list's first vertex, so the commands of a list all pass
                // the same vertices and differ in their range of indices.
                const ImDrawIdx* first = source->IdxBuffer.Data + command.IdxOffset;
                // The atlas also holds a white pixel for plain shapes, so one texture serves all
                // commands. The clip's corners swap their y, because the lower edge on screen is
                // the smaller y in the world.
                list.SetState({.texture = _font,
                               .clip = Bounds{ToWorld(clip.x, clip.w), ToWorld(clip.z, clip.y)},
                               .depthTest = false});
                list.AddTriangles(vertices, std::vector<std::uint32_t>(first, first + command.ElemCount));
            }
        }
    }

    ImGuiContext* _context;
    Ref<Camera> _camera;
    std::shared_ptr<Texture> _font;
    bool _isInFrame = false;
    bool _hasPicture = false;
    int _controlCount = 0;
};

ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Runs the body and then the ending, whatever the body throws: the GUI's stacks must stay balanced.
void Scoped(const Body& body, const Body& ending) {
    Guarded(body);
    ending();
}

void Window(const Rect& rect, const std::string& title, ImGuiWindowFlags flags, const Body& body) {
    Surface::Get().BeginFrameOnce();
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
    // ImGui knows a window by its title, so two areas with the same title in one frame share a
    // window. `End` is due whatever `Begin` returns, which is why the result is not looked at.
    ImGui::Begin(title.c_str(), nullptr,
                 flags | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    Scoped(body, ImGui::End);
}

}  // namespace

void Area(const Rect& rect, const std::string& title, const Body& body) {
    Window(rect, title, ImGuiWindowFlags_HorizontalScrollbar, body);
}

// Rows do not nest: the end of an inner row clears the state of the outer one.
void Row(float indent, const Body& body) {
    Surface& surface = Surface::Get();
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + indent);
    surface.isInRow = true;
    Scoped(body, [&] {
        surface.isInRow = false;
        surface.rowEnd.reset();
    });
}

void Box(float indent, const Body& body) {
    constexpr float kMargin = 3;
    // Measured before the row moves the cursor. The bottom edge is known only afterwards, from the
    // last control drawn.
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const float right = top.x + ImGui::GetContentRegionAvail().x;
    Row(indent, body);
    ImGui::GetWindowDrawList()->AddRect({top.x + indent - kMargin, top.y - kMargin},
                                        {right, ImGui::GetItemRectMax().y + kMargin},
                                        ImGui::GetColorU32(ImGuiCol_Border));
}

void Label(std::string_view text, float width) {
    Surface::Get().Control(text, width, [](const char* label) {
        // Lowers the text to the line of the buttons and fields beside it.
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(label);
        return false;
    });
}

bool Button(std::string_view text, float width, Color textColor) {
    // The colour is on ImGui's stack while the control is drawn, and has to be popped before
    // returning.
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(textColor));
    const bool clicked = Surface::Get().Control(text, width, [=](const char* label) {
        return ImGui::Button(label, {width, 0});
    });
    ImGui::PopStyleColor();
    return clicked;
}

bool Toggle(std::string_view text, bool& value) {
    return Surface::Get().Control(text, 0, [&](const char* label) { return ImGui::Checkbox(label, &value); });
}

void TextField(std::string& text, float width) {
    Surface::Get().Control(text, width, [&](const char*) {
        ImGui::SetNextItemWidth(width);
        // The empty label shows no caption. The ID that `Control` pushed is what tells the fields
        // apart.
        return ImGui::InputText("", &text);
    });
}

void TextArea(std::string& text, float height) {
    // A negative width stretches the field to the right edge of the window.
    Surface::Get().Control(text, 0, [&](const char*) { return ImGui::InputTextMultiline("", &text, {-1, height}); });
}

// Uses only the rectangle's top left corner, without wrapping or clipping. It needs no window, so
// it opens the frame itself, and it leaves no point for `ScreenPointOf`.
void Label(const Rect& rect, std::string_view text, Color color, float fontSize) {
    Surface::Get().BeginFrameOnce();
    ImGui::GetForegroundDrawList()->AddText(nullptr, fontSize, {rect.x, rect.y}, ImGui::GetColorU32(ToImGui(color)),
                                            text.data(), text.data() + text.size());
}

bool Button(const Rect& rect, std::string_view text) {
    bool clicked = false;
    // The position serves as the window's identity. Its title is not shown, since the window has
    // no decoration.
    Window(rect, fmt::format("{} {}", rect.x, rect.y), ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground,
           [&] {
               // Skips the window's padding, so that the button fills the rectangle.
               ImGui::SetCursorPos({0, 0});
               clicked = Surface::Get().Control(text, 0, [&](const char* label) {
                   return ImGui::Button(label, {rect.width, rect.height});
               });
           });
    return clicked;
}

std::optional<Vec2> ScreenPointOf(std::string_view text) {
    // `Find` leaves the GUI uncreated when nothing has drawn with it yet.
    const Surface* surface = Runtime::Find<Surface>();
    if (!surface) return std::nullopt;
    const auto found = surface->points.find(text);
    return found == surface->points.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace Platform::DebugGui
