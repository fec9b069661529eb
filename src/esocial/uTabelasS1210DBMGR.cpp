/*
 * Builds the select statements that read five import tables for S-1210, filtered by company,
 * worker or dependant and payment reference. Each manager pairs a GetSQLImportacaoXML1210, which
 * only composes text, with a SelectImportacaoXML1210 that hands that text to CommandText. The
 * helpers above them grow one where clause, passed along by reference, and leave out filters that
 * are not asked for. Company and worker filters arrive as finished SQL conditions, while the
 * reference and the plan's document numbers are checked here and raise an Exception before any
 * command text is set.
 */
#include "esocial/uTabelasS1210DBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {

// Conditions joined in argument order: the first behind " where ", the others behind " and ".
void S1210AddCond(std::string& prWhere, const std::string& prCond) {
    // An absent filter arrives as empty text; skipping it keeps a bare " and " out of the
    // statement.
    if (prCond.empty()) return;
    // Whether prWhere is still empty picks the keyword: "A = 1" and then "B = 2" give " where A =
    // 1 and B = 2". The leading blank also separates the clause from a table name written without
    // one.
    prWhere += (prWhere.empty() ? " where " : " and ") + prCond;
}

// Tests the characters only, not length or check digits. A quote is refused, so an accepted text
// cannot end the literal it is put into.
bool S1210SoDocumento(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '/' || c == '-')) return false;
    return true;
}

// The reference as a condition ("0": none); only a whole number is accepted.
std::string S1210Referencia(const std::string& prReferencia) {
    // Only the exact text "0" drops the filter; "00" goes on to the number check.
    if (prReferencia == "0") return "";
    int64_t v = 0;
    // The Trim comparison refuses blanks around the number, because the text itself, not the
    // parsed v, goes into the SQL.
    if (!TryStrToInt64(prReferencia, v) || Trim(prReferencia) != prReferencia)
        throw Exception("Referência inválida na consulta dos dados do S-1210: \"" + prReferencia + "\".");
    return "BDREFPGTO = " + prReferencia;
}

// A CPF or CNPJ given to a query: one quoted literal of a document as it is, bare digits and
// punctuation quoted; anything else raises.
std::string S1210Documento(const std::string& prValor) {
    // The size test comes first: front and back need a non-empty text, and a lone quote must not
    // count as both ends. '12-3' with its quotes returns unchanged, while an empty pair of quotes
    // falls through to the exception.
    if (prValor.size() >= 2 && prValor.front() == '\'' && prValor.back() == '\'' &&
        S1210SoDocumento(prValor.substr(1, prValor.size() - 2)))
        return prValor;
    // Punctuation is kept, so 12-3 becomes '12-3' and the column is compared with that exact form.
    if (S1210SoDocumento(prValor)) return QuotedStr(prValor);
    throw Exception("Documento inválido na consulta dos dados do S-1210: \"" + prValor + "\".");
}

// The company and worker conditions as they are, then the reference.
std::string S1210EmpresaColaboradorRef(const std::string& prEmpresa, const std::string& prColaborador,
                                       const std::string& prReferencia) {
    // With both conditions empty and reference "0" this stays empty, and the select built on it
    // has no where clause.
    std::string w;
    S1210AddCond(w, prEmpresa);
    S1210AddCond(w, prColaborador);
    S1210AddCond(w, S1210Referencia(prReferencia));
    return w;
}

}  // namespace

std::string TKRH_EMP_TCADDEPENDENTEMGR::GetSQLImportacaoXML1210(const std::string& prEmpresa,
                                                                const std::string& prCPFDependente,
                                                                const std::string& prReferencia) {
    std::string w;
    S1210AddCond(w, prEmpresa);
    // Expects the bare CPF: QuotedStr adds the quotes here, so a value that already carries them
    // would be quoted twice. The plan dependants' query further down accepts both forms.
    if (!prCPFDependente.empty()) S1210AddCond(w, "BDCPFDEPEN = " + QuotedStr(prCPFDependente));
    S1210AddCond(w, S1210Referencia(prReferencia));
    return "select * from KRH_EMP_TCADDEPENDENTE " + w;
}

void TKRH_EMP_TCADDEPENDENTEMGR::SelectImportacaoXML1210(const std::string& prEmpresa,
                                                         const std::string& prCPFDependente,
                                                         const std::string& prReferencia) {
    CommandText(GetSQLImportacaoXML1210(prEmpresa, prCPFDependente, prReferencia), 0);
}

std::string TKRH_EMP_TPENSAODEPIMPORTACAOMGR::GetSQLImportacaoXML1210(const std::string& prEmpresa,
                                                                      const std::string& prColaborador,
                                                                      const std::string& prReferencia, int prTipo) {
    std::string w = S1210EmpresaColaboradorRef(prEmpresa, prColaborador, prReferencia);
    // -1 stands for every type; 0 is a real value and does filter.
    if (prTipo != -1) S1210AddCond(w, "BDTIPO = " + IntToStr(prTipo));
    return "Select * from KRH_EMP_TPENSAODEPIMPORTACAO " + w;
}

void TKRH_EMP_TPENSAODEPIMPORTACAOMGR::SelectImportacaoXML1210(const std::string& prEmpresa,
                                                               const std::string& prColaborador,
                                                               const std::string& prReferencia, int prTipo) {
    CommandText(GetSQLImportacaoXML1210(prEmpresa, prColaborador, prReferencia, prTipo), 0);
}

std::string TKRH_EMP_TPLANOSAUDETITULARMGR::GetSQLImportacaoXML1210(const std::string& prEmpresa,
                                                                    const std::string& prColaborador,
                                                                    const std::string& prReferencia) {
    // No blank is needed after the table name, since the clause is either empty or starts with
    // one.
    return "select * from KRH_EMP_TPLANOSAUDETITULAR" + S1210EmpresaColaboradorRef(prEmpresa, prColaborador, prReferencia);
}

void TKRH_EMP_TPLANOSAUDETITULARMGR::SelectImportacaoXML1210(const std::string& prEmpresa,
                                                             const std::string& prColaborador,
                                                             const std::string& prReferencia) {
    CommandText(GetSQLImportacaoXML1210(prEmpresa, prColaborador, prReferencia), 0);
}

std::string TKRH_EMP_TPREVCOMPLEMENTARMGR::GetSQLImportacaoXML1210(const std::string& prEmpresa,
                                                                   const std::string& prColaborador,
                                                                   const std::string& prReferencia) {
    // The worker filter must already name its column, as in "COL = 1"; a bare value would give
    // broken SQL.
    return "select * from KRH_EMP_TPREVCOMPLEMENTAR" + S1210EmpresaColaboradorRef(prEmpresa, prColaborador, prReferencia);
}

void TKRH_EMP_TPREVCOMPLEMENTARMGR::SelectImportacaoXML1210(const std::string& prEmpresa,
                                                            const std::string& prColaborador,
                                                            const std::string& prReferencia) {
    CommandText(GetSQLImportacaoXML1210(prEmpresa, prColaborador, prReferencia), 0);
}

std::string TKRH_EMP_TPLANOSAUDEDEPENDENTEMGR::GetSQLImportacaoXML1210(const std::string& prEmpresa,
                                                                       const std::string& prCPFColaborador,
                                                                       const std::string& prReferencia,
                                                                       const std::string& prCNPJOperadora,
                                                                       const std::string& prCPFDependente) {
    std::string w = S1210EmpresaColaboradorRef(prEmpresa, prCPFColaborador, prReferencia);
    // The empty test has to come before S1210Documento, which raises on empty text instead of
    // treating it as no filter.
    if (!prCNPJOperadora.empty()) S1210AddCond(w, " BDCNPJOPERADORA = " + S1210Documento(prCNPJOperadora));
    if (!prCPFDependente.empty()) S1210AddCond(w, "BDCPFDEPENDENTE = " + S1210Documento(prCPFDependente));
    return "Select * from KRH_EMP_TPLANOSAUDEDEPENDENTE" + w;
}

void TKRH_EMP_TPLANOSAUDEDEPENDENTEMGR::SelectImportacaoXML1210(const std::string& prEmpresa,
                                                                const std::string& prCPFColaborador,
                                                                const std::string& prReferencia,
                                                                const std::string& prCNPJOperadora,
                                                                const std::string& prCPFDependente) {
    // The statement is composed before CommandText is entered, so a refused reference or document
    // leaves the manager's command as it was.
    CommandText(GetSQLImportacaoXML1210(prEmpresa, prCPFColaborador, prReferencia, prCNPJOperadora, prCPFDependente),
                0);
}

}  // namespace ondrel
