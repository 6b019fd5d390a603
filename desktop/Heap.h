// Memory for a game that draws.
#pragma once

namespace desktop {

/// A picture takes longer to load into pages that were never touched than to decode. So this gets as much heap as the
/// game will come to need from the system at once, in large pages where it has them, and keeps what is freed until
/// `giveBackFreeHeap`.
void reserveHeap();
/// After the reserve has served start-up: gives the system back the pages that the heap holds free, as a screen that
/// has closed leaves them. Does nothing where no reserve was made. From then on, the reserve also gives them back as a
/// pass begins after pictures of a megabyte or more were let go within a scene.
void giveBackFreeHeap();

}  // namespace desktop
