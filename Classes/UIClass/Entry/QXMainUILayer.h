// The home screen, and the hub through which every feature is opened.
#pragma once

#include "engine/Node.h"

/// The ids of the first ten are also rows of the activeness table, which gives their open levels.
enum SkipFunctionTypeEnum : int {
    kSkipRescue = 1,
    kSkipConnectGirl,
    kSkipBar,
    kSkipBadMan,
    kSkipGarden,
    kSkipCardBuildings,
    kSkipInvest,
    kSkipActivityPage1,
    kSkipActivityPage2,
    kSkipRank,
    kSkipBirth = 101,
    kSkipRelations,
    kSkipPackage,
};

class QXMainUILayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene();

    /// Opens a feature, or says why not and gives false.
    static bool GoMission(SkipFunctionTypeEnum type);
    static bool IsCanGoMission(SkipFunctionTypeEnum type);
    /// Lets each feature screen be pushed once more.
    static void CleanSceneRef();

    /// The scripted tutorial's step.
    static void CheckGuide();
    /// After the tutorial: the guides of certain levels, and the guide missions.
    static void CheckExtraGuid();

    /// Most buttons wait for this.
    static inline bool m_bGuidChecked = false;
    static inline bool m_bEquipShowing = false;
};
