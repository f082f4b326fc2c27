/*
 * Forwards the game's kit requests to the QorvaSdk singleton, and adds helpers for the store page,
 * the support mail and online configuration text. Each kit function looks the singleton up anew
 * and, when there is none, does nothing or returns a default, so callers need no check of their
 * own. The link helpers depend on application settings instead of QorvaSdk, and ParseOnlineConfig
 * works only on the text passed to it.
 */
#include "game/services/sdk/qorva_sdk_util.h"

#include "game/services/sdk/qorva_sdk.h"
#include "platform/host/application.h"
#include "platform/io/url.h"

namespace Menagerie::QorvaSDKUtil {

void BeginToLoadAds() {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->InitSDKPlanformAD();
}

bool QorvaHasVideo() {
    QorvaSdk* sdk = QorvaSdk::Instance();
    return sdk && sdk->HasVideo();
}

void QorvaShowVideo() {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->ShowVideo();
}

void QorvaShowInterstitial(int type) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->ShowInterstitial(type);
}

void QorvaSetShowHomeAD(bool show) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->SetHomeShowInterstitial(show);
}

void QorvaShowNative(int width, int height, int x, int y) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->ShowNative(width, height, x, y);
}

void QorvaHideNative() {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->HideNative();
}

void QorvaShowBanner(int type) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) type == 1 ? sdk->ShowBannerTop() : sdk->ShowBanner();
}

void QorvaHideBanner() {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->HideBanner();
}

bool HasTaskOffer() {
    QorvaSdk* sdk = QorvaSdk::Instance();
    return sdk && sdk->HasTaskList();
}

void ShowTaskOffer(const std::string& enterType) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->ShowTaskOffer(enterType);
}

std::string GetGeo() {
    QorvaSdk* sdk = QorvaSdk::Instance();
    return sdk ? sdk->GetGeo() : "";
}

std::string QorvaGetOnlineParam(const std::string& key) {
    QorvaSdk* sdk = QorvaSdk::Instance();
    return sdk ? sdk->GetOnlineParam(key) : "";
}

bool QorvaGetCheckCtrl() {
    QorvaSdk* sdk = QorvaSdk::Instance();
    // A missing singleton gives true, the same default that QorvaSdk::GetCheckCtrl has off a
    // phone; keep the two in step.
    return !sdk || sdk->GetCheckCtrl();
}

void QorvaShowExit() {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->ShowExit();
}

void QorvaOnEvent(const std::string& event) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->onEvent(event);
}

void QorvaOnEvent(const std::string& event, const std::string& parameter) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->onEvent(event, parameter);
}

void QorvaStartLevel(const std::string& level) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->startLevel(level);
}

void QorvaFinishLevel(const std::string& level) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->finishLevel(level);
}

void QorvaFailLevel(const std::string& level) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->failLevel(level);
}

void QorvaPaySuccess(double money, const std::string& itemID, int number, double gameMoney, int source) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->PaySuccess(money, itemID, number, gameMoney, source);
}

void QorvaPay(double cash, double coin) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->Pay(cash, coin);
}

void QorvaSetPlayerLevel(int level) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->SetPlayerLevel(level);
}

void QorvaUse(const std::string& item, int amount, double price) {
    if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->Use(item, amount, price);
}

void OpenAppStoreURL() {
    const std::string page = Application::Setting("store_page_url");
    if (page.empty()) return Log::Warning("store_page_url is not set");
    Application::OpenUrl(page + "?id=" + Application::identifier());
}

void SendEmailToUS(std::string_view content) {
    const std::string address = Application::Setting("support_address");
    if (address.empty()) return Log::Warning("support_address is not set");
    const std::string subject = Application::productName() + "(" + MyPhoneInfo() + ")";
    // Subject and body are escaped because a raw "&" or space would cut the field short or break
    // the link; the address goes in as it is set.
    Application::OpenUrl("mailto:" + address + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(content));
}

std::string MyPhoneInfo() {
    return Application::version() + " ," + Application::device().model + " ," + Application::device().operatingSystem;
}

std::string MyEscapeURL(std::string_view text) {
    // Form escaping writes a space as "+", which a mail link would show literally, so it becomes
    // "%20". A plus in the text itself is already "%2B" by then and stays so: "a b+c" gives
    // "a%20b%2Bc".
    return Text::Replace(Url::EscapeForm(text), "+", "%20");
}

std::string ParseOnlineConfig(std::string_view text, std::string_view key) {
    if (text.empty() || key.empty()) Log::Info("the online config or its key is empty");

    // Has no value outside braces and holds an empty string right after an opening one, which is
    // how the loop tells text to ignore from text to collect.
    std::optional<std::string> block;
    // An empty key makes the loop run over nothing; otherwise a block such as "{=x}" would match
    // it.
    for (const char letter : key.empty() ? "" : text) {
        if (letter == '{') {
            block = "";
        } else if (block && letter == '}') {
            // Only the first equals sign splits the block. For "{a=1}{b = x=y}" and the key "b",
            // the second block is collected without spaces as "b=x=y" and the result is "x=y". A
            // block without the sign is compared whole and yields an empty value.
            const std::size_t sign = block->find('=');
            if (block->substr(0, sign) == key) return sign == std::string::npos ? "" : block->substr(sign + 1);
            block.reset();
        } else if (block && letter != ' ' && letter != '\n' && letter != '\t') {
            *block += letter;
        }
    }
    Log::Info("Can't Get {} OnlineSTR", key);
    return "";
}

}  // namespace Menagerie::QorvaSDKUtil
