// Sounds as content/sound/*.txt describes them; docs/sound.md gives the notation.
#pragma once

#include <string>
#include <vector>

#include "Pack.h"

namespace pack::sound {

/// Times are in seconds, and pitches in semitones with middle C at 60.
struct Timbre {
    std::vector<double> partials{1};  // how loud each is
    std::vector<double> ratios;       // their frequencies over the note's; 1, 2, 3... where not given
    double noise = 0;                 // hiss around the note's pitch
    double attack = 0.005;
    double decay = 0.3;
    double sustain = 0;
    double release = 0.08;
    double vibrato = 0;  // semitones
    double slide = 0;    // semitones, over the note's length
};

struct Note {
    double pitch;
    int start;  // in steps of its voice
    int steps;
};

struct Voice {
    Timbre timbre;
    double volume = 1;
    double stepSeconds = 0;
    std::vector<Note> notes;
    int steps = 0;
};

struct Sound {
    std::string name;
    double peak = 0.5;  // of full scale
    double echo = 0;
    std::vector<Voice> voices;
    std::string recipe;  // all the text that it was made from
};

std::vector<Sound> readScores(const std::vector<fs::path>& files);

}  // namespace pack::sound
