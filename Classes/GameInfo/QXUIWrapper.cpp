/*
 * Gives the layers below the screens one shared wrapper and short calls for toasts, flying numbers
 * and errors.
 */
#include "QXUIWrapper.h"

#include "QXErrorDictory.h"
#include "QXTextData.h"
#include "engine/Log.h"

namespace QXGame {

QXUIWrapper& QXUIWrapper::getSigleton() {
    static QXUIWrapper wrapper;
    return wrapper;
}

void QXUIWrapper::ShowError(unsigned code, float seconds) {
    Screens().showToast(QXErrorDictory::GetSigleton().GetErrorName(code), EPopMsgType::Error, seconds);
}

// Falls back to an object whose methods do nothing, so callers need no null test.
ScreenServices& Screens() {
    static ScreenServices none;
    return UI().screens ? *UI().screens : none;
}

void ShowToast(const std::string& text, EPopMsgType type) {
    Screens().showToast(text, type, kToastSeconds);
}

void ShowValueFly(int value, EFlyTextType type, float delay) {
    Screens().showValueFly(value, Utility::QXTextData::GetValueName(static_cast<int>(type)), delay);
}

// Compares before the unsigned subtraction, which for a fall from 10 to 7 would wrap round to a
// huge number.
bool ShowGainFly(uint32_t current, uint32_t next, EFlyTextType type, float delay) {
    if (next <= current) return false;
    ShowValueFly(static_cast<int>(next - current), type, delay);
    return true;
}

void ProcessError(Utility::ELoginErrorType type) {
    if (ENGINE_CHECK(UI().stages)) UI().stages->ProcessError(type);
}

}  // namespace QXGame
