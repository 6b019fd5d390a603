// One title or skill in a list, as two lines of rich text: green while it is active, else grey.
#pragma once

#include "QXTableCellView.h"
#include "engine/Button.h"

class QXRichLabel;
struct GirlSkillState;
struct SkillRecord;

namespace QXGame {
struct SChenHaoDesc;
}

class QXTitleCellView : public QXTableCellView {
public:
    static engine::Ref<QXTitleCellView> CreateCell(bool little);
    /// For the line-up, where a skill goes by the name of its girl.
    static engine::Ref<QXTitleCellView> CreateLineSkillCell();

    /// Narrows or widens the row for its table. A line that is too long for it shrinks.
    void SetWidth(float width);
    /// Also draws the two lines together for a table of lower rows.
    void Fit(engine::Size row);

    void SetTitle(const QXGame::SChenHaoDesc& title, bool /*unused*/, bool showName);
    void SetSkill(const GirlSkillState& skill, bool showName, bool /*unused*/ = false);
    /// Changes the picture of the selection mark, and leaves it hidden.
    void SetTitleToSelect(bool selected);

    void OnPressIn() override;
    void OnPressUp() override;
    void bind(engine::Binder& layout) override;

private:
    enum class Kind { Normal, Little, LineUp };
    static engine::Ref<QXTitleCellView> create(Kind kind, const char* layout);

    /// Readies the row for a record, or blanks it for one that the table lacks.
    bool beginFill(bool found);
    void showSkillIcon(const SkillRecord& skill, bool active);
    void showLines(const std::string& first, const std::string& second);
    void fitLines();

    engine::Sprite* m_pBackGround = nullptr;
    QXRichLabel* m_pRichLabel1 = nullptr;
    QXRichLabel* m_pRichLabel2 = nullptr;
    engine::Sprite* m_pSelectedIcon = nullptr;
    engine::Button* m_pSkillIcon = nullptr;  ///< a layout may have none
    Kind m_kind = Kind::Normal;
};
