/*
 * Draws real frames and checks single pixels of the captured picture. A test builds nodes, calls
 * Draw to take a picture, and then reads it with At or Count, which see the last picture only;
 * after any change Draw has to be called again. The points are chosen just inside or just outside
 * an expected edge, in plain colours that compare exactly.
 */
#include "platform/host/screen.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "tests/platform/ui/ui_test.h"

namespace Testing {
namespace {

using namespace Platform;

constexpr Color32 kBackground{0, 0, 0};
constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kBlue{0, 0, 255};

// Drawn where the mask above it is not, the reverse of an ordinary image.
struct OutsideImage : Image {
    bool drawsOutsideMask() const override { return true; }
};

class PaintingTest : public UiTest {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "The software GL driver leaks.";
#endif
        // Half the canvas size each way, so one window pixel covers two canvas units and points
        // are kept a few units away from edges.
        Screen::SetWindowSize({960, 540});
    }

    void Draw() {
        _picture = Renderer::Current().Capture();
    }

    /// In canvas units from the middle of the screen.
    Color32 At(float x, float y) const {
        const glm::ivec2 pixel = Screen::ToWindow(kMiddle + Vec2(x, y));
        return _picture.At(pixel.x, pixel.y);
    }

    // Counts exact matches, so blended pixels along edges are left out.
    int Count(Color32 color) const {
        return std::count(_picture.pixels.begin(), _picture.pixels.end(), color);
    }

    /// Red, in a blue border of 20 units.
    static std::shared_ptr<Sprite> MakeFrame() {
        constexpr int kSize = 60;
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < kSize * kSize; ++i) {
            // Splits column and row into thirds of 20; only the middle third of both is red. Pixel
            // 1830 is column 30, row 30, and so red.
            const Color32 color = i % kSize / 20 == 1 && i / kSize / 20 == 1 ? kRed : kBlue;
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        }
        return std::make_shared<Sprite>(std::make_shared<Texture>(kSize, kSize, std::move(pixels)),
                                        SpriteLayout{.rect = {0, 0, kSize, kSize}, .border = Vec4(20)});
    }

private:
    Picture _picture;
};

TEST_F(PaintingTest, BordersKeepTheirSizeWhenSlicedAndWhenFilled) {
    const auto image = Build("{'Rect':{'size':[600,200]}, 'Image':{}}")->Get<Image>();
    image->SetSprite(MakeFrame());
    Draw();
    EXPECT_EQ(At(290, 0), kBlue);
    // Were the picture simply stretched to 600, its border would be 200 wide and this point blue.
    EXPECT_EQ(At(240, 0), kRed);

    image->SetType(ImageType::Filled);
    image->SetFillAmount(0.5f);
    Draw();
    // The filled half runs from -300 to 0 and gets a whole frame of its own: the border lies at
    // -20 to 0, not cut off at the middle.
    EXPECT_EQ(At(-60, 0), kRed);
    EXPECT_EQ(At(-10, 0), kBlue);
    EXPECT_EQ(At(10, 0), kBackground);

    // Two hundredths of 600 are 12 units, less than the two borders of 20 together, so the borders
    // must be squeezed to stay within -300 to -288.
    image->SetFillAmount(0.02f);
    Draw();
    EXPECT_EQ(At(-295, 0), kBlue);
    EXPECT_EQ(At(-284, 0), kBackground);
}

TEST_F(PaintingTest, ARadialFillRunsClockwiseFromTheTop) {
    Build("{'Image':{'color':'#ff0000', 'fill':'radial', 'amount':0.3}}");
    Draw();
    // The fill covers 0.3 * 360 = 108 degrees. The four points lie at 45, about 96, about 153 and
    // about 333 degrees clockwise from the top, so the last one would be red if it ran the other
    // way.
    EXPECT_EQ(At(45, 45), kRed);
    EXPECT_EQ(At(45, -5), kRed);
    EXPECT_EQ(At(20, -40), kBackground);
    EXPECT_EQ(At(-20, 40), kBackground);
}

TEST_F(PaintingTest, ClipsAndMasksCutOnlyTheirOwnBranches) {
    // The outer clip spans -450 to -350 and the inner one -400 to -300. Only their overlap, -400
    // to -350, may show the image.
    Build(R"({'Rect':{'pos':[-400,0]}, 'Clip':{}, 'children':[{'Rect':{'pos':[50,0]}, 'Clip':{},
        'children':[{'Rect':{'size':300}, 'Image':{'color':'#ff0000'}}]}]})");
    Build("{'Image':{}, 'Mask':{}, 'children':[{'Rect':{'size':300}, 'Image':{'color':'#ff0000'}}]}");
    Build("{'Rect':{'pos':[400,0]}, 'Image':{}, 'Mask':{}, 'children':[{'name':'shade', 'Rect':{'size':300}}]}")
        ->Find("shade")
        ->Add<OutsideImage>()
        ->SetColor(kBlue.ToColor());
    Draw();
    EXPECT_EQ(At(-380, 0), kRed);
    EXPECT_EQ(At(-420, 0), kBackground);
    EXPECT_EQ(At(-330, 0), kBackground);
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(100, 0), kBackground);
    // The image of 300 has a hole where the mask is. The mask's own white image is not seen there
    // either, since it only marks the shape.
    EXPECT_EQ(At(400, 0), kBackground);
    EXPECT_EQ(At(500, 0), kBlue);
}

TEST_F(PaintingTest, ANestedCanvasLiftsItsBranchAndGroupsStillFadeIt) {
    // The red child comes first and would lie under the blue one; its own canvas lifts it. It
    // still belongs to the group, whose alpha must reach it through that canvas.
    const Ref<Node> root = Build(R"({'CanvasGroup':{}, 'children':[
        {'Canvas':{'sortingOrder':1}, 'Image':{'color':'#ff0000'}}, {'Image':{'color':'#0000ff'}}]})");
    Draw();
    EXPECT_EQ(At(0, 0), kRed);
    root->Get<CanvasGroup>()->SetAlpha(0);
    Draw();
    EXPECT_EQ(At(0, 0), kBackground);
}

TEST_F(PaintingTest, AButtonPressesInAndIsGreyOnlyByItsOwnSwitch) {
    const Ref<Node> node = Build("{'Rect':{'size':300}, 'CanvasGroup':{}, 'Button':{}, 'Image':{'color':'#ff0000'}}");
    Press(kMiddle);
    RunSeconds(0.2);
    Draw();
    // The edge is at 150, so 146 is bare once the button has shrunk. The node's scale stays at
    // one: the shrinking is in the drawing and not in the layout.
    EXPECT_EQ(At(146, 0), kBackground);
    EXPECT_EQ(node->localScale(), kOne);
    Release(kMiddle);

    node->Get<CanvasGroup>()->SetInteractable(false);
    RunSeconds(0.2);
    Draw();
    // A group that is not interactable disables the button, yet leaves it red and at full size.
    EXPECT_EQ(At(146, 0), kRed);

    node->Get<Button>()->SetInteractable(false);
    Draw();
    // Equal red and green can only be grey here, as the image was pure red before.
    EXPECT_EQ(At(0, 0).r, At(0, 0).g);
}

TEST_F(PaintingTest, OutlinedTextInBothFontsIsOneDrawCall) {
    Build(
        "{'Rect':{'size':[900,200]}, 'Label':{'text':'Zoé 动物', 'size':160, 'color':'#ff0000', 'outline':'#0000ff'}}");
    Draw();
    // These counts show that fill and outline were both drawn, without which a single draw call
    // would prove little.
    EXPECT_GT(Count(kRed), 2000);
    EXPECT_GT(Count(kBlue), 2000);
    EXPECT_EQ(Renderer::Current().stats().drawCalls, 1);
}

}  // namespace
}  // namespace Testing
