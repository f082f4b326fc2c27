/*
 * Surveys the labels of the shop's panels, once for fit and wording in four languages and once for
 * how figures are written. ShopTextsTest loads the game in the language of its parameter, opens
 * the panels and compares or measures what they show. ShopFiguresTest brings the piggy bank and
 * the packs to amounts of four digits and looks for figures without thousands marks. Both put
 * packs on show by writing their keys into the saved queues and popping them, with the stage
 * raised beforehand so that the pops succeed.
 */
#include <regex>
#include <set>

#include "framework/core/e_player_prefs.h"
#include "game/foundation/tools/m_tools.h"
#include "game/shop/bank/m_bank_panel.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/shop/piggy/m_deposit_box_panel.h"
#include "game/shop/piggy/m_depositbox_help_panel.h"
#include "game/shop/prompts/m_out_app_panel.h"
#include "game/shop/prompts/m_pop_rate_panel.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "game/shop/sales/ui/m_sale_pack_panel.h"
#include "platform/io/preferences.h"
#include "platform/ui/label.h"
#include "tests/game/shop/shop_test.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

class ShopTextsTest : public ShopTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    void SetUp() override {
        // The language is set as part of the load, so the panels opened afterwards come up
        // translated.
        Load([] { Prefs().SetInt(EPlayerPrefs::Pre_language, static_cast<int>(GetParam())); });
    }

    // The second lets opening animations settle before anything is measured. The language's number
    // in the picture's name keeps the four runs apart.
    void Check(std::string_view name) {
        RunSeconds(1);
        Shot(fmt::format("{}_{}", name, static_cast<int>(GetParam())));
        ExpectTextsFit();
    }

    /// The texts of the labels of that name, without their figures.
    static std::set<std::string> WordingsOf(std::string_view name) {
        std::set<std::string> wordings;
        for (const Drive::UiNode& each : Drive::SurveyUi()) {
            if (each.kind != "label" || each.name != name) continue;
            std::string wording = each.text;
            // With the digits gone, "50% OFF" and "30% OFF" both become "% OFF" and fall together
            // in the set, so one entry means one wording.
            std::erase_if(wording, [](char c) { return c >= '0' && c <= '9'; });
            wordings.insert(wording);
        }
        return wordings;
    }
};

TEST_P(ShopTextsTest, FitTheirBoxes) {
    // The stage comes first, since the piggy bank's tab, tapped below as menu4, is locked early in
    // the game.
    SetCount(EItem::GAMESTAGE, 30);
    M::DepositBoxModule().AddDepositBox(1500);
    VUIModule& ui = V::UIModule();

    ui.OpenPanel<MBankPanel>();
    RunFrames();
    std::vector<float> tabSizes;
    for (const Drive::UiNode& each : Drive::SurveyUi()) {
        if (each.kind == "label" && each.node->parent()->name().starts_with("menu"))
            tabSizes.push_back(each.node->Get<Platform::Label>()->fittedFontSize());
    }
    // Has to stop the test on a wrong count: front() on an empty vector is undefined.
    ASSERT_EQ(tabSizes.size(), 4u);
    EXPECT_THAT(tabSizes, testing::Each(tabSizes.front())) << "the tabs' captions read at one size";
    for (const char* tab : {"menu2", "menu3", "menu4"}) {
        Tap(tab);
        Check(tab);
    }
    Tap("safehelp");
    Check("help");
    ui.OpenPanel<MPopRatePanel>();
    ui.OpenPanel<MOutAppPanel>();
    Check("prompts");
    ui.ClosePanel<MPopRatePanel>(true);
    ui.ClosePanel<MOutAppPanel>(true);

    for (const int pack : {10001, 20001, 30001, 40001, 50001}) {
        // Assigning replaces whatever the group had queued, so the pop can yield no other queued
        // key. No trigger is needed this way.
        M::Archive().saleGroupArgsDict().GetSaleGroupArgs(V::RowData<SalesRowData>(pack)->saleGroup)->waitingPopKey = {
            pack};
        ASSERT_EQ(M::SalePackModule().TryPopSalePack(), pack);
    }
    MSalePackPanel::PopSalePackUIByKey();
    Check("packs");
}

TEST_P(ShopTextsTest, DiscountsReadAlikeOnDollarCardsAndPacks) {
    SetCount(EItem::GAMESTAGE, 30);
    V::UIModule().OpenPanel<MBankPanel>();
    RunFrames();
    const std::set<std::string> onCards = WordingsOf("off_text");
    // Exactly one wording is required here. Without this, two empty sets would compare equal below
    // and prove nothing.
    ASSERT_THAT(onCards, testing::SizeIs(1));

    M::Archive().saleGroupArgsDict().GetSaleGroupArgs(V::RowData<SalesRowData>(10001)->saleGroup)->waitingPopKey = {
        10001};
    ASSERT_EQ(M::SalePackModule().TryPopSalePack(), 10001);
    MSalePackPanel::PopSalePackUIByKey();
    RunSeconds(1);
    EXPECT_EQ(onCards, WordingsOf("offsale"));
}

/// Shows the piggy bank at a tier whose bounds have four digits, and every pack, beside the dollar cards.
class ShopFiguresTest : public ShopTest {
protected:
    /// The texts of the labels of that name.
    static std::vector<std::string> TextsOf(std::string_view name) {
        std::vector<std::string> texts;
        for (const Drive::UiNode& each : Drive::SurveyUi()) {
            if (each.kind == "label" && each.name == name) texts.push_back(each.text);
        }
        return texts;
    }

    /// The labels that write a figure of four digits or more without its thousands marks.
    static std::vector<std::string> UnmarkedFigures() {
        // Four digits in a row are enough to match: "1500" is reported and "1,500" is not. Static,
        // so the pattern is compiled once.
        static const std::regex kUnmarked(R"(\d{4})");
        std::vector<std::string> unmarked;
        for (const Drive::UiNode& each : Drive::SurveyUi()) {
            if (each.kind == "label" && std::regex_search(each.text, kUnmarked))
                unmarked.push_back(fmt::format("{}/{} \"{}\"", each.panel, each.name, each.text));
        }
        return unmarked;
    }
};

TEST_F(ShopFiguresTest, CountsAndAmountsAreWrittenWithThousandsMarks) {
    SetCount(EItem::GAMESTAGE, 30);
    const DepositboxRowData& tier = *M::DepositBoxModule().GetPreDepositData();
    // Below 1000 a figure has no thousands mark, and the checks that follow would pass without
    // testing one.
    ASSERT_GE(tier.minValue, 1000);
    // One above the minimum, so the saved amount reads differently from the lower bound beside it.
    M::DepositBoxModule().AddDepositBox(tier.minValue + 1);
    V::UIModule().OpenPanel<MBankPanel>({._openBankToggle = EBankToggle::safebox});
    Wait("MBankPanel");
    RunSeconds(1);
    EXPECT_THAT(TextsOf("progressdollar1"), testing::Each(MTools::FormatMoney(tier.minValue)));
    EXPECT_THAT(TextsOf("progressdollar2"), testing::Each(MTools::FormatMoney(tier.maxValue)));
    // The bounds may stand on several labels that must all agree, while the saved amount must
    // stand on exactly one.
    EXPECT_THAT(TextsOf("fulldollar"), testing::ElementsAre(MTools::FormatMoney(tier.minValue + 1)));
    EXPECT_THAT(UnmarkedFigures(), testing::IsEmpty()) << "on the piggy bank's page";
    Tap("menu2");
    RunSeconds(1);
    EXPECT_THAT(UnmarkedFigures(), testing::IsEmpty()) << "on the dollar cards";
    // Closed before the next panel opens, so that its labels no longer enter the survey.
    V::UIModule().ClosePanel<MBankPanel>(true);

    V::UIModule().OpenPanel<MDepositBoxPanel>({.savedDollars = 1});
    Wait("MDepositBoxPanel");
    EXPECT_THAT(TextsOf("progressdollar1"), testing::Each(MTools::FormatMoney(tier.minValue)));
    EXPECT_THAT(UnmarkedFigures(), testing::IsEmpty()) << "as the piggy bank fills";
    V::UIModule().ClosePanel<MDepositBoxPanel>(true);

    constexpr int kVault = 20001;
    for (const int pack : {10001, kVault, 30001, 40001, 50001}) {
        M::Archive().saleGroupArgsDict().GetSaleGroupArgs(V::RowData<SalesRowData>(pack)->saleGroup)->waitingPopKey = {
            pack};
        ASSERT_EQ(M::SalePackModule().TryPopSalePack(), pack);
    }
    MSalePackPanel::PopSalePackUIByKey(kVault);
    Wait("MSalePackPanel");
    RunSeconds(1);
    const int vaultDollars = V::RowData<SalesRowData>(kVault)->dollar;
    ASSERT_GE(vaultDollars, 1000);
    EXPECT_THAT(TextsOf("dollar"), testing::Contains(MTools::FormatMoney(vaultDollars)));
    EXPECT_THAT(UnmarkedFigures(), testing::IsEmpty()) << "on the packs";
}

// Each TEST_P above runs once per language, which makes eight runs.
INSTANTIATE_TEST_SUITE_P(Translated, ShopTextsTest,
                         testing::Values(SystemLanguage::French, SystemLanguage::German, SystemLanguage::Portuguese,
                                         SystemLanguage::Spanish));

}  // namespace
}  // namespace Menagerie
