// Reports events and page views to the app's analytics kit.
#pragma once

#include <string>

class QXUserAnalytics {
public:
    static QXUserAnalytics& GetSigleton();

    // Each returns 1 when the app took the event, else 0.
    int StaticClick(const std::string& name, int count = 1);
    int StartPage(const std::string& name);
    int EndPage(const std::string& name);

    // Hooks for which this store's kit has no use.
    void Init(const std::string& /*channel*/) {}
    void RechargeDiamond(double /*price*/, int /*source*/, double /*diamonds*/) {}
    void BuyProps(const std::string& /*item*/, int /*count*/, double /*price*/) {}
    void UseProps(const std::string& /*item*/, int /*count*/, double /*price*/) {}
    void StartLevel(const std::string& /*level*/) {}
    void FinishLevel(const std::string& /*level*/) {}
    void FailLevel(const std::string& /*level*/) {}
};
