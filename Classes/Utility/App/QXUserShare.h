// Small services of the app: network type, clipboard, picture cropping and web pages.
#pragma once

#include <ctime>
#include <string>

class QXUserShare {
public:
    static constexpr int kNetUnknown = 0;
    /// The only type under which head pictures are downloaded.
    static constexpr int kNetUnmetered = 1;

    static QXUserShare& GetSigleton();

    // This store's kit shares nothing.
    void Init(const void* /*data*/) {}
    void Share() {}
    void SetShareText(const std::string& text) { m_shareText = text; }
    const std::string& GetShareText() const { return m_shareText; }

    /// Asks the app again when the type is unknown or old.
    int GetCurrentNetState();
    void SetNetType(int type) { m_netType = type; }
    /// Part of the logout reset.
    void ResetNetState();

    void CopyStringToPasteBoard(const std::string& text);
    void OpenWebURL(const std::string& address);

    /// The app stores the cropped picture at that path and then raises the flag.
    void StartPicCut(const std::string& path);
    bool IsPicCutOK() const { return m_picCutOK; }
    void SetPicCutOK(bool ok) { m_picCutOK = ok; }

private:
    bool m_picCutOK = false;
    int m_netType = kNetUnknown;
    std::time_t m_lastPoll = 0;
    std::string m_shareText;
};
