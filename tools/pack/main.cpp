// kelmora-pack CONTENT ASSETS: turns the readable sources into the files that the game reads.

#include <iostream>

#include "Pack.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kelmora-pack CONTENT_FOLDER ASSETS_FOLDER\n";
        return 2;
    }
    try {
        pack::Job job(argv[1], argv[2]);
        pack::packArt(job);
        pack::packSound(job);
        pack::packTables(job);
        pack::packLayouts(job);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
