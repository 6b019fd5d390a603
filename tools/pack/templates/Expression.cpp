/*
 * Replaces the {expressions} in an attribute value with their results. interpolate copies the text
 * around the braces and hands what is inside to an Evaluator, unless it is exactly a name in
 * scope. The Evaluator eats the expression from the front: its methods from choice down to term go
 * from the loosest binding to the tightest, and values are worked out in that same pass. Names
 * come from the Scope and functions from callFunction. Faults found here leave as BadValue,
 * without a place.
 */
#include "Expression.h"

#include <cctype>
#include <cmath>

namespace pack::templates {
namespace {

Value fromTruth(bool truth) {
    return truth ? "1" : "0";
}

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '#';
}

Value apply(std::string_view operation, const Value& left, const Value& right) {
    if (operation == "==" || operation == "!=") {
        // Numbers match by value, so 1.0 equals 1. The check on `left` matters: two texts that are
        // no numbers would otherwise both be nullopt and count as equal.
        const bool equal = left == right || (asNumber(left) && asNumber(left) == asNumber(right));
        return fromTruth(equal == (operation == "=="));
    }
    const double a = toNumber(left);
    const double b = toNumber(right);
    switch (operation[0]) {
        case '<': return fromTruth(operation == "<" ? a < b : a <= b);
        case '>': return fromTruth(operation == ">" ? a > b : a >= b);
        case '+': return fromNumber(a + b);
        case '-': return fromNumber(a - b);
        case '*': return fromNumber(a * b);
        case '/': return fromNumber(a / b);
        // The remainder takes the sign of the divisor: -1 % 5 is -1 - 5 * -1 = 4. A divisor of
        // zero leads to an infinity or NaN, here and in '/', which fromNumber refuses.
        default: return fromNumber(a - b * std::floor(a / b));
    }
}

/// Works an expression out while reading it, by recursive descent.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope) : rest(text), scope(scope) {}

    Value whole() {
        Value value = choice();
        skipBlanks();
        if (!rest.empty()) throw BadValue("unexpected '" + std::string(rest) + "'");
        return value;
    }

private:
    using Rule = Value (Evaluator::*)();

    Value choice() {
        Value test = either();
        if (!take("?")) return test;
        Value first = onlyIf(isTrue(test), &Evaluator::choice);
        expect(":");
        // The second branch is a choice again, so a ? b : c ? d : e needs no brackets.
        Value second = onlyIf(!isTrue(test), &Evaluator::choice);
        return isTrue(test) ? first : second;
    }

    Value either() { return logical("or", false, &Evaluator::both); }
    Value both() { return logical("and", true, &Evaluator::negation); }
    Value negation() { return take("not") ? fromTruth(!isTrue(negation())) : comparison(); }
    // "<=" stands before "<", which would otherwise match first and leave a stray "=".
    Value comparison() { return binary({"==", "!=", "<=", ">=", "<", ">"}, &Evaluator::sum); }
    Value sum() { return binary({"+", "-"}, &Evaluator::product); }
    Value product() { return binary({"*", "/", "%"}, &Evaluator::term); }

    Value term() {
        if (take("-")) {
            const Value value = term();
            // A skipped operand may be a bare name, which has no number to negate.
            return skipping ? value : fromNumber(-toNumber(value));
        }
        if (take("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        if (take("'")) {
            // Without a closing quote this takes all the rest, and expect then reports it.
            Value value = cut(std::min(rest.find('\''), rest.size()));
            expect("'");
            return value;
        }
        return word();
    }

    Value word() {
        size_t length = 0;
        while (length < rest.size() && isWordCharacter(rest[length])) ++length;
        if (length == 0) throw BadValue("a value is missing before '" + std::string(rest) + "}'");
        Value name = cut(length);
        // Words that do not start with a letter, such as 1.5 or #fff, stand for themselves.
        if (!std::isalpha(static_cast<unsigned char>(name[0]))) return name;
        // Comes before the test for skipping, since the arguments must be read past either way.
        if (take("(")) return call(name);
        if (skipping) return name;
        if (const Value* value = scope.find(name)) return *value;
        throw BadValue("nothing is called " + name + " here (text goes in 'quotes')");
    }

    Value call(const std::string& name) {
        Values arguments;
        if (!take(")")) {
            do arguments.push_back(choice());
            while (take(","));
            expect(")");
        }
        return skipping ? name : callFunction(name, arguments);
    }

    // Yields an operand, not a truth: "0 or 5" is 5, and "3 or 5" is 3, with the 5 read but
    // skipped.
    Value logical(std::string_view keyword, bool goesOnWhen, Rule operand) {
        Value value = (this->*operand)();
        while (take(keyword)) {
            const bool goesOn = isTrue(value) == goesOnWhen;
            Value next = onlyIf(goesOn, operand);
            if (goesOn) value = next;
        }
        return value;
    }

    // Groups from the left: 10 - 4 - 3 is 6 - 3 = 3.
    Value binary(std::initializer_list<std::string_view> operations, Rule operand) {
        Value value = (this->*operand)();
        while (!rest.empty()) {
            auto operation = operations.begin();
            while (operation != operations.end() && !take(*operation)) ++operation;
            if (operation == operations.end()) break;
            const Value right = (this->*operand)();
            if (!skipping) value = apply(*operation, value, right);
        }
        return value;
    }

    /// A branch that is not taken is read, but not worked out.
    Value onlyIf(bool wanted, Rule rule) {
        // Inside a skipped branch even a wanted one stays skipped.
        const bool wasSkipping = std::exchange(skipping, skipping || !wanted);
        Value value = (this->*rule)();
        skipping = wasSkipping;
        return value;
    }

    bool take(std::string_view token) {
        skipBlanks();
        if (!rest.starts_with(token)) return false;
        // A keyword must be a whole word, or "orange" would be read as "or".
        if (isWordCharacter(token[0]) && rest.size() > token.size() && isWordCharacter(rest[token.size()]))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!take(token)) throw BadValue("expected " + std::string(token) + " before '" + std::string(rest) + "}'");
    }

    void skipBlanks() {
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest[0]))) rest.remove_prefix(1);
    }

    Value cut(size_t length) {
        Value front(rest.substr(0, length));
        rest.remove_prefix(length);
        return front;
    }

    std::string_view rest;
    const Scope& scope;
    bool skipping = false;
};

}  // namespace

Value interpolate(const std::string& text, const Scope& scope) {
    Value result;
    size_t done = 0;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', done)) {
        const size_t close = text.find('}', open);
        if (close == text.npos) throw BadValue("{ is never closed");
        const std::string_view expression = std::string_view(text).substr(open + 1, close - open - 1);
        // Looking up the whole text first makes names with a hyphen usable, which the Evaluator
        // would read as a subtraction.
        const Value* plainName = scope.find(expression);
        result.append(text, done, open - done);
        result += plainName ? *plainName : Evaluator(expression, scope).whole();
        done = close + 1;
    }
    return result.append(text, done);
}

}  // namespace pack::templates
