// An application that does nothing but run. With --stubborn it ignores SIGTERM, and prints a line once it does.
#include <csignal>
#include <cstdio>
#include <string_view>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc > 1 && std::string_view(argv[1]) == "--stubborn") {
        std::signal(SIGTERM, SIG_IGN);
        std::puts("stubborn");
        std::fflush(stdout);
    }
    while (true)
        pause();
}
