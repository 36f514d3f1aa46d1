#pragma once

#include "app/host.h"
#include "app/settings.h"
#include "ui/context.h"

namespace brivo {

/// Builds what a Context refers to, and stacks the stage: scenes, pop-ups, overlay, tap sound.
class Framework {
public:
    Framework(const Host& host, const Settings& settings);
    ~Framework();

    const Context& context() const { return context_; }

private:
    void addTapSoundLayer();

    Config config_;
    Globals globals_;
    Random random_;
    EngineEvents events_;
    SceneManager scenes_;
    Group popups_;
    Overlay overlay_;
    BackHistory backHistory_;
    AudioManager audioManager_;
    Context context_;
    Disposable notices_;
};

}  // namespace brivo
