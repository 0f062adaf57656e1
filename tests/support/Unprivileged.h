#pragma once
#include <linux/capability.h>
#include <sys/prctl.h>

namespace testenv {
/// For a child process, between its fork and its start: it keeps its user, but loses what lets root write, read
/// and change files whatever their modes say, so a folder that the modes close is closed to it as to an author.
inline void WithoutRootsOverrides() {
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        ::prctl(PR_CAPBSET_DROP, right, 0, 0, 0);
}
} // namespace testenv
