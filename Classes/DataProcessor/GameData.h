// The base of the state objects that are kept in save files.
#pragma once

#include <cstdint>

#include "StreamDeclarations.h"

namespace QXGame {

class GameData {
public:
    enum class Kind : uint32_t { GameLogic = 1, Role = 2, Chat = 4 };

    explicit GameData(Kind kind) : m_kind(kind) {}
    virtual ~GameData() = default;

    virtual void LoadFromBin(KXFoundation::IStream& in) = 0;
    virtual void SaveToBin(KXFoundation::OStream& out) = 0;

    Kind GetKind() const { return m_kind; }

private:
    Kind m_kind;
};

}  // namespace QXGame
