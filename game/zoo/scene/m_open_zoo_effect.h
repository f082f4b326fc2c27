#pragma once

#include "framework/assets/objects/v_async_game_object.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

/// The celebration at the gate. It destroys itself so many seconds after its template has arrived.
class MOpenZooEffect final : public VAsyncGameObject {
public:
    MOpenZooEffect(std::string path, float seconds);

private:
    void InitGameObject() override;

    float _requestDuration;
};

}  // namespace Menagerie
