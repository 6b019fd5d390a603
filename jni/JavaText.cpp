/*
 * Carries text between UTF-8 and Java strings by way of UTF-16 units. The engine's decoder and
 * encoder deal with the bytes, while the code here splits and joins surrogate pairs.
 * ReadModifiedUtf8 alone leaves the conversion to the VM.
 */
#include "JavaText.h"

#include <vector>

#include "engine/Label.h"

namespace java {

jstring NewText(JNIEnv& env, std::string_view utf8) {
    constexpr char32_t kFirstOfPairs = 0x10000, kEndOfUnicode = 0x110000;
    constexpr jchar kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00;
    constexpr unsigned kLowSurrogates = 0x400;

    std::u16string units;
    for (const char32_t character : engine::decodeUtf8(utf8)) {
        if (character < kFirstOfPairs) {
            units += static_cast<char16_t>(character);
        } else if (character < kEndOfUnicode) {
            // U+1F600 less 0x10000 is 0xF600: divided by 0x400 it gives 0x3D, so 0xD83D, and the
            // remainder 0x200 gives 0xDE00.
            units += static_cast<char16_t>(kHighSurrogate + (character - kFirstOfPairs) / kLowSurrogates);
            units += static_cast<char16_t>(kLowSurrogate + (character - kFirstOfPairs) % kLowSurrogates);
        }
    }
    // The length is passed, so a null character inside the text does not cut it short.
    return env.NewString(reinterpret_cast<const jchar*>(units.c_str()), static_cast<jsize>(units.size()));
}

std::string ReadUtf8(JNIEnv& env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    constexpr char32_t kFirstOfPairs = 0x10000;
    constexpr jchar kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kEndOfSurrogates = 0xE000;
    constexpr unsigned kLowSurrogates = 0x400;

    // A surrogate without its partner is left out, as a stray byte is, and the text ends at a null.
    std::string utf8;
    for (size_t at = 0; at < units.size() && units[at] != 0; ++at) {
        const jchar unit = units[at];
        if (unit < kHighSurrogate || unit >= kEndOfSurrogates) {
            utf8 += engine::encodeUtf8(unit);
        } else if (unit < kLowSurrogate && at + 1 < units.size() && units[at + 1] >= kLowSurrogate &&
                   units[at + 1] < kEndOfSurrogates) {
            // The split in NewText undone: 0xD83D and 0xDE00 give 0x10000 + 0x3D * 0x400 + 0x200,
            // which is U+1F600.
            utf8 += engine::encodeUtf8(kFirstOfPairs + (unit - kHighSurrogate) * kLowSurrogates +
                                       (units[at + 1] - kLowSurrogate));
            ++at;
        }
    }
    return utf8;
}

// In the VM's modified UTF-8 a character beyond U+FFFF takes six bytes, not four, and an inner
// null takes two, so it does not end the copy.
std::string ReadModifiedUtf8(JNIEnv& env, jstring text) {
    const char* bytes = text ? env.GetStringUTFChars(text, nullptr) : nullptr;
    // A failed GetStringUTFChars also reads as empty, and leaves nothing to release.
    if (!bytes) return {};
    std::string copy = bytes;
    env.ReleaseStringUTFChars(text, bytes);
    return copy;
}

}  // namespace java
