/*
 * Checks how many particles a system holds after a given time, and how one effect moves them.
 * Build wraps a few JSON fields into a node with a ParticleSystem, and the tests then run frames
 * and count.
 */
#include "platform/render/particle_system.h"

#include "platform/core/time.h"
#include "platform/scene/object_template.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

class ParticleSystemTest : public Testing::PlatformTest {
protected:
    static Ref<ParticleSystem> Build(const std::string& fields) {
        return BuildTree(Json::Parse(R"({"ParticleSystem": {)" + fields + "}}"))->Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsWhatItsEffectAsks) {
    const struct {
        const char* fields;
        // The looping burst fires at 0, 0.3, 0.6 and 0.9 s, which makes 4 * 2 = 8. The prewarmed
        // system holds what a steady flow keeps alive, 1.5 * 4.2 = 6.3, so 6.
        int afterOneSecond;
    } cases[] = {
        {R"("burst": 12, "lifetime": 5)", 12},
        {R"("burst": 12, "lifetime": 0.5)", 0},
        {R"("burst": 12, "lifetime": 5, "delay": 2)", 0},
        {R"("burst": 2, "lifetime": 5, "duration": 0.3, "loop": true)", 8},
        {R"("bursts": [{"time": 0.5, "count": 3}, {"time": 1.5, "count": 4}], "duration": 2)", 3},
        {R"("rate": 200, "lifetime": 5, "duration": 0.5)", 100},
        {R"("rate": 1.5, "lifetime": 4.2, "loop": true, "prewarm": true)", 6},
        {R"("burst": 12, "lifetime": 5, "playOnEnable": false)", 0},
    };
    for (const auto& [fields, afterOneSecond] : cases) {
        const Ref<ParticleSystem> system = Build(fields);
        RunFrames(60);
        EXPECT_EQ(system->particleCount(), afterOneSecond) << fields;
    }
}

TEST_F(ParticleSystemTest, StartsAgainWhenReactivated) {
    const Ref<ParticleSystem> system = Build(R"("burst": 5, "lifetime": 0.5)");
    RunSeconds(1.5);
    ASSERT_FALSE(system->isPlaying());

    system->node().SetActive(false);
    system->node().SetActive(true);
    RunFrames();
    EXPECT_EQ(system->particleCount(), 5);
}

TEST_F(ParticleSystemTest, OnlyAnUnscaledSystemRunsWhileTimeStands) {
    const Ref<ParticleSystem> scaled = Build(R"("burst": 5, "lifetime": 0.5)");
    const Ref<ParticleSystem> unscaled = Build(R"("burst": 5, "lifetime": 0.5, "unscaled": true)");
    // Both bursts must be out before time stops; after that the scaled particles no longer age,
    // while the unscaled ones pass their 0.5 s.
    RunFrames();
    Time::SetTimeScale(0);
    RunFrames(60);

    EXPECT_EQ(scaled->particleCount(), 5);
    EXPECT_EQ(unscaled->particleCount(), 0);
}

TEST(ParticleEffectTest, DragLeadsToASteadyFall) {
    // The fall settles where drag balances gravity, at -6 / 2 = -3 units a second. By 10 s the
    // starting speed has died away, and the lifetime of 20 keeps both samples within the
    // particle's life.
    const ParticleEffect effect{.lifetime = Vec2(20), .speed = Vec2(5), .gravity = {0, -6, 0}, .drag = 2};

    EXPECT_NEAR(glm::length(effect.At(1, 0).velocity), 5, 1e-4f);
    EXPECT_NEAR(effect.At(1, 11).position.y - effect.At(1, 10).position.y, -3, 1e-3f);
}

}  // namespace
}  // namespace Platform
