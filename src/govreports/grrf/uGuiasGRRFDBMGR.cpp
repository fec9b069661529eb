/*
 * Builds and runs the SQL around the GRRF guides: the consultation of stored guides, the export
 * rows of a month or of a complementary payroll, the DARF key lookup and the saving of guides. An
 * export query is opened first; GravaGuias then walks those open rows, asks GetChaveDarf for each
 * row's key and replaces the stored guides in one script. Payment dates enter the export queries
 * as mm/dd/yyyy but the DARF lookup and the saving as dd/mm/yyyy.
 */
#include "govreports/grrf/uGuiasGRRFDBMGR.h"

#include <memory>
#include <vector>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uBaixaTarefa.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {

// Puts a table alias before the column of a ready condition: "BDCODEMP in (1, 2)" becomes
// "GRRF.BDCODEMP in (1, 2)", as the bare name would be ambiguous among the joined tables. Every
// occurrence is replaced, so the column must come unqualified or the alias would be written twice.
std::string GrrfTroca(const std::string& prTexto, const std::string& prDe, const std::string& prPara) {
    return StringReplace(prTexto, prDe, prPara, {rfReplaceAll, rfIgnoreCase});
}

// A list of codes from outside: whole numbers separated by commas (blanks allowed).
std::string GrrfListaCodigos(const std::string& prLista) {
    // numero tells whether the current item already has a digit. Blanks are dropped, so "1, 2"
    // returns "1,2", and a blank text returns an empty string, which callers take as no list.
    std::string r;
    bool numero = false;
    for (char c : prLista) {
        if (c >= '0' && c <= '9') {
            r += c;
            numero = true;
        } else if (c == ',') {
            if (!numero) throw EConvertError("Lista de códigos inválida: '" + prLista + "'");
            r += ',';
            numero = false;
        } else if (c != ' ') {
            throw EConvertError("Lista de códigos inválida: '" + prLista + "'");
        }
    }
    // A trailing comma, as in "1,", leaves numero false and is refused here; it would break the in
    // (...) of the SQL.
    if (!r.empty() && !numero) throw EConvertError("Lista de códigos inválida: '" + prLista + "'");
    return r;
}

// A date text read in its form and written as the quoted SQL date; empty: null.
std::string GrrfData(const std::string& prData, TTypeFormatoData prFormato) {
    // The null goes out without quotes, as an SQL null and not a text; GetSQLExportaGRRF also
    // compares against this exact word.
    if (Trim(prData).empty()) return "null";
    return QuotedStr(FormataData(LeData(Trim(prData), prFormato), MMDDYYYY_SEP));
}

std::string GrrfSelectExporta(const std::string& prProc, const std::string& prVal) {
    // The outer join keeps an employee for whom the value procedure gives no row. The coalesce
    // calls then make BDBASE 0 rather than null, and keep one null month from voiding the sum.
    return "select VAL.BDTOTAL, GRRF.*, (coalesce(VAL.BDBFGTSMESANT, 0) + coalesce(VAL.BDBFGTSMES, 0)) BDBASE from " +
           prProc + " GRRF left outer join " + prVal +
           " VAL on (VAL.BDCODEMP = GRRF.BDCODEMP and VAL.BDCODCOL = GRRF.BDCODCOL)";
}

}  // namespace

TGuiasGRRFMGR* TGuiasGRRFMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TGuiasGRRFMGR>(prOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta",
                                              "tbGuiasGRRF", "KRH_EMP_TGRRF", dtFireBird, tpTable, std::string());
}

std::string TGuiasGRRFMGR::GetSQLSetaCompetencia(int prAnoMes) {
    return "execute procedure sp_seta_competencia(" + IntToStr(prAnoMes) + ", " +
           QuotedStr(FormataData(TDateTime_QEV::GetDataPrimeiroDia(nullptr, prAnoMes), MMDDYYYY_SEP)) + ", " +
           QuotedStr(FormataData(TDateTime_QEV::GetDataUltimoDia(nullptr, prAnoMes), MMDDYYYY_SEP)) + ")";
}

std::string TGuiasGRRFMGR::GetSQLConsulta(const std::string& prEmp, const std::string& prCol) {
    std::string cond;
    if (!Trim(prEmp).empty()) cond = GrrfTroca(prEmp, "BDCODEMP", "GRRF.BDCODEMP");
    if (!Trim(prCol).empty()) cond += (cond.empty() ? "" : " and ") + GrrfTroca(prCol, "BDCODCOL", "GRRF.BDCODCOL");
    // Outer joins keep a stored guide in the list even when one of the joined rows is missing; its
    // columns then come back null.
    return "select GRRF.BDCODEMP, GRRF.BDCODCOL, GRRF.BDFGTSMESGR, GRRF.BDFGTSMESANTGR, GRRF.BDINDENIZADOGR, "
           "GRRF.BDTIPOFOLHA, GRRF.BDREFPAG, GRRF.BDDATAPAGAMENTO, EMP.BDNOMEMP, COL.BDNOMCOL, RESC.BDDATARESCISAO, "
           "RESC.BDDATAPAGGRFC, RESC.BDDATAAVPREVIO, RESC.BDCODPRES, PRES.BDDESCPRES from KRH_EMP_TGRRF GRRF "
           "left outer join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = GRRF.BDCODEMP) "
           "left outer join VW_KRH_EMP_TCOLCON_CAD COL on (COL.BDCODEMP = GRRF.BDCODEMP and COL.BDCODCOL = GRRF.BDCODCOL) "
           "left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = GRRF.BDCODEMP and RESC.BDCODCOL = GRRF.BDCODCOL) "
           "left outer join KRH_BASE_TPREPRESC PRES on (PRES.BDCODPRES = RESC.BDCODPRES)" +
           (cond.empty() ? std::string() : " where " + cond);
}

void TGuiasGRRFMGR::GetConsulta(const std::string& prEmp, const std::string& prCol, int prAnoMes) {
    // Must run before the query opens, so that the employee view is read for prAnoMes.
    CommandText(GetSQLSetaCompetencia(prAnoMes), 1);
    CommandText(GetSQLConsulta(prEmp, prCol), 0);
}

std::string TGuiasGRRFMGR::GetSQLExportaGRRF(const std::string& prEmp, const std::string& prCol, int prReferencia,
                                             const std::string& prDataPagto) {
    const std::string data = GrrfData(prDataPagto, MMDDYYYY_SEP);
    // Our classes' conditions, passed inside quoted procedure arguments.
    const std::string emp = Trim(prEmp).empty() ? "null" : QuotedStr(GrrfTroca(prEmp, "BDCODEMP", "COLCON.BDCODEMP"));
    // QuotedStr doubles any quotes inside the condition, so it reaches the procedure whole, as one
    // text argument.
    const std::string col = Trim(prCol).empty() ? "null" : QuotedStr(GrrfTroca(prCol, "BDCODCOL", "COLCON.BDCODCOL"));
    const std::string ini = QuotedStr(FormataData(TDateTime_QEV::GetDataPrimeiroDia(nullptr, prReferencia), MMDDYYYY_SEP));
    const std::string fim = QuotedStr(FormataData(TDateTime_QEV::GetDataUltimoDia(nullptr, prReferencia), MMDDYYYY_SEP));
    // Without a payment date the values are taken for prReferencia itself; with one, each row
    // brings its own BDREFRESCISAO. For 202403 and no date the value call ends in "202403, 202403,
    // 0".
    const std::string ref = data == "null" ? IntToStr(prReferencia) : std::string("GRRF.BDREFRESCISAO");
    return GrrfSelectExporta("KRH_SP_GRRF(" + emp + ", " + col + ", " + IntToStr(prReferencia) + ", " + data + ", " + ini +
                                 ", " + fim + ")",
                             "KRHF_EMP_VAL_GRRF(GRRF.BDCODEMP, GRRF.BDCODCOL, " + ref + ", " + ref + ", 0)");
}

void TGuiasGRRFMGR::GetExportaGRRF(const std::string& prEmp, const std::string& prCol, int prReferencia,
                                   const std::string& prDataPagto) {
    // Built before anything else changes, so a text that is no date raises while the competence
    // and the saved SQL file are still untouched.
    const std::string sql = GetSQLExportaGRRF(prEmp, prCol, prReferencia, prDataPagto);
    SetCompentencia(prReferencia);
    SalvaTextoArquivoProjeto("ExportacaoGRRF.sql", sql);
    CommandText(sql, 0);
}

std::string TGuiasGRRFMGR::GetSQLExportaGRRF_FC(const std::string& prEmp, const std::string& prCol, int prReferencia,
                                                const std::string& prDataPagto, int prCodTipoFC, int prChaveDarf) {
    const std::string data = GrrfData(prDataPagto, MMDDYYYY_SEP);
    const std::string emp = Trim(prEmp).empty() ? "null" : QuotedStr(GrrfTroca(prEmp, "BDCODEMP", "COLCON.BDCODEMP"));
    // Unlike the companies, the employees come as bare codes and the condition is built here: "1,
    // 2" becomes COLCON.BDCODCOL IN (1,2).
    const std::string cols = GrrfListaCodigos(prCol);
    const std::string col = cols.empty() ? "null" : QuotedStr("COLCON.BDCODCOL IN (" + cols + ")");
    const std::string tipo = IntToStr(prCodTipoFC);
    // The month term is named by the value procedure's alias like the other (BDBFGTSMES alone is
    // ambiguous between the two procedures).
    return GrrfSelectExporta("KRH_SP_GRRF_FC(" + emp + ", " + col + ", " + IntToStr(prReferencia) + ", " + data + ", " +
                                 tipo + ", " + IntToStr(prChaveDarf) + ")",
                             "KRHF_EMP_VAL_GRRF_FC(GRRF.BDCODEMP, GRRF.BDCODCOL, " + IntToStr(prReferencia) + ", " +
                                 data + ", " + tipo + ")");
}

void TGuiasGRRFMGR::GetExportaGRRF_FC(const std::string& prEmp, const std::string& prCol, int prReferencia,
                                      const std::string& prDataPagto, int prCodTipoFC) {
    // The company codes of the condition ("BDCODEMP in (1, 2)" or "BDCODEMP = 1").
    std::string emps = prEmp;
    // Cuts the condition down to its codes: "BDCODEMP in (1, 2)" leaves "1, 2" once trimmed. The
    // match is case-sensitive, hence both in and IN; any other word left over makes
    // GrrfListaCodigos raise when the key is looked up.
    for (const char* t : {"(", ")", "BDCODEMP", "in", "IN", "="}) emps = StringReplace(emps, t, "", {rfReplaceAll});
    // GetChaveDarf reads dd/mm/yyyy, so 03/05/2024 (5 March) is turned into 05/03/2024; passed
    // unchanged it would look for 3 May.
    const std::string data = Trim(prDataPagto).empty()
                                 ? std::string()
                                 : FormataData(LeData(Trim(prDataPagto), MMDDYYYY_SEP), DDMMYYYY_SEP);
    // With no payment date there is no lookup and the key is 0. With one, the condition must hold
    // at least one company code, since GetSQLChaveDarf raises on an empty list.
    const int chave = data.empty() ? 0 : GetChaveDarf(Trim(emps), prCol, prReferencia, data);
    CommandText(GetSQLExportaGRRF_FC(prEmp, prCol, prReferencia, prDataPagto, prCodTipoFC, chave), 0);
}

std::string TGuiasGRRFMGR::GetSQLChaveDarf(const std::string& prCodEmp, const std::string& prCodCol, int prRefPag,
                                           const std::string& prDataPagto) {
    const std::string emps = GrrfListaCodigos(prCodEmp);
    const std::string cols = GrrfListaCodigos(prCodCol);
    // An empty employee list just drops its filter, but an empty company list would give "in ()",
    // which is not valid SQL.
    if (emps.empty()) throw EConvertError("Lista de códigos inválida: ''");
    std::string sql = " select BDCHAVEDARF from TDARFPADRAO  where BDCODEMP in (" + emps + ")";
    if (!cols.empty()) sql += " and BDCODCOL in (" + cols + ")";
    return sql + " and BDREFERENCIA = " + IntToStr(prRefPag) +
           " and BDDATAVCTO = " + QuotedStr(FormataData(LeData(Trim(prDataPagto), DDMMYYYY_SEP), MMDDYYYY_SEP));
}

int TGuiasGRRFMGR::GetChaveDarf(const std::string& prCodEmp, const std::string& prCodCol, int prRefPag,
                                const std::string& prDataPagto) {
    const std::string sql = GetSQLChaveDarf(prCodEmp, prCodCol, prRefPag, prDataPagto);
    TSQLMGRDoPool q;
    q->CommandText(sql, 0);
    // 0 stands for no DARF, and callers test for it. Should several match, the row the query opens
    // on is used, as no order is given.
    return q->IsEmpty() ? 0 : q->FN("BDCHAVEDARF").AsInteger();
}

bool TGuiasGRRFMGR::ImpostoJaPossuiBaixa(int prCodImp, int prCodEmp, int prRef, int prTipoCalc, int prCodCol,
                                         const std::string& prDataPagto) {
    // The key is found first by employee and due date. The second query then needs that DARF to
    // agree in tax, reference and calculation kind and to have a row in TDARFGERPGTO; one row is
    // enough, hence first 1.
    const int chave = GetChaveDarf(IntToStr(prCodEmp), IntToStr(prCodCol), prRef, prDataPagto);
    if (chave == 0) return false;
    TSQLMGRDoPool q;
    q->CommandText("select first 1 Z.BDCHAVEDARF from TDARFPADRAO Z join TDARFGERPGTO Y on (Y.BDCODEMP = Z.BDCODEMP "
                   "and Y.BDCHAVEDARF = Z.BDCHAVEDARF) where Z.BDCODEMP = " +
                       IntToStr(prCodEmp) + " and Z.bdcodimp = " + IntToStr(prCodImp) + " and Z.bdreferencia = " +
                       IntToStr(prRef) + " and Z.bdchavedarf = " + IntToStr(chave) + " and Z.bdtipocalc = " +
                       IntToStr(prTipoCalc),
                   0);
    return !q->IsEmpty();
}

void TGuiasGRRFMGR::GravaGuias(int prTipoFolha, int prRefPag, const std::string& prDataPagto) {
    const std::string data = QuotedStr(FormataData(LeData(Trim(prDataPagto), DDMMYYYY_SEP), MMDDYYYY_SEP));
    std::vector<std::string> exclusoes, insercoes;
    struct TBaixa {
        int Emp, Col;
        TDateTime Rescisao;
    };
    std::vector<TBaixa> baixas;
    // Deletes are collected for every open row, also for those that get no insert below, so a
    // stored guide goes away when no DARF is found for it.
    for (First(); !Eof(); Next()) {
        const std::string emp = IntToStr(GetCODEMP()), col = IntToStr(GetCODCOL());
        exclusoes.push_back("delete from KRH_EMP_TGRRF where BDCODEMP = " + emp + " and BDCODCOL = " + col +
                            " and BDTIPOFOLHA = " + IntToStr(prTipoFolha) + " and BDREFPAG = " + IntToStr(prRefPag) +
                            " and BDDATAPAGAMENTO = " + data);
    }
    for (First(); !Eof(); Next()) {
        const int chave = GetChaveDarf(IntToStr(GetCODEMP()), IntToStr(GetCODCOL()), prRefPag, prDataPagto);
        if (chave == 0) continue;   // a guide is stored only with its DARF issued
        insercoes.push_back(
            "insert into KRH_EMP_TGRRF (BDCODEMP, BDCODCOL, BDFGTSMESGR, BDFGTSMESANTGR, BDINDENIZADOGR, BDTIPOFOLHA, "
            "BDREFPAG, BDDATAPAGAMENTO, BDCHAVEDARF) values (" +
            IntToStr(GetCODEMP()) + ", " + IntToStr(GetCODCOL()) + ", " + SQLLiteral(Variant(GetBFGTS())) + ", " +
            SQLLiteral(Variant(GetBFGTSMESANT())) + ", " + SQLLiteral(Variant(GetVALINDEN())) + ", " +
            IntToStr(prTipoFolha) + ", " + IntToStr(prRefPag) + ", " + data + ", " + IntToStr(chave) + ")");
        // Kept aside because after this loop the dataset is past its last row and can no longer
        // give each guide's values.
        baixas.push_back({GetCODEMP(), GetCODCOL(), GetDATARESCISAO()});
    }
    // The deletes run ahead of the inserts; in the other order they would remove the guides just
    // written, which match the same keys.
    std::vector<std::string> script = exclusoes;
    script.insert(script.end(), insercoes.begin(), insercoes.end());
    const std::string erro = Executa_Script(script, DataModuleName());
    // Raising here keeps baixa.Imposto from running for guides that were not saved.
    if (!erro.empty()) throw EDatabaseError(erro);
    // GetCODIMP, used below, returns a field set through SetCODIMP and not a column, so it can
    // still be read after the loops.
    if (Owner() && Owner()->ClassName() == "TfrProcessoExportacaoGRRF") {
        TBaixaTarefa baixa;
        for (const TBaixa& b : baixas)
            baixa.Imposto(Owner(), 15, b.Emp, b.Rescisao, GetCODIMP(), 19, false, true, true, b.Col);
    }
}

}  // namespace ondrel
