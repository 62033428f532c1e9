// OpenAL for the sound device, loaded on the first call (see
// backends/loader/library_on_demand.h): only a window plays to the device, so a
// headless run never loads it. Every OpenAL function the game and its tests call is
// here; one that is missing fails the link. The browser build links its own OpenAL
// (over Web Audio) and compiles none of this.
#include <AL/al.h>
#include <AL/alc.h>

#include "backends/audio/openal_on_demand.h"
#include "backends/loader/library_on_demand.h"

namespace {

const ovr::LibraryOnDemand& openAl() {
  static const ovr::LibraryOnDemand library("libopenal.so.1");
  return library;
}

}  // namespace

namespace ovr::audio {

const std::string& openAlLoadError() { return openAl().error(); }

}  // namespace ovr::audio

#define AL_FORWARD(result, name, params, args, fallback) OVR_FORWARD(openAl, result, name, params, args, fallback)
#define AL_FORWARD_VOID(name, params, args) OVR_FORWARD_VOID(openAl, name, params, args)

// The device and its context: without the library no device opens, and the mix runs silent.
AL_FORWARD(ALCdevice*, alcOpenDevice, (const ALCchar* devicename), (devicename), nullptr)
AL_FORWARD(ALCboolean, alcCloseDevice, (ALCdevice* device), (device), ALC_FALSE)
AL_FORWARD(ALCcontext*, alcCreateContext, (ALCdevice* device, const ALCint* attrlist), (device, attrlist), nullptr)
AL_FORWARD_VOID(alcDestroyContext, (ALCcontext* context), (context))
AL_FORWARD(ALCcontext*, alcGetCurrentContext, (void), (), nullptr)
AL_FORWARD(ALCboolean, alcMakeContextCurrent, (ALCcontext* context), (context), ALC_FALSE)

AL_FORWARD(ALenum, alGetError, (void), (), AL_INVALID_OPERATION)
AL_FORWARD(const ALchar*, alGetString, (ALenum param), (param), "")

// Buffers and the streaming source.
AL_FORWARD_VOID(alGenBuffers, (ALsizei n, ALuint* buffers), (n, buffers))
AL_FORWARD_VOID(alDeleteBuffers, (ALsizei n, const ALuint* buffers), (n, buffers))
AL_FORWARD_VOID(alBufferData, (ALuint buffer, ALenum format, const ALvoid* data, ALsizei size, ALsizei freq),
                (buffer, format, data, size, freq))
AL_FORWARD_VOID(alGenSources, (ALsizei n, ALuint* sources), (n, sources))
AL_FORWARD_VOID(alDeleteSources, (ALsizei n, const ALuint* sources), (n, sources))
AL_FORWARD_VOID(alGetSourcei, (ALuint source, ALenum param, ALint* value), (source, param, value))
AL_FORWARD_VOID(alSourcei, (ALuint source, ALenum param, ALint value), (source, param, value))
AL_FORWARD_VOID(alSource3f, (ALuint source, ALenum param, ALfloat value1, ALfloat value2, ALfloat value3),
                (source, param, value1, value2, value3))
AL_FORWARD_VOID(alSourcePlay, (ALuint source), (source))
AL_FORWARD_VOID(alSourceStop, (ALuint source), (source))
AL_FORWARD_VOID(alSourceQueueBuffers, (ALuint source, ALsizei nb, const ALuint* buffers), (source, nb, buffers))
AL_FORWARD_VOID(alSourceUnqueueBuffers, (ALuint source, ALsizei nb, ALuint* buffers), (source, nb, buffers))
