/*
 * Shows the bad man dialog, the details of one man and the offer of helpers, after writing the
 * progress, stars and helpers straight into the stored data.
 */
#include "BeatBadManData.h"
#include "Gallery.h"
#include "GameLogicInfo.h"
#include "QXBeatBadManUI.h"
#include "QXBeatHelpListUI.h"
#include "QXBeatManInfo.h"

using namespace QXGame;

namespace {

constexpr uint32_t kHelperGirls[] = {11301, 11202, 11103, 13002, 11004};

// Men below the progress count as passed. With 4, men 1, 2 and 3 get 2, 3 and 1 stars, and only
// man 2 has the last field set.
void OpenLadder(uint16_t progress) {
    test::SampleGame::scene();
    Role::getInstance()->record().bad_man_progress = progress;
    for (uint16_t id = 1; id < progress; ++id)
        Logic().badMan().SetPassStarByID(id, {id, uint8_t(id % 3 + 1), uint8_t(id % 3 == 2)});
    QXBeatBadManUI::CleanSceneRef();
    QXBeatBadManUI::showDialog();
}

// Replaces old offers with five; hp falls from 42000 to 29600, and the second helper alone is a
// friend.
void OfferHelpers() {
    std::vector<helper_info>& helpers = Logic().badMan().helpers;
    helpers.clear();
    for (int i = 0; i < 5; ++i) {
        helper_info helper{};
        helper.helper_id = static_cast<uint16_t>(i + 1);
        helper.role_id = 800001 + i;
        helper.name = test::SampleGame::player(i).name;
        helper.hp = 42000 - i * 3100;
        helper.template_id = kHelperGirls[i];
        helper.is_friend = i == 1;
        helpers.push_back(helper);
    }
}

}  // namespace

GALLERY(Rivals, BadMen) {
    OpenLadder(4);
    wait(2);
}

GALLERY(Rivals, BadManInfo) {
    OpenLadder(4);
    wait(1);
    QXBeatManInfo::showDialog(3);
    wait(1.2);
}

GALLERY(Rivals, Helpers) {
    OpenLadder(2);
    OfferHelpers();
    wait(1);
    tap("m_pVisitButton1");
    wait(1.5);
}
