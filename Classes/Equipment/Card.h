// Whatever the player owns: an Equipment (a card with an id of its own) or an Item (a stack).
#pragma once

#include <cstdint>

class Equipment;
class Item;

class Card {
public:
    virtual ~Card() = default;

    /// A stack's id is its template id.
    virtual uint32_t getId() const = 0;
    virtual uint32_t getTemplateId() const = 0;
    virtual uint16_t getType() const = 0;
    virtual uint16_t getStar() const = 0;
    virtual uint8_t getLocation() const = 0;
    virtual void setLocation(uint8_t location) = 0;
    virtual bool isDynamicCard() const = 0;

    /// Null for a card of the other kind.
    virtual Equipment* asEquipment() { return nullptr; }
    virtual Item* asItem() { return nullptr; }
    const Equipment* asEquipment() const { return const_cast<Card*>(this)->asEquipment(); }
    const Item* asItem() const { return const_cast<Card*>(this)->asItem(); }
};
