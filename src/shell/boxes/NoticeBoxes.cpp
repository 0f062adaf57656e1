/*
 * Gives FlagWindow its way to the store page; the other boxes act entirely in their class
 * definitions.
 */
#include "shell/boxes/NoticeBoxes.h"

#include "BuildConstants.h"
#include "shell/boxes/ExternalPages.h"

QML_TYPE(NoInternetWindow)
QML_TYPE(FlagWindow)
QML_TYPE(MerchWindow)
QML_TYPE(BetaUnavailableFeatureWindow)

void FlagWindow::ClickGetItNow() {
    OpenExternalPage(QString::fromUtf8(build::gameStorePage));
}
