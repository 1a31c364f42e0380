#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// An open WAV file of 16-bit samples, mono or stereo. A stereo file's samples alternate left and right.
class WaveFile {
public:
    /// A file that is missing, cut short or of another kind is an `AssetError`.
    explicit WaveFile(const std::string& path);

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    float Seconds() const { return static_cast<float>(sampleCount_) / static_cast<float>(channels_ * rate_); }

    std::vector<std::int16_t> ReadAll();
    /// Reads on from where the last read ended, and returns how many samples there were.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    std::ifstream file_;
    int channels_ = 0;
    int rate_ = 0;
    std::streampos firstSample_;
    std::size_t sampleCount_ = 0;
    std::size_t samplesLeft_ = 0;
};

}  // namespace engine
