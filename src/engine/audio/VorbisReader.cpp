/*
 * Wraps vorbisfile: the constructor opens the file and notes its format, then Read decodes onward
 * from wherever the last Read or Seek left off.
 */
#include "engine/audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cmath>

#include "engine/assets/AssetIndex.h"

namespace {

constexpr int kBigEndian = std::endian::native == std::endian::big;
constexpr int kSampleBytes = sizeof(std::int16_t);
constexpr int kSigned = 1;

} // namespace

VorbisReader::VorbisReader(const std::string& file) {
    auto stream = std::make_unique<OggVorbis_File>();
    if (ov_fopen(file.c_str(), stream.get()) != 0) throw AssetError(file + " is no Ogg Vorbis file");
    // Only a stream that opened is handed to Closer; from here on a throw closes the file too.
    stream_.reset(stream.release());
    const vorbis_info* info = ov_info(stream_.get(), -1);
    channels_ = info->channels;
    sampleRate_ = static_cast<int>(info->rate);
    if (channels_ > 2) throw AssetError(file + " has more than two channels");
}

void VorbisReader::Closer::operator()(OggVorbis_File* stream) const {
    ov_clear(stream);
    delete stream;
}

double VorbisReader::Length() const { return ov_time_total(stream_.get(), -1); }

void VorbisReader::Seek(double seconds) { ov_time_seek(stream_.get(), seconds); }

std::vector<std::int16_t> VorbisReader::Read(double seconds) {
    // Whole frames first, then channels, so no stereo pair is split: 0.125 s at 44100 Hz rounds up
    // to 5513 frames, 11026 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::ceil(seconds * sampleRate_)) * channels_);
    std::size_t filled = 0;
    while (filled < samples.size()) {
        const int room = static_cast<int>(samples.size() - filled) * kSampleBytes;
        const long bytes = ov_read(stream_.get(), reinterpret_cast<char*>(&samples[filled]), room, kBigEndian,
                                   kSampleBytes, kSigned, nullptr);
        // One ov_read may give less than asked, hence the loop; 0 is the end, below 0 an error,
        // and both keep what came before.
        if (bytes <= 0) break;
        filled += bytes / kSampleBytes;
    }
    samples.resize(filled);
    return samples;
}
