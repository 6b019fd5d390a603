/*
 * Replaces the five characters special to XML with entities, and wraps a text as one label only if
 * it contains both label tags.
 */
#include "Markup.h"

std::string Utility::EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '\'': escaped += "&apos;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

std::string Utility::KeepPlain(std::string text) {
    // With only one of the two tags present, the text is returned unchanged and unescaped.
    if (text.find("<label") == std::string::npos || text.find("</label>") == std::string::npos) return text;
    return "<label>" + EscapeMarkup(text) + "</label>";
}
