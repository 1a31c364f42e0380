#include "platform/DrawListRenderer.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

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

}  // namespace
}  // namespace platform
