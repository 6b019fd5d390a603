// The art step: content/art/**/*.xml becomes loose pictures, sheets and bitmap fonts. See docs/art.md.

#include <mutex>

#include "Atlas.h"
#include "Bitmap.h"
#include "Drawing.h"
#include "Pack.h"
#include "Parallel.h"

namespace pack {
namespace {

using namespace art;
using namespace templates;

const fs::path kFolder = "UIResources";

/// The SVG of each picture of each output.
std::vector<std::vector<std::string>> unfold(const Library& library, const std::vector<Output>& outputs) {
    std::vector<std::vector<std::string>> drawings;
    std::vector<std::pair<size_t, size_t>> all;
    // Flattens the pictures of the outputs into one list, so that the threads share them evenly
    // however they are spread. Outputs of 2 and 1 pictures give (0,0), (0,1), (1,0). The index is
    // read before the output's own row is added.
    for (const Output& output : outputs) {
        for (size_t i = 0; i < output.pictures.size(); ++i) all.emplace_back(drawings.size(), i);
        drawings.emplace_back(output.pictures.size());
    }
    // The rows have their full size by now, so each thread fills its own string and no lock is
    // needed.
    inParallel(all.size(), [&](size_t index) {
        const auto [output, picture] = all[index];
        drawings[output][picture] = toSvg(library, outputs[output].pictures[picture]);
    });
    return drawings;
}

/// Writes the frames that stand alone, and gives the rest.
Bitmap render(const Job& job, const Output& output, const Atlas& atlas, const std::vector<std::string>& drawings) {
    Bitmap whole(atlas.width, atlas.height);
    std::mutex pasting;
    // Drawing and PNG encoding run side by side. Just the paste is locked, because it changes the
    // one bitmap that the threads share.
    inParallel(drawings.size(), [&](size_t i) {
        const Picture& picture = output.pictures[i];
        Bitmap part(picture.width, picture.height);
        // A drawing that cannot be rendered is reported at the picture's element in its source.
        blaming(picture.element->place, [&] { part.drawSvg(drawings[i], kPixelsPerPoint); });
        if (Atlas::standsAlone(output, picture))
            return job.write(kFolder / Atlas::ownFile(output, picture), part.png());
        const std::scoped_lock lock(pasting);
        whole.paste(part, atlas.corners[i].x, atlas.corners[i].y, atlas.border);
    });
    return whole;
}

// The index and the drawings together are the inputs for update, so a frame that merely moves
// changes them as well as one that looks different. Rendering, the slow part, happens inside the
// callback.
void packOutput(const Job& job, const Output& output, const std::vector<std::string>& drawings) {
    const Atlas atlas(output);
    const bool isFont = output.kind == Output::Kind::Font;
    const std::string index = isFont ? fontIndex(output, atlas) : sheetIndex(output, atlas);
    std::string inputs = index;
    for (const std::string& svg : drawings) inputs += svg;
    job.update("art/" + output.name + ".png", inputs, [&] {
        job.write(kFolder / (output.name + ".png"), render(job, output, atlas, drawings).png());
        // Loose pictures have no index file, though their index still counts among the inputs.
        if (output.kind != Output::Kind::Loose)
            job.write(kFolder / (output.name + (isFont ? ".fnt" : ".plist")), index);
    });
}

// Records the names by which layouts may refer to pictures. A frame carries its sheet, as in
// "Common.plist:cmDialog.png", and a loose picture goes by its bare name. Font glyphs are left
// out.
void announce(Job& job, const Output& output) {
    if (output.kind == Output::Kind::Font) return;
    const std::string prefix = output.kind == Output::Kind::Sheet ? output.name + ".plist:" : "";
    for (const Picture& picture : output.pictures) job.pictures.insert(prefix + picture.name);
}

}  // namespace

// Parses and catalogues the sources on each run, and draws only within update.
void packArt(Job& job) {
    const std::vector<fs::path> files = filesUnder(job.content / "art", ".xml");
    std::vector<Element> roots;
    std::string sources;
    for (const fs::path& file : files) {
        const std::string text = readFile(file);
        roots.push_back(parseXml(file, text));
        sources += text;
    }
    const Library library(roots);
    const std::vector<Output> outputs = catalog(library, roots);
    // This stays outside update because packLayouts looks pictures up in job.pictures, which must
    // be filled even when nothing is drawn again.
    for (const Output& output : outputs) announce(job, output);

    // Unfolding tells which outputs an edit has touched; with no edit at all, even that is spared.
    job.update("art/sources", sources, [&] {
        // Every drawing is finished before the first output is packed, so an error in a template
        // stops the step before it writes an image.
        const auto drawings = unfold(library, outputs);
        inParallel(outputs.size(), [&](size_t i) { packOutput(job, outputs[i], drawings[i]); });
    });
}

}  // namespace pack
