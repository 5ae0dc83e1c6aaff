// The floor under a whole call of ledcalc-cli: a C++ program built and
// linked as it is (the same flags, libstdc++ and the C library, iostreams
// set up), which writes one line and ends. Most of both programs' start is
// the loader's work on libstdc++.
#include <iostream>

int main() { std::cout << "merhaba\n"; }
