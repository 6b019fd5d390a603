// One reader of outside bytes. Each file in targets/ defines `makeTarget` and becomes the program fuzz_<file>.
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Pieces.h"

namespace fuzz {

using Random = std::minstd_rand;

/// One of libFuzzer's mutations.
void mutateBytes(std::string& bytes, bool keepSize = false);

/// For a fault that no sanitizer would see.
void require(bool holds, const char* what);

/// The packed content.
std::filesystem::path assetsDir();
/// The engine's writable folder; empty whenever an input begins.
std::filesystem::path scratchDir();

/// Errors in the log are no findings: they are how the game refuses bad input.
extern size_t errorsLogged;

class Target {
public:
    virtual ~Target() = default;

    /// `recordings` holds the data folders that journeys have left.
    virtual std::vector<Pieces> seeds(const std::filesystem::path& recordings) = 0;
    /// An input must not depend on those before it.
    virtual void run(const Pieces& input) = 0;
    virtual void mutate(Piece& piece, Random&) { mutateBytes(piece.bytes); }
};

std::unique_ptr<Target> makeTarget();

}  // namespace fuzz
