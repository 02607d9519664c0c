#pragma once

#include "engine/scene/Component.h"

/// A move, turn or change of size that is laid out with the scene and played when a rule says so.
class TweenAnimation : public Component {
public:
    enum class Kind { Move, Rotate, Scale };
    struct Settings {
        Kind kind = Kind::Move;
        /// The local position, Euler angles or scale at the end.
        Vec3 to{};
        float seconds = 1;
        Ease ease = Ease::OutQuad;
        float delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        /// Whether `to` is added to the start value.
        bool relative = false;
        bool autoPlay = false;
    };

    explicit TweenAnimation(Settings settings) : settings(settings) {}

    /// Starts it, or lets it go on after a pause. Once it has run through, only a rewind lets it play again.
    void Play();
    void Pause() { tween.Pause(); }
    /// Stops it and puts the object back as it was.
    void Rewind();
    void Restart();
    /// Whether it is on its way: started, and neither paused nor run through.
    bool IsPlaying() const { return tween.IsPlaying(); }

    Settings settings;

private:
    void OnStart() override;
    Vec3 Read() const;
    void Write(Vec3 value);

    Tween tween;
    Vec3 start;
    bool played = false;
};
