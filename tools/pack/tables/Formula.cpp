/*
 * Works out arithmetic in text and fills the results into table cells. The parser descends from
 * sums through products and powers to single operands, each level calling the next tighter one,
 * and computes values as it reads without building a tree. All levels eat from the front of the
 * same remaining text, so the order of calls is the order of reading. Faults are thrown as
 * std::invalid_argument, without a position.
 */
#include "Formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace pack {
namespace {

/// 0.29 * 100 falls a hair short of 29 in binary, and must not become 28.
double roundDown(double value) {
    constexpr double hair = 1e-6;
    return std::floor(value + hair);
}

// Keeps only a view of the text and a reference to the variables, so both must outlive it.
class Parser {
public:
    Parser(std::string_view text, const Variables& variables) : m_rest(text), m_variables(variables) {}

    double whole() {
        const double value = sum();
        // A failed take has already dropped trailing blanks, so what is left here is a real
        // leftover, such as the x in "2x".
        if (!m_rest.empty()) fail("unexpected \"" + std::string(m_rest) + "\"");
        // Written as a negation so that NaN, as from 0 / 0, fails too. The bound also lets fillIn
        // convert the value to long long without overflow.
        if (!(std::abs(value) < largestValue)) fail("a division by zero or a value too large");
        return value;
    }

private:
    static constexpr double largestValue = 1e15;

    // Works from left to right: 10 - 4 - 3 is 3.
    double sum() {
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = power();;) {
            if (take('*'))
                value *= power();
            else if (take('/'))
                value /= power();
            else
                return value;
        }
    }

    double power() {
        // The sign applies after the power, so -2^2 is -4.
        if (take('-')) return -power();
        const double base = operand();
        // The exponent is a power itself, so 2^3^2 is 2^9 = 512, and 2^-1 is allowed.
        return take('^') ? std::pow(base, power()) : base;
    }

    double operand() {
        if (take('(')) return sumUntil(')');
        // The failed take has skipped the blanks, which from_chars would not accept in front of a
        // number.
        if (m_rest.empty() || !std::isalpha(static_cast<unsigned char>(m_rest.front()))) return number();
        const std::string name = word();
        // A name counts as a function only when a bracket follows, so a variable may be called
        // min.
        if (take('(')) return call(name);
        const auto variable = m_variables.find(name);
        if (variable == m_variables.end()) fail("an unknown name \"" + name + "\"");
        return variable->second;
    }

    double call(const std::string& function) {
        // Rounds like fillIn does, so floor(0.29 * 100) is 29.
        if (function == "floor") return roundDown(sumUntil(')'));
        if (function != "min" && function != "max") fail("an unknown function \"" + function + "\"");
        // Kept in separate statements because both consume text; as arguments of one call their
        // order would not be fixed.
        const double first = sumUntil(',');
        const double second = sumUntil(')');
        return function == "min" ? std::min(first, second) : std::max(first, second);
    }

    double sumUntil(char closer) {
        const double value = sum();
        if (!take(closer)) fail(std::string("a missing \"") + closer + "\"");
        return value;
    }

    double number() {
        double value = 0;
        const auto [end, error] = std::from_chars(m_rest.begin(), m_rest.end(), value);
        if (error != std::errc()) fail("a missing number");
        m_rest = {end, m_rest.end()};
        return value;
    }

    std::string word() {
        // The unsigned char matters: isalnum is undefined for the negative values that bytes
        // beyond ASCII can have as char.
        const auto end = std::ranges::find_if_not(m_rest, [](unsigned char c) { return std::isalnum(c); });
        const std::string name(m_rest.begin(), end);
        m_rest.remove_prefix(name.size());
        return name;
    }

    // Drops leading blanks even when the symbol is not there; operand and whole rely on that.
    bool take(char symbol) {
        while (m_rest.starts_with(' ')) m_rest.remove_prefix(1);
        if (!m_rest.starts_with(symbol)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    [[noreturn]] static void fail(const std::string& what) { throw std::invalid_argument("the formula has " + what); }

    std::string_view m_rest;
    const Variables& m_variables;
};

}  // namespace

double evaluate(std::string_view formula, const Variables& variables) {
    return Parser(formula, variables).whole();
}

std::string fillIn(std::string_view text, const Variables& variables) {
    std::string filled;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        const size_t close = text.find('}', open);
        // A "}" without an opening brace is ordinary text and is copied as it stands.
        if (close == text.npos) throw std::invalid_argument("the formula has no closing \"}\"");
        const double value = evaluate(text.substr(open + 1, close - open - 1), variables);
        filled += text.substr(0, open);
        // "Lv{3 / 2}" becomes "Lv1".
        filled += std::to_string(static_cast<long long>(roundDown(value)));
        // What has been filled in is not searched again.
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

}  // namespace pack
