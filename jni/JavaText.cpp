#include "JavaText.h"

#include <vector>

#include "UTF8Converter.h"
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
            units += static_cast<char16_t>(kHighSurrogate + (character - kFirstOfPairs) / kLowSurrogates);
            units += static_cast<char16_t>(kLowSurrogate + (character - kFirstOfPairs) % kLowSurrogates);
        }
    }
    return env.NewString(reinterpret_cast<const jchar*>(units.c_str()), static_cast<jsize>(units.size()));
}

std::string ReadUtf8(JNIEnv& env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    constexpr size_t kMostBytesPerUnit = 3;
    std::string utf8(kMostBytesPerUnit * units.size() + 1, '\0');
    CodeConverter("utf-16le", "utf-8")
        .convert(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(jchar), utf8.data(), utf8.size());
    return utf8.c_str();
}

std::string ReadModifiedUtf8(JNIEnv& env, jstring text) {
    const char* bytes = text ? env.GetStringUTFChars(text, nullptr) : nullptr;
    if (!bytes) return {};
    std::string copy = bytes;
    env.ReleaseStringUTFChars(text, bytes);
    return copy;
}

}  // namespace java
