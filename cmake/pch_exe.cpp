// Compiles the precompiled header that the executables (the command, tests, benchmarks) reuse.
int main() { return 0; }
