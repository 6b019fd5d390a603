/*
 * Splits the peak memory of a trial into named parts. Each frame or upload asks the system for the
 * peak so far, and when that has risen, a new snapshot of textures, heap and resident memory
 * replaces the old one. Layouts and tables are weighed later by freeing them and measuring how far
 * the live heap shrinks. The report then subtracts the named parts and the bare window, and what
 * remains is the rest.
 */
#include "Account.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <iostream>

#include "Player.h"
#include "Sight.h"
#include "TableLoader.h"
#include "engine/Director.h"
#include "engine/Layout.h"
#include "engine/Picture.h"

namespace bench {
namespace {

/// The topmost screen on show: a node of the game's own that covers the whole design.
std::string screenShown() {
    const engine::Size design = engine::director().designSize();
    std::string shown;
    for (const engine::Node* node : desktop::Player::find([](const engine::Node&) { return true; })) {
        const engine::Rect box = node->boxInWorld();
        const std::string name = node->className();
        // The first node that fits is kept, so the result depends on the order in which find lists
        // the nodes.
        if (shown.empty() && name.starts_with("QX") && box.width >= design.width && box.height >= design.height)
            shown = name;
    }
    // Without such a node the class of the running scene stands in, and without a scene the name
    // stays empty.
    if (shown.empty() && engine::director().runningScene()) shown = engine::director().runningScene()->className();
    return shown;
}

void reportPart(const std::string& part, double bytes) {
    std::cout << "account:" << part << ' ' << bytes << std::endl;
}

}  // namespace

void PeakAccount::frame() {
    const std::vector<engine::HeldTexture> held = engine::heldTextures();
    bool drewPictures = false;
    // The tree of nodes is searched only if some picture from a file was drawn in this frame.
    for (const engine::HeldTexture& texture : held) drewPictures |= texture.drawnLast && !texture.file.empty();
    if (drewPictures) {
        const std::string screen = screenShown();
        for (const engine::HeldTexture& texture : held)
            if (texture.drawnLast && !texture.file.empty()) m_drawnBy[texture.file] = screen;
    }

    // This comes after the screens are noted, so that a snapshot taken now already names this
    // frame's screen.
    look();
}

void PeakAccount::look() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kibibytes and does not fall, so a snapshot is taken only when it has grown
    // since the last one.
    if (usage.ru_maxrss <= m_peakKibibytes) return;
    m_peakKibibytes = usage.ru_maxrss;

    const std::vector<engine::HeldTexture> held = engine::heldTextures();
    Snapshot now;
    now.resident = residentNow(getpid());
    for (const engine::HeldTexture& texture : held) {
        // The order of the tests puts each texture in exactly one group: one still being decoded
        // counts there even if it has a file. A picture that no frame has drawn yet gets an empty
        // screen name.
        if (texture.isDecoding)
            now.decoding += double(texture.bytes);
        else if (texture.isGlyphPage)
            now.glyphPages += double(texture.bytes);
        else if (texture.file.empty())
            now.otherTextures += double(texture.bytes);
        else
            now.pictures[m_drawnBy[texture.file] + (texture.drawnLast ? ", on show" : ", not on show")] +=
                double(texture.bytes);
    }
    // The word struct is needed because the function of the same name hides the type.
    const struct mallinfo2 heap = mallinfo2();
    now.free = double(heap.fordblks);
    m_atPeak = std::move(now);
}

void PeakAccount::weighLayouts() {
    // The difference counts only if nothing else allocates or frees between the two measurements.
    const double before = liveHeapBytes();
    engine::layouts().purge();
    m_layouts = before - liveHeapBytes();
}

void PeakAccount::report(double bareBytes, const Resident& bare) {
    const double before = liveHeapBytes();
    TableLoader::clearAll();
    const double tables = before - liveHeapBytes();

    const Snapshot& peak = m_atPeak;
    double pictures = 0;
    for (const auto& [screen, bytes] : peak.pictures) {
        reportPart("pictures of " + screen, bytes);
        pictures += bytes;
    }
    reportPart("pictures decoded and not yet uploaded", peak.decoding);
    reportPart("pages of glyphs", peak.glyphPages);
    reportPart("other textures: the screen's picture for a transition, drawn masks", peak.otherTextures);
    reportPart("tables", tables);
    reportPart("layouts", m_layouts);
    // With 300 of anonymous memory, 40 free, 200 named and 20 for the bare window, the rest is 300
    // - 40 - 200 - 20 = 40. Tables and layouts are weighed after the peak, so a change in them
    // since then ends up in the rest.
    const double named = pictures + peak.decoding + peak.glyphPages + peak.otherTextures + tables + m_layouts;
    // As the allocator counts it: pages that it has given back are among them, so only the sum of this and the next
    // is what is resident.
    reportPart("the heap kept free: of the launcher's reserve, and freed since", peak.free);
    // Both hold a GL context, its buffers and the driver's own memory.
    reportPart("the rest of the game's own memory (nodes, sound, the GL driver's), less the bare window's",
               peak.resident.anonymous - peak.free - named - bare.anonymous);
    reportPart("code and libraries, beyond the bare window's", peak.resident.files - bare.files);
    // This line subtracts bareBytes, not the two resident figures used above, so it equals the sum
    // of the parts only when those agree.
    reportPart("all, beyond the bare window", peak.resident.anonymous + peak.resident.files - bareBytes);
}

}  // namespace bench
