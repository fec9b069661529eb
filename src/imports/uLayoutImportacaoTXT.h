#pragma once
// The fixed-width layouts of the employee (1161 characters: employees and contributors) and
// dependent (298 characters) import files: each field's positions and conversion, the cutting of
// a line and the conversions of its texts into column values. A line is converted as a whole
// before anything is built from it, so that a bad field refuses the line and nothing else.
#include <string>
#include <utility>
#include <vector>

#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

class TInconsistencias_QEV;

// How a field becomes its column's value.
enum TConversaoCampoTXT {
    tctN,          // not read, or read and not stored
    tctT,          // text as it stands
    tctTNULL,      // trimmed text; blank gives null
    tctTRIM,       // trimmed text
    tctIREQ,       // integer, required
    tctI0,         // integer, blank 0
    tctINULL,      // integer, blank null
    tctIDEF0,      // integer, anything not a number 0
    tctDDD,        // area code: integer, blank null (also the mobile's area code)
    tctC100REQ,    // integer / 100, required
    tctC10000REQ,  // integer / 10000, required
    tctC100_0,     // integer / 100, blank 0
    tctD,          // date YYYYMMDD; blank or zeros null
    tctF,          // flag: "S" gives "TRUE", else "FALSE"
    tctFU,         // the same, upper-cased first
    tctTF,         // "True" for "S", else "False"
    tctCPF,        // 999.999.999-99
    tctPIS,        // 999.99999.99.9
    tctINSS,       // when not blank, the PIS column in PIS form
    tctTIT,        // voter registration: 10 digits, "/", 2 digits
    tctFONE,       // all but the last four digits, "-", the last four
    tctCODCOL,     // the employee code, required; the text as read also to BDCODIMP
    tctCONTR,      // "1": contributor (BDCONTRCOL 1), else employee (0)
    tctNAC,        // nationality (RAIS code): the text, BDCODPAIS wanted, BDNATURALIZADOCOL
    tctADM,        // admission date; its YYYYMM also to BDREFCOL (blank 0)
    tctTIPOADM,    // admission type + 1, required
    tctGRAU,       // education: integer, blank 0; 9 becomes 11, 10 becomes 9, 11 becomes 10
    tctVINC,       // employment bond by its RAIS code; unknown codes leave the column unset
    tctSALBASE,    // base salary: takes the initial salary's place when that is not above 0
    tctAQUI,       // date; blank takes the admission date
    tctMOTRESC,    // termination reason by the reason table
    tctDIG,        // the digits of the field as an integer; no digits null
    tctREFIR,      // YYYYMM of a date field, blank null
};

struct TCampoLayoutTXT {
    int Numero;
    int Inicio;   // first position, from 1
    int Fim;      // last position
    TConversaoCampoTXT Conversao;
    const char* Coluna;   // "#..." names a value for the builder, not a column
};

const std::vector<TCampoLayoutTXT>& GetLayoutColaboradorTXT();   // 133 fields, 1 to 1161
const std::vector<TCampoLayoutTXT>& GetLayoutDependenteTXT();    // 29 fields, 1 to 298
constexpr int kTamanhoLinhaColaboradorTXT = 1161;
constexpr int kTamanhoLinhaDependenteTXT = 298;

// The characters of prInicio to prFim (from 1), as far as the line reaches.
std::string GetCampoTXT(const std::string& prLinha, int prInicio, int prFim);
// A field of the employee layout (trailing blanks removed, leading blanks kept) and of the
// dependent layout (as it stands). The line holds the file's characters one byte each (the
// Windows-1252 code page, as the layouts count positions); the field comes back in UTF-8.
std::string GetCampoTxtLayoutColaborador(const std::string& prLinha, int prCampo);
std::string GetCampoTxtLayoutDependente(const std::string& prLinha, int prCampo);

// A field that cannot be converted: its number, its column and the text as read.
class EConversaoImportacaoTXT : public Exception {
public:
    EConversaoImportacaoTXT(int prCampo, const std::string& prColuna, const std::string& prTexto,
                            const std::string& prMotivo);
    std::string ClassName() const override { return "EConversaoImportacaoTXT"; }
    int Campo = 0;
    std::string Coluna, Texto;
};

// --- conversions (a text that does not fit raises EConvertError with the reason)
std::string GetMascaraCPF(const std::string& prTexto);
std::string GetMascaraPis(const std::string& prTexto);
std::string GetMascaraTitulo(const std::string& prTexto);
std::string GetMascaraFone(const std::string& prTexto);
Variant GetStrDateTime(const std::string& prTexto);     // null for blank or "00000000"
int GetStrTotInt(const std::string& prTexto);           // blank 0
Variant GetIntVariant(const std::string& prTexto);      // blank null
int GetIntObrigatorio(const std::string& prTexto);      // blank or not a number: an error
int GetGrauInstrucaoTXT(const std::string& prTexto);
int GetCodMotResc(const std::string& prTexto);           // 0 when the code is not in the table
int GetVincEmpTXT(const std::string& prTexto);           // -1 when unknown
Variant GetDigitosInteiro(const std::string& prTexto);  // digits only; none gives null
// The ends of the experience periods: admission + first - 1 and that + second (each only when its
// period, and for the second both, are above 0); null otherwise.
std::pair<Variant, Variant> GetFimPrazosExperiencia(TDateTime prAdmissao, int prPrazo1, int prPrazo2);
// A nationality (RAIS code) not above "20" is Brazilian; "20" is naturalised.
bool GetNacionalidadeBrasileiraTXT(const std::string& prTexto);

// The converted values of a line, column by column in field order (lookups are the builder's:
// city, state, street type, function, schedule, cost centre and health plan take the texts stored
// here). Raises EConversaoImportacaoTXT at the first field that cannot be converted.
using TValoresLinhaTXT = std::vector<std::pair<std::string, Variant>>;
TValoresLinhaTXT ConverteLinhaColaboradorTXT(const std::string& prLinha);
// A dependent's CPF that is blank or all zeros in the file gives null.
TValoresLinhaTXT ConverteLinhaDependenteTXT(const std::string& prLinha);
// The value of a column in converted values (unassigned when absent).
Variant ValorLinhaTXT(const TValoresLinhaTXT& prValores, const std::string& prColuna);

// What a line of either file is, by its length alone: an employee line whose transfer pair is
// whole (1161), a dependent line (298), or a refused one. The refusals are told as the import
// tells them: an error of the list for a transfer pair with one half missing or a wrong length
// (prPalavra names the file: "colaboradores" or "dependentes"; line numbers from 1), a warning
// dialog for a line of the old 1144-character layout.
enum TTipoLinhaTXT { tltColaborador, tltDependente, tltRecusada };
TTipoLinhaTXT ClassificaLinhaTXT(const std::string& prLinha, int prIndice, const std::string& prPalavra,
                                 TInconsistencias_QEV* prInconsistencias);

}  // namespace ondrel
