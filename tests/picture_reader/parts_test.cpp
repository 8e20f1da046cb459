// The reader's parts: placeholder until the parts tests are written.
#include <gtest/gtest.h>
