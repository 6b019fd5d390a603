/*
 * Draws the small widgets: texts and inputs, gauges, speech bubbles, the cheer and pieces of
 * scenery. A widget comes from its own Create call, from LoadLayout, or from test::widget with its
 * properties given as strings, and place then puts it at a point. Entries that show a change wait
 * and shoot at chosen moments, under a name for each picture where there are several.
 */
#include "Gallery.h"
#include "QXActor.h"
#include "QXCertifyShowUI.h"
#include "QXCheerDialog.h"
#include "QXCostLabel.h"
#include "QXNoRotateLayer.h"
#include "QXOneValuePannel.h"
#include "QXProgressBar.h"
#include "QXRichLabel.h"
#include "QXSayDialog.h"
#include "QXStarBar.h"
#include "QXTextInputUI.h"
#include "QXTileScene.h"
#include "QXTowValuePannel.h"
#include "SpriteHelpers.h"
#include "Widget.h"

using engine::Point;

namespace {

/// Puts a stretched picture behind the node.
template <class T>
T* backed(T* node, std::string_view picture, float margin) {
    // The ground is a child of the node at order -1, so it moves with the node but lies beneath
    // its content. The size is read only once, so the node must have its final size by now: a bar
    // of 300 by 12 with a margin of 1 gets a ground of 302 by 14.
    engine::Sprite* ground = node->add(engine::make<engine::Sprite>(picture), -1);
    ground->setSize({node->size().width + 2 * margin, node->size().height + 2 * margin});
    ground->setPosition(node->size().centre());
    return node;
}

}  // namespace

GALLERY(Widgets, Text) {
    place(QXLabelTTF::CreateLabel("带影子的文字", 16, 1, -2), {150, 284});
    place(test::widget<QXLabelTTF>(
              {{"text", "描了边的文字"}, {"font-size", "16"}, {"edgeSize", "1"}, {"edgeColorR", "200"}}),
          {330, 284});

    const std::string line =
        "<label color='#FF55FF11'>[世界]</label><label color='#FFFFD23D' link='player:7'>晚风旅人</label>"
        "<label>：我救出了</label><label color='#FFFF88FF' link='card:11004'>海遥</label><label>！#xiao#</label>";
    for (const int alignment : {QXRichLabel::kLeft, QXRichLabel::kCentre, QXRichLabel::kRight}) {
        auto label = test::widget<QXRichLabel>({{"size", "400 20"}, {"m_iAlignH", std::to_string(alignment)}});
        // The alignment's own value also picks the height, 32 lower for each unit, while x stays
        // at 240, so the three ways to align one text can be compared line by line.
        place(label, {240, 244 - alignment * 32.f})->SetString(line);
    }

    const auto input = [](const char* size, Point middle) {
        const auto box = test::widget<QXTextInputUI>({{"size", size}, {"padding", "10 6"}});
        return backed(place(box, middle), "Common.plist:cmInput.png", 0);
    };
    input("160 28", {120, 120})->SetPlaceHolder("请输入账号");
    QXTextInputUI* password = input("160 28", {120, 84});
    password->SetPassWordShow(true);
    password->setString("lighthouse");
    input("220 64", {330, 102})->setVerticalAlignment(engine::VerticalAlign::Top);
    // This is the middle of the last box. The tap gives it the keyboard, so the letters below go
    // there and not into the password.
    tap({330, 102});
    // Going through UTF-32 gives one whole character at a time, as a keyboard would. A loop over
    // the UTF-8 bytes would tear each Chinese character into three pieces.
    for (const char32_t letter : std::u32string_view(U"今晚八点在渔港集合，一起去赶走码头的恶霸，别忘了带上便当！"))
        engine::keyboard().insert(engine::encodeUtf8(letter));
    wait(0.7);
    shoot();
}

GALLERY(Widgets, Gauges) {
    place(QXOneValuePannel::CreatePannel(EOneValuePannelType::Strength, 120), {90, 290});
    place(QXOneValuePannel::CreatePannel(EOneValuePannelType::Energy, 36), {174, 290});
    place(QXTowValuePannel::CreatePannel(99999, 1234567890), {330, 290});

    using enum CostLabelTypeEnum;
    // Each label adds 80 before it is placed, so the five stand at 80, 160, 240, 320 and 400.
    float x = 0;
    for (const auto& [type, value] :
         {std::pair{Coins, 128000}, {Diamonds, 50}, {FreeUses, 3}, {FreeUses, 255}, {Points, 250000}})
        place(LoadLayout<QXCostLabel>(), {x += 80, 244})->setData(type, value);

    x = 0;
    for (const int stars : {1, 3, 5, 7, 10}) {
        // Only this line moves x on; the certificate below reuses it and so stands in the same
        // column. Three stars, the second turn, have both at 160.
        place(LoadLayout<QXStarBar>(), {x += 80, 204})->setStar(stars);
        place(QXStarCertifyUI::CreateStarCertify(stars), {x, 164});
    }
    place(LoadLayout<QXCertifyShowUI>(), {160, 108})->SetStar(2);
    place(LoadLayout<QXCertifyShowUI>(), {320, 108})->SetStar(10);

    auto bar = test::widget<QXProgressBar>({{"size", "300 12"},
                                            {"firstProgressPicture", "Common.plist:cmBarRed.png"},
                                            {"secondProgressPicture", "Common.plist:cmBarGreen.png"}});
    backed(place(bar, {240, 52}), "Common.plist:cmBarBack.png", 1)->setProgress(90);
    // Set between the two values, so that it is in force for the drop from 90 to 45 and not for
    // the first filling.
    bar->animationDuring = 6;
    bar->setProgress(45);
}

GALLERY(Widgets, Bubbles) {
    setBackdrop("bg_street.png");
    QXSayDialog::SayWord({.text = "今天也要加油哦！", .point = {20, 300}, .size = {150, 50}});
    QXSayDialog::SayWord({.text = "还需要1380点经验升到下一级！", .point = {460, 300}, .size = {150, 80}});
    QXSayDialog::SayWord({.text = "曾经抢走过你的礼物", .point = {20, 40}, .size = {100, 50}});
    QXSayDialog::SayWord(
        {.text = "谢谢你赶走了他们！以后来喝咖啡，都算我请客。", .point = {460, 30}, .size = {250, 85}});
    // Loaded and placed by hand, without SayWord, so this bubble gets neither a corner point nor a
    // size from the entry.
    place(LoadLayout<QXSayDialog>(), {140, 170})->setText("混混们霸占了咖啡馆，喝了十杯还不肯付钱。");
}

GALLERY(Widgets, BubblesWithANotice) {
    setBackdrop("bg_street.png");
    const std::string notice =
        "亲爱的岛民们：今晚八点起港口将举办灯会，届时码头、灯塔和集市都会挂满花灯，还有烟火表演和限时礼包，"
        "欢迎大家带上好友一起来逛一逛，别忘了在广场的许愿树下留下你的心愿哦！";
    QXSayDialog::SayWord({.text = notice, .point = {20, 300}, .size = {150, 50}});
    QXSayDialog::SayWord({.text = notice, .point = {460, 20}, .size = {200, 60}});
}

GALLERY(Widgets, BubblesWithTheLongestNotice) {
    setBackdrop("bg_street.png");
    std::string notice;
    // The number of the day makes every sentence different, so a picture tells which part of the
    // notice a bubble has reached.
    for (int day = 1; day <= 14; ++day)
        notice += "第" + std::to_string(day) +
                  "天：港口举办灯会，码头、灯塔和集市都会挂满花灯，还有烟火表演和限时礼包，欢迎带上好友一起来逛！";
    // These bubbles set their time, which those in the other entries leave at its default. The
    // pictures come at 1 and at 9 after the opening, the second well past that time of 3.
    QXSayDialog::SayWord({.text = notice, .point = {20, 300}, .time = 3, .size = {150, 50}});
    QXSayDialog::SayWord({.text = notice, .point = {460, 20}, .time = 3, .size = {200, 60}});
    wait(1);
    shoot("first");
    wait(8);
    shoot("on");
}

GALLERY(Widgets, GaugesGaining) {
    setBackdrop("bg_home.png");
    auto* money = place(QXTowValuePannel::CreatePannel(99999, 5000), {330, 290});
    auto* strength = place(QXOneValuePannel::CreatePannel(EOneValuePannelType::Strength, 20), {90, 290});
    money->ShowValueAdd(ETowValueType::Coins, 6380);
    strength->ShowValueAdd(40);
    wait(0.15);
    shoot("swinging");
    // The coins are given a value while their gain is still being shown, and the second picture
    // tells what the panel settles on. The strength panel gets no such call and shows a gain that
    // runs undisturbed.
    money->SetValue(ETowValueType::Coins, 5000);
    wait(1);
    shoot("landed");
}

GALLERY(Widgets, Cheer) {
    setBackdrop("bg_home.png");
    QXCheerDialog::ShowCheer(ECheerDialogType::LevelUp);
    wait(0.6);
    shoot();
    // With the 0.6 above, the first cheer has had 2.6 before the next one opens.
    wait(2);
    QXCheerDialog::ShowCheer(ECheerDialogType::StarCertificate, 5);
    wait(1.8);
    shoot("certificate");
}

GALLERY(Widgets, Scenery) {
    const auto backdrop = QXTileScene::create();
    scene().add(backdrop)->LoadSceneByID(101);
    backdrop->MoveCameraTo({1733.3f, 0});

    // Endless loops keep the effect from running out before the picture is taken.
    const auto shield = Utility::CreateSpriteActorFromID(2, Utility::kEndlessLoops);
    shield->sprite()->setScale(2);
    shield->sprite()->setBlend(engine::Blend::Add);
    shield->sprite()->setPosition({120, 60});
    // The shield joins a layer of the backdrop and is not put on the screen by place, so its
    // position counts from that layer, whose scene has to be loaded first.
    shield->AddToLayer(backdrop->GetLayer(ESceneLayerType::Front));

    const auto girl = engine::make<engine::Sprite>(Utility::CreateBodySpriteFrameFromId(11001));
    // The plain sprite only serves as the source and is never placed; the picture shows the masked
    // one made from it.
    place(Utility::createMaskedSprite(girl.get(), "cmGirlHalfMask.png"), {360, 140});

    // A bare node turned by 30, there to show whether the diamond inside it stays upright.
    engine::Node* swing = place(engine::make<engine::Node>(), {120, 140});
    swing->setRotation(30);
    swing->add(engine::make<QXNoRotateLayer>("Common.plist:cmDiamondBig.png"));
    wait(0.3);
    shoot();
}
