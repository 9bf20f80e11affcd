#pragma once
// Decodes one Ogg Vorbis file, which it keeps open, into 16-bit samples.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

class VorbisReader {
public:
    // Throws AssetError for anything but a mono or stereo Vorbis file.
    explicit VorbisReader(const std::string& file);

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    double Length() const;
    void Seek(double seconds);
    // Up to this many seconds of interleaved samples; empty at the end of the file.
    std::vector<std::int16_t> Read(double seconds);

private:
    struct Closer {
        void operator()(OggVorbis_File* stream) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> stream_;
    int channels_ = 0;
    int sampleRate_ = 0;
};
