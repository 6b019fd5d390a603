// The activity centre's notice board: the notices fetched over HTTP, newest marked as seen; or, for the info dialog,
// the pages of tips.
#pragma once

#include "Toolkit.h"

namespace engine {
struct HttpResponse;
}

class QXActivityNotice : public engine::Layer {
public:
    static engine::Ref<QXActivityNotice> CreateLayer() { return LoadLayout<QXActivityNotice>(); }

    /// Takes the notice server's answer: groups of id, last day, target and text, separated by "|".
    void _HttpCallFun(const engine::HttpResponse& response);
    void _loadDatas();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void _SendRequestHttp();

    QXTableView* m_pNoticeList = nullptr;
};
