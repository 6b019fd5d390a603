// Which function handles which command of the server.
#pragma once

#include <map>

namespace KXNetWork {

/// The body lies in the receive buffer and is valid only during the call.
using ReplyHandler = void (*)(int result, char* body, unsigned length);

class CFuncMap {
public:
    /// The first handler of a command stays; later ones are refused and counted.
    bool Register(unsigned command, ReplyHandler handler) {
        const bool added = m_handlers.emplace(command, handler).second;
        if (!added) ++m_repeated;
        return added;
    }
    bool UnRegister(unsigned command) { return m_handlers.erase(command) != 0; }

    ReplyHandler Get(unsigned command) const {
        const auto found = m_handlers.find(command);
        return found == m_handlers.end() ? nullptr : found->second;
    }
    int RepeatedNum() const { return m_repeated; }

private:
    std::map<unsigned, ReplyHandler> m_handlers;
    int m_repeated = 0;
};

}  // namespace KXNetWork
