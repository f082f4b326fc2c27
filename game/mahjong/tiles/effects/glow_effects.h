#pragma once

#include "framework/assets/objects/v_effect.h"
#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/tools/m_tools.h"

namespace Menagerie::MahjPlayGameLogic {

/// A glow on a tile, which lasts until the tile destroys it.
class GlowEffect : public VEffect {
public:
    GlowEffect(int key, int layer) : VEffect(key, /*autoDestroy=*/false) { _gameobject->SetLayer(layer); }
};

/// The selection's.
class MClickedEffect : public GlowEffect {
public:
    using GlowEffect::GlowEffect;
};

/// The hint's.
class MTipsEffect : public GlowEffect {
public:
    using GlowEffect::GlowEffect;

private:
    void InitGameObject() override {
        GlowEffect::InitGameObject();
        MTools::PlaySound(CAudioID::Mahjong_Find);
    }
};

}  // namespace Menagerie::MahjPlayGameLogic
