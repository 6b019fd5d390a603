// A stack of gifts or props of one template. It always lies in the package.
#pragma once

#include "Card.h"
#include "QXCardType.h"
#include "SharedRecords.h"

struct CardRecord;
class Role;

class Item final : public Card {
public:
    explicit Item(const static_card_info& info) : m_info(info) {}
    Item(uint32_t ownerId, const CardRecord& record, uint32_t count);

    void reload(const static_card_info& info) { m_info = info; }
    const static_card_info& getInfo() const { return m_info; }

    uint32_t getId() const override { return m_info.template_id; }
    uint32_t getTemplateId() const override { return m_info.template_id; }
    uint16_t getType() const override { return m_info.type; }
    uint16_t getStar() const override;
    uint8_t getLocation() const override { return kInPackage; }
    void setLocation(uint8_t) override {}
    bool isDynamicCard() const override { return false; }
    Item* asItem() override { return this; }

    uint16_t getNum() const { return static_cast<uint16_t>(m_info.count); }
    void addNumber(uint32_t count) { m_info.count += count; }
    /// Stops at 0. Returns what is left.
    uint32_t consume(uint32_t count);

    /// Runs the template's effect; the stack stays as it is. Returns a ResultCode.
    int beUsed(Role* role, uint32_t& out, uint32_t extra = 0) const;

private:
    static_card_info m_info;
};
