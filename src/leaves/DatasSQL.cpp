/*
 * Each text is parsed into a TDateTime and written out again, so a literal never carries the
 * caller's own characters; Le refuses a zero date.
 */
#include "leaves/DatasSQL.h"

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"

namespace ondrel::datas_sql {

namespace {

TDateTime Le(const std::string& prTexto, TTypeFormatoData prFormato) {
    TDateTime d = LeData(prTexto, prFormato);
    if (d.Val == 0) throw EConvertError("Data não informada.");
    return d;
}

}  // namespace

// Le returns a TDateTime, so this calls the other overload, not itself.
std::string DataMDA(const std::string& prTexto) { return DataMDA(Le(prTexto, MMDDYYYY_SEP)); }

std::string DataMDAOuNull(const std::string& prTexto) {
    return Trim(prTexto).empty() ? std::string("null") : DataMDA(prTexto);
}

std::string DataDMAParaMDA(const std::string& prTexto) { return DataMDA(Le(prTexto, DDMMYYYY_SEP)); }

std::string DataMDA(TDateTime prData) { return QuotedStr(FormatDateTime("mm/dd/yyyy", prData)); }

int CompetenciaDeMDA(const std::string& prTexto) {
    const std::string t = FormataData(Le(prTexto, MMDDYYYY_SEP), MMDDYYYY_SEP);
    // "03/15/2024" gives "2024" + "03", so 202403.
    return StrToInt(Copy(t, 7, 4) + Copy(t, 1, 2));
}

int CompetenciaTexto(const std::string& prTexto) {
    const std::string t = Trim(prTexto);
    // Length and digits are tested first, so StrToInt meets only digits; "202413" fails on its
    // month.
    if (t.size() != 6 || !IsDigitStr(t) || StrToInt(t.substr(4)) < 1 || StrToInt(t.substr(4)) > 12)
        throw EConvertError("Competência inválida: \"" + prTexto + "\".");
    return StrToInt(t);
}

}  // namespace ondrel::datas_sql
