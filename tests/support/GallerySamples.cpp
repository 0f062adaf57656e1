#include "support/GallerySamples.h"

#include "shell/boot/InitialLoadingWindow.h"
#include "shell/settings/TermsWindow.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/SimpleBoxes.h"

namespace {
template <typename P>
std::function<std::shared_ptr<WindowParams>()> Record(std::function<void(P&)> fill) {
    return [fill] {
        auto params = std::make_shared<P>();
        fill(*params);
        return params;
    };
}

const QString menu = QStringLiteral("MainMenuWindow");
} // namespace

std::map<QString, GallerySample>& GallerySamples() {
    static std::map<QString, GallerySample> samples = {
        {QStringLiteral("InitialLoadingWindow"),
         {{},
          {},
          [] {
              // Keeps the boot window up for its picture.
              InitialLoadingWindow::Steps().push_back([]() -> Routine { co_await Seconds(60); });
          }}},
        {QStringLiteral("AlertWindow"),
         {Record<AlertWindowParams>([](auto& p) {
              p.message = QStringLiteral("Delete \"Grey Winter\"? Its folder and every file in it will be gone.");
          }),
          menu}},
        {QStringLiteral("SimpleAlertWindow"),
         {Record<SimpleAlertWindowParams>(
              [](auto& p) { p.message = QStringLiteral("This event can hold no more blocks."); }),
          menu}},
        {QStringLiteral("AccountAlertWindow"),
         {Record<AccountAlertWindowParams>(
              [](auto& p) { p.message = QStringLiteral("Your scenario has been imported."); }),
          menu}},
        {QStringLiteral("TooltipWindow"),
         {Record<TooltipWindowParams>([](auto& p) {
              p.message = QStringLiteral("Set how quickly the disease spreads between people who share a home, "
                                         "a school or an office. Higher values make early cures harder.");
          }),
          menu}},
        {QStringLiteral("TermsWindow"), {Record<TermsWindowParams>([](auto& p) { p.doesRequireConfirm = true; }), {}}},
        {QStringLiteral("CompInfoWindow"),
         {Record<CompInfoWindowParams>(
              [](auto& p) { p.message = QStringLiteral("The number of days a ship needs for this route."); }),
          menu}},
    };
    return samples;
}
