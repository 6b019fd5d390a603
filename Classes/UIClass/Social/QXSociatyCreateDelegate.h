// Told whether the create dialog founded a guild or changed its declaration.
#pragma once

class QXSociatyCreateDelegate {
public:
    virtual ~QXSociatyCreateDelegate() = default;
    virtual void onSociatyCreateReslut(bool done) = 0;
};
