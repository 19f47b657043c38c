// Qt keys to virtual-key codes, Qt modifiers to accelerator bits.
#pragma once

namespace ldg::plat {

// 0 when the key has no virtual-key code here.
unsigned virtualKeyFromQt(int qtKey);
unsigned acceleratorModifiersFromQt(int qtModifiers);

} // namespace ldg::plat
