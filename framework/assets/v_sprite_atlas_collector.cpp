/*
 * Binds the sprites of a loaded atlas to the controls that a component lists. Targets and sprite
 * names sit in parallel lists, matched by position: BindEach cuts the names into groups and hands
 * each live target its own group. RecoverSprites runs it once for each kind of control, and Fields
 * exposes the same lists to the visitor.
 */
#include "framework/assets/v_sprite_atlas_collector.h"

#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/ref_fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace Trelix {
namespace {

const ComponentType<VSpriteAtlasCollector> kCollectorType("VSpriteAtlasCollector");

constexpr size_t kNamesPerControl = 3;

/// Calls `bind(target, itsNames)` for each target that is alive and has all of its names.
template <class Target, class Bind>
void BindEach(const std::vector<Ref<Target>>& targets, std::span<const std::string> names, size_t namesEach,
              Bind bind) {
    for (size_t i = 0; i < targets.size(); ++i) {
        // A dead target is skipped but keeps its place, so the names of later targets do not
        // shift.
        if (!targets[i]) continue;
        // With three names each and five names in all, target 0 needs 3 and is bound, while target
        // 1 needs 6 and is logged and skipped.
        if ((i + 1) * namesEach > names.size()) {
            Log::Error("VSpriteAtlasCollector 缺少图片名称,{}", targets[i]->node().path());
            continue;
        }
        bind(*targets[i], names.subspan(i * namesEach, namesEach));
    }
}

}  // namespace

void VSpriteAtlasCollector::RecoverSprites(const std::shared_ptr<const SpriteAtlas>& atlas) const {
    if (!atlas) return;

    const auto bindSprite = [&atlas](auto& target, std::span<const std::string> names) {
        // A name that yields no sprite leaves the target's current one in place.
        if (auto sprite = atlas->GetSprite(names[0])) target.SetSprite(std::move(sprite));
    };
    BindEach(spRenderers, spriteRendererSpriteNames, 1, bindSprite);
    BindEach(images, imageSpriteNames, 1, bindSprite);

    const auto bindStates = [&atlas](Selectable& control, std::span<const std::string> names) {
        // Unlike above, a null sprite is passed on here, as a control may lack a picture for a
        // state.
        control.SetSpriteState({atlas->GetSprite(names[0]), atlas->GetSprite(names[1]), atlas->GetSprite(names[2])});
    };
    BindEach(buttons, buttonSpriteNames, kNamesPerControl, bindStates);
    BindEach(toggles, toggleSpriteNames, kNamesPerControl, bindStates);
}

void VSpriteAtlasCollector::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("spriteAtlas", spriteAtlas);
    field("spRenderers", spRenderers);
    field("spriteRendererSpriteNames", spriteRendererSpriteNames);
    field("images", images);
    field("imageSpriteNames", imageSpriteNames);
    field("buttons", buttons);
    field("buttonSpriteNames", buttonSpriteNames);
    field("toggles", toggles);
    field("toggleSpriteNames", toggleSpriteNames);
}

}  // namespace Trelix
