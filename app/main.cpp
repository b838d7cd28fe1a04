#include <cstdio>

// The headless app runner. Its screens arrive with the screen base; until then it only says so.
int main()
{
    std::puts("tulo: the app runner has no screens yet; nothing to run.");
    return 0;
}
