// Collects the log while it lives.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace test {

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture()
        : m_previous(engine::setLogSink([this](engine::LogLevel level, std::string_view text) {
              lines.push_back({level, std::string(text)});
          })) {}
    ~LogCapture() { engine::setLogSink(std::move(m_previous)); }

    bool contains(std::string_view part) const {
        return std::ranges::any_of(lines, [&](const Line& line) { return line.text.find(part) != std::string::npos; });
    }

    /// Assertion lines and other errors, one a line; empty when all went well.
    std::string errors() const {
        std::string all;
        for (const Line& line : lines)
            if (line.level == engine::LogLevel::Error) all += line.text + "\n";
        return all;
    }

    std::vector<Line> lines;

private:
    engine::LogSink m_previous;
};

}  // namespace test
