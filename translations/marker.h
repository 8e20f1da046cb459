// The mark of a text that the English translation covers, for the libraries
// that do without Qt: lupdate finds the marked texts by the macro's name;
// the code that shows a text translates it there.
#pragma once

// Spelled as Qt spells it, so that a file seeing both definitions compiles.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// Every text of the program shares one context.
#define BROKKEL_TEXT_CONTEXT "brokkel"
