// How a screen hears the end of the buy-count dialog or of the use-or-buy dialog.
#pragma once

enum ESaleResult : int { kSaleDone = 0, kSaleCancelled = 2, kSaleFailed = 3 };

class QXSaleDialogDelegate {
public:
    virtual ~QXSaleDialogDelegate() = default;
    /// With an ESaleResult. A refusal for lack of diamonds is followed by a cancellation.
    virtual void onSaleDailogEnd(int result) = 0;
};
