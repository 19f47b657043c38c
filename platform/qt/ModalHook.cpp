/*
 * Keeps one process-wide hook pointer, null until set, without owning it.
 */
#include "platform/qt/ModalHook.h"

namespace ldg::plat {

namespace {
ModalHook* g_hook = nullptr;
}

void setModalHook(ModalHook* hook)
{
    g_hook = hook;
}

ModalHook* modalHook()
{
    return g_hook;
}

} // namespace ldg::plat
