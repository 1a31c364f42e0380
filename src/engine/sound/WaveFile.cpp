/*
 * Checks a WAV file's chunks on opening and then streams its samples from disk. The constructor
 * throws at the first check that fails, so a finished object knows its first sample and holds at
 * least one frame. ReadAll, Read and Rewind share one file position and samplesLeft_, so after
 * ReadAll, Read yields nothing until a Rewind.
 */
#include "engine/sound/WaveFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/data/Data.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie");

constexpr std::size_t kNameLength = 4;
constexpr std::uint16_t kPlainSamples = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kHighestRate = 192'000;

// Matches the first 16 bytes of the chunk field for field, without padding, so one read fills it.
struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;

    // Channels and rate must not be zero, since the frame count and Seconds divide by them.
    bool IsPlayable() const {
        return encoding == kPlainSamples && bitsPerSample == kBitsPerSample && (channels == 1 || channels == 2) &&
               rate > 0 && rate <= kHighestRate;
    }
};

template <class T>
T ReadValue(std::istream& file) {
    T value{};
    file.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

bool ReadsName(std::istream& file, std::string_view expected) {
    char name[kNameLength];
    return file.read(name, kNameLength) && std::string_view(name, kNameLength) == expected;
}

// Moves on to the contents of the next chunk of that name, and returns their size in bytes.
std::optional<std::size_t> FindChunk(std::istream& file, std::string_view name) {
    while (file) {
        const bool found = ReadsName(file, name);
        // Read even when the name differs, because the size tells how far to skip.
        const std::size_t size = ReadValue<std::uint32_t>(file);
        if (found && file) return size;
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        file.seekg(static_cast<std::streamoff>(size + size % 2), std::ios::cur);
    }
    return std::nullopt;
}

}  // namespace

WaveFile::WaveFile(const std::string& path) : file_(path, std::ios::binary) {
    const auto require = [&](bool holds, std::string_view problem) {
        if (!holds) throw AssetError(fmt::format("{}: {}", path, problem));
    };
    require(file_.is_open(), "cannot be read");
    require(FindChunk(file_, "RIFF") && ReadsName(file_, "WAVE"), "is not a WAV file");

    const auto chunks = file_.tellg();
    // An empty optional compares as less than any size, so a missing chunk fails here just as a
    // short one does.
    require(FindChunk(file_, "fmt ") >= sizeof(Format), "does not say its format");
    const auto format = ReadValue<Format>(file_);
    require(format.IsPlayable(), "is not 16-bit mono or stereo");
    channels_ = format.channels;
    rate_ = static_cast<int>(format.rate);

    // Searching again from the first chunk finds the data wherever it lies, and a format chunk
    // longer than Format does no harm.
    file_.seekg(chunks);
    const std::size_t bytes = FindChunk(file_, "data").value_or(0);
    // Rounds down to whole frames: 10 bytes of stereo are 5 samples, so 2 frames, and 4 samples
    // are kept.
    const std::size_t frames = bytes / sizeof(std::int16_t) / format.channels;
    require(frames > 0, "holds no sound");
    firstSample_ = file_.tellg();
    require(static_cast<std::size_t>(firstSample_) + bytes <= std::filesystem::file_size(path), "is cut short");
    samplesLeft_ = sampleCount_ = frames * format.channels;
}

std::vector<std::int16_t> WaveFile::ReadAll() {
    std::vector<std::int16_t> samples(sampleCount_);
    Rewind();
    Read(samples);
    return samples;
}

std::size_t WaveFile::Read(std::span<std::int16_t> samples) {
    // Stops at the end of the sound, so that chunks behind it are not read as samples.
    const auto wanted = samples.first(std::min(samples.size(), samplesLeft_));
    file_.read(reinterpret_cast<char*>(wanted.data()), static_cast<std::streamsize>(wanted.size_bytes()));
    const std::size_t count = static_cast<std::size_t>(file_.gcount()) / sizeof(std::int16_t);
    samplesLeft_ -= count;
    return count;
}

void WaveFile::Rewind() {
    // A stream that has failed would ignore the seek.
    file_.clear();
    file_.seekg(firstSample_);
    samplesLeft_ = sampleCount_;
}

}  // namespace engine
