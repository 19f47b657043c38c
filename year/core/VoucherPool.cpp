// VoucherPool: blocks of voucher nodes kept for the process.
#include "year/core/VoucherPool.h"

#include <algorithm>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A node waiting in the pool is poisoned, so that a use after freeing it is
// still caught.
#define LDG_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LDG_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define LDG_POISON(p, n) ((void)(p), (void)(n))
#define LDG_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace ldg {
namespace {

constexpr std::size_t kFirstBlock = 256;

} // namespace

VoucherPool& VoucherPool::instance()
{
    static VoucherPool* pool = new VoucherPool;
    return *pool;
}

bool VoucherPool::grow()
{
    // Each block as large as all before it: a full year takes eight.
    const std::size_t count = std::max(kFirstBlock, m_made);
    void* block = ::operator new(count * sizeof(VoucherNode), std::nothrow);
    if (block == nullptr)
        return false;
    // Room for every node to come back, so that give() never allocates.
    try {
        m_free.reserve(m_made + count);
        m_blocks.push_back(block);
    } catch (const std::bad_alloc&) {
        ::operator delete(block);
        return false;
    }
    auto* nodes = static_cast<VoucherNode*>(block);
    // Taken from the back: the block's first node goes out first.
    for (std::size_t i = count; i-- > 0;)
        m_free.push_back(nodes + i);
    LDG_POISON(block, count * sizeof(VoucherNode));
    m_made += count;
    return true;
}

VoucherNode* VoucherPool::take()
{
    if (m_free.empty() && !grow())
        return nullptr;
    VoucherNode* place = m_free.back();
    m_free.pop_back();
    LDG_UNPOISON(place, sizeof(VoucherNode));
    return new (place) VoucherNode{};
}

void VoucherPool::give(VoucherNode* node)
{
    if (node == nullptr)
        return;
    node->~VoucherNode();
    m_free.push_back(node);
    LDG_POISON(node, sizeof(VoucherNode));
}

} // namespace ldg
