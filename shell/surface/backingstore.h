// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace Tovik {

// Brings a shown top-level window's backing store (the image every paint of
// the window goes into) to the window's size at once, and has the kernel
// provide all of its memory in one call, instead of one page fault per page
// while the first paint fills it: some 2000 faults at 1920x1080 and 8000 at
// 3840x2160, each of which costs microseconds, and on a virtual machine tens
// of them. The whole window is repainted, as Qt repaints it after a resize of
// the store. Does nothing when the store already has the window's size.
// Returns whether the store's memory was provided.
bool readyBackingStore(QWidget *window);

// Has a top-level window ready its store, as above, whenever it is shown or
// resized, before the paint that follows.
void keepBackingStoreReady(QWidget *window);

} // namespace Tovik
