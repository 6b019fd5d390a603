#pragma once

class QXIndentifyDialogDelegate {
public:
    virtual ~QXIndentifyDialogDelegate() = default;
    /// The dialog closes afterwards.
    virtual void onIndentifyReslut(bool identified) = 0;
};
