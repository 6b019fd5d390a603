// Hears which way of paying the player chose.
#pragma once

class QXSelfPayDialogDelegate {
public:
    virtual void onPayChoose(int /*payType*/) {}

protected:
    ~QXSelfPayDialogDelegate() = default;
};
