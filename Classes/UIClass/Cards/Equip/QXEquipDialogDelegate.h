// How whoever opened the equip screen hears that it has closed.
#pragma once

class QXEquipDialogDelegate {
public:
    virtual ~QXEquipDialogDelegate() = default;
    virtual void onEquipEnd() = 0;
};
