#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Plays clips for as long as it is live. A change of a field is heard at the end of the frame.
/// The time scale has no effect on sound; a suspended engine or a paused app holds it. Whatever ends
/// or holds a sound before its end fades it out over some milliseconds, so that it never clicks.
class AudioSource : public Component {
public:
    AudioClip clip;
    /// Counts within 0..1, for one-shots too.
    float volume = 1;
    /// 2 is an octave up and twice as fast.
    float pitch = 1;
    /// Whether `clip` repeats. One-shots never do.
    bool loop = false;
    bool playOnEnable = false;
    /// The mixer group whose level applies.
    std::string group;
    /// Above 0, the sound comes from this object and fades out over that many metres from the main camera.
    float range = 0;

    /// Plays `clip` from its start.
    void Play();
    /// Plays a clip once, over whatever is sounding.
    void PlayOneShot(const AudioClip& shot);
    /// Ends the clip and the one-shots.
    void Stop();
    /// How many plays of the clip are sounding on this source, one-shots included.
    int Sounding(const AudioClip& of) const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};
