/*
 * Turns the text attributes of one layout element into typed values. take() finds an attribute and
 * marks it as used, the read() overloads parse its text, and refuse() logs what cannot be
 * understood. The destructor refuses whatever was never taken, so the object has to live until
 * every reader of the element is done. Numbers, points and sizes go through takeSum(), where a
 * percentage refers to the parent's size.
 */
#include <charconv>

#include "engine/Layout.h"

namespace engine {
namespace {

/// Takes "100%-8+3*14/2" from the front of `text`, up to a space or its end.
std::optional<float> takeSum(std::string_view& text, float whole) {
    // The term holds the product being built and the sum what was finished before it, which gives
    // * and / their precedence. With a whole of 200, "100%-8+3*14/2" ends with a sum of 192 and a
    // term of 21, so 213.
    float sum = 0, term = 0;
    for (char operation = '+';; operation = text.front(), text.remove_prefix(1)) {
        float number;
        // from_chars() takes a minus but no plus, so "3*-2" works. An empty text or a trailing
        // operator ends here as an error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc()) return std::nullopt;
        text.remove_prefix(end - text.data());
        if (text.starts_with('%')) {
            number *= whole / 100;
            text.remove_prefix(1);
        }
        switch (operation) {
            case '+': sum += std::exchange(term, number); break;
            case '-': sum += std::exchange(term, -number); break;
            case '*': term *= number; break;
            case '/': term /= number; break;
            default: return std::nullopt;
        }
        if (text.empty() || text.front() == ' ') break;
    }
    while (text.starts_with(' ')) text.remove_prefix(1);
    constexpr float kLargest = 1e6f;
    // Infinity from a division by zero and NaN fail this comparison too, and the bound lets
    // callers round to int without overflow.
    return std::abs(sum + term) <= kLargest ? std::optional(sum + term) : std::nullopt;
}

}  // namespace

Properties::Properties(const Element& element, std::string_view file, Size parent)
    : m_element(element), m_file(file), m_parent(parent), m_taken(element.attributes.size()) {}

Properties::~Properties() {
    for (size_t i = 0; i < m_taken.size(); ++i)
        if (!m_taken[i]) refuse(m_element.attributes[i].name);
}

bool Properties::refuse(std::string_view name) const {
    logError("%s: <%s> does not understand %s=\"%s\"", std::string(m_file).c_str(), m_element.kind.c_str(),
             std::string(name).c_str(), m_element.find(name)->c_str());
    return false;
}

const std::string* Properties::take(std::string_view name) {
    for (size_t i = 0; i < m_taken.size(); ++i) {
        if (m_element.attributes[i].name != name) continue;
        // Only the first of equal names is marked, so a second one is reported by the destructor.
        m_taken[i] = true;
        return &m_element.attributes[i].value;
    }
    return nullptr;
}

int Properties::indexOf(std::string_view name, std::initializer_list<std::string_view> words) {
    const std::string* text = take(name);
    if (!text) return -1;
    const auto* word = std::ranges::find(words, *text);
    if (word != words.end()) return int(word - words.begin());
    refuse(name);
    return -1;
}

bool Properties::read(std::string_view name, std::string& value) {
    const std::string* text = take(name);
    if (text) value = *text;
    return text;
}

bool Properties::read(std::string_view name, bool& value) {
    return read(name, value, {"false", "true"});
}

bool Properties::read(std::string_view name, float& value) {
    const std::string* text = take(name);
    if (!text) return false;
    std::string_view rest = *text;
    const std::optional<float> number = takeSum(rest, m_parent.width);
    if (!number || !rest.empty()) return refuse(name);
    value = *number;
    return true;
}

bool Properties::read(std::string_view name, int& value) {
    float number;
    if (!read(name, number)) return false;
    value = int(std::lround(number));
    return true;
}

bool Properties::read(std::string_view name, uint8_t& value) {
    int number;
    if (!read(name, number)) return false;
    // 300 wraps to 44 and -1 to 255, so the comparison with the int catches what does not fit.
    value = uint8_t(number);
    return value == number || refuse(name);
}

bool Properties::read(std::string_view name, Color& value) {
    const std::string* text = take(name);
    if (!text) return false;
    uint32_t rgb = 0;
    const char* end = text->data() + text->size();
    // The length is tested first, so front() and data() + 1 stay within the text. Having to reach
    // the end refuses "#12345g".
    if (text->size() != 7 || text->front() != '#' || std::from_chars(text->data() + 1, end, rgb, 16).ptr != end)
        return refuse(name);
    value = Color::fromHex(rgb);
    return true;
}

bool Properties::read(std::string_view name, Point& value) {
    const std::string* text = take(name);
    if (!text) return false;
    std::string_view rest = *text;
    const std::optional<float> x = takeSum(rest, m_parent.width);
    // A single sum serves both axes: "50%" in a parent of 200 by 100 gives {100, 50}.
    if (rest.empty()) rest = *text;
    const std::optional<float> y = takeSum(rest, m_parent.height);
    if (!x || !y || !rest.empty()) return refuse(name);
    value = {*x, *y};
    return true;
}

bool Properties::read(std::string_view name, Size& value) {
    Point extent;
    if (!read(name, extent)) return false;
    value = {extent.x, extent.y};
    return true;
}

bool Properties::read(std::string_view name, Frame& value) {
    const std::string* text = take(name);
    if (text) value = text->empty() ? Frame() : pictures().frame(*text);
    return text;
}

}  // namespace engine
