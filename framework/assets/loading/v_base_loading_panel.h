#pragma once

#include "framework/ui/v_panel.h"

namespace Platform {
class Label;
class Slider;
}  // namespace Platform

namespace Trelix {

/// A template may set either field to null.
struct VBaseLoadingPanelView : VView {
    Ref<Slider> progress_bar;
    Ref<Label> progress_text;

    void Fields(FieldVisitor& field) override;
};

/// Shows the one progress bar. Each frame it reads the game machine's progress and moves a step towards it, so the bar
/// never jumps and is full only after the work is done. When loading has failed, the bar stops and the text says so.
class VBaseLoadingPanel : public VPanel {
public:
    /// The progress shown, from 0 to 1.
    float showRate() const { return _currentRate; }
    /// The largest step in one frame.
    virtual float step_by_step_rate() const { return 0.01f; }

    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct, const VArgs& args) override;
    void Opened() override;

protected:
    explicit VBaseLoadingPanel(std::string prefabPath);

    /// Called once in each opening, when the work is done; the bar may still be on its way.
    virtual void OnWorkDone() = 0;
    /// Logs what was loaded and how long it took, when logging is on.
    void LogCost(std::string_view label) const;

private:
    void StepTowardsTarget();
    void ShowBar(float value) const;
    void ShowText(std::string text) const;

    Ref<VBaseLoadingPanelView> _myView;
    float _targetRate = 0;
    float _currentRate = 0;
    float _openedTime = 0;
    bool _isWorkDone = false;
};

}  // namespace Trelix
