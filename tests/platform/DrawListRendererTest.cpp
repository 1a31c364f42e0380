#include "platform/DrawListRenderer.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

#include "../engine/EngineTest.h"
#include "engine/draw/Sprite.h"
#include "platform/Sdl.h"

namespace platform {
namespace {

// The sizes of two areas' pages, of which one replaces the other as the hero moves on.
constexpr std::size_t kLargerPage = 8 << 20;
constexpr std::size_t kSmallerPage = 6 << 20;

void* Allocate(std::size_t bytes) {
    void* block = std::malloc(bytes);
    // Touched, so that the compiler cannot leave the allocation out.
    static_cast<volatile char*>(block)[bytes - 1] = 1;
    return block;
}

// Once a large block has been freed, glibc would carve the next ones from the heap, which never shrinks from the
// middle: each new area's pages would then add to the game's memory for good.
TEST(DrawListRendererTest, LargeBlocksFreedWhileItDrawsGoBackToTheSystem) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer has an allocator of its own";
#endif
    const Display display(Display::Kind::Offscreen, 64, 36);
    const DrawListRenderer renderer(display.Renderer());

    std::free(Allocate(kLargerPage));
    const int mappedBefore = mallinfo2().hblks;
    void* page = Allocate(kSmallerPage);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1) << "the block came from the heap";
    std::free(page);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
}

std::size_t PageOf(std::string_view picture) {
    return engine::Picture(picture)->copies.front().page;
}

/// A frame that shows something of each of these pages.
engine::DrawList Showing(std::initializer_list<std::size_t> pages) {
    engine::DrawList list{.pages = engine::Atlas::Get().Pages()};
    for (const std::size_t page : pages) list.batches.push_back({.page = page});
    return list;
}

/// The game's own atlas.
using DrawListRendererPagesTest = engine::EngineTest;

// The page that is always needed stays; the others come when shown, and go only to make room for one of their own
// kind, so that a language's letters are not unpacked again after every area.
TEST_F(DrawListRendererPagesTest, APageThatIsNotAlwaysNeededGoesOnlyForAnotherOfItsKind) {
    const Display display(Display::Kind::Offscreen, 64, 36);
    DrawListRenderer renderer(display.Renderer());
    const SDL_Rect view{0, 0, 64, 36};
    const std::size_t common = PageOf("effects/glow");
    const std::size_t frozen = PageOf("areas/01-frozen/sky");
    const std::size_t ruins = PageOf("areas/02-ruins/sky");
    const std::size_t drone = PageOf("bosses/drone/idle");
    const std::size_t korean = PageOf("fonts/korean");
    const std::size_t japanese = PageOf("fonts/japanese");

    renderer.Render(Showing({frozen, korean}), view);
    EXPECT_TRUE(renderer.IsLoaded(common));
    EXPECT_TRUE(renderer.IsLoaded(frozen));
    EXPECT_TRUE(renderer.IsLoaded(korean));
    EXPECT_FALSE(renderer.IsLoaded(ruins)) << "loaded before it is shown";

    renderer.Render(Showing({frozen, drone}), view);
    EXPECT_TRUE(renderer.IsLoaded(frozen)) << "a boss pushed out the area that it is fought in";
    EXPECT_TRUE(renderer.IsLoaded(korean)) << "scenery pushed out the letters";

    renderer.Render(Showing({ruins}), view);
    EXPECT_TRUE(renderer.IsLoaded(common));
    EXPECT_TRUE(renderer.IsLoaded(ruins));
    EXPECT_FALSE(renderer.IsLoaded(frozen));
    EXPECT_FALSE(renderer.IsLoaded(drone));
    EXPECT_TRUE(renderer.IsLoaded(korean));

    renderer.Render(Showing({japanese}), view);
    EXPECT_FALSE(renderer.IsLoaded(korean));
    EXPECT_TRUE(renderer.IsLoaded(ruins));
}

}  // namespace
}  // namespace platform
