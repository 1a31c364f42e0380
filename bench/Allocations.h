#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

/// Counts the allocations that this thread makes while a `CountAllocations` is alive. The graphics driver's own
/// threads are not counted.
class CountAllocations {
public:
    CountAllocations();
    ~CountAllocations();
    CountAllocations(const CountAllocations&) = delete;
    CountAllocations& operator=(const CountAllocations&) = delete;

    std::size_t Count() const;

    /// Also keeps the call stacks of the next few allocations, to say where they come from.
    static void KeepStacks(bool keep);
    /// The stacks kept so far, from the allocator's caller outward, each as one readable line per function.
    static std::vector<std::vector<std::string>> TakeStacks();

private:
    std::size_t before_;
};

}  // namespace bench
