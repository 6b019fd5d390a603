// The handbook's accordion: a big button for each category, and below the open one the list of its groups.
#pragma once

#include <string>
#include <vector>

#include "QXTableView.h"
#include "QXWaitingDialog.h"
#include "engine/Button.h"

class QXTuJianLeft;
class QXTuJianXiaoButton;

struct TreeButtonInfo {
    uint32_t kind = 0;
    std::string image;
    std::vector<std::string> names;
    std::vector<engine::Color> colours;
    std::vector<bool> canActivate;
};

class QXTuJianLeftDelegate {
public:
    virtual ~QXTuJianLeftDelegate() = default;
    virtual void OnTuJianLeftCellClicked(QXTuJianLeft* left, int bigIndex, int smallIndex) = 0;
};

class QXTuJianLeft : public engine::Layer,
                     public QXTableCellDelegate,
                     public QXTableDataDelegate,
                     public QXWaitingDialogDelegate {
public:
    static engine::Ref<QXTuJianLeft> CreateLeft(std::vector<TreeButtonInfo>& entries);

    /// Replaces any earlier buttons, and opens the first entry; there must be one.
    void CreateButton(std::vector<TreeButtonInfo>& entries);
    /// Tells the delegate what is open and selected.
    void ReloadData();
    void SetDelegate(QXTuJianLeftDelegate* delegate) { m_delegate = delegate; }

    engine::Ref<QXTableCellView> getCellView(QXTableView* table, int index) override;
    int getContentLength(QXTableView* table) override;
    int getCellCount(QXTableView* table) override;
    void OnCellClicked(QXTableView* table, int index) override;
    void OnWaitingEnd(int) override {}

    /// The small button of that row of the open entry, once its list has made it.
    QXTuJianXiaoButton* buttonAt(int row) const;
    /// Clears the mark of that row, in the open list and in its entry.
    void clearCanActivate(int row);
    const std::vector<TreeButtonInfo>& entries() const { return m_entries; }
    int openIndex() const { return m_openIndex; }
    int selectedRow() const { return m_selectedRow; }

    void bind(engine::Binder& layout) override;

protected:
    void onExit() override;

private:
    void onBigButton(engine::Button* sender);
    void _loadDatas();

    engine::Node* m_Menu = nullptr;
    QXTableView* m_ButtonList = nullptr;

    std::vector<TreeButtonInfo> m_entries;
    std::vector<std::string> m_names;
    std::vector<engine::Color> m_colours;
    std::vector<bool> m_canActivate;
    std::vector<engine::Button*> m_bigButtons;
    engine::Weak<QXTuJianLeftDelegate> m_delegate;
    int m_openIndex = -1;
    int m_selectedRow = -1;
};
