#pragma once

#include <optional>

#include "framework/assets/objects/v_async_game_object.h"
#include "framework/core/v_timer.h"

namespace Trelix {

struct EffectRowBase;

/// Plays one row of the Effect table: its template shows `delayTime` seconds after it has arrived, for `lastTime`
/// seconds, on the scaled clock. It plays once without being asked.
class VEffect : public VAsyncGameObject {
public:
    /// With `autoDestroy` the effect destroys itself when it stops; otherwise it hides and can be played again.
    explicit VEffect(int effectKey, bool autoDestroy = true, Ref<Node> parent = nullptr);

    /// Null for a key that the table lacks, and once destroyed.
    const EffectRowBase* rowData() const { return _rowData; }

    void Play();
    void Stop();

    void DoUpdate() override;
    void DoDestroy() override;

protected:
    void InitGameObject() override;

private:
    bool RefuseWhenDestroyed() const;

    const EffectRowBase* _rowData;
    std::optional<VTimer> _delayTimer;  ///< There from the start of a play to its stop.
    float _playingTime = 0;
    bool _needPlay = true;
    bool _autoDestroy;
};

}  // namespace Trelix
