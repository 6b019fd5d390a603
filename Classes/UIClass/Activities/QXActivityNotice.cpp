/*
 * Fills the notice board, either from the local table of tips or from an HTTP answer, depending on
 * strategyMode in the shared notice data. On entry it moves the mark of seen notices, saves, and
 * then shows the tips or sends the request. The answer replaces the shared notices, and _loadDatas
 * builds a cell for each entry, which reads its own content from the same data.
 */
#include "QXActivityNotice.h"

#include <ctime>

#include "ActivityData.h"
#include "ActivityTables.h"
#include "Format.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "KeyValueText.h"
#include "QXActivityNoticeCell.h"
#include "QXCommonConfigTable.h"
#include "SEnterInfo.h"
#include "engine/Http.h"

REGISTER_CLASS(QXActivityNotice, "QXActivityNotice.ccbi");

using QXGame::Logic;

namespace {

constexpr int kNoticePitch = 200;
constexpr size_t kFieldsPerNotice = 4;

// Reads leading digits and ignores what follows, so "12abc" gives 12. Text without a number, or a
// value too large for 32 bits, gives 0.
uint32_t NumberOf(const std::string& field) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(field.c_str(), &end, 10);
    return end != field.c_str() && value <= UINT32_MAX ? static_cast<uint32_t>(value) : 0;
}

/// Local midnight at the start of a "%Y/%m/%d" day; 0 for anything else.
uint32_t DayOf(const std::string& field) {
    std::tm day{};
    if (std::sscanf(field.c_str(), "%d/%d/%d", &day.tm_year, &day.tm_mon, &day.tm_mday) != 3) return 0;
    // std::tm counts years from 1900 and months from 0, so 2024/3/5 becomes 124, 2 and 5. The -1
    // lets mktime work out whether daylight saving time applies on that day.
    day.tm_year -= 1900;
    day.tm_mon -= 1;
    day.tm_isdst = -1;
    const std::time_t time = std::mktime(&day);
    return time > 0 ? static_cast<uint32_t>(time) : 0;
}

// Must choose by the same flag as the cells do, or the entries would not match their content.
size_t CountOf(const QXGame::SActivityNoticeData& data) {
    return data.strategyMode ? QXStrategyTable::getInstance()->rows().size() : data.notices.size();
}

}  // namespace

void QXActivityNotice::bind(engine::Binder& layout) {
    layout.member("m_pNoticeList", m_pNoticeList);
}

void QXActivityNotice::onEnter() {
    QXGame::SActivityNoticeData& data = Logic().activity().notices;
    // Nothing reads the mark but the next login's count of new notices.
    data.newestSeenId = data.largestId;
    data.hasNewNotice = false;
    QXGame::Center().SaveGameLogicInfo(QXGame::ESaveDataFlag::Main);
    if (data.strategyMode)
        _loadDatas();
    else
        _SendRequestHttp();
}

void QXActivityNotice::_SendRequestHttp() {
    const char* format = QXCommonConfigTable::getInstance()->getSValue(Setting::NoticeBoardUrlFormat);
    const auto url =
        format ? Utility::TryFormat(format, QXGame::Center().platform.id, Logic().enter().lastServerId) : std::nullopt;
    // Without an address, the notices known so far.
    if (!url) return _loadDatas();

    engine::HttpRequest request;
    request.url = *url;
    request.tag = "notice";
    // The callback uses this page, so it is tied to the page's life and not left holding a bare
    // pointer.
    request.onDone = engine::whileAlive(this, [this](const engine::HttpResponse& response) { _HttpCallFun(response); });
    engine::http().send(std::move(request));
}

void QXActivityNotice::_HttpCallFun(const engine::HttpResponse& response) {
    if (!response.succeeded) return;
    const std::vector<std::string> fields = Utility::SplitFields(response.body, '|');
    // Only complete groups of four are taken: 8 fields make two notices, while 9 reject the whole
    // answer. The check comes before the clear, so a bad answer leaves the known notices in place.
    if (fields.size() < kFieldsPerNotice || fields.size() % kFieldsPerNotice != 0) return;

    QXGame::SActivityNoticeData& data = Logic().activity().notices;
    data.notices.clear();
    for (size_t at = 0; at < fields.size(); at += kFieldsPerNotice) {
        inform_notify notice{NumberOf(fields[at]), DayOf(fields[at + 1]), NumberOf(fields[at + 2]), {}};
        data.AddNewInfo(notice, fields[at + 3]);
    }
    _loadDatas();
}

void QXActivityNotice::_loadDatas() {
    const size_t count = CountOf(Logic().activity().notices);
    m_pNoticeList->Show(count, {.pitch = kNoticePitch},
                        [](int entry) { return QXActivityNoticeCell::CreateCell(entry); });
}
