// Where the peak memory of a trial goes beyond a bare window: pictures by screen, glyphs, tables, layouts and the heap.
#pragma once

#include <map>
#include <string>

#include "Probes.h"

namespace bench {

class PeakAccount {
public:
    /// After each frame: notes which screen drew the pictures of this frame and, at a new peak, what memory holds.
    void frame();
    /// As a picture is uploaded, when its pixels are held twice: at a new peak, what memory holds.
    void upload() { look(); }
    /// At the end of play: the parsed layouts, which are read again when next needed, are let go to be weighed.
    void weighLayouts();
    /// Once the game has ended: the tables, which it no longer needs, are let go to be weighed. Reports each part, in
    /// bytes, beyond a bare window of that peak and that resident memory.
    void report(double bareBytes, const Resident& bare);

private:
    void look();

    struct Snapshot {
        Resident resident;
        /// Of the pictures read from files, by the screen that drew them last, and whether they are on show.
        std::map<std::string, double> pictures;
        double glyphPages = 0, otherTextures = 0, decoding = 0;
        /// What the heap keeps free, resident.
        double free = 0;
    };

    std::map<std::string, std::string> m_drawnBy;
    long m_peakKibibytes = 0;
    double m_layouts = 0;
    Snapshot m_atPeak;
};

}  // namespace bench
