package com.kelmora.wj;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;

/** Stands in for the app's main class: declares its natives, and notes each up-call as "Method(argument, ...)". */
public class Kelmora {
    private static final List<String> calls = new ArrayList<>();

    static native void OnLoginEnd(String name, String token, String extra, boolean auto);
    static native void SetPause(boolean pause);
    static native int GetActivityOpenTime(int kind);
    static native boolean IsGameLoginOK();
    static native void SetGameReLogin();
    static native void SetUserAcountInitOK();
    static native int getRoleLevel();
    static native void SetPerformanceLevel(int quality);
    static native void SetNetType(int type);

    static void LoginWJ(boolean interactive) { note("LoginWJ", interactive); }
    static void UserCenterWJ() { note("UserCenterWJ"); }
    static void CheckUpdate(String address) { note("CheckUpdate", address); }
    static void UMOnEvent(int kind, String name, int count) { note("UMOnEvent", kind, name, count); }
    static void CopyStringToPasteBoard(String text) { note("CopyStringToPasteBoard", text); }
    static void PicCut(String path) { note("PicCut", path); }
    static void openWebURL(String address) { note("openWebURL", address); }

    static void PayWJ(int billWord, String orderNumber, String order, String roleId, String roleName) {
        note("PayWJ", billWord, orderNumber, order, roleId, roleName);
    }

    static void CheckNetwork() {
        note("CheckNetwork");
        SetNetType(1);
    }

    static void load(String library) { System.load(library); }

    /** The up-calls since the last time, one a line. */
    static String takeCalls() {
        String lines = String.join("\n", calls);
        calls.clear();
        return lines;
    }

    private static void note(String method, Object... arguments) {
        calls.add(Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", ", method + "(", ")")));
    }
}

class GameRenderer {
    static native void setPaths(String assets, String writable);
    static native void openSound();
    static native void nativeInit(int width, int height);
    static native double runFrame();
    static native void touch(int phase, float x, float y);
    static native void typeText(String text);
    static native void eraseCharacter();
    static native void enterBackground();
    static native void enterForeground();
    static native void shutDown();
}

class QXApplication {
    static native void purgeCachedData();
}

class PicCut {
    static native void CreatPicCutPath();
    static native void SetPicCutOK(boolean ok);
}

/** An app that cannot take payments, and whose account centre is broken. */
class PoorApp {
    static void UserCenterWJ() { throw new IllegalStateException("no account centre"); }
}
