// Opening a web address in the user's default browser, through a
// replaceable function so tests can see the address without a browser.
#pragma once

#include <QString>

#include <functional>

namespace platform {

using UrlOpener = std::function<void(const QString& address)>;

// The opener in use; tests assign their own and restore the default with
// `useSystemUrlOpener()`.
UrlOpener& urlOpener();
void useSystemUrlOpener();

// Hands `address` to the opener; whether it opened is not reported.
void openUrl(const QString& address);

}  // namespace platform
