#pragma once

// Translation between SDL's keys and the virtual-key codes the game uses.
bool SdlIsVirtualKeyDown(int VirtualKey);
// The virtual-key code of an SDL key symbol, or 0 when the game has none for it.
int SdlVirtualKeyOf(int SdlKeycode);
