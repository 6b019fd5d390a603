// The log of an automatic fight, newest line on top, in the chat's little rows.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

class QXChatMsgClickDelegate;
class QXTableView;

void ShowAutoFightLog(QXTableView* table, const std::deque<std::string>& lines, QXChatMsgClickDelegate* delegate);
/// A tapped link of a log line: "card" and a template id shows that card; anything else does nothing.
void OpenAutoFightLink(const std::string& kind, const std::string& value);
/// A log line from a text that takes a card's template id and name, as its link shows them.
std::string CardLogLine(int text, uint32_t templateId);
