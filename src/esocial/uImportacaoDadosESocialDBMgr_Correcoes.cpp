// The statements that write an accepted value of the eSocial data spreadsheet: by inconsistency
// code, the target row and column for an employee and for an autonomous worker, and how the
// typed value enters the statement.
#include <cstdlib>

#include "esocial/uImportacaoDadosESocialDBMgr.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// The view giving the row in force of a competence table, which the correction writes from on:
// the registration rows (address, contacts, civil state, education) and the documents by their
// own month, the contract's other competence tables by the contract's month row.
std::string VisaoRefAtual(const std::string& prTabela) {
    // The blank after the name is part of the match: the competence-row form passes "table alias",
    // so a table whose name merely starts the same way is not taken for this one.
    if (prTabela.rfind("krh_emp_tcolcon_cad ", 0) == 0) return "vw_krh_emp_tcolcon_cad";
    if (prTabela.rfind("krh_emp_tcolcon_docref ", 0) == 0) return "vw_krh_emp_tcolcon_docref";
    return "vw_tcolcon_ref_atual";
}

// How the typed value enters a statement.
enum TConvCorrecao {
    ccDigitado,   // a number, unquoted
    ccTexto,      // quoted
    ccData,       // dd/mm/yyyy as the quoted 'mm/dd/yyyy'
    // Masked and quoted by MascaraCPF.
    ccCPF,
    // Masked and quoted by MascaraPIS.
    ccPIS,
    ccMaiusculo,  // upper-cased, quoted
    ccEstado,     // the state's code by its abbreviation
    ccDecimal,    // comma to point, unquoted
    ccSexo,       // F 0, M 1, else a number
    ccCidade,     // the pending city and this state, looked up
    ccPais        // the country looked up by name
};

// One statement: its form, its table ("table alias" for the competence-row form) and column.
struct TDestinoCorrecao {
    // Null means that there is no statement for this kind of person.
    const char* Forma = nullptr;
    // Empty for the forms that name their table themselves in Forma, such as "P", "DE" or "S".
    const char* Tabela = "";
    const char* Coluna = "";
};

// AMBOS as the autonomous worker's target: the employee's statement whatever the person is.
constexpr const char* kAmbosCorr = "=";

struct TCorrecaoPlanilha {
    // The code after CodigoBaseCorr, so codes that are mapped to another need no row of their own.
    int Codigo;
    TConvCorrecao Conv;
    // Its form must be set in each row, since AdicionarScriptImportacao builds a std::string from
    // it without a test for null.
    TDestinoCorrecao Emp;
    // kAmbos reuses Emp, kNenhum drops the correction for an autonomous worker, and another value
    // is that worker's own statement.
    TDestinoCorrecao Aut;
    TDestinoCorrecao Emp2 = {};   // a second employee statement (the CPF is kept in two tables), mostly none
};

// Rows have to use this constant for the "same statement" case, because the marker is recognized
// by its pointer and not by its text.
const TDestinoCorrecao kAmbos{kAmbosCorr};
const TDestinoCorrecao kNenhum{};

// Codes that need more than one conversion and one target, such as 1, 2, 4, 12, 93 and 94, are
// handled in the switch of AdicionarScriptImportacao instead. As an example, code 23 with "F" for
// employee 15 of company 12 gives "update krh_emp_tcolcon set bdsexocol = 0 where bdcodemp = 12
// and bdcodcol = 15;".
const TCorrecaoPlanilha kCorrecoesPlan[] = {
    {3, ccTexto, {"PR", "", "bdnumprocesso"}, kAmbos},
    {5, ccTexto, {"X", "", "bdnumcertificado"}, kAmbos},
    {6, ccData, {"X", "", "bddtemissao"}, kAmbos},
    {7, ccData, {"X", "", "bddtvencimento"}, kAmbos},
    {8, ccTexto, {"XR", "", "bdnumprotocolo"}, kAmbos},
    {9, ccData, {"XR", "", "bddtprotocolo"}, kAmbos},
    {10, ccData, {"XR", "", "bddtdou"}, kAmbos},
    {11, ccDigitado, {"XR", "", "bdpgdou"}, kAmbos},
    {13, ccCPF, {"P", "", "bdcpfresplegalsoc"}, kAmbos},
    {14, ccTexto, {"P", "", "bdtelressoc"}, kAmbos},
    {15, ccDigitado, {"P", "", "bddddsoc"}, kAmbos},
    {16, ccTexto, {"P", "", "bdtelcelsoc"}, kAmbos},
    {17, ccDigitado, {"P", "", "bdddcelsoc"}, kAmbos},
    {18, ccTexto, {"P", "", "bdfaxsoc"}, kAmbos},
    {19, ccDigitado, {"P", "", "bddddfaxsoc"}, kAmbos},
    {20, ccTexto, {"P", "", "bdemailsoc"}, kAmbos},
    {21, ccCPF, {"E", "krh_emp_tcolcon", "bdcpfcol"}, {"T", "tterceiro", "bdcgcter"},
     {"E", "krh_emp_tcolcon_doc", "bdcpfcol"}},
    {22, ccPIS, {"E", "krh_emp_tcolcon_doc", "bdpiscol"}, {"TD", "krh_base_tterc_docref", "bdpister"}},
    {23, ccSexo, {"E", "krh_emp_tcolcon", "bdsexocol"}, {"TD", "krh_base_tterc_fisref", "bdsexoter"}},
    {24, ccDigitado, {"E", "krh_emp_tcol_fis", "bdcorcol"}, {"TD", "krh_base_tterc_fisref", "bdracacorter"}},
    {25, ccDigitado, {"C", "krh_emp_tcolcon_cad cad", "bdestcivcol"}, {"TR", "krh_base_tterc_ref", "bdestcivter"}},
    {26, ccDigitado, {"C", "krh_emp_tcolcon_cad cad", "bdgrauinstcol"}, {"TR", "krh_base_tterc_ref", "bdgrauinstter"}},
    {27, ccData, {"E", "krh_emp_tcolcon", "bddatanasccol"}, {"T", "tterceiro_rh", "bddatanascter"}},
    {29, ccCidade, {"E", "krh_emp_tcolcon", "bdcodcidnasc"}, {"T", "tterceiro_rh", "bdcodcidnascter"}},
    {30, ccPais, {"E", "krh_emp_tcol_hist", "bdcodpais"}, {"TE", "tterceiro_ref", "bdcodpais"}},
    {31, ccPais, {"E", "krh_emp_tcol_hist", "bdcodpaisnas"}, {"T", "tterceiro_rh", "bdcodpaisnas"}},
    {32, ccTexto, {"E", "krh_emp_tcol_parent", "bdnommaecol"}, {"TP", "krh_base_tterc_parent", "bdnomemaeter"}},
    {33, ccTexto, {"E", "krh_emp_tcol_parent", "bdnompaicol"}, {"TP", "krh_base_tterc_parent", "bdnomepaiter"}},
    {34, ccTexto, {"C", "krh_emp_tcolcon_docref doc", "bdctpscol"}, {"TD", "krh_base_tterc_docref", "bdctpster"}},
    {35, ccTexto, {"C", "krh_emp_tcolcon_docref doc", "bdseriectpscol"}, {"TD", "krh_base_tterc_docref", "bdseriectpster"}},
    {36, ccEstado, {"E", "krh_emp_tcolcon", "bdcoduf"}, {"TD", "krh_base_tterc_docref", "bdcodufctps"}},
    {37, ccTexto, {"C", "krh_emp_tcolcon_docref doc", "bdnumriccol"}, {"TD", "krh_base_tterc_docref", "bdnumriccol"}},
    {38, ccTexto, {"C", "krh_emp_tcolcon_docref doc", "bdorgaoriccol"}, {"TD", "krh_base_tterc_docref", "bdorgaoriccol"}},
    {39, ccData, {"C", "krh_emp_tcolcon_docref doc", "bddataemiriccol"}, {"TD", "krh_base_tterc_docref", "bddataemiriccol"}},
    {40, ccTexto, {"C", "krh_emp_tcolcon_docref doc", "bdrgcol"}, {"TD", "krh_base_tterc_docref", "bdrgter"}},
    {41, ccTexto, {"C", "krh_emp_tcolcon_docref doc", "bdorgemirgcol"}, {"TD", "krh_base_tterc_docref", "bdorgemirgter"}},
    {42, ccData, {"C", "krh_emp_tcolcon_docref doc", "bddataemirgcol"}, {"TD", "krh_base_tterc_docref", "bddataemirgter"}},
    {43, ccTexto, {"C", "krh_emp_tcolcon_docref doc", "bdnumrnecol"}, {"TD", "krh_base_tterc_docref", "bdnumrnecol"}},
    {44, ccTexto, {"C", "krh_emp_tcolcon_docref doc", "bdorgaornecol"}, {"TD", "krh_base_tterc_docref", "bdorgaornecol"}},
    {45, ccData, {"C", "krh_emp_tcolcon_docref doc", "bddataemirnecol"}, {"TD", "krh_base_tterc_docref", "bddataemirnecol"}},
    {46, ccTexto, {"C", "krh_emp_tcolcon_docref doc", "bdnumoccol"}, {"TD", "krh_base_tterc_docref", "bdnumoccol"}},
    {47, ccTexto, {"C", "krh_emp_tcolcon_docref doc", "bdorgaooccol"}, {"TD", "krh_base_tterc_docref", "bdorgaooccol"}},
    {48, ccData, {"C", "krh_emp_tcolcon_docref doc", "bddataemioccol"}, {"TD", "krh_base_tterc_docref", "bddataemioccol"}},
    {49, ccData, {"C", "krh_emp_tcolcon_docref doc", "bddatavaloccol"}, {"TD", "krh_base_tterc_docref", "bddatavaloccol"}},
    {50, ccTexto, {"C", "krh_emp_tcolcon_docref doc", "bdcnhcol"}, {"TD", "krh_base_tterc_docref", "bdcnhter"}},
    {51, ccTexto, {"C", "krh_emp_tcolcon_docref doc", "bdorgaocnh"}, {"TD", "krh_base_tterc_docref", "bdorgaocnh"}},
    {52, ccData, {"C", "krh_emp_tcolcon_docref doc", "bddataemicnh"}, {"TD", "krh_base_tterc_docref", "bddataemicnh"}},
    {53, ccData, {"C", "krh_emp_tcolcon_docref doc", "bdvenccnhcol"}, {"TD", "krh_base_tterc_docref", "bdvenccnhter"}},
    {54, ccPais, {"E", "krh_emp_tcol_hist", "bdcodpaisres"}, {"T", "tterceiro_rh", "bdcodpaisres"}},
    {55, ccTexto, {"C", "krh_emp_tcolcon_cad cad", "bdlogrcol"}, {"T", "tterceiro_rh", "bdlogrestrcol"}},
    {56, ccDigitado, {"C", "krh_emp_tcolcon_cad cad", "bdnumcol"}, {"T", "tterceiro_rh", "bdnumestrcol"}},
    {57, ccTexto, {"C", "krh_emp_tcolcon_cad cad", "bdcomplcol"}, {"T", "tterceiro_rh", "bdcomplestrcol"}},
    {58, ccTexto, {"C", "krh_emp_tcolcon_cad cad", "bdbaicol"}, {"T", "tterceiro_rh", "bdbaiestrcol"}},
    {59, ccTexto, {"CE"}, {"T", "tterceiro_rh", "bdnomcidestrcol"}},
    {60, ccTexto, {"E", "krh_emp_tcol_hist", "bdcodpostestrcol"}, {"T", "tterceiro_rh", "bdcodpostestrcol"}},
    {61, ccTexto, {"C", "krh_emp_tcolcon_cad cad", "bdlogrcol"}, {"TE", "tterceiro_ref", "bdlogrter"}},
    {62, ccTexto, {"C", "krh_emp_tcolcon_cad cad", "bdendcol"}, {"TE", "tterceiro_ref", "bdendter"}},
    {63, ccDigitado, {"C", "krh_emp_tcolcon_cad cad", "bdnumcol"}, {"TE", "tterceiro_ref", "bdnumter"}},
    {64, ccTexto, {"C", "krh_emp_tcolcon_cad cad", "bdcomplcol"}, {"TE", "tterceiro_ref", "bdcompter"}},
    {65, ccTexto, {"C", "krh_emp_tcolcon_cad cad", "bdbaicol"}, {"TE", "tterceiro_ref", "bdbaiter"}},
    {66, ccTexto, {"C", "krh_emp_tcolcon_cad cad", "bdcepcol"}, {"TE", "tterceiro_ref", "bdcepter"}},
    {68, ccDigitado, {"C", "krh_emp_tcolcon_cad cad", "bddddcol"}, {"TE", "tterceiro_ref", "bddddter"}},
    {69, ccTexto, {"C", "krh_emp_tcolcon_cad cad", "bdfonecol"}, {"TE", "tterceiro_ref", "bdfoneter"}},
    {70, ccDigitado, {"C", "krh_emp_tcolcon_cad cad", "bddddcelcol"}, kNenhum},
    {71, ccTexto, {"C", "krh_emp_tcolcon_cad cad", "bdcelcol"}, kNenhum},
    {72, ccTexto, {"C", "krh_emp_tcolcon_cad cad", "bdemailcol"}, {"TE", "tterceiro_ref", "bdemailter"}},
    {73, ccTexto, {"E", "krh_emp_tcolcon", "bdemail2col"}, kNenhum},
    {74, ccCidade, {"C", "krh_emp_tcolcon_cad cad", "bdcodcid"}, {"T", "tterceiro_ref", "bdcodcid"}},
    {75, ccDigitado, {"DE", "", "bdparenescodpn"}, {"DT", "", "bdparenescodpnterc"}},
    {76, ccData, {"DE", "", "bddatanascdpn"}, {"DT", "", "bddatanascdpnterc"}},
    {77, ccCPF, {"DE", "", "bdcpfdpn"}, {"DT", "", "bdcpfdpnterc"}},
    {78, ccData, {"E", "krh_emp_tcolcon", "bddataadmcol"}, kNenhum},
    {80, ccTexto, {"E", "krh_emp_tcol_adm", "bdcnpjempant"}, kAmbos},
    {81, ccTexto, {"E", "krh_emp_tcol_adm", "bdficharegant"}, kAmbos},
    {82, ccData, {"E", "krh_emp_tcol_adm", "bddataadmant"}, kAmbos},
    {87, ccDigitado, {"E", "krh_emp_tcol_adm", "bdtipoadmcol"}, kAmbos},
    {88, ccDigitado, {"E", "krh_emp_tcol_adm", "bdregtrab"}, kAmbos},
    {89, ccDigitado, {"E", "krh_emp_tcol_adm", "bdregprev"}, kAmbos},
    {90, ccDigitado, {"E", "krh_emp_tcol_adm", "bdregjortrab"}, kAmbos},
    {95, ccDigitado, {"C", "krhf_emp_tcol_calc calc", "bdtipocol"}, kAmbos},
    {96, ccDigitado, {"E", "krh_emp_tcol_adm", "bdcodtipocontrato"}, kAmbos},
    {97, ccData, {"E", "krh_emp_tcol_adm", "bdfimcontrato"}, kAmbos},
    {98, ccData, {"C", "krhf_emp_tcolcon_fgtsgps gps", "bddataopcaofgtscol"}, kNenhum},
    {105, ccTexto, {"E", "krh_emp_tcolcon_doc", "bdsus"}, kNenhum},
    {106, ccDecimal, {"C", "krhf_emp_tcol_calc calc", "bdhorassemanaiscol"}, kAmbos},
    {107, ccDecimal, {"C", "krhf_emp_tcol_calc calc", "bdhorasmensaiscol"}, kAmbos},
    {108, ccDecimal, {"C", "krhf_emp_tcol_calc calc", "bdhorasdiariascol"}, kAmbos},
    {171, ccDigitado, {"CBO"}, {"TR", "krh_base_tterc_vinc", "bdcodcbo"}},
    {179, ccDigitado, {"E", "krh_emp_tcol_adm", "bdcategoriaesocialant"}, kNenhum},
    {182, ccDigitado, {"S", "", "bdnatest"}, kAmbos},
    {183, ccDigitado, {"S", "", "bdnivelest"}, kAmbos},
    {184, ccData, {"S", "", "bddatatermest"}, kAmbos},
    {185, ccTexto, {"I", "", "bdcnpjinstest"}, kAmbos},
    {186, ccTexto, {"I", "", "bdendinstest"}, kAmbos},
    {187, ccTexto, {"I", "", "bdcepinstest"}, kAmbos},
    {189, ccCidade, {"I", "", "bdcodcid"}, kAmbos},
    {190, ccTexto, {"A", "", "bdcnpjagenteest"}, kAmbos},
    {191, ccTexto, {"A", "", "bdendagenteest"}, kAmbos},
    {192, ccTexto, {"A", "", "bdcepagenteest"}, kAmbos},
    {194, ccCidade, {"A", "", "bdcodcid"}, kAmbos},
    {195, ccCPF, {"S", "", "bdcpfcoordest"}, kAmbos},
};

// Codes that act exactly like another.
int CodigoBaseCorr(int prCodigo) {
    // One pass is enough, since no result is itself a code that is mapped. The mapping also keeps
    // pairs together: 117 and 118 become 28 and 29, the city line and the state line that
    // completes it.
    switch (prCodigo) {
        case 110: return 21;
        case 111: return 22;
        case 112: return 23;
        case 113: return 24;
        case 114: return 25;
        case 115: return 26;
        case 116: return 27;
        case 117: return 28;
        case 118: return 29;
        case 119: return 30;
        case 120: return 31;
        case 126: return 68;
        case 127: return 69;
        case 128: return 70;
        case 129: return 71;
        case 130: return 72;
        case 131: return 73;
        case 163: return 74;
        case 164: return 75;
        case 165: return 76;
        case 166: return 77;
        case 168: case 169: case 174: case 178: case 181: return 78;
        case 83: return 80;
        case 84: return 81;
        case 85: return 82;
        // 93 and 94 have no row in the table; the switch in AdicionarScriptImportacao handles
        // them.
        case 170: case 175: return 93;
        case 173: case 177: return 94;
        case 172: case 180: return 98;
        case 176: return 171;
        default:
            // A block moved by a fixed distance: 121 - 89 = 32 and 125 - 89 = 36.
            if (prCodigo >= 121 && prCodigo <= 125) return prCodigo - 89;    // 32 to 36
            // The same with another distance: 132 - 95 = 37 and 162 - 95 = 67. The single cases
            // above cover 126 to 131, which lie between the two blocks.
            if (prCodigo >= 132 && prCodigo <= 162) return prCodigo - 95;    // 37 to 67
            return prCodigo;
    }
}

// Null for a code without a row; the caller then adds nothing to the script.
const TCorrecaoPlanilha* AchaCorrecaoPlan(int prCodigo) {
    for (const TCorrecaoPlanilha& c : kCorrecoesPlan)
        if (c.Codigo == prCodigo) return &c;
    return nullptr;
}

}  // namespace

// Picks the "where" part by form. The value must already be valid SQL, quoted or numeric, because
// it is inserted as it comes. Company, person, dependant, certificate, renewal and process are
// taken from the run state, so the text belongs to the titles in force at the moment of the call.
std::string TImportacaoDadosESocialDBMgr::Forma(const std::string& prForma, const std::string& prTabela,
                                                const std::string& prColuna, const std::string& prValor,
                                                int prChave) const {
    const std::string emp = IntToStr(wEmpresa), p = IntToStr(wCodPessoa);
    const std::string set = " set " + prColuna + " = " + prValor;
    // One row per company and employee, with no competence in the condition.
    if (prForma == "E") return "update " + prTabela + set + " where bdcodemp = " + emp + " and bdcodcol = " + p + ";";
    // An autonomous worker is found by the code alone; the company takes no part.
    if (prForma == "T") return "update " + prTabela + set + " where bdcodter = " + p + ";";
    // Both forms write from the worker's reference in the view onward and differ only in the name
    // of the competence column: bdrefterc for "TR", bdrefemp for "TE".
    if (prForma == "TR" || prForma == "TE")
        return "update " + prTabela + set + " where bdcodter = " + p + (prForma == "TR" ? " and bdrefterc" : " and bdrefemp") +
               " >= (select bdrefcol from vw_krh_base_tterc_ref where bdcodcol = " + p + ");";
    // An autonomous worker's documents and physical data by month: the row in force at the
    // spreadsheet's month and the later ones.
    if (prForma == "TD")
        return "update " + prTabela + set + " where bdcodter = " + p +
               " and bdrefterc >= (select max(x.bdrefterc) from " + prTabela + " x where x.bdcodter = " + p +
               " and x.bdrefterc <= " + IntToStr(wCompetencia) + ");";
    // The parents' names: one row per worker, made when missing.
    if (prForma == "TP")
        return "update or insert into " + prTabela + " (bdcodter, " + prColuna + ") values (" + p + ", " + prValor +
               ") matching (bdcodter);";
    // Writes the row in force and the later ones, so that a newer competence does not bring the
    // old value back.
    if (prForma == "C") {
        // "krh_emp_tcolcon_cad cad" goes whole into the update, and "cad" alone ties the subselect
        // to the row being updated. Without a blank, npos + 1 is 0 and the table's own name serves
        // as the alias.
        const size_t esp = prTabela.find(' ');
        const std::string alias = prTabela.substr(esp + 1);
        return "update " + prTabela + set + " where bdcodemp = " + emp + " and bdcodcol = " + p +
               " and bdrefcol >= (select bdrefcol from " + VisaoRefAtual(prTabela) + " ref where ref.bdcodemp = " + alias +
               ".bdcodemp and ref.bdcodcol = " + alias + ".bdcodcol);";
    }
    // A dependant's data is kept by competence: the row in force and the later ones.
    if (prForma == "DE")
        return "update krh_emp_tdep_ref dep" + set + " where bdcodemp = " + emp + " and bdcodcol = " + p +
               " and bdcoddpn = " + IntToStr(wCodDependente) +
               " and bdrefdpn >= (select bdrefdpn from vw_krh_emp_tdep_ref ref where ref.bdcodemp = dep.bdcodemp and "
               "ref.bdcodcol = dep.bdcodcol and ref.bdcoddpn = dep.bdcoddpn);";
    // The autonomous worker's counterpart of "DE": the same rule by competence, but keyed by
    // worker and dependant without the company.
    if (prForma == "DT")
        return "update krh_base_tterc_tdep_ref dep" + set + " where bdcodter = " + p + " and bdcoddpnterc = " +
               IntToStr(wCodDependente) +
               " and bdrefdpn >= (select bdrefdpn from vw_krh_base_tterc_tdep_ref ref where ref.bdcodter = dep.bdcodter "
               "and ref.bdcoddpnterc = dep.bdcoddpnterc);";
    // Only the internship that the view gives as current is written; the employee's other ones
    // stay as they are.
    if (prForma == "S")
        return "update krh_emp_tcolcon_estagio est" + set + " where bdcodemp = " + emp + " and bdcodcol = " + p +
               " and bdcodest = (select bdcodest from vw_krh_emp_tcolcon_estag_atual where bdcodemp = est.bdcodemp and "
               "bdcodcol = est.bdcodcol);";
    // The institution's own row is changed, found through the employee's current internship.
    // Another internship linked to the same institution will see the new data too.
    if (prForma == "I")
        return "update krh_base_tinst_estagio" + set +
               " where bdcodinstest = (select bdcodinstest from vw_krh_emp_tcolcon_estag_atual where bdcodemp = " + emp +
               " and bdcodcol = " + p + ");";
    // Works like "I" for the agent's row, which is likewise not limited to this employee.
    if (prForma == "A")
        return "update krh_base_tagente_estagio" + set +
               " where bdcodagenteest = (select bdcodagenteest from vw_krh_emp_tcolcon_estag_atual where bdcodemp = " +
               emp + " and bdcodcol = " + p + ");";
    // Here wCodPessoa holds the partner's code, set by the partner's title line.
    if (prForma == "P") return "update empresas_tsoc" + set + " where bdcodemp = " + emp + " and bdcodsoc = " + p + ";";
    // The certificate is the one of the latest certificate title.
    if (prForma == "X")
        return "update tempresas_isencoes" + set + " where bdcodemp = " + emp + " and bdcodisencao = " +
               IntToStr(wCodCertificado) + ";";
    // The certificate comes from the line's own key and only the renewal from its title, so this
    // form is the one that uses prChave.
    if (prForma == "XR")
        return "update tempresas_ren_isencoes" + set + " where bdcodemp = " + emp + " and bdcodisencao = " +
               IntToStr(prChave) + " and bdCODRENISENCAO = " + IntToStr(wCodRenovacao) + ";";
    // The process is the one of the latest process title.
    if (prForma == "PR")
        return "update krh_emp_tprocessos" + set + " where bdcodemp = " + emp + " and bdcodprocesso = " +
               IntToStr(wCodProcesso) + ";";
    // An unknown form gives an empty text, which the callers add to the script as it is, so a new
    // form in the table needs its branch here. "CE" and "CBO" do not get this far: the caller
    // writes their statements itself.
    return "";
}

// Receives only lines that passed VerificaCampoValido and appends their statements to FScript in
// file order. That check follows the treatment code while the conversion here follows the
// inconsistency code, two separate fields of the line, so numbers are tested again before they go
// in unquoted.
void TImportacaoDadosESocialDBMgr::AdicionarScriptImportacao(const TLinhaPlanilha& prDados) {
    const int codigo = CodigoBaseCorr(prDados.Inconsistencia);
    const std::string& v = prDados.Valor;
    const std::string maiusc = AnsiUpperCase(v);
    const std::string emp = IntToStr(wEmpresa), p = IntToStr(wCodPessoa);
    switch (codigo) {
        case 1: {
            double rat = 0;
            if (DecimalBR(v, rat) && rat > 0) {
                if (!NumeroSQL(v)) {
                    AdicionarInconsistencia(prDados.Descricao);
                    return;
                }
                // The row is found through the company's bdcodfpasterc, so the rate changes for
                // whatever else uses that same code.
                FScript.push_back("update krh_base_tfpas_terceiros set bdperterc = " + v +
                                  " where bdcodfpasterc = (select bdcodfpasterc from vw_krhf_base_tempgps where bdcodemp = " +
                                  emp + "); ");
            } else if (GetInconsistencias_QEV()) {
                GetInconsistencias_QEV()->Add_Erro("Valor informado para a alíquota RAT deve ser maior que zero.");
            }
            return;
        }
        case 2:
            // Stored as 0 for A and 1 for J. Another letter adds no statement and no message.
            if (maiusc == "A" || maiusc == "J")
                FScript.push_back(Forma("PR", "", "bdnivelprocesso", maiusc == "A" ? "0" : "1", prDados.Chave));
            return;
        case 4:
            // The abbreviation is written on the body linked to the current certificate, not on
            // the certificate itself.
            FScript.push_back("update torgao_resp_esocial set bdsigla = " + QuotedStr(maiusc) +
                              " where bdcodoresp = (select bdcodoresp from tempresas_isencoes where bdcodemp = " + emp +
                              " and bdcodisencao = " + IntToStr(wCodCertificado) + ");");
            return;
        case 12:
            // Only the row whose month equals GetRefMicro() is written, unlike the forms that also
            // reach the later competences.
            FScript.push_back("update empresas_tsoc_ref set bdnomsoc = " + QuotedStr(v) + " where bdcodemp = " + emp +
                              " and bdcodsoc = " + p + " and bdrefsoc = " + IntToStr(GetRefMicro()) + ";");
            return;
        case 28: case 67: case 188: case 193:
            // A city name alone gives no statement. It waits for the state line that follows (29,
            // 74, 189 or 194), and a second city line before that replaces it.
            wCidadePendente = v;
            return;
        case 93: {
            int funcao = 0;
            try {
                // Runs against the database at once, not in the script, because the function's
                // code is needed as a number in the statement below.
                funcao = fTrataCargos(v);
            } catch (const Exception&) {
                // A database error in the look-up or in the creation rejects this line only, and
                // the run goes on with the next one.
                AdicionarInconsistencia(prDados.Descricao);
                return;
            }
            // 0 means that the company has no plan of functions, which fTrataCargos has already
            // reported, so nothing is added here. The update covers the daily row in force and the
            // later ones.
            if (wColaborador && funcao >= 1)
                FScript.push_back("update krh_emp_tcol_vincdia set bdcodtfuc = " + IntToStr(funcao) + " where bdcodemp = " +
                                  emp + " and bdcodcol = " + p +
                                  " and bddatacol >= (select bddatacol from vw_krh_emp_tcol_vincdia where bdcodemp = " +
                                  emp + " and bdcodcol = " + p + ");");
            return;
        }
        case 94: {
            // "1500,50" becomes "1500.50". With a thousands point, "1.500,50" becomes "1.500.50",
            // which fails the test below and is rejected.
            const std::string dec = TString_QEV::GetStrTran(v, ",", ".");
            if (!NumeroSQL(dec)) {
                AdicionarInconsistencia(prDados.Descricao);
                return;
            }
            FScript.push_back("update krh_emp_tcolcon_calcdia calc set bdsalbasecol = " + dec + " where bdcodemp = " + emp +
                              " and bdcodcol = " + p +
                              " and bddatacol >= (select bddatacol from vw_tcolcon_dia_atual ref where ref.bdcodemp = "
                              "calc.bdcodemp and ref.bdcodcol = calc.bdcodcol);");
            return;
        }
        default: break;
    }
    const TCorrecaoPlanilha* c = AchaCorrecaoPlan(codigo);
    // A code with neither a case above nor a row in the table is skipped without a message.
    if (!c) return;
    // Compares pointers, not text, which is why the rows share the one kAmbos constant.
    const bool ambos = c->Aut.Forma == kAmbosCorr;
    // An autonomous worker without a target for this code is left out before the value is
    // converted, so no error is reported either.
    if (!wColaborador && !ambos && !c->Aut.Forma) return;

    std::string valor;
    switch (c->Conv) {
        case ccDigitado:
            // The typed text goes into the statement unquoted, so it has to be a plain number
            // whatever the treatment check accepted.
            if (!NumeroSQL(v)) {
                AdicionarInconsistencia(prDados.Descricao);
                return;
            }
            valor = v;
            break;
        case ccTexto: valor = QuotedStr(v); break;
        case ccData: valor = fTrataDatas(v); break;
        case ccCPF: valor = MascaraCPF(v); break;
        case ccPIS: valor = MascaraPIS(v); break;
        case ccMaiusculo: valor = QuotedStr(maiusc); break;
        // Resolved when the script runs: an abbreviation that is not in tuf gives NULL, not a
        // rejected line.
        case ccEstado: valor = "(select bdcoduf from tuf where bdsiglauf = " + QuotedStr(maiusc) + ")"; break;
        case ccDecimal:
            // The comma is replaced before the test, so "7,33" enters as 7.33.
            valor = TString_QEV::GetStrTran(v, ",", ".");
            if (!NumeroSQL(valor)) {
                AdicionarInconsistencia(prDados.Descricao);
                return;
            }
            break;
        case ccSexo:
            // F is written as 0 and M as 1; a number typed directly is kept as it is.
            if (maiusc == "F") valor = "0";
            else if (maiusc == "M") valor = "1";
            else if (NumeroSQL(v)) valor = v;
            else {
                AdicionarInconsistencia(prDados.Descricao);
                return;
            }
            break;
        case ccCidade: {
            // A state line without a city before it does nothing.
            if (wCidadePendente.empty()) return;
            // "Santos" followed by "SP" is searched as "Santos@SP". The state is not empty, since
            // blank values stop in SetaValoresImportacao, so the search goes by city and state.
            const int cidade = fTrataCidades(wCidadePendente + "@" + v);
            // Cleared before the result is tested, so a city that was not found cannot be joined
            // to a later state line.
            wCidadePendente.clear();
            if (cidade < 1) {
                AdicionarInconsistencia(prDados.Descricao);
                return;
            }
            valor = IntToStr(cidade);
            break;
        }
        case ccPais: {
            // Looked up now rather than in the script, which lets an unknown country be reported
            // against its line.
            const int pais = fTrataPaises(v);
            if (pais < 1) {
                AdicionarInconsistencia(prDados.Descricao);
                return;
            }
            valor = IntToStr(pais);
            break;
        }
    }

    // Corrections marked for both take the employee's statement even while wColaborador is false,
    // as with a process or certificate line.
    if (wColaborador || ambos) {
        const std::string forma = c->Emp.Forma;
        if (forma == "CE") {
            // Creates the city when no row has that exact name, and only if the employee's
            // bdcodpaisres is other than 30. It has to come before the next statement, which reads
            // the city's code by the same name.
            FScript.push_back("insert into tcidade (bdcodcid, bdcoduf, bdnomcid, bdcodpais) select 0, 29, " + valor +
                              ", hist.bdcodpaisres from krh_emp_tcol_hist hist where (hist.bdcodpaisres <> 30 and coalesce(" +
                              valor + ", '') <> '' and not exists(select bdcodcid from tcidade cid where cid.bdnomcid = " +
                              valor + ") and bdcodemp = " + emp + " and bdcodcol = " + p + ");");
            // Takes the code by name, whether the city was there before or the insert above has
            // just made it, and writes it from the registration row in force on.
            FScript.push_back(Forma("C", "krh_emp_tcolcon_cad cad", "bdcodcid",
                                    "(select bdcodcid from tcidade where bdnomcid =  " + valor + ")", prDados.Chave));
        } else if (forma == "CBO") {
            // The code is written on the job function that the employee holds according to the
            // view, so it changes for the others who hold that function too.
            FScript.push_back("update krh_funcoes_tfuc tfuc set bdcodcbo = " + valor +
                              " where exists(select 1 from vw_krh_emp_tcol_vincdia vd where vd.bdcodemp = " + emp +
                              " and vd.bdcodcol = " + p +
                              " and vd.bdcodplafuc = tfuc.bdcodplafuc and vd.bdcodtfuc = tfuc.bdcodtfuc);");
        } else {
            FScript.push_back(Forma(forma, c->Emp.Tabela, c->Emp.Coluna, valor, prDados.Chave));
            // Only code 21 has a second statement: the same masked CPF goes to krh_emp_tcolcon and
            // then to krh_emp_tcolcon_doc.
            if (c->Emp2.Forma) FScript.push_back(Forma(c->Emp2.Forma, c->Emp2.Tabela, c->Emp2.Coluna, valor, prDados.Chave));
        }
        return;
    }
    if (std::string(c->Aut.Forma) == "TD") {
        // A worker without a row in force at the spreadsheet's month gets one there first, so
        // that the corrected value is the one the month's readers find.
        const std::string tab = c->Aut.Tabela, comp = IntToStr(wCompetencia);
        // Must come before the update: with no row up to the month, the max() in form "TD" is NULL
        // and the update would reach nothing. With month 201803 and a single row at 201806, this
        // adds 201803 and the update then writes both. rdb$database is Firebird's one-row table,
        // so at most one row is inserted.
        FScript.push_back("insert into " + tab + " (bdcodter, bdrefterc) select " + p + ", " + comp +
                          " from rdb$database where not exists(select 1 from " + tab + " x where x.bdcodter = " + p +
                          " and x.bdrefterc <= " + comp + ");");
    }
    // The form is not null here: the test before the conversion has already sent away autonomous
    // workers without a target.
    FScript.push_back(Forma(c->Aut.Forma, c->Aut.Tabela, c->Aut.Coluna, valor, prDados.Chave));
}

}  // namespace ondrel
