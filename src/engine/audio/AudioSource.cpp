/*
 * Passes requests on to the engine's AudioSystem, which owns the voices; a source that is not live
 * starts nothing, but can still be stopped.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

void AudioSource::Play() {
    if (IsLive()) AudioSystem::Get().Play(*this);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    if (IsLive()) AudioSystem::Get().PlayOneShot(*this, shot);
}

void AudioSource::Stop() { AudioSystem::Get().Stop(*this); }

int AudioSource::Sounding(const AudioClip& of) const { return AudioSystem::Get().CountSounding(*this, of); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}
