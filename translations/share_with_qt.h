// The command line's choice of language lent to Qt code it runs.
#pragma once

namespace texts {

// From now on the running Qt application translates the program's texts
// as translate() does: English while useEnglish(true) holds, Dutch again
// after useEnglish(false). Nothing without an application; calling it again
// changes nothing.
void shareWithQt();

}  // namespace texts
