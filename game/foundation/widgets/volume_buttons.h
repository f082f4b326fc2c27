#pragma once

#include <string>

#include "game/foundation/menagerie.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Platform {
class SpriteAtlas;
}

namespace Menagerie {

/// A button that switches something on and off, and shows which it is. It works for as long as this object lives.
class IBtnComponent : public Owner {
public:
    IBtnComponent(const Ref<Button>& btn, Ref<Image> img, std::string onStaeSpName, std::string offStateSpName);

    /// For every opening of its panel: takes the two sprites from the atlas, and shows the present state.
    void DoRefresh(const std::shared_ptr<SpriteAtlas>& spriteAtlas);

protected:
    virtual bool isOn() const = 0;
    virtual void Switch(bool on) = 0;

private:
    void ShowState();

    Ref<Image> _img;
    std::string _onStaeSpName;
    std::string _offStateSpName;
    std::shared_ptr<Sprite> _onStateSp;
    std::shared_ptr<Sprite> _offStateSp;
};

class MusicBtn final : public IBtnComponent {
public:
    MusicBtn(const Ref<Button>& btn, Ref<Image> img) : IBtnComponent(btn, img, "img_music", "img_music_close") {}

private:
    bool isOn() const override;
    void Switch(bool on) override;
};

class SoundBtn final : public IBtnComponent {
public:
    SoundBtn(const Ref<Button>& btn, Ref<Image> img) : IBtnComponent(btn, img, "img_sound", "img_sound_close") {}

private:
    bool isOn() const override;
    void Switch(bool on) override;
};

}  // namespace Menagerie
