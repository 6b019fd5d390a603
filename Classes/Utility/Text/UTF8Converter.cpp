/*
 * Wraps an iconv descriptor so that one converter can serve many texts, and uses it to turn GBK
 * into UTF-8. A conversion first resets the descriptor, then fills the output with zeros and steps
 * over bytes that iconv rejects.
 */
#include "UTF8Converter.h"

#include <cerrno>
#include <cstring>

namespace {

// iconv_open reports failure with this value, not with null.
const iconv_t kNotOpen = reinterpret_cast<iconv_t>(-1);
constexpr size_t kIconvError = static_cast<size_t>(-1);

}  // namespace

CodeConverter::CodeConverter(const char* fromCharset, const char* toCharset)
    : m_descriptor(iconv_open(toCharset, fromCharset)) {}

CodeConverter::~CodeConverter() {
    if (m_descriptor != kNotOpen) iconv_close(m_descriptor);
}

int CodeConverter::convert(const char* in, size_t inLength, char* out, size_t outSize) {
    if (m_descriptor == kNotOpen) return kFailed;
    // Clears any shift state that an earlier text left behind.
    iconv(m_descriptor, nullptr, nullptr, nullptr, nullptr);
    if (inLength == 0) return kNoInput;
    if (outSize == 0) return kOutputFull;

    std::memset(out, 0, outSize);
    char* source = const_cast<char*>(in);
    char* target = out;
    // The last byte stays zero, so strlen below finds the end.
    size_t room = outSize - 1;
    while (inLength > 0 && iconv(m_descriptor, &source, &inLength, &target, &room) == kIconvError) {
        if (errno == EINVAL) break;  // the last character is cut off
        if (errno != EILSEQ) return errno == E2BIG ? kOutputFull : kFailed;
        ++source;
        --inLength;
    }
    return static_cast<int>(std::strlen(out));
}

std::string Utility::UTF8Converter::AnsiToUTF8(std::string_view text) {
    // The euro sign is the worst case: one byte in GBK.
    constexpr size_t kMostBytesPerByte = 3;
    // A descriptor carries state between calls, so each thread gets its own.
    static thread_local CodeConverter converter("gbk", "utf-8");

    std::string converted(kMostBytesPerByte * text.size() + 1, '\0');
    converter.convert(text.data(), text.size(), converted.data(), converted.size());
    return converted.c_str();
}
