/*
 * Draws small scenes in a real window and compares single pixels and draw statistics with what
 * they should be. The fixture sets up one orthographic camera and a shared unlit material; Show
 * and ShowRectangle add things to the scene, and Sketch submits draw lists directly. At draws a
 * new frame on each call, so a test changes the scene and asks again, and the statistics it reads
 * afterwards belong to the last frame drawn.
 */
#include "platform/render/renderer.h"

#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/active_set.h"
#include "tests/support/platform_test.h"

namespace Platform {

// GoogleTest finds this by the namespace of its argument, so it must stay outside the unnamed
// namespace. The plus signs turn the bytes into integers, which would otherwise print as
// characters.
void PrintTo(const Color32& color, std::ostream* out) {
    *out << +color.r << ',' << +color.g << ',' << +color.b << ',' << +color.a;
}

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A square of side 2 that faces -z, with the whole of its picture on it.
std::shared_ptr<Mesh> Square(const Color& color, std::shared_ptr<Texture> picture = nullptr) {
    std::vector<MeshVertex> vertices;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        // The upper left corner (-1, 1) gets uv (0, 0) and the lower right one (1, 1), so v runs
        // downwards like the rows of a picture.
        vertices.push_back({Vec3(corner, 0), -kForward, Vec2(corner.x + 1, 1 - corner.y) / 2.0f, color});
    }
    return std::make_shared<Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}, std::move(picture));
}

/// Stands in for a canvas.
struct Sketch : DrawSource {
    explicit Sketch(std::function<void(RenderQueue&)> drawing) : draw(std::move(drawing)) {
        ActiveSet<DrawSource>::Get().Add(*this);
    }
    // The renderer finds the sketch through this set, so it must leave before its function and the
    // locals that function refers to are gone.
    ~Sketch() { ActiveSet<DrawSource>::Get().Remove(*this); }
    void Submit(RenderQueue& queue) override { draw(queue); }

    std::function<void(RenderQueue&)> draw;
};

// The corners run from the lower left by the upper left to the lower right, as in Square, with the
// same downward v.
void AddRect(DrawList& list, const Rect& rect, const Color& color) {
    list.AddQuad({{{{rect.min(), 0}, {0, 1}, color},
                   {{rect.x, rect.max().y, 0}, {0, 0}, color},
                   {{rect.max(), 0}, {1, 0}, color},
                   {{rect.max().x, rect.y, 0}, {1, 1}, color}}});
}

/// The camera looks along z at the origin and sees 5 units up and down.
class RendererTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "The software GL driver leaks.";
#endif
        // The view is 10 units high, so 180 rows give 18 pixels to a unit and about 17.8 units of
        // width.
        Screen::SetWindowSize({320, 180});
        _unlit->shader = Shader::Unlit;
        _camera = AddCamera();
    }

    static Ref<Camera> AddCamera() {
        const Ref<Camera> camera = Node::Create()->Add<Camera>();
        // From here a smaller z is nearer to the camera.
        camera->node().SetPosition({0, 0, -10});
        camera->SetOrthographic(true);
        return camera;
    }

    Ref<MeshRenderer> Show(std::shared_ptr<Mesh> mesh, Vec3 position = kZero) {
        const Ref<MeshRenderer> renderer = Node::Create()->Add<MeshRenderer>();
        renderer->node().SetPosition(position);
        renderer->SetMesh(std::move(mesh));
        // The material is shared, so a change to _unlit reaches everything shown this way.
        renderer->SetSharedMaterial(_unlit);
        return renderer;
    }

    static Ref<SpriteRenderer> ShowRectangle(const Color& color, Vec2 size = Vec2(2)) {
        const Ref<SpriteRenderer> renderer = Node::Create()->Add<SpriteRenderer>();
        renderer->SetSize(size);
        renderer->SetColor(color);
        return renderer;
    }

    /// Draws a frame and returns the pixel at that point of the plane z = 0.
    Color32 At(float x, float y) {
        // Screen coordinates differ from window pixels in scale, so the point is converted before
        // the picture is read.
        const Vec2 pixel = Screen::ToWindow(_camera->WorldToScreenPoint({x, y, 0}));
        return Renderer::Current().Capture().At(pixel.x, pixel.y);
    }

    std::shared_ptr<Material> _unlit = std::make_shared<Material>();
    Ref<Camera> _camera;
};

TEST_F(RendererTest, AWindowOfAnotherShapeGetsBars) {
    _camera->SetBackgroundColor(kBlue);
    // A view of 16 to 9 fills about 112 of the 200 rows, which leaves bars of some 44 rows above
    // and below.
    Screen::SetWindowSize({200, 200});
    const Picture picture = Renderer::Current().Capture();

    EXPECT_EQ(picture.height, 200);
    EXPECT_EQ(picture.At(100, 5), Color32(kBlack));
    EXPECT_EQ(picture.At(1, 100), Color32(kBlue));
    EXPECT_EQ(picture.At(100, 195), Color32(kBlack));
}

TEST_F(RendererTest, ALaterCameraDrawsItsLayersOverNearerThings) {
    Show(Square(kRed), {0, 0, -5});
    Show(Square(kGreen), {1, 0, 0})->node().SetLayer(18);
    _camera->SetCullingMask(1);
    const Ref<Camera> upper = AddCamera();
    upper->SetDepth(1);
    upper->SetCullingMask(1 << 18);
    // The colours of the first camera stay, but its depth goes; otherwise the nearer red square
    // would hide the green one.
    upper->SetClearMode(ClearMode::Depth);

    for (const bool isSmooth : {false, true}) {
        _camera->SetAllowMSAA(isSmooth);
        EXPECT_EQ(At(-0.5f, 0), Color32(kRed));
        EXPECT_EQ(At(0.5f, 0), Color32(kGreen));
    }
    upper->node().SetActive(false);
    // The first camera's mask leaves out layer 18, so nothing draws the green square any more.
    EXPECT_EQ(At(0.5f, 0), Color32(kRed));
}

TEST_F(RendererTest, OnlyTheFrontOfAMeshShowsEvenWhenMirrored) {
    Node& node = Show(Square(kRed))->node();
    // Mirroring reverses the winding of the triangles, and the front must still not be taken for
    // the back.
    node.SetLocalScale({-1, 1, 1});
    EXPECT_EQ(At(0, 0), Color32(kRed));

    node.SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(At(0, 0), Color32(kBlack));
}

TEST_F(RendererTest, APictureLiesUprightOverTheVertexColour) {
    // The upper pixel is opaque blue. The lower one is green with an alpha of 0, so the red of the
    // vertices shows there.
    const auto picture = std::make_shared<Texture>(1, 2, std::vector<std::uint8_t>{0, 0, 255, 255, 0, 255, 0, 0});
    Show(Square(kRed, picture));
    EXPECT_EQ(At(0, 0.8f), Color32(kBlue));
    EXPECT_EQ(At(0, -0.8f), Color32(kRed));

    // This sets the alpha of the lower pixel, and the next frame must pick up the edit although
    // the texture was drawn before.
    picture->EditPixels().back() = 255;
    EXPECT_EQ(At(0, -0.8f), Color32(kGreen));
}

TEST_F(RendererTest, RendererValuesSurviveASwapToAnOutlinedMaterial) {
    // This square covers x from 0 to 2 in front of the tile, which ends at x = 1, so they overlap
    // at 0.5.
    Show(Square(kBlue), {1, 0, -1});
    const Ref<MeshRenderer> tile = Show(Square(kWhite));
    tile->SetColor(kGreen);
    EXPECT_EQ(At(0.5f, 0), Color32(kBlue));
    // This value belongs to the renderer and brings the tile in front of the nearer square. It and
    // the colour must still hold after the material is swapped.
    tile->values().SetFloat("_WriteZ", 0.9f);
    EXPECT_EQ(At(0.5f, 0), Color32(kGreen));

    const auto outlined = std::make_shared<Material>(*_unlit);
    outlined->values.SetFloat("_OutlineWidth", 40);
    outlined->values.SetColor("_OutlineColor", kRed);
    tile->SetSharedMaterial(outlined);
    EXPECT_EQ(At(0.5f, 0), Color32(kGreen));
    // The outline begins at the tile's edge at x = 1; it covers 1.2 but ends before 1.6.
    EXPECT_EQ(At(1.2f, 0), Color32(kRed));
    EXPECT_EQ(At(1.6f, 0), Color32(kBlue));
}

TEST_F(RendererTest, TheOutlineOfOnePieceDoesNotCoverAnother) {
    const auto picture = std::make_shared<Texture>(1, 1);
    std::vector<MeshVertex> vertices = Square(kGreen)->vertices();
    // Each corner is copied to make a second square of half the size, one unit nearer to the
    // camera. The copy is taken before the original loses its picture, so only the small square
    // keeps one.
    for (int i = 0; i < 4; ++i) {
        vertices.push_back(vertices[i]);
        vertices.back().position = vertices[i].position / 2.0f - kForward;
        vertices[i].uv = kNoPicture;
    }
    Show(std::make_shared<Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}, picture));
    _unlit->values.SetFloat("_OutlineWidth", 40);

    // The small square ends at 0.5 and its outline would reach over this point, but the large
    // square is part of the same mesh and stays clear of it.
    EXPECT_EQ(At(0.7f, 0), Color32(kGreen));
    EXPECT_EQ(At(1.2f, 0), Color32(kWhite));
}

TEST_F(RendererTest, CopiesOfAMeshAreOneCallAndUnseenOnesNone) {
    const auto meshes = std::array{Square(kRed), Square(kGreen)};
    // The copies differ in colour and depth and the two meshes alternate, yet they must be
    // gathered into one call for each mesh: 20 squares of 2 triangles make 40. The blue square at
    // x = 50 lies outside the view and adds nothing.
    for (int i = 0; i < 20; ++i) Show(meshes[i % 2], {0, 0, i})->SetColor({1, 1, i / 20.0f});
    Show(Square(kBlue), {50, 0, 0});
    Renderer::Current().Capture();

    EXPECT_EQ(Renderer::Current().stats().drawCalls, 2);
    EXPECT_EQ(Renderer::Current().stats().triangles, 40);
}

TEST_F(RendererTest, ALargeMeshIsCulledPieceByPiece) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // The 4000 triangles stand 0.1 apart from x = -200 to 200, and about 200 of them touch the
    // view. The limit of 400 leaves room for pieces that reach over its edge.
    for (int i = -2000; i < 2000; ++i) {
        for (const Vec3 corner : {Vec3(-1, -1, 0), Vec3(0, 1, 0), Vec3(1, -1, 0)}) {
            // The size is read before the vertex is added, so it is that vertex's index.
            indices.push_back(vertices.size());
            vertices.push_back({corner + kRight * (i / 10.0f)});
        }
    }
    Show(std::make_shared<Mesh>(vertices, indices));

    EXPECT_EQ(At(8, -0.5f), Color32(kWhite));
    EXPECT_LT(Renderer::Current().stats().triangles, 400);
}

TEST_F(RendererTest, SortingOrderGoesBeforeDistanceButSolidsStillHide) {
    ShowRectangle(kRed)->node().SetPosition({0, 0, -1});
    const Ref<SpriteRenderer> far = ShowRectangle(kGreen);
    EXPECT_EQ(At(0, 0), Color32(kRed));
    far->SetSortingOrder(1);
    EXPECT_EQ(At(0, 0), Color32(kGreen));

    // The square is solid and nearer than both rectangles, so it hides them whatever their sorting
    // order.
    Show(Square(kBlue), {0, 0, -2});
    EXPECT_EQ(At(0, 0), Color32(kBlue));
    far->SetSharedMaterial(_unlit);
    // The blue square uses this material too, so depth no longer decides between the two and the
    // higher sorting order wins.
    _unlit->depthTest = false;
    EXPECT_EQ(At(0, 0), Color32(kGreen));
}

TEST_F(RendererTest, ClipsAndStencilsLimitACanvasAndItsEffects) {
    const Ref<Node> canvas = Node::Create();
    // This bar crosses the whole view at y from -0.5 to 0.5 and, as a child of the canvas, falls
    // under the ClipBelow further down.
    ShowRectangle(kBlue, {20, 1})->node().SetParent(canvas);
    const Sketch sketch([&](RenderQueue& queue) {
        DrawList& list = queue.AddFlat(*canvas, 0, kCanvasQueue);
        list.SetState({.stencil = Stencil::Write, .stencilReference = 1});
        // Marks the stencil with 1 where x is -4 to -2 and y is 1 to 3. The red then fills only
        // this patch and the green only what lies outside it.
        AddRect(list, {-4, 1, 2, 2}, kWhite);
        list.SetState({.stencil = Stencil::Equal, .stencilReference = 1});
        AddRect(list, {-9, -5, 18, 10}, kRed);
        // The clip ends at x = 3, which is why the point at x = 4 stays black.
        list.SetState({.clip = Bounds{{-9, -5, 0}, {3, 5, 0}}, .stencil = Stencil::NotEqual, .stencilReference = 1});
        AddRect(list, {-9, -5, 18, 10}, kGreen);
        // The blue bar is cut to x from -1 to 1, so it shows at 0 while the green shows at 2.
        queue.ClipBelow(*canvas, {{-1, -5, 0}, {1, 5, 0}});
    });

    EXPECT_EQ(At(-3, 2), Color32(kRed));
    EXPECT_EQ(At(-3, -2), Color32(kGreen));
    EXPECT_EQ(At(4, 2), Color32(kBlack));
    EXPECT_EQ(At(0, 0), Color32(kBlue));
    EXPECT_EQ(At(2, 0), Color32(kGreen));
}

TEST_F(RendererTest, OnlyAnOpaquePictureOverTheWholeViewSparesTheCamerasBelowIt) {
    Show(Square(kRed));
    const Ref<Camera> upper = AddCamera();
    upper->SetDepth(1);
    upper->SetCullingMask(1 << 18);
    upper->SetClearMode(ClearMode::Depth);
    const std::vector<std::uint8_t> opaque{0, 255, 0, 255, 0, 255, 0, 255};
    // One alpha of 254 is enough for the picture not to count as opaque.
    const std::vector<std::uint8_t> nearlyOpaque{0, 255, 0, 255, 0, 255, 0, 254};
    // At 18 units this is slightly wider than the 17.8 that can be seen.
    const Rect wholeView{-9, -5, 18, 10};
    std::shared_ptr<Texture> picture;
    Rect cover;
    const Sketch sketch([&](RenderQueue& queue) {
        // The sketch is asked once for each camera's queue, and the cover belongs to the upper
        // one.
        if (&queue.camera() != upper.get()) return;
        DrawList& list = queue.AddFlat(upper->node(), 0, kCanvasQueue);
        list.SetState({.texture = picture});
        AddRect(list, cover, kWhite);
    });
    const auto drawCalls = [] { return Renderer::Current().stats().drawCalls; };

    struct Case {
        const std::vector<std::uint8_t>& pixels;
        Rect rect;
        int drawCalls;
    };
    // One call means that the camera with the red square was spared; two are the square and the
    // cover.
    for (const auto& [pixels, rect, calls] :
         {Case{opaque, wholeView, 1}, Case{nearlyOpaque, wholeView, 2}, Case{opaque, {-4, -4, 8, 8}, 2}}) {
        picture = std::make_shared<Texture>(2, 1, pixels);
        cover = rect;
        At(0, 0);  // A picture is known to be opaque only once it has been drawn.
        EXPECT_GE(At(0, 0).g, 250);
        EXPECT_EQ(drawCalls(), calls);
    }

    // One that has changed is not trusted until it is drawn again.
    picture = std::make_shared<Texture>(2, 1, opaque);
    cover = wholeView;
    At(0, 0);
    const std::span<std::uint8_t> pixels = picture->EditPixels();
    // Bytes 3 and 7 are the alphas of the two pixels, so the cover is now invisible and the red
    // square must come back in this very frame.
    pixels[3] = pixels[7] = 0;
    EXPECT_EQ(At(0, 0), Color32(kRed));
    EXPECT_EQ(drawCalls(), 2);

    // A camera is painted the first time that it is there, hidden or not, so that it has all it needs when it shows.
    picture = std::make_shared<Texture>(2, 1, opaque);
    At(0, 0);
    AddCamera()->SetClearMode(ClearMode::Depth);
    At(0, 0);
    // These are the red square through each of the two lower cameras, and the cover.
    EXPECT_EQ(drawCalls(), 3);
    At(0, 0);
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(RendererTest, APictureDrawnAtAQuarterOfItsSizeShowsTheMeanOfEachSquareOfSixteen) {
    constexpr int kSide = 16;
    std::vector<std::uint8_t> stripes;  // Every fourth column green, the rest red.
    for (int i = 0; i < kSide * kSide; ++i) {
        const std::uint8_t green = i % 4 == 3 ? 255 : 0;
        stripes.insert(stripes.end(), {static_cast<std::uint8_t>(255 - green), green, 0, 255});
    }
    const auto picture = std::make_shared<Texture>(kSide, kSide, stripes);
    // That is 16 / 4 / 18 = 0.222 units, so the 16 columns fall on 4 pixels.
    const float side = kSide / 4.0f / 18;  // The window has 18 pixels to a unit.
    const Sketch sketch([&](RenderQueue& queue) {
        DrawList& list = queue.AddFlat(_camera->node(), 0, kCanvasQueue);
        list.SetState({.texture = picture});
        AddRect(list, {-side / 2, -side / 2, side, side}, kWhite);
    });

    for (const Vec2 point : {Vec2(0), Vec2(-side / 3, side / 3)}) {
        const Color32 mean = At(point.x, point.y);
        // Three of four columns are red and one is green: 255 * 3 / 4 is about 191 and 255 / 4
        // about 64. Reading fewer pixels of the picture would favour one of the stripes.
        EXPECT_NEAR(mean.r, 191, 2);
        EXPECT_NEAR(mean.g, 64, 2);
    }
}

TEST_F(RendererTest, ADistanceFieldIsFilledAboveItsEdge) {
    // Stretched over 8 units, the field rises from 0 to 255 and passes its middle at x = 0. The
    // two points close to it must already be plain black and plain red.
    const auto field = std::make_shared<Texture>(2, 1, std::vector<std::uint8_t>{0, 255}, PixelFormat::Field);
    const Sketch sketch([&](RenderQueue& queue) {
        DrawList& list = queue.AddFlat(_camera->node(), 0, kCanvasQueue);
        list.SetState({.texture = field});
        AddRect(list, {-4, -4, 8, 8}, kRed);
    });

    EXPECT_EQ(At(-0.2f, 0), Color32(kBlack));
    EXPECT_EQ(At(0.2f, 0), Color32(kRed));
}

TEST_F(RendererTest, ALayerIsOutlinedThroughATexture) {
    Show(Square(kBlue), {0, 2, 0})->node().SetLayer(17);
    Show(Square(kGreen), {4, 2, 0});
    const auto outline = std::make_shared<Material>();
    outline->shader = Shader::Outline;
    outline->values.SetFloat("_OutlineWidth", 40);
    const Ref<Camera> second = AddCamera();
    // This camera sees only the blue square and draws it with the outline material into a texture,
    // which the first camera then lays over its own picture.
    second->SetCullingMask(1 << 17);
    second->SetBackgroundColor(kClear);
    second->SetReplacement(outline);
    second->SetTargetTexture(Texture::MakeRenderTarget());
    _camera->SetOverlay(std::make_shared<Material>());
    _camera->overlay()->values.SetTexture("_RTTex", second->targetTexture());

    EXPECT_EQ(At(0, 2), Color32(kBlue));
    EXPECT_EQ(At(0, 3.2f), Color32(kWhite));
    // An outline here would mean that the texture was laid on upside down.
    EXPECT_EQ(At(0, -3.2f), Color32(kBlack));
    // The green square is not on layer 17 and so gets no outline.
    EXPECT_EQ(At(4, 3.2f), Color32(kBlack));
}

TEST_F(RendererTest, AGridShowsItsBlockedCellsRowByRow) {
    const auto grid = std::make_shared<Material>();
    grid->shader = Shader::Grid;
    grid->values.SetInt("_xNum", 3);
    grid->values.SetInt("_zNum", 2);
    // With three cells to a row, bit 3 is the first cell of the second row. Rows count from the
    // bottom and a cell is 2 by 2 units, so its centre is (-2, 1).
    grid->values.SetInt("_Flags", 1 << 3);
    grid->values.SetColor("_FreeColor", kGreen);
    grid->values.SetColor("_BlockedColor", kRed);
    ShowRectangle(kWhite, {6, 4})->SetSharedMaterial(grid);

    EXPECT_EQ(At(-2, 1), Color32(kRed));
    EXPECT_EQ(At(-2, -1), Color32(kGreen));
    EXPECT_EQ(At(2, 1), Color32(kGreen));
}

}  // namespace
}  // namespace Platform
