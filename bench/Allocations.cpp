/*
 * Replaces the program's global operator new and delete with versions that pass through `Note`
 * before taking memory from malloc. A live `CountAllocations` switches the counting on for its own
 * thread, and its `Count` is the difference between two readings of a running total. The counters
 * are thread-local, but the kept stacks sit in one fixed array for the whole program, which fills
 * up until `TakeStacks` empties it.
 */
#include "Allocations.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <new>

// Every allocation of the benchmark program goes through here, so that a frame of play can be seen to make none.

namespace bench {
namespace {

constexpr int kDeepest = 24;
constexpr int kMostStacks = 64;

struct Stack {
    std::array<void*, kDeepest> frames;
    int depth = 0;
};

// A depth rather than a flag, so that counters can nest: when an inner one ends, this falls from 2
// to 1 and the outer one goes on counting.
thread_local int tCounting = 0;
thread_local std::size_t tCount = 0;
// Set while a trace is taken, so that an allocation made by the trace itself is neither counted
// nor traced in turn.
thread_local bool tInside = false;

bool gKeepStacks = false;
std::array<Stack, kMostStacks> gStacks;
int gStackCount = 0;

// Counts before it looks at the room for stacks, so the count stays exact when the array is full:
// 100 allocations give a count of 100 and 64 stacks.
void Note() {
    if (tCounting == 0 || tInside) return;
    ++tCount;
    if (!gKeepStacks || gStackCount == kMostStacks) return;
    tInside = true;
    Stack& stack = gStacks[gStackCount++];
    stack.depth = backtrace(stack.frames.data(), kDeepest);
    tInside = false;
}

void* Allocate(std::size_t size) {
    Note();
    // malloc may answer a request for 0 bytes with null, which would pass for a failure here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Note();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 =
    // 128.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

// "_ZN4game6Player6UpdateEv+0x1c" within "path(symbol+offset) [address]", readable.
std::string Readable(const char* line) {
    std::string text = line;
    const std::size_t open = text.find('(');
    const std::size_t plus = text.find('+', open);
    // A frame without a symbol, as in "path(+0x1c)", comes back whole; `StackText` knows such
    // frames by their "(+0x".
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    // The demangler returns a buffer from malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 ? name.get() : mangled;
}

}  // namespace

// The total is never set back, so only its growth counts: 12 at the start and 15 now make 3.
CountAllocations::CountAllocations() : before_(tCount) {
    ++tCounting;
}

CountAllocations::~CountAllocations() {
    --tCounting;
}

std::size_t CountAllocations::Count() const {
    return tCount - before_;
}

void CountAllocations::KeepStacks(bool keep) {
    // The first trace loads the unwinder, which allocates.
    if (keep) {
        std::array<void*, 1> warmUp{};
        backtrace(warmUp.data(), 1);
    }
    gKeepStacks = keep;
}

// Allocates while it builds the result, so `SteadyAllocations` calls it once its counter has gone
// out of scope.
std::vector<std::vector<std::string>> CountAllocations::TakeStacks() {
    std::vector<std::vector<std::string>> stacks;
    for (int i = 0; i < gStackCount; ++i) {
        const Stack& stack = gStacks[i];
        // The pointers and their strings share one block from malloc, so a single free releases
        // them all.
        const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(stack.frames.data(), stack.depth),
                                                            std::free);
        std::vector<std::string>& readable = stacks.emplace_back();
        for (int frame = 0; frame < stack.depth; ++frame) readable.push_back(Readable(lines.get()[frame]));
    }
    gStackCount = 0;
    return stacks;
}

}  // namespace bench

void* operator new(std::size_t size) {
    return bench::Allocate(size);
}
void* operator new[](std::size_t size) {
    return bench::Allocate(size);
}
// The exception must end here, as leaving a noexcept function would terminate the program.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    try {
        return bench::Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return bench::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return bench::AllocateAligned(size, alignment);
}
// Memory from malloc and from aligned_alloc is released alike by free, so no form of delete needs
// the size or the alignment.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}
