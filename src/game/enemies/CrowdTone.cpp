#include "game/enemies/CrowdTone.h"

#include <array>

#include "game/core/Palette.h"

namespace game {
namespace {

// The first keeps the kind's own colour, so that one alone or a boss looks as he always did. The others step to a
// deeper, cooler shade and to a paler one, each near enough to read as the same kind.
struct Tone {
    Color toward;
    float share;
};
constexpr std::array kTones{Tone{Palette::Ivory, 0}, Tone{Palette::Navy, 0.4f}, Tone{Palette::Slate, 0.3f}};

}  // namespace

Color CrowdTone(Color kind, int place) {
    const Tone& tone = kTones[static_cast<std::size_t>(place) % kTones.size()];
    return Lerp(kind, tone.toward, tone.share).WithAlpha(kind.a);
}

}  // namespace game
