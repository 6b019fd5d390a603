// Turns the GBK of the table files into UTF-8.
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

/// Holds one iconv conversion.
class CodeConverter {
public:
    static constexpr int kNoInput = -1;
    static constexpr int kOutputFull = -5;
    static constexpr int kFailed = -6;

    CodeConverter(const char* fromCharset, const char* toCharset);
    CodeConverter(const CodeConverter&) = delete;
    CodeConverter& operator=(const CodeConverter&) = delete;
    ~CodeConverter();

    /// Skips bytes that it cannot decode. Returns the length of the text in `out`, or one of the codes above.
    int convert(const char* in, size_t inLength, char* out, size_t outSize);

private:
    iconv_t m_descriptor;
};

namespace Utility {

struct UTF8Converter {
    static std::string AnsiToUTF8(std::string_view text);
};

}  // namespace Utility
