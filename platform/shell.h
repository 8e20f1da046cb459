// Opening a web address in the user's default browser, through a function
// each window is given (platform/seams.h), so tests can see the address,
// and choose whether it opened, without a browser.
#pragma once

#include <QString>

#include <functional>

namespace platform {

// True when the address was handed to a program that shows it.
using UrlOpener = std::function<bool(const QString& address)>;

// Hands `address` to the desktop; false when it could not be opened. A
// file: address whose file does not exist is refused, as the program it
// starts would only fail later, out of sight.
bool systemUrlOpener(const QString& address);

}  // namespace platform
