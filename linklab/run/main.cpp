#include <cstdio>
int main() { std::fprintf(stderr, "linklab-run: not yet\n"); return 2; }
