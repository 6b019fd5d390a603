// How a screen hears that a pop-up over it has closed.
#pragma once

class QXUICloseDelegate {
public:
    virtual ~QXUICloseDelegate() = default;
    virtual void onCloseUI() = 0;
};
