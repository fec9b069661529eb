#pragma once
// What a function prints on a FILE, as text: the function is given a stream kept in memory.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ondrel::test {

template <class F>
std::string CapturaSaida(F&& prFaz) {
    char* buf = nullptr;
    size_t tam = 0;
    std::FILE* f = open_memstream(&buf, &tam);
    prFaz(f);
    std::fclose(f);
    std::string s(buf, tam);
    std::free(buf);
    return s;
}

}  // namespace ondrel::test
