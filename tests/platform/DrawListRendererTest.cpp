#include "platform/DrawListRenderer.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <thread>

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

/// A frame that shows something of each of these pages, and names others as coming.
engine::DrawList Showing(std::initializer_list<std::size_t> pages, std::initializer_list<std::size_t> coming = {}) {
    engine::DrawList list{.pages = engine::Atlas::Get().Pages(), .coming = coming};
    for (const std::size_t page : pages) list.batches.push_back({.page = page});
    return list;
}

/// A frame whose only batch fills the view with the whole of a page.
engine::DrawList Filling(std::size_t page, SDL_Rect view, std::initializer_list<std::size_t> coming = {}) {
    engine::DrawList list = Showing({}, coming);
    const auto w = static_cast<float>(view.w);
    const auto h = static_cast<float>(view.h);
    const auto corner = [](float x, float y, float u, float v) {
        return engine::DrawList::Vertex{{x, y}, {u, v}, {255, 255, 255, 255}};
    };
    list.vertices = {corner(0, 0, 0, 0), corner(w, 0, 1, 0), corner(w, h, 1, 1),
                     corner(0, 0, 0, 0), corner(w, h, 1, 1), corner(0, h, 0, 1)};
    list.batches.push_back({.page = page, .clip = {{0, 0}, {w, h}}, .vertexCount = list.vertices.size()});
    return list;
}

std::vector<std::uint32_t> Pixels(const Display& display, SDL_Rect view) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(view.w) * view.h);
    CheckSdl(SDL_RenderReadPixels(display.Renderer(), &view, SDL_PIXELFORMAT_RGBA32, pixels.data(), view.w * 4) == 0,
             "The picture cannot be read back");
    return pixels;
}

/// Draws frames that show some pages and name another as coming until it is ready, for a second at most.
bool MakeReady(DrawListRenderer& renderer, std::size_t page, SDL_Rect view,
               std::initializer_list<std::size_t> shown = {}) {
    for (int frame = 0; frame < 1000 && !renderer.IsLoaded(page); ++frame) {
        renderer.Render(Showing(shown, {page}), view);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return renderer.IsLoaded(page);
}

/// The game's own atlas, drawn into a small window.
class DrawListRendererPagesTest : public engine::EngineTest {
protected:
    const Display display{Display::Kind::Offscreen, 64, 36};
    DrawListRenderer renderer{display.Renderer()};
    const SDL_Rect view{0, 0, 64, 36};
    const std::size_t frozen = PageOf("areas/01-frozen/sky");
    const std::size_t ruins = PageOf("areas/02-ruins/sky");
    const std::size_t drone = PageOf("bosses/drone/idle");
};

// The page that is always needed stays; the others come when shown, and go only to make room for one of their own
// kind, so that a language's letters are not unpacked again after every area.
TEST_F(DrawListRendererPagesTest, APageThatIsNotAlwaysNeededGoesOnlyForAnotherOfItsKind) {
    const std::size_t common = PageOf("effects/glow");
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

// A page named as coming is made ready in the frames before the one that shows it, which then loads nothing; one that
// is no longer coming by then is given back, unless it is shown.
TEST_F(DrawListRendererPagesTest, APageNamedAsComingIsReadyBeforeItIsShown) {
    renderer.Render(Showing({frozen}), view);
    EXPECT_EQ(renderer.LateLoads(), 1);
    ASSERT_TRUE(MakeReady(renderer, drone, view, {frozen}));
    EXPECT_TRUE(renderer.IsLoaded(frozen)) << "the area shown made room for the boss to come";
    renderer.Render(Showing({frozen, drone}), view);
    EXPECT_EQ(renderer.LateLoads(), 1);

    ASSERT_TRUE(MakeReady(renderer, ruins, view, {frozen}));
    EXPECT_TRUE(renderer.IsLoaded(frozen));
    EXPECT_FALSE(renderer.IsLoaded(drone)) << "neither shown nor coming";
    renderer.Render(Showing({ruins}), view);
    EXPECT_EQ(renderer.LateLoads(), 1);
}

// Whether it was made ready ahead, was still being unpacked when it was shown, or was loaded by the frame that showed
// it, a page draws the same.
TEST_F(DrawListRendererPagesTest, APageDrawsTheSameHoweverItWasLoaded) {
    renderer.Render(Filling(ruins, view), view);
    const std::vector<std::uint32_t> expected = Pixels(display, view);
    ASSERT_EQ(renderer.LateLoads(), 1);
    ASSERT_NE(std::ranges::count(expected, expected.front()), std::ssize(expected)) << "the picture is blank";

    DrawListRenderer ahead(display.Renderer());
    ASSERT_TRUE(MakeReady(ahead, ruins, view));
    ahead.Render(Filling(ruins, view), view);
    EXPECT_EQ(Pixels(display, view), expected);

    DrawListRenderer caughtUp(display.Renderer());
    caughtUp.Render(Showing({}, {ruins}), view);
    caughtUp.Render(Filling(ruins, view), view);
    EXPECT_EQ(Pixels(display, view), expected);
    EXPECT_EQ(ahead.LateLoads() + caughtUp.LateLoads(), 0);
}

}  // namespace
}  // namespace platform
