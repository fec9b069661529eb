/*
 * Supplies table titles from one process-wide dictionary that a system may register. Registra and
 * Titulo share it under a mutex, while the base class merely echoes names.
 */
#include "framework/uNomeTabelas_QEV.h"

#include <mutex>

#include "framework/SysUtils.h"

namespace ondrel {

std::string TNomeTabelas_QEV::Nome(const std::string& prTableNameDB) { return prTableNameDB; }

void TNomeTabelas_QEV::ListaNomes(const TStrings& prTabelas, TStrings& prNomes) {
    for (int i = 0; i < prTabelas.Count(); ++i) prNomes.Add(prTabelas[i] + "=" + Nome(prTabelas[i]));
}

namespace {
std::mutex& DicionarioMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<TNomeTabelas_QEV>& Dicionario() {
    static std::shared_ptr<TNomeTabelas_QEV> d;
    return d;
}
}  // namespace

void TNomeTabelas_QEV::Registra(std::unique_ptr<TNomeTabelas_QEV> prDicionario) {
    std::lock_guard<std::mutex> lock(DicionarioMutex());
    Dicionario() = std::move(prDicionario);
}

std::string TNomeTabelas_QEV::Titulo(const std::string& prTableNameDB) {
    std::shared_ptr<TNomeTabelas_QEV> d;
    {
        // The copied pointer keeps the dictionary alive if Registra replaces it meanwhile, and
        // lets the virtual Nome run outside the lock.
        std::lock_guard<std::mutex> lock(DicionarioMutex());
        d = Dicionario();
    }
    if (!d) return "";
    const std::string t = d->Nome(prTableNameDB);
    // An echoed name, even differing in case or outer blanks, counts as no title.
    return AnsiUpperCase(Trim(t)) == AnsiUpperCase(Trim(prTableNameDB)) ? std::string() : t;
}

}  // namespace ondrel
