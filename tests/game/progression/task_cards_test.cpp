#include <fmt/core.h>

#include "framework/assets/v_load_module.h"
#include "framework/core/system_language.h"
#include "framework/core/v_tools.h"
#include "framework/tables/building_tables.h"
#include "framework/tables/progression_tables.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/tools/m_tools.h"
#include "game/progression/achievements/m_achievement_data.h"
#include "platform/core/text.h"
#include "platform/render/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/paint/painter.h"
#include "platform/ui/rect_transform.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie {
namespace {

using namespace Platform;

constexpr SystemLanguage kLanguages[] = {SystemLanguage::English, SystemLanguage::French, SystemLanguage::German,
                                         SystemLanguage::Portuguese, SystemLanguage::Spanish};

/// Of a line's height: how far a letter's soft edge is painted beyond its shape.
constexpr float kSoftEdge = 0.05f;
/// Units of a canvas that is 1080 high: 17 pixels in a window 720 high, the least that reads well.
constexpr float kSmallestFont = 25.5f;

/// The texts that one label of a card may show, as rows of the Text table.
struct CardText {
    const char* card;
    const char* label;
    std::vector<int> texts;
    const char* hidden = nullptr;  ///< What the card hides while it shows this label, such as the state before.
};

std::vector<int> DailyTaskTexts(std::initializer_list<std::string_view> goals = {}) {
    std::vector<int> texts;
    for (const DailytaskRowData& row : V::Rows<DailytaskRowData>()) {
        if (goals.size() == 0 || std::ranges::find(goals, row.goal) != goals.end()) texts.push_back(row.description);
    }
    return texts;
}

std::vector<int> MainTaskGoals() {
    std::vector<int> texts;
    for (const AchievementRowData& row : V::Rows<AchievementRowData>()) {
        if (row.des > 0) texts.push_back(row.des);
    }
    return texts;
}

/// The building that each main task names: that of its first goal.
std::vector<int> MainTaskBuildings() {
    std::vector<int> texts;
    for (const AchievementRowData& row : V::Rows<AchievementRowData>()) {
        MAchievementData task(row.key);
        task.AdjustToRow();
        if (task.goals().empty()) continue;
        if (const BuildingRowData* building = V::RowData<BuildingRowData>(task.goals().front().buildingKey))
            texts.push_back(building->name);
    }
    return texts;
}

/// The largest count that a task gives as its reward.
int LargestReward() {
    int largest = 0;
    for (const DailytaskRowData& row : V::Rows<DailytaskRowData>()) {
        if (row.reward.size() >= 2) largest = std::max(largest, row.reward[1]);
    }
    for (const AchievementRowData& row : V::Rows<AchievementRowData>()) {
        for (const BaseIntList& pair : row.rewards) {
            if (pair.list.size() >= 2) largest = std::max(largest, pair.list[1]);
        }
    }
    return largest;
}

/// The rectangle around all that a graphic paints, in the space of its card.
std::optional<Rect> PaintedRect(const Graphic& graphic) {
    DrawList list;
    Painter painter(list, {}, graphic.node().worldMatrix(), Stencil::Off);
    graphic.Paint(painter);
    if (list.vertices().empty()) return std::nullopt;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const FlatVertex& vertex : list.vertices()) {
        low = glm::min(low, Vec2(vertex.position));
        high = glm::max(high, Vec2(vertex.position));
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool IsBelow(const Node& node, const Node& ancestor) {
    for (const Node* each = &node; each; each = each->parentPointer()) {
        if (each == &ancestor) return true;
    }
    return false;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

/// Every task card's text in every language, measured with the game's font on the card's own template. Each fits its
/// box, its letters stay within the box's height, accents and descenders too, and they touch nothing else that the
/// card draws but what lies below them. So a text that takes two lines where another language takes one passes only
/// where its card has made room for both.
class TaskCardTextTest : public Testing::LoadedGameTest {
protected:
    /// What is wrong with a text on a label of that card, in one language: one line each.
    static std::vector<std::string> Faults(Node& card, Label& label, SystemLanguage language, int text) {
        label.SetText(VTools::GetLanguageText(text, language));
        Layout::Rebuild(card);
        const std::string said =
            fmt::format("{} {} \"{}\"", Text::ToLower(LanguageName(language)), text, label.plainText());
        if (label.overflows()) return {said + " overflows"};
        if (label.fittedFontSize() < kSmallestFont)
            return {fmt::format("{} shrinks to {}", said, label.fittedFontSize())};
        const std::optional<Rect> letters = PaintedRect(label);
        if (!letters) return {};

        std::vector<std::string> faults;
        const auto corners = label.rectTransform()->worldCorners();
        const float edge = kSoftEdge * label.fittedFontSize();
        if (letters->y < std::min(corners[0].y, corners[2].y) - edge ||
            letters->max().y > std::max(corners[0].y, corners[2].y) + edge) {
            faults.push_back(fmt::format("{} leaves its box in {} lines", said, label.lineCount()));
        }
        // In the order of drawing. What comes before the surface that the letters lie on is below them.
        const std::vector<Ref<Graphic>> graphics = card.GetAllInChildren<Graphic>();
        std::size_t surface = 0;
        for (std::size_t i = 0; i < graphics.size(); ++i) {
            const std::optional<Rect> drawn = PaintedRect(*graphics[i]);
            if (IsBelow(label.node(), graphics[i]->node()) && drawn && Contains(*drawn, *letters)) surface = i;
        }
        for (std::size_t i = surface; i < graphics.size(); ++i) {
            const Node& node = graphics[i]->node();
            if (IsBelow(label.node(), node) || IsBelow(node, label.node())) continue;
            const auto* image = dynamic_cast<const Image*>(graphics[i].get());
            // A picture that code gives it, such as the task's icon, has a place of its own.
            if (image && !image->sprite()) continue;
            const std::optional<Rect> drawn = PaintedRect(*graphics[i]);
            if (drawn && Overlap(*letters, *drawn)) faults.push_back(fmt::format("{} touches {}", said, node.name()));
        }
        return faults;
    }
};

TEST_F(TaskCardTextTest, EveryTextKeepsToItsPlaceInEveryLanguage) {
    const CardText cardTexts[] = {
        {"gametask_comp", "title", DailyTaskTexts()},
        {"gametask_comp", "titlecomplete", DailyTaskTexts(), "unclaimed"},
        {"gametask_comp", "desc", {200411}},
        // The daily tasks that a level moves on, over the panels that end it.
        {"floattask_comp", "title", DailyTaskTexts({"level_win", "mahjong_clear", "item_use"})},
        {"maintask_comp", "goal", MainTaskGoals()},
        {"maintask_comp", "title", MainTaskBuildings()},
        {"maintask_comp", "desc", {200411}},
        {"maintask_comp", "doit", {200412}},
    };
    for (const CardText& each : cardTexts) {
        SCOPED_TRACE(fmt::format("{}/{}", each.card, each.label));
        ASSERT_THAT(each.texts, testing::Not(testing::IsEmpty()));
        Ref<Node> card;
        V::LoadModule().GetInstance(MTools::GetComponentPath(each.card),
                                    {*this, [&](const std::string&, Ref<Node> instance) { card = instance; }});
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(card); }));
        const Ref<Node> node = card->FindDeep(each.label);
        ASSERT_TRUE(node);
        for (Node* shown = node.get(); shown; shown = shown->parentPointer()) shown->SetActive(true);
        if (each.hidden) card->FindDeep(each.hidden)->SetActive(false);
        for (const Ref<Label>& count : card->GetAllInChildren<Label>()) {
            if (count->node().name().starts_with("count_")) count->SetText(MTools::FormatMoney(LargestReward()));
        }

        std::vector<std::string> faults;
        for (const SystemLanguage language : kLanguages) {
            for (const int text : each.texts) {
                std::ranges::move(Faults(*card, *node->Get<Label>(), language, text), std::back_inserter(faults));
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty());
        card->DestroyNow();
    }
}

}  // namespace
}  // namespace Menagerie
