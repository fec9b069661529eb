// libFuzzer target over the payroll-loan readers: the input as the JSON answer or file, and its
// lines as the spreadsheet. The JSON reader gives records, or messages and false, or raises for a
// text that is no JSON array or object; the spreadsheet reader raises only its conversion errors.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "imports/uLeitoresConsignado.h"

using namespace ondrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string texto(reinterpret_cast<const char*>(data), size);
    {
        TStringList info(true), msgs;
        try {
            const bool ok = LeJSONConsignado(texto, &info, &msgs);
            if (!ok && info.Count() == 0 && msgs.Count() == 0 && texto.find("erros") == std::string::npos &&
                texto.find('[') != std::string::npos && texto.find('{') == std::string::npos)
                std::abort();
            for (int i = 0; i < info.Count(); ++i)
                if (auto* r = dynamic_cast<TRecDadosArquivo*>(info.Objects(i))) PadronizaRegistroConsignado(*r);
        } catch (const Exception&) {
        }
    }
    {
        TStringList info(true), msgs;
        std::vector<std::string> linhas;
        size_t ini = 0;
        for (size_t p; (p = texto.find('\n', ini)) != std::string::npos; ini = p + 1) linhas.push_back(texto.substr(ini, p - ini));
        linhas.push_back(texto.substr(ini));
        try {
            (void)LeLinhasPlanilhaConsignado(linhas, ".csv", &info, &msgs);
        } catch (const Exception&) {
        }
    }
    Currency c;
    (void)LeValorConsignado(texto, c);
    return 0;
}
