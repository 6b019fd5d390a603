// The card templates: what every card of one kind has in common.
#pragma once

#include <array>

#include "DataBase.h"

class Role;
struct rep_glm_info;

struct CardRecord {
    uint32_t id = 0;
    uint16_t type = 0;  ///< a code of QXCardType
    std::string name;
    uint32_t iconId = 0;  ///< in QXModelIconTable
    std::string description;
    uint16_t star = 0;

    virtual ~CardRecord() = default;
    virtual bool load(TableRow& row);

    uint32_t getId() const { return id; }
    uint16_t getType() const { return type; }
    uint16_t getStar() const { return star; }
    uint16_t getGrade() const { return 1; }
    uint32_t getWorldId() const { return 0; }
    virtual uint16_t getQuality() const { return 1; }
    /// Scales the experience that the card gives when it is fed to another.
    virtual float getSacrificeFactor() const { return 1.0f; }
    /// The QXAttributeTable rows that a new card rolls; false for a kind without attributes.
    virtual bool getBaseAttri(std::vector<uint32_t>& /*ids*/) const { return false; }
    virtual int beUsed(Role* /*role*/, uint32_t* /*out*/, uint32_t /*extra*/ = 0) const { return 0; }
};

/// Equipment, and the base of the two host cards.
struct SlaveCardRecord : CardRecord {
    static constexpr size_t kMaxBaseAttributes = 4;

    uint16_t quality = 0;
    uint16_t grade = 0;
    uint16_t growthClass = 0;  ///< 1 to 5; shown as the growth speed, and sets the sacrifice factor
    std::vector<uint32_t> baseAttributeIds;

    bool load(TableRow& row) override;
    uint16_t getQuality() const override { return quality; }
    float getSacrificeFactor() const override;
    bool getBaseAttri(std::vector<uint32_t>& ids) const override;
};

struct GirlCardRecord : SlaveCardRecord {
    using Skills = std::array<uint32_t, 2>;

    uint16_t style = 0;  ///< 1 to 5, the badge on her card
    Skills skillIds{};
    uint32_t meetPrice = 0;  ///< in coins

    bool load(TableRow& row) override;
    /// Reincarnation may replace the skills that she starts with.
    Skills getSkills(uint8_t reincarnations) const;
};

struct ChildCardRecord : SlaveCardRecord {
    uint16_t totalMilk = 0;

    bool load(TableRow& row) override;
};

struct GiftCardRecord : CardRecord {
    uint32_t staySeconds = 0;  ///< how much longer a met girl stays for it
    std::string source;
    std::string usage;

    bool load(TableRow& row) override;
};

/// What using a prop does.
enum class UseTypeEnum : uint16_t {
    None = 0,
    Experience = 1,
    Coins = 2,
    Diamonds = 3,
    Energy = 4,
    Strength = 5,
    Drop = 6,
    UserType = 7,
    Luck = 8,
    FreeUses = 9,
    Rename = 11,
};

enum class UseMode : uint16_t { ByPlayer = 2, AtOnce = 3 };

struct PropCardRecord : CardRecord {
    static constexpr int kNothingDrawn = -1;

    uint16_t grade = 0;  ///< picks the frame of its icon
    UseTypeEnum useType{};
    UseMode useMode{};
    uint32_t value = 0;  ///< an amount, a drop rule, star-up points or a gift package
    std::string source;
    std::string usage;

    bool load(TableRow& row) override;
    bool isDropType() const { return useType == UseTypeEnum::Drop; }
    bool isPromptlyUsedType() const;
    /// `out` receives the role's new total, the card drawn or the prop's value, by the kind of prop.
    int beUsed(Role* role, uint32_t* out, uint32_t extra = 0) const override;
    int beUsedByUser(Role* role, uint32_t* out) const;
};

class QXCardTable : public Table<QXCardTable, uint32_t, CardRecord> {
public:
    /// The template as that kind of record, `getAs<GirlCardRecord>(id)`; null if it is missing or of another kind.
    template <class Kind>
    const Kind* getAs(uint32_t id) const {
        return dynamic_cast<const Kind*>(getData(id));
    }

    uint16_t getStar(uint32_t id) const;
    uint16_t getCardStar(uint32_t id) const { return getStar(id); }
    uint16_t getCardQuality(uint32_t id) const;
    uint16_t getCardType(uint32_t id) const;
    float getSacrificeFactor(uint32_t id) const;
    int getPropCardRecord(uint32_t id, const PropCardRecord*& record) const;
    bool getCardIdByTypeStar(int type, int star, uint32_t& id) const;

    /// Rolls the attributes that a new card starts with.
    int createCardAttr(uint32_t id, rep_glm_info& attributes) const;

private:
    static std::shared_ptr<CardRecord> createRecord(int type);
    std::shared_ptr<CardRecord> createObj(TableRow& columns) override;
};
