// Opening a web address in the user's default browser, through a
// replaceable function so tests can see the address, and choose whether it
// opened, without a browser.
#pragma once

#include <QString>

#include <functional>

namespace platform {

// True when the address was handed to a program that shows it.
using UrlOpener = std::function<bool(const QString& address)>;

// The opener in use; tests assign their own and restore the default with
// `useSystemUrlOpener()`.
UrlOpener& urlOpener();
void useSystemUrlOpener();

// Hands `address` to the opener; false when it could not be opened. The
// system's opener refuses a file: address whose file does not exist, as
// the program it starts would only fail later, out of sight.
bool openUrl(const QString& address);

}  // namespace platform
