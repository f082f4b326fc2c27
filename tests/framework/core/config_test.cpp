/*
 * Feeds configuration text to VConfig and checks the fields, paths and decisions that come out,
 * without launching the framework. Read() parses each text into a fresh object, so whatever
 * carries over from one to the next is kept outside VConfig. The device's language and the
 * network's reachability are set on the platform before a configuration is read.
 */
#include <gmock/gmock.h>

#include "framework/core/v.h"
#include "framework/core/v_config.h"
#include "platform/core/time.h"
#include "platform/host/application.h"
#include "platform/io/http.h"
#include "tests/support/platform_test.h"

namespace Trelix {
namespace {

using testing::ElementsAre;
using ConfigTest = Testing::PlatformTest;

VConfig Read(std::string_view text, bool fromRemote = false) {
    VConfig config;
    config.AttachConfigs(text, fromRemote);
    return config;
}

TEST_F(ConfigTest, ReadsLinesInAnyCaseAndReportsTheBadOnes) {
    // The comment line, the CR LF, the stray spaces, the mixed case and the empty CDN value pass
    // without complaint; a=b=c draws the one warning and the unknown key COLOUR the one error.
    const VConfig config = Read("// a=b\r\n update_mode = AUTO \r\nSHOW_GUI=True\nCDN=\na=b=c\nCOLOUR=red");

    EXPECT_EQ(config.assets_update_mode, EUpdateMode::Auto);
    EXPECT_TRUE(config.show_gui);
    EXPECT_THAT(logs().warnings(), ElementsAre("无效配置,a=b=c"));
    EXPECT_THAT(logs().errors(), ElementsAre(testing::StartsWith("配置错误,error=")));
}

TEST_F(ConfigTest, NumbersAreKeptInRange) {
    for (const auto& [text, count] : {std::pair{"5", 10}, {"42", 42}, {"500", 100}, {"many", 10}}) {
        EXPECT_EQ(Read(std::string("WWW_SYNC_NUM=") + text).www_max_num, count) << text;
    }
    EXPECT_THAT(logs().warnings(),
                ElementsAre(testing::StartsWith("WWW_SYNC_NUM 5"), testing::StartsWith("WWW_SYNC_NUM 500"),
                            testing::StartsWith("WWW_SYNC_NUM many")));
    // Clears the warnings checked above, since the loop below counts them afresh for each text.
    logs().Take(LogLevel::Warning);
    // Too large a number is cut to 100, while a negative, infinite or unreadable one becomes 1; 0
    // is a valid scale and draws no warning.
    for (const auto& [text, scale, isMended] : {std::tuple{"2.5", 2.5f, false},
                                                {"0", 0, false},
                                                {"100", 100, false},
                                                {"500", 100, true},
                                                {"-1", 1, true},
                                                {"inf", 1, true},
                                                {"nan", 1, true},
                                                {"x", 1, true}}) {
        EXPECT_EQ(Read(std::string("TIME_SCALE=") + text).time_scale, scale) << text;
        // Reading a configuration also sets the global time scale, not just the field.
        EXPECT_EQ(Time::timeScale(), scale) << text;
        EXPECT_EQ(logs().Take(LogLevel::Warning).size(), isMended ? 1u : 0u) << text;
    }
}

TEST_F(ConfigTest, OnlyThePackageSaysWhereAndWhenToUpdate) {
    for (const char* text : {"CDN=http://cdn/game", "CDN=http://cdn/game/"}) {
        VConfig config = Read(text);
        // The text marked as remote may switch SHOW_LOG on, but its CDN and UPDATE_MODE are passed
        // over: the path keeps the package's host, with or without a closing slash, and updating
        // stays enabled.
        config.AttachConfigs("CDN=http://elsewhere\nUPDATE_MODE=off\nSHOW_LOG=true", true);

        EXPECT_EQ(config.server_config_file_path(), "http://cdn/game/android/config.ini");
        EXPECT_TRUE(config.hotFixEnable());
        EXPECT_TRUE(config.show_log);
    }
}

TEST_F(ConfigTest, TheUpdateModeDecidesWhichNetworksWillDo) {
    using enum Reachability;
    // Lists the networks on which the mode allows an update, in the order of the loop, which the
    // ElementsAre checks depend on.
    const auto networksOf = [](const std::string& mode) {
        std::vector<Reachability> usable;
        for (const Reachability network : {NotReachable, CarrierNetwork, LocalAreaNetwork}) {
            Network::Current().SetReachability(network);
            if (Read("UPDATE_MODE=" + mode).canHotFixs()) usable.push_back(network);
        }
        return usable;
    };

    EXPECT_THAT(networksOf("request"), ElementsAre(NotReachable, CarrierNetwork, LocalAreaNetwork));
    EXPECT_THAT(networksOf("auto"), ElementsAre(CarrierNetwork, LocalAreaNetwork));
    EXPECT_THAT(networksOf("wifi"), ElementsAre(LocalAreaNetwork));
    EXPECT_THAT(networksOf("off"), ElementsAre());
}

TEST_F(ConfigTest, ThePlayersLanguageBeatsTheForcedOneWhichBeatsTheDevices) {
    Application::device().language = "de";
    EXPECT_EQ(VConfig().currentLanguage, SystemLanguage::German);
    EXPECT_EQ(Read("FORCE_LANGUAGE=Elvish").currentLanguage, SystemLanguage::German);
    EXPECT_EQ(Read("FORCE_LANGUAGE=french").currentLanguage, SystemLanguage::French);

    // The object that takes the choice is a temporary, yet the next configuration read finds
    // Spanish, so the choice is stored outside it.
    VConfig().ChangeLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(Read("FORCE_LANGUAGE=french").currentLanguage, SystemLanguage::Spanish);
}

TEST_F(ConfigTest, AProjectIndexOutOfRangeMeansTheNearestFolder) {
    EXPECT_EQ(V::GetABPath(2, "material/a.mat"), "resources/assets/vbundles/material/a.mat");
    // 9 leads to the same folder as 2, and -1 to the one under uiproject; neither is refused.
    EXPECT_EQ(V::GetABPath(9, "a"), "resources/assets/vbundles/a");
    EXPECT_EQ(V::GetAtlasABPath(-1, "a"), "uiproject/assets/vbundles/spriteatlas/a");
}

}  // namespace
}  // namespace Trelix
