/*
 * Turns music or effects on and off from a button, with the audio module's volume as the only
 * record of the state. A click reads that volume, writes the opposite and redraws the sprite.
 */
#include "game/foundation/widgets/volume_buttons.h"

#include "framework/audio/v_audio_module.h"
#include "framework/core/v.h"
#include "framework/core/v_extends.h"

namespace Menagerie {

IBtnComponent::IBtnComponent(const Ref<Button>& btn, Ref<Image> img, std::string onStaeSpName,
                             std::string offStateSpName)
    : _img(img), _onStaeSpName(std::move(onStaeSpName)), _offStateSpName(std::move(offStateSpName)) {
    btn->onClick.Subscribe(*this, [this] {
        Switch(!isOn());
        ShowState();
    });
}

// Both sprites are empty until the first call, so it has to come before the state can be drawn.
void IBtnComponent::DoRefresh(const std::shared_ptr<SpriteAtlas>& spriteAtlas) {
    _onStateSp = VExtends::GetSpriteOptimize(spriteAtlas, _onStaeSpName);
    _offStateSp = VExtends::GetSpriteOptimize(spriteAtlas, _offStateSpName);
    ShowState();
}

void IBtnComponent::ShowState() {
    _img->SetSprite(isOn() ? _onStateSp : _offStateSp);
}

bool MusicBtn::isOn() const {
    return V::AudioModule().music_volume() > 0;
}

void MusicBtn::Switch(bool on) {
    // The earlier level is not kept: from 0.4 one click gives 0, and the next gives 1.
    V::AudioModule().SetMusicVolume(on ? 1 : 0);
}

bool SoundBtn::isOn() const {
    return V::AudioModule().effect_volume() > 0;
}

void SoundBtn::Switch(bool on) {
    V::AudioModule().SetEffectVolume(on ? 1 : 0);
}

}  // namespace Menagerie
