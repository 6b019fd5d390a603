// Asks for the role's new name, which costs one rename card.
#pragma once

#include <string_view>

#include "NetWorker.h"
#include "Toolkit.h"

class QXPackageUI;
class QXTextInputUI;

class QXChangeNameCard : public engine::Layer {
public:
    static void ShowTipDialog(uint32_t propId, QXPackageUI* package);

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onOk();
    void onCancel();
    RequestResult SendChangeNameRequest(uint32_t propId, std::string_view name);
    void onRenamed();

    QXTextInputUI* m_pTextInput = nullptr;

    uint32_t m_propId = 0;
    engine::Weak<QXPackageUI> m_package;
};
