// Compiles the shared precompiled header once; the layers, tests and benchmarks reuse it.
