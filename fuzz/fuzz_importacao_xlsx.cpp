// libFuzzer target over the workbook reader: any bytes read as an .xlsx either give rows of cells
// or raise the reader's conversion error (not a workbook, limits exceeded); never a crash, a leak
// or another exception. Seeds: small workbooks written by libxlsxwriter, one with a DTD (fuzz/seeds/importacao_xlsx).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/SysUtils.h"
#include "framework/uConversaoXLSXtoCSV.h"

using namespace ondrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& linha : TConversaoXLSXtoCSV::LeCelulasDeMemoria(bytes, true))
            for (const auto& c : linha)
                if (c.find('\n') != std::string::npos) std::abort();   // breaks suppressed
    } catch (const EConvertError&) {
    }
    return 0;
}
