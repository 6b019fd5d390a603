// The package: all that the player owns, in five tabs. The selected card can be looked at, and enhanced, used or
// identified.
#pragma once

#include <array>
#include <vector>

#include "QXCardType.h"
#include "QXIndentifyDialogDelegate.h"
#include "QXRadioUI.h"
#include "ShownCard.h"
#include "Toolkit.h"

class QXLabelTTF;

class QXPackageUI : public engine::Layer, public QXRadioUIDelegate, public QXIndentifyDialogDelegate {
public:
    static constexpr size_t kTabCount = 5;

    static void showPackge(CardSubTypeEnum type);

    /// 0 means the girls.
    void SetSelectedType(CardSubTypeEnum type);
    /// Lists the shown type afresh, with its first card selected.
    void UpdateData();

    void onRadioSelected(int entry) override;
    void onIndentifyReslut(bool identified) override;

    void bind(engine::Binder& layout) override;

private:
    static constexpr int kNone = -1;

    void onEnter() override;

    void onTypeSelect(engine::Button* tab);
    void onInfo();
    void onEnhanceOrUse();
    void onIdentify();
    void onClose();
    void use(const Card& prop);
    void onPropUsed();

    void _resetRadio();
    void _resetSelectButton();
    void _resetEnhanceButton();
    void loadData();
    engine::Ref<QXTableCellView> makeCell(int index) const;
    /// An index beyond the list selects nothing.
    void select(int index);
    Card* selectedCard() const;

    engine::Button* m_pInfoButton = nullptr;
    engine::Button* m_pEnhanceButton = nullptr;
    engine::Button* m_pIdentifyButton = nullptr;
    std::array<engine::Button*, kTabCount> m_pTypeButtons{};
    std::array<engine::Sprite*, kTabCount> m_pTypeTexts{};
    QXTableView* m_pCardTable = nullptr;
    QXRadioUI* m_pSubTypeRadio = nullptr;
    engine::Label* m_pNoCardText = nullptr;
    QXLabelTTF* m_pCardNum = nullptr;

    CardSubTypeEnum m_type{};
    int m_tab = kNone;
    int m_entry = kNone;
    std::vector<ShownCard> m_cards;
    int m_selected = kNone;
    uint32_t m_propInUse = 0;
    bool m_refreshOnReturn = false;
};
