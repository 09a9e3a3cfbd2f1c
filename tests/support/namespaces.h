#pragma once
// Runs the test program again inside namespaces of its own (`unshare`), for
// what only a namespace's root may do: mount a small disk, shape loopback.

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <unistd.h>
#include <vector>

// Replaces this process with `unshare FLAGS [-- PREFIX...] argv...`, once:
// `marker` is set in the environment of the new one. Returns only on failure.
inline int reexecInNamespace(int argc, char *argv[], const char *marker, const char *flags,
                             std::initializer_list<const char *> prefix = {})
{
    setenv(marker, "1", 1);
    std::vector<char *> args{const_cast<char *>("unshare"), const_cast<char *>(flags), const_cast<char *>("--")};
    for (const char *p : prefix)
        args.push_back(const_cast<char *>(p));
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("unshare", args.data());
    std::perror("unshare");
    return 1;
}
