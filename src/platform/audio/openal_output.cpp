/*
 * Keeps a fixed pool of OpenAL sources in step with the scene's SoundSources. A successful open()
 * creates the device, the context and the pool; each render() then gathers the SoundSources from
 * the scene trees, lets each one drive its voice, and takes back voices whose object was not met.
 * A pool handle sits either in a voice or in freeSources_, never in both.
 */
#include "platform/audio/openal_output.h"

#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/clip_synth.h"

namespace engine {

OpenAlOutput::~OpenAlOutput() {
  if (!context_) return;
  // Sources in use join the free ones so that one loop deletes them all. They go before the
  // buffers, because OpenAL refuses to delete a buffer still attached to a source.
  for (const Voice& voice : voices_) freeSources_.push_back(voice.source);
  for (unsigned source : freeSources_) {
    alSourceStop(source);
    alDeleteSources(1, &source);
  }
  for (auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

bool OpenAlOutput::open() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);  // our one line says it when there is no device
  device_ = alcOpenDevice(nullptr);
  if (device_) context_ = alcCreateContext(device_, nullptr);
  // Any of the three steps may have failed, so only what exists is released. The null context then
  // makes render() and the destructor return at once.
  if (!context_ || !alcMakeContextCurrent(context_)) {
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
    log_.info("no audio output device: the game plays silent");
    return false;
  }
  freeSources_.resize(kVoices);
  alGenSources(static_cast<ALsizei>(kVoices), freeSources_.data());
  voices_.reserve(kVoices);
  sounds_.reserve(64);
  return true;
}

void OpenAlOutput::render() {
  if (!context_) return;
  alListenerf(AL_GAIN, AudioListener::paused() ? 0.0f : 1.0f);
  sounds_.clear();
  for (const GameObject* root : world_.roots())
    if (!root->isTemplate()) collect(*root);
  for (Voice& voice : voices_) voice.seen = false;
  for (const SoundSource* sound : sounds_) follow(*sound);
  // A source gone with its object (a scene load) frees its voice.
  for (std::size_t i = voices_.size(); i-- > 0;)
    if (!voices_[i].seen) {
      alSourceStop(voices_[i].source);
      freeSources_.push_back(voices_[i].source);
      // The last voice fills the gap. Since the loop runs backwards, that voice has been checked
      // already: with five voices and i = 2, voice 4 moves to slot 2.
      voices_[i] = voices_.back();
      voices_.pop_back();
    }
}

void OpenAlOutput::collect(const GameObject& object) {
  if (const SoundSource* sound = object.getComponent<SoundSource>()) sounds_.push_back(sound);
  for (const GameObject* child : object.children()) collect(*child);
}

void OpenAlOutput::follow(const SoundSource& sound) {
  Voice* voice = voiceOf(sound);
  if (!voice) return;
  voice->seen = true;
  // Counts catch what a playing flag would miss: play() on a sounding clip leaves isPlaying() true
  // but moves the count from 3 to 4, so the clip restarts.
  if (sound.playCount() != voice->plays && sound.isPlaying()) {
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(bufferOf(sound)));
    alSourcei(voice->source, AL_LOOPING, sound.loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(voice->source);
  } else if (sound.stopCount() != voice->stops || !sound.isPlaying()) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) alSourceStop(voice->source);
  }
  voice->plays = sound.playCount();
  voice->stops = sound.stopCount();
}

OpenAlOutput::Voice* OpenAlOutput::voiceOf(const SoundSource& sound) {
  // The voice is tied to the object's id and stays with it while silent, until render() no longer
  // meets the object.
  const ObjectId owner = sound.gameObject().id();
  for (Voice& voice : voices_)
    if (voice.owner == owner) return &voice;
  if (freeSources_.empty()) return nullptr;
  // A source met for the first time sounds if it is playing now.
  voices_.push_back({owner, freeSources_.back(), 0, 0, false});
  freeSources_.pop_back();
  return &voices_.back();
}

unsigned OpenAlOutput::bufferOf(const SoundSource& sound) {
  if (auto found = buffers_.find(sound.clip); found != buffers_.end()) return found->second;
  const std::vector<std::int16_t> samples = synthesizeClip(sound.clip, sound.length);
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // OpenAL copies the samples, so the vector may go afterwards. The size is in bytes: 0.5 s is
  // 11025 samples, or 22050 bytes.
  alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)),
               kClipSampleRate);
  buffers_.emplace(sound.clip, buffer);
  return buffer;
}

}  // namespace engine
