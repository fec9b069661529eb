#pragma once
// The readers of the import files apart from the database, so that each can be fuzzed on its own:
// CSV lines with quoted fields, the services line by a stored layout (fixed positions or separated
// fields) and its conversions, and the FGTS JAM and SELIC coefficient files.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"

namespace ondrel {

// A CSV line cut into fields: ";" separates them, or "," when the line holds no ";" outside
// double quotes; a separator inside a quoted field is text; the quotes are then dropped.
// prSeguidoDeSeparador tells, per field, whether a separator followed it.
std::vector<std::string> SeparaCamposCSVAspas(const std::string& prLinha, std::vector<bool>* prSeguidoDeSeparador = nullptr);

// ---- services by stored layout
// The sixteen fields in reading order (the order also decides which error comes first).
enum TCampoServico {
    fsCodAut, fsCPF, fsPIS, fsNrDoc, fsDataServ, fsHoraServ, fsDataPgto, fsValor, fsCC, fsCodCid, fsNomCid,
    fsAtivMun, fsPercISS, fsObs, fsCodEmp, fsCNPJEmp, fsTotal
};
// The layout's start column of a field ("BDPOSCODAUT"; its end column adds "FIM").
const char* ColunaCampoServico(int prCampo);

struct TLayoutLinhaServico {
    int Tipo = 0;                              // 0 fixed positions, 1 separated fields
    std::string Separador;                     // trimmed
    std::vector<std::pair<int, int>> Pos;      // start and end per field, in reading order
};

struct TCamposLinhaServico {
    std::string Valor[fsTotal];
    bool Lido[fsTotal] = {};
    std::vector<std::string> Erros;            // the layout's messages, in order
};

// The fields of one line (the company code left out when prComEmpresa); prLinhaNumero names the
// line in messages.
void LeCamposLinhaServico(const std::string& prLinha, const TLayoutLinhaServico& prLayout, bool prComEmpresa,
                          const std::string& prLinhaNumero, TCamposLinhaServico& prCampos);
// Fields ending at each separator; a field in double quotes may hold the separator.
std::vector<std::string> SeparaCamposServ(const std::string& prLinha, const std::string& prSep);
int InteiroCampoServico(const std::string& prTexto);
// Decimal: every prSepDecimal becomes ",", every "." is dropped, then digits with one optional ","
// and a sign, four decimal places; false otherwise.
bool LeDecimalServico(const std::string& prTexto, const std::string& prSepDecimal, Currency& prValor);
// Date: every prSepData becomes "/", then dd/mm/yyyy.
bool LeDataServico(const std::string& prTexto, const std::string& prSepData, TDateTime& prData);

// ---- FGTS coefficients
// One value to write: index reference and value text ("." decimal).
struct TValorIndiceLido {
    int Referencia;
    std::string Valor;
};
// A line of a coefficient file that cannot be read: its index in the lines the reader was given
// (from 0); the message says why, in words for the user.
class ELinhaIndiceIlegivel : public EConvertError {
public:
    ELinhaIndiceIlegivel(size_t prIndice, std::string prMotivo);
    std::string ClassName() const override { return "ELinhaIndiceIlegivel"; }
    size_t Indice;
};
// A value text with "." as decimal separator.
bool ValorIndiceValido(const std::string& prValor);
// The JAM file's coefficient lines, in order; lines that do not begin like a date (headers,
// blanks) hold none. Raises ELinhaIndiceIlegivel for a line that begins like a date but whose date
// is not a day in the form DD/MM/AAAA at columns 1-10, whose coefficient is not a number or is
// negative, or that has a digit or a sign next to the coefficient's columns (11, or a digit after
// 19).
std::vector<TValorIndiceLido> LeLinhasJAMIndices(const std::vector<std::string>& prLinhas);
// The SELIC walk's values; prExiste tells whether the index has a value at a reference (skipped).
// Raises ELinhaIndiceIlegivel for what the walk cannot read, naming the line.
std::vector<TValorIndiceLido> LeLinhasSelicIndices(std::vector<std::string> prLinhas,
                                                  const std::function<bool(int)>& prExiste);

}  // namespace ondrel
