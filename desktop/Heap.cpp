#include "Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <array>
#include <cstdlib>
#include <limits>

#include "engine/Picture.h"

namespace desktop {
namespace {

constexpr size_t kLargePage = 2 << 20;
constexpr size_t kSmallestPicture = 128 << 10;
/// The allocator takes nothing of 32 MB or more from its heap, so the reserve is asked for in blocks. Two are about
/// what the pictures kept, the GL driver's own memory and the tables take from the heap at once.
constexpr size_t kBlockBytes = 24 << 20, kBlocks = 2;

bool g_reserved = false, g_startUpServed = false;

}  // namespace

void reserveHeap() {
    mallopt(M_MMAP_THRESHOLD, kBlockBytes + 2 * kLargePage);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    std::array<void*, kBlocks> blocks;
    for (void*& block : blocks) {
        block = std::aligned_alloc(kLargePage, kBlockBytes);
        // Both are advice: where it is refused, the pages come one by one.
        madvise(block, kBlockBytes, MADV_HUGEPAGE);
        madvise(block, kBlockBytes, MADV_POPULATE_WRITE);
    }
    for (void* block : blocks) std::free(block);
    // A picture that finds no room in the reserve gets pages of its own, and gives them back.
    mallopt(M_MMAP_THRESHOLD, kSmallestPicture);
    g_reserved = true;
    // A scene lets go of pictures without changing: the pixels of those it has uploaded, the textures that made room
    // for others, a dialog that closed over a fight. What they held would stay resident beside what comes next.
    engine::setOnPixelsLetGo([] {
        if (g_startUpServed) malloc_trim(0);
    });
}

void giveBackFreeHeap() {
    if (!g_reserved) return;
    g_startUpServed = true;
    malloc_trim(0);
}

}  // namespace desktop
