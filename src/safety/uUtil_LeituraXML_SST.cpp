/*
 * Resolves the values of an imported safety event file to the database's own codes. Reads go
 * through a cache of query managers, each opened once per SQL text: catalogues are loaded whole
 * and searched in memory, while event tables are limited by the company selection and employee
 * filter, which should be set first. EncontraEmpCol finds the contract. EncontraMedico and
 * EncontraEPI also create or complete rows in the importer's pending manager, which
 * GeraScriptTabela later turns into statements. Searches move the cursor of shared managers, so
 * read a row before searching the same one again.
 */
#include "safety/uUtil_LeituraXML_SST.h"

#include <regex>

#include "framework/SysUtils.h"
#include "framework/uDocumentos_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uString_QEV.h"
#include "safety/uKSST_BASE_EPIDBMGR.h"
#include "safety/uMedicosDBMGR.h"

namespace ondrel {

namespace {

std::string SSTDigitos(const std::string& s) { return TString_QEV::GetRetornaSoNumeros(s); }

// Replaces %s and %d in order with texts, so numbers must be converted by the caller. When the
// values run out, a remaining placeholder is copied as it stands, and surplus values are ignored.
std::string SSTFormato(const char* prFormato, std::initializer_list<std::string> prValores) {
    std::string r;
    auto it = prValores.begin();
    for (const char* p = prFormato; *p; ++p) {
        if (*p == '%' && (p[1] == 's' || p[1] == 'd') && it != prValores.end()) {
            r += *it++;
            ++p;
        } else {
            r += *p;
        }
    }
    return r;
}

}  // namespace

// ------------------------------------------------------------------ plain routines

void ExtractTipoNumeroDoc(std::string& prTpDocStr, std::string& prNrDocStr, const std::string& prNrInsc) {
    prTpDocStr.clear();
    prNrDocStr.clear();
    // Eight characters are a CNPJ root without branch and check digits. Zeros pad it to 14 so it
    // can be masked, and the cut after the slash hides them: 12345678 becomes
    // "12.345.678/XXXX-XX".
    if (prNrInsc.size() == 8) {
        prTpDocStr = "CNPJ";
        prNrDocStr = TrataCPFCNPJ(prNrInsc + "000000").substr(0, 11) + "XXXX-XX";
        return;
    }
    prNrDocStr = TDocumentos_QEV::GetMascara(prNrInsc);
    prTpDocStr = TDocumentos_QEV::TipoDocumentoToStr(TDocumentos_QEV::GetTipoDocumento(prNrInsc));
}

// Copies the current row by field name; fields that the target lacks are skipped. The target must
// already be in insert or edit mode, which is why the callers Append first.
void CopiaDAO(TDAOFactory* prDe, TDAOFactory* prPara) {
    TClientDataSet* de = prDe->GetInstanceFactory();
    for (int i = 0; i < de->FieldCount(); ++i) {
        const std::string nome = de->Fields(i).FieldName();
        if (TField* f = prPara->FindField(nome)) f->SetAsVariant(de->Fields(i).AsVariant());
    }
}

// Compares the current rows over the fields of prTab1. A field absent from prTab2 makes them
// different, but extra fields of prTab2 are not looked at, so the order of the arguments matters.
bool MesmoRegistro(TDAOFactory* prTab1, TDAOFactory* prTab2) {
    TClientDataSet* a = prTab1->GetInstanceFactory();
    for (int i = 0; i < a->FieldCount(); ++i) {
        TField* b = prTab2->FindField(a->Fields(i).FieldName());
        if (!b) return false;
        const Variant va = a->Fields(i).AsVariant(), vb = b->AsVariant();
        // Null and empty count as the same value, so a blank text in one row does not differ from
        // a null in the other. Only one side being blank is a difference.
        if (va.IsNullOrEmpty() || vb.IsNullOrEmpty()) {
            if (va.IsNullOrEmpty() != vb.IsNullOrEmpty()) return false;
            continue;
        }
        if (!(va == vb)) return false;
    }
    return true;
}

// Keeps the digits and reads year, month and day by position: "2024-03-05" becomes 20240305, hence
// 5 March 2024. Empty, short or impossible dates such as 30 February give date 0, which callers
// can test as no date.
TDateTime GetXMLDate(const std::string& prDtXML) {
    const std::string d = SSTDigitos(prDtXML);
    if (Trim(prDtXML).empty() || d.size() < 8) return TDateTime(0);
    TDateTime r;
    if (!TryEncodeDate(StrToInt(d.substr(0, 4)), StrToInt(d.substr(4, 2)), StrToInt(d.substr(6, 2)), r)) return TDateTime(0);
    return r;
}

// Expects the digits without a separator: "1430" gives "14:30". A short text does not fail; "14"
// gives "14:" and an empty one gives ":".
std::string GetXMLTime(const std::string& prHrXML) {
    auto parte = [&](size_t i) { return i < prHrXML.size() ? prHrXML.substr(i, std::min<size_t>(2, prHrXML.size() - i)) : ""; };
    return parte(0) + ":" + parte(2);
}

// Appends to prSL without clearing it, so the order in which tables are passed is the order of
// their statements in the script. A manager that is closed or empty adds nothing.
void GeraScriptTabela(std::vector<std::string>& prSL, TDAOFactory* prDAO, const std::string& prCamposControleInsertUpdate) {
    if (!prDAO->Active() || prDAO->IsEmpty()) return;
    for (std::string& s : prDAO->GetListaPendentes(prCamposControleInsertUpdate)) prSL.push_back(std::move(s));
}

// ------------------------------------------------------------------ the cache

TUtil_LeituraXML_SST::TUtil_LeituraXML_SST(TComponent* AOwner) : TComponent(AOwner) {}
TUtil_LeituraXML_SST::~TUtil_LeituraXML_SST() = default;

// The text is appended to SQL as it stands, so it is accepted only in the shapes "and BDCODCOL =
// 12" or "and BDCODCOL in (12, 15)", in upper or lower case. Blank text removes the filter; any
// other raises and keeps the previous one.
void TUtil_LeituraXML_SST::SetFiltroCol(const std::string& prFiltro) {
    static const std::regex kFiltro(R"(^\s*and\s+BDCODCOL\s*(=\s*\d+|in\s*\(\s*\d+(\s*,\s*\d+)*\s*\))\s*$)",
                                    std::regex::icase);
    if (!Trim(prFiltro).empty() && !std::regex_match(prFiltro, kFiltro))
        throw Exception("Filtro de colaboradores inválido.");
    // The leading space separates the filter from the closing parenthesis that Consulta puts
    // before it.
    FFiltroCol = Trim(prFiltro).empty() ? "" : " " + Trim(prFiltro);
}

void TUtil_LeituraXML_SST::SetSelecaoEmp(const std::string& prSelecao) {
    std::vector<int> v;
    std::string cur;
    // The extra comma closes the last item inside the loop. Items that are not integers are
    // dropped: "3, x, 7" yields 3 and 7.
    for (char c : prSelecao + ",") {
        if (c == ',') {
            int n = 0;
            if (TryStrToInt(Trim(cur), n)) v.push_back(n);
            cur.clear();
        } else {
            cur += c;
        }
    }
    SetSelecaoEmp(v);
}

// Replaces the earlier selection with a list ready for an SQL in clause, such as "3, 7". Cached
// queries are not touched here; they reopen on next use because their text has changed.
void TUtil_LeituraXML_SST::SetSelecaoEmp(const std::vector<int>& prEmpresas) {
    FSelecaoEmp.clear();
    for (int e : prEmpresas) FSelecaoEmp += (FSelecaoEmp.empty() ? "" : ", ") + IntToStr(e);
    // No company: a selection nothing matches, never every company.
    if (FSelecaoEmp.empty()) FSelecaoEmp = "-1";
}

TSQLMGR* TUtil_LeituraXML_SST::getObjSqlMgr(const std::string& prMetodo, const std::string& prNameSql,
                                            const std::string& prSQL) {
    // The method and query names together form the key, so the same name under "Catalogo" and
    // "Consulta" gives two managers. The map owns the manager, and callers must not free it.
    auto& m = FListaDAO[prMetodo + "." + prNameSql];
    if (!m) m.reset(TSQLMGR::CreateMgr(nullptr));
    // An empty SQL returns the manager unopened or as it was, for callers that must configure it
    // before the query runs, as EncontraTomador does.
    if (!prSQL.empty()) AtualizaSQLObjSqlMgr(m.get(), prSQL);
    return m.get();
}

// An open manager whose text is unchanged is not queried again; this is what makes the repeated
// lookups of a large import cheap. FConsultas counts the queries actually opened.
void TUtil_LeituraXML_SST::AtualizaSQLObjSqlMgr(TDAOFactory* prDAO, const std::string& prSQL) {
    if (prDAO->Active() && prDAO->GetCommandText() == prSQL) return;
    prDAO->CommandText(prSQL);
    ++FConsultas;
}

TSQLMGR* TUtil_LeituraXML_SST::Catalogo(const std::string& prNome, const std::string& prSQL) {
    return getObjSqlMgr("Catalogo", prNome, prSQL);
}

// Selection 3, 7 and a filter on employee 12 give "where (BDCODEMP in (3, 7)) and BDCODCOL = 12".
// With no selection set, -1 is used so that the query does not run over every company.
TSQLMGR* TUtil_LeituraXML_SST::Consulta(const std::string& prNome, const std::string& prTabela) {
    if (FSelecaoEmp.empty()) FSelecaoEmp = "-1";
    return getObjSqlMgr("Consulta", prNome,
                        "select * from " + prTabela + " where (BDCODEMP in (" + FSelecaoEmp + "))" + FFiltroCol);
}

// Searches prCampo in a cached catalogue and returns the code through prResultado. A code of 0
// means not found, so a matching row whose code is 0 or null also gives false.
bool TUtil_LeituraXML_SST::BuscaCodigo(int& prResultado, const std::string& prNome, const std::string& prSQL,
                                       const char* prCampo, const Variant& prValor, const char* prCampoResultado) {
    TSQLMGR* q = Catalogo(prNome, prSQL);
    prResultado = q->SearchKey(prCampo, {prValor}) ? q->FN(prCampoResultado).AsInteger() : 0;
    return prResultado != 0;
}

bool TUtil_LeituraXML_SST::EncontraCidade(int& prCodCid, int prCodMunic) {
    return BuscaCodigo(prCodCid, "Cidade", "select BDCODCID, BDCODIBGE from TCIDADE", "BDCODIBGE", Variant(prCodMunic),
                       "BDCODCID");
}
bool TUtil_LeituraXML_SST::EncontraSitGerAcTrab(int& prCodSitGer, int prCodSitGeradora) {
    return BuscaCodigo(prCodSitGer, "SitGerAcTrab", "select BDCODSITGER, BDCODSITGERESOC from TCAT_SITGERACTRAB",
                       "BDCODSITGERESOC", Variant(prCodSitGeradora), "BDCODSITGER");
}
bool TUtil_LeituraXML_SST::EncontraUF(int& prCodUF, const std::string& prSigla) {
    return BuscaCodigo(prCodUF, "UF", "select BDCODUF, BDSIGLAUF from TUF", "BDSIGLAUF", Variant(prSigla), "BDCODUF");
}
bool TUtil_LeituraXML_SST::EncontraAgenteCausador(int& prCodAgCausa, int prCodAgntCausador) {
    return BuscaCodigo(prCodAgCausa, "AgenteCausador", "select BDCODAGCAUSA, BDCODAGCAUSAESOC from TCAT_AGENTECAUSADOR",
                       "BDCODAGCAUSAESOC", Variant(prCodAgntCausador), "BDCODAGCAUSA");
}
bool TUtil_LeituraXML_SST::EncontraParteCorpoAting(int& prCodPCorpo, int prCodParteAting) {
    return BuscaCodigo(prCodPCorpo, "ParteCorpoAting", "select BDCODPCORPO, BDCODPCORPOESOC from TCAT_PCORPOATINGIDA",
                       "BDCODPCORPOESOC", Variant(prCodParteAting), "BDCODPCORPO");
}
bool TUtil_LeituraXML_SST::EncontraNatLesao(int& prCodNatLesao, int prDscLesao) {
    // The code is converted to text before the search, unlike the body part and causing agent,
    // which are compared as numbers.
    return BuscaCodigo(prCodNatLesao, "NatLesao", "select BDCODNATLESAO, BDCODNATLESAOESOC from TCAT_NATLESAO",
                       "BDCODNATLESAOESOC", Variant(IntToStr(prDscLesao)), "BDCODNATLESAO");
}
bool TUtil_LeituraXML_SST::EncontraDoencaCID(int& prCodDoe, const std::string& prCodCID) {
    return BuscaCodigo(prCodDoe, "DoencaCID", "select BDCODDOE, BDCODTCID from KRH_BASE_TDOENCAS", "BDCODTCID",
                       Variant(prCodCID), "BDCODDOE");
}
bool TUtil_LeituraXML_SST::EncontraAgNocivo(int& prCodigo, const std::string& prCodAgNoc) {
    return BuscaCodigo(prCodigo, "AgNocivo", "select BDCODIGO, BDCODAG from KSST_BASE_AGNOCIVO", "BDCODAG",
                       Variant(prCodAgNoc), "BDCODIGO");
}
bool TUtil_LeituraXML_SST::EncontraLogradouro(std::string& prDescLogr, const std::string& prTpLograd) {
    TSQLMGR* q = Catalogo("Logradouro", "select BDDESCLOGR, BDSIGLALOGR from TLOGRADOURO");
    // Returns a description instead of a code; a row whose description is blank is treated as not
    // found.
    prDescLogr = q->SearchKey("BDSIGLALOGR", {Variant(prTpLograd)}) ? q->FN("BDDESCLOGR").AsString() : "";
    return !prDescLogr.empty();
}

// This getter and those after it give the existing rows of one event table under the current
// selection and filter. Repeated calls return the same manager, cursor included.
TSQLMGR* TUtil_LeituraXML_SST::GetDaoCATCons() { return Consulta("CAT", "KRH_EMP_TCAT"); }
TSQLMGR* TUtil_LeituraXML_SST::GetDAOCATAgCausadorCons() { return Consulta("CATAgCausador", "KRH_EMP_TCAT_AGCAUSADOR"); }
TSQLMGR* TUtil_LeituraXML_SST::GetDAOCATParteAtingCons() { return Consulta("CATParteAting", "KRH_EMP_TCAT_PATINGIDAS"); }
TSQLMGR* TUtil_LeituraXML_SST::GetDAOCATAtestadoCons() { return Consulta("CATAtestado", "KRH_EMP_TCAT_ATESTADO"); }
TSQLMGR* TUtil_LeituraXML_SST::GetDAOASOCons() { return Consulta("ASO", "KRH_EMP_TCOL_ASO"); }
TSQLMGR* TUtil_LeituraXML_SST::GetDAOASOExameCons() { return Consulta("ASOExame", "KRH_EMP_TCOL_ASO_EXAME"); }
TSQLMGR* TUtil_LeituraXML_SST::GetDAOPPPCons() { return Consulta("PPP", "KSST_EMP_CONDAMB"); }
TSQLMGR* TUtil_LeituraXML_SST::GetDAOPPPRespCons() { return Consulta("PPPResp", "KSST_EMP_RESPREGAMB"); }
TSQLMGR* TUtil_LeituraXML_SST::GetDAOPPPAgNocivoCons() { return Consulta("PPPAgNocivo", "KSST_EMP_AGENTENOCIVO"); }
TSQLMGR* TUtil_LeituraXML_SST::GetDAOPPPAgNocEPICons() { return Consulta("PPPAgNocEPI", "KSST_EMP_AGENTENOCIVO_EPI"); }
TSQLMGR* TUtil_LeituraXML_SST::GetDAOPPPAgNocRequisCons() {
    return Consulta("PPPAgNocRequis", "KSST_EMP_AN_REQUISITOSEPI");
}

// ------------------------------------------------------------------ company and employee

bool TUtil_LeituraXML_SST::EncontraEmpCol(int& prCodEmp, int& prCodCol, const std::string& prNrInsc,
                                          const std::string& prCpfTrab, const std::string& prMatricula,
                                          TDateTime prDtIniExpRis) {
    // Compares the employer by the first 8 digits, so all its branches match: "12.345.678/0001-00"
    // is reduced to 12345678. The CPF is cut to 11 digits in the same way as the query's column.
    const std::string wNrInsc = SSTDigitos(prNrInsc).substr(0, 8);
    const std::string wCpfTrab = SSTDigitos(prCpfTrab).substr(0, 11);
    std::string tpDoc, nrDoc;
    ExtractTipoNumeroDoc(tpDoc, nrDoc, prNrInsc);
    const std::string cpfFmt = TrataCPFCNPJ(prCpfTrab);
    if (FSelecaoEmp.empty()) FSelecaoEmp = "-1";
    // The first 10 characters of a masked number hold its 8-digit root: "12.345.678" without dots
    // is 12345678. The left joins keep companies without employees, which lets the search tell an
    // unknown employer from an unknown CPF. Each max subquery picks the latest reference of the
    // company or employee, so the names do not multiply the rows. The filter's column gets the COL
    // alias because several joined tables have a BDCODCOL.
    const std::string sql =
        "select CAST(replace(SUBSTRING(EMP.BDCNPJEMP FROM 1 FOR 10), '.', '') as VARCHAR(8)) BDCNPJXML, "
        "CAST(replace(SUBSTRING(EMP.BDDOCAUXILIARCAEPF FROM 1 FOR 10), '.', '') as VARCHAR(8)) BDDOCAUXILIARCAEPF, "
        "CAST(replace(replace(COL.BDCPFCOL, '.', ''), '-', '') as VARCHAR(11)) BDCPFXML, EMP.BDCODEMP, EMP.BDCNPJEMP, "
        "COL.BDCODCOL, COL.BDCPFCOL, COL.BDMATRICULA, COL.BDDATAADMCOL, EREF.BDNOMEMP, CAD.BDNOMCOL "
        "from TEMPRESAS EMP "
        "left join TEMPRESAS_REF EREF on (EREF.BDCODEMP = EMP.BDCODEMP and EREF.BDREFEMP = (select max(X.BDREFEMP) "
        "from TEMPRESAS_REF X where X.BDCODEMP = EMP.BDCODEMP)) "
        "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = EMP.BDCODEMP) "
        "left join KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL and "
        "CAD.BDREFCOL = (select max(Y.BDREFCOL) from KRH_EMP_TCOLCON_CAD Y where Y.BDCODEMP = COL.BDCODEMP and "
        "Y.BDCODCOL = COL.BDCODCOL)) "
        "where (EMP.BDCODEMP in (" + FSelecaoEmp + "))" + StringReplace(FFiltroCol, "BDCODCOL", "COL.BDCODCOL", rfReplaceAll | rfIgnoreCase) +
        " order by EMP.BDCODEMP, COL.BDCODCOL";
    TSQLMGR* q = getObjSqlMgr("EncontraEmpCol", "EmpCol", sql);
    // Cleared before the search, so the not-found exit leaves 0 in both codes.
    prCodEmp = 0;
    prCodCol = 0;
    std::string campoRaiz = "BDCNPJXML";
    bool achou = q->SearchKey("BDCNPJXML;BDCPFXML", {Variant(wNrInsc), Variant(wCpfTrab)});
    // The second try treats the number as the root of the employer's CAEPF. campoRaiz remembers
    // which column matched, so the later comparisons use the same one.
    if (!achou) {
        campoRaiz = "BDDOCAUXILIARCAEPF";
        achou = q->SearchKey("BDDOCAUXILIARCAEPF;BDCPFXML", {Variant(wNrInsc), Variant(wCpfTrab)});
    }
    if (!achou) {
        // A row found by the employer alone means the company is right and the CPF is missing;
        // otherwise the file belongs to another employer.
        if (q->SearchKey("BDCNPJXML", {Variant(wNrInsc)}))
            NaoImportado(SSTFormato("Colaborador de CPF \"%s\" não encontrado.", {cpfFmt}));
        else
            NaoImportado(SSTFormato("O %s %s informado no arquivo é diferente do %s da empresa selecionada.",
                                    {tpDoc, nrDoc, tpDoc}));
        return false;
    }
    prCodEmp = q->FN("BDCODEMP").AsInteger();
    prCodCol = q->FN("BDCODCOL").AsInteger();
    const std::string matricula = q->FN("BDMATRICULA").AsString();
    // The admission is tested on the contract the file resolves to (the current row).
    auto testaAdmissao = [&] {
        // Tested only when both dates exist. An admission on the very day the condition starts is
        // accepted; the message is for a later one.
        if (prDtIniExpRis.Val != 0 && !q->FN("BDDATAADMCOL").IsNull() &&
            q->FN("BDDATAADMCOL").AsDateTime().Val > prDtIniExpRis.Val)
            NaoImportado("Colaborador " + q->FN("BDCODCOL").AsString() + " - " + q->FN("BDNOMCOL").AsString() +
                         "da empresa " + q->FN("BDCODEMP").AsString() + " - " + q->FN("BDNOMEMP").AsString() +
                         ", está com data de admissão posterior a data do início da condição do lançamento PPP. Para "
                         "prosseguir com a importação verifique o lançamento e informe a data correta do evento.");
        return true;
    };
    auto mesmaChave = [&] {
        return !q->Eof() && q->FN(campoRaiz).AsString() == wNrInsc && q->FN("BDCPFXML").AsString() == wCpfTrab;
    };
    // Looks one row ahead for a second contract with the same employer and CPF. The search that
    // follows goes back to the first match, which testaAdmissao needs as the current row.
    q->Next();
    const bool varios = mesmaChave();
    // The CPF has more than one contract with this employer: the registration number decides.
    q->SearchKey(campoRaiz + ";BDCPFXML", {Variant(wNrInsc), Variant(wCpfTrab)});
    // The registration number is compared only when a second contract was seen; otherwise the
    // match is taken whatever number the file gives.
    if (!varios || matricula == prMatricula) return testaAdmissao();
    // Starts the list of candidates with the first contract, already rejected by its registration
    // number. The codes return to 0 so that a failed loop does not leave a wrong contract in them.
    std::string lista = "Emp: " + IntToStr(prCodEmp) + " Col: " + IntToStr(prCodCol);
    prCodEmp = 0;
    prCodCol = 0;
    for (q->Next(); mesmaChave(); q->Next()) {
        if (q->FN("BDMATRICULA").AsString() == prMatricula) {
            prCodEmp = q->FN("BDCODEMP").AsInteger();
            prCodCol = q->FN("BDCODCOL").AsInteger();
            return testaAdmissao();
        }
        lista += " e Emp: " + q->FN("BDCODEMP").AsString() + " Col: " + q->FN("BDCODCOL").AsString();
    }
    std::string tpEmp, nrEmp;
    ExtractTipoNumeroDoc(tpEmp, nrEmp, prNrInsc);
    NaoImportado(SSTFormato("O CPF %s possui mais de um contrato vinculado ao empregador %s. %s. Para importa-lo "
                            "selecione um colaborador e selecione o arquivo individualmente.",
                            {cpfFmt, nrEmp, lista}));
    return false;
}

// ------------------------------------------------------------------ physicians

namespace {

// The physician as the file describes it, already in the database's terms: CPF masked and council
// converted. Empty texts and council -1 mean not given.
struct TMedicoSST {
    std::string Nome, Numero, Cpf;
    int Conselho = -1;   // -1: none
};

// The cascade of matches: each step names the values it compares (name 1, number 2, CPF 4, council
// 8) and, for steps 9 and 10, asks for a CPF in the file.
struct TPassoMedico {
    int Campos;
    bool ExigeCpf;
};
// Bits are combined per step: 1 | 2 | 8 compares name, number and council. Within each pair the
// council is tried first and then dropped, and the broader combinations precede the single values,
// so the order decides which physician wins.
constexpr TPassoMedico kCascataMedico[] = {{1 | 2 | 4 | 8, false}, {1 | 2 | 4, false}, {2 | 4 | 8, false}, {2 | 4, false},
                                           {1 | 4 | 8, false},     {1 | 4, false},     {1 | 2 | 8, false}, {1 | 2, false},
                                           {1 | 8, true},          {1, true},          {2 | 8, false},     {2, false},
                                           {4 | 8, false},         {4, false}};

// A step applies only if the file gives every value it compares; otherwise an empty value would
// match rows that have the field blank.
bool MedicoPassoAplica(const TPassoMedico& p, const TMedicoSST& f) {
    if ((p.Campos & 1) && f.Nome.empty()) return false;
    if ((p.Campos & 2) && f.Numero.empty()) return false;
    if ((p.Campos & 4) && f.Cpf.empty()) return false;
    if ((p.Campos & 8) && f.Conselho == -1) return false;
    if (p.ExigeCpf && f.Cpf.empty()) return false;
    return true;
}

bool MedicoCombina(const TPassoMedico& p, const TMedicoSST& f, TDAOFactory* d) {
    if ((p.Campos & 1) && d->FN("BDNOMMED").AsString() != f.Nome) return false;
    if ((p.Campos & 2) && d->FN("BDNUMMED").AsString() != f.Numero) return false;
    if ((p.Campos & 4) && d->FN("BDCPFMED").AsString() != f.Cpf) return false;
    // A null council is tested apart because reading it as an integer would give 0, which is the
    // CRM.
    if ((p.Campos & 8) && (d->FN("BDORGAOCLASSE").IsNull() || d->FN("BDORGAOCLASSE").AsInteger() != f.Conselho))
        return false;
    return true;
}

// Positions prDAO on the first row that the first applicable step finds.
bool MedicoLocaliza(TDAOFactory* prDAO, const TMedicoSST& f) {
    if (!prDAO->Active() || prDAO->IsEmpty()) return false;
    // A step that applies but finds no row gives way to the next. With only name and number in the
    // file, both are tried together, then the number alone; the name alone is not tried because
    // that step asks for a CPF. On a match the cursor stays on the row for the caller.
    for (const TPassoMedico& p : kCascataMedico) {
        if (!MedicoPassoAplica(p, f)) continue;
        for (prDAO->First(); !prDAO->Eof(); prDAO->Next())
            if (MedicoCombina(p, f, prDAO)) return true;
    }
    return false;
}

// True when the file can fill a blank name, number, CPF, council or state of the row. Its
// conditions mirror those of MedicoCompleta; change both together, or rows will be edited for
// nothing or left incomplete.
bool MedicoFalta(TDAOFactory* d, const TMedicoSST& f, int prCodUF) {
    return (d->FN("BDNOMMED").AsString().empty() && !f.Nome.empty()) ||
           (d->FN("BDNUMMED").AsString().empty() && !f.Numero.empty()) ||
           (d->FN("BDCPFMED").AsString().empty() && !f.Cpf.empty()) ||
           (d->FN("BDORGAOCLASSE").IsNull() && f.Conselho != -1) || (d->FN("BDCODUF").AsInteger() == 0 && prCodUF != 0);
}

// Fills blanks only and leaves existing values alone, so a file cannot overwrite a registered
// physician. The row must be in edit or insert mode.
void MedicoCompleta(TDAOFactory* d, const TMedicoSST& f, int prCodUF, const std::string& prDscOC) {
    if (d->FN("BDNOMMED").AsString().empty() && !f.Nome.empty()) d->FN("BDNOMMED").SetAsString(f.Nome);
    if (d->FN("BDNUMMED").AsString().empty() && !f.Numero.empty()) d->FN("BDNUMMED").SetAsString(f.Numero);
    if (d->FN("BDCPFMED").AsString().empty() && !f.Cpf.empty()) d->FN("BDCPFMED").SetAsString(f.Cpf);
    if (d->FN("BDORGAOCLASSE").IsNull() && f.Conselho != -1) d->FN("BDORGAOCLASSE").SetAsInteger(f.Conselho);
    if (d->FN("BDCODUF").AsInteger() == 0 && prCodUF != 0) d->FN("BDCODUF").SetAsInteger(prCodUF);
    // Checked for existence first because the row set passed in may lack this column.
    if (d->TemCampo("BDDESCORGAOCLASSE") && d->FN("BDDESCORGAOCLASSE").AsString().empty() && !prDscOC.empty())
        d->FN("BDDESCORGAOCLASSE").SetAsString(prDscOC);
}

}  // namespace

bool TUtil_LeituraXML_SST::EncontraMedico(TMedicosMGR* prDAOMedico, int& prCodMed, const std::string& prNrOC,
                                          const std::string& prUfOC, const std::string& prNmMed,
                                          const std::string& prCpfMed, int prIdeOC, const std::string& prDscOC) {
    // Ordered by code, so when several physicians satisfy a step the lowest code is taken.
    TSQLMGR* cat = Catalogo("Medico", "select BDCODMED, BDNOMMED, BDNUMMED, BDCODUF, BDCPFMED, BDORGAOCLASSE from "
                                      "KRH_BASE_TMEDICOS order by BDCODMED");
    int codUF = 0;
    // An unknown state leaves codUF at 0, which the completion treats as not given; the search for
    // the physician goes on.
    EncontraUF(codUF, prUfOC);
    // The CPF is masked before the comparison, because MedicoCombina tests it for exact equality
    // with the stored text.
    TMedicoSST f{prNmMed, prNrOC, prCpfMed.empty() ? "" : TrataCPFCNPJ(prCpfMed), -1};
    // Converts the file's council code to the one stored in BDORGAOCLASSE, whose order differs: 2
    // stays 2 (CRO), 3 becomes 1 (RMS), 4 becomes 3 (CREA) and 9 becomes 4 (Outros). Unlisted
    // codes mean no council.
    switch (prIdeOC) {
        case 1: f.Conselho = 0; break;
        case 2: f.Conselho = 2; break;
        case 3: f.Conselho = 1; break;
        case 4: f.Conselho = 3; break;
        case 9: f.Conselho = 4; break;
        default: f.Conselho = -1;
    }
    prDAOMedico->CheckAbreDataSetInicial();
    prCodMed = 0;
    // Pending rows are searched before the catalogue: a physician added by an earlier file is not
    // in the cached catalogue, and searching there alone would create a second one.
    if (MedicoLocaliza(prDAOMedico, f)) {
        prCodMed = prDAOMedico->FN("BDCODMED").AsInteger();
        if (MedicoFalta(prDAOMedico, f, codUF)) {
            prDAOMedico->Edit();
            MedicoCompleta(prDAOMedico, f, codUF, prDscOC);
            prDAOMedico->Post();
        }
    } else if (MedicoLocaliza(cat, f)) {
        prCodMed = cat->FN("BDCODMED").AsInteger();
        // A complete catalogue physician is only referenced by code. An incomplete one is copied
        // whole into the pending rows and then completed, so that a later file finds it there with
        // its new values.
        if (MedicoFalta(cat, f, codUF)) {
            prDAOMedico->Append();
            CopiaDAO(cat, prDAOMedico);
            MedicoCompleta(prDAOMedico, f, codUF, prDscOC);
            prDAOMedico->Post();
            Importado("Médico " + IntToStr(prCodMed));
        }
    } else {
        // A code is requested from the server only when both searches fail, so known physicians do
        // not use up numbers.
        prCodMed = TMedicosMGR::GetCHAVE_Servidor();
        prDAOMedico->Append();
        prDAOMedico->FN("BDCODMED").SetAsInteger(prCodMed);
        MedicoCompleta(prDAOMedico, f, codUF, prDscOC);
        prDAOMedico->Post();
        Importado("Médico " + IntToStr(prCodMed));
    }
    return prCodMed != 0;
}

// ------------------------------------------------------------------ protective equipment

namespace {

// 2: both given and equal; 1: found by one of them while the other is empty in the row (partial);
// 0: no match. prParcial tells which of the two kinds was found.
bool EPILocaliza(TDAOFactory* d, const std::string& prDoc, const std::string& prDsc, bool& prParcial) {
    prParcial = false;
    if (!d->Active() || d->IsEmpty() || (prDoc.empty() && prDsc.empty())) return false;
    auto doc = [&] { return d->FN("BDDOCUMENTO").AsString(); };
    auto dsc = [&] { return d->FN("BDDESCRICAO").AsString(); };
    // With both values given, an exact match anywhere in the set beats a partial one. The partial
    // passes try the document first, then the description, and require the row's other field to be
    // empty, so a row with a conflicting value is not taken.
    if (!prDoc.empty() && !prDsc.empty()) {
        for (d->First(); !d->Eof(); d->Next())
            if (doc() == prDoc && dsc() == prDsc) return true;
        prParcial = true;
        for (d->First(); !d->Eof(); d->Next())
            if (doc() == prDoc && dsc().empty()) return true;
        for (d->First(); !d->Eof(); d->Next())
            if (dsc() == prDsc && doc().empty()) return true;
        return false;
    }
    // With one value given, equality on it is enough, whatever the row's other field holds. The
    // match is not partial, since the file has nothing to add.
    for (d->First(); !d->Eof(); d->Next())
        if (prDoc.empty() ? dsc() == prDsc : doc() == prDoc) return true;
    return false;
}

// Writes the given values without testing the row. After a partial match this changes only the
// blank field, since the other one is already equal.
void EPICompleta(TDAOFactory* d, const std::string& prDoc, const std::string& prDsc) {
    if (!prDoc.empty()) d->FN("BDDOCUMENTO").SetAsString(prDoc);
    if (!prDsc.empty()) d->FN("BDDESCRICAO").SetAsString(prDsc);
}

}  // namespace

// Follows the same order as EncontraMedico: pending rows, then the catalogue, then a new code from
// the server. This way equipment repeated across files resolves to one code.
bool TUtil_LeituraXML_SST::EncontraEPI(TKSST_BASE_EPIMGR* prDAOEPI, int& prCodEpi, const std::string& prDocAval,
                                       const std::string& prDscEPI) {
    TSQLMGR* cat = Catalogo("EPI", "select BDCODEPI, BDDOCUMENTO, BDDESCRICAO from KSST_BASE_EPI order by BDCODEPI");
    prDAOEPI->CheckAbreDataSetInicial();
    prCodEpi = 0;
    bool parcial = false;
    if (EPILocaliza(prDAOEPI, prDocAval, prDscEPI, parcial)) {
        prCodEpi = prDAOEPI->FN("BDCODEPI").AsInteger();
        // Only a partial match has a blank to fill; an exact one leaves the pending row untouched.
        if (parcial) {
            prDAOEPI->Edit();
            EPICompleta(prDAOEPI, prDocAval, prDscEPI);
            prDAOEPI->Post();
        }
    } else if (EPILocaliza(cat, prDocAval, prDscEPI, parcial)) {
        prCodEpi = cat->FN("BDCODEPI").AsInteger();
        // A partial catalogue match is copied into the pending rows before it is completed. An
        // exact one needs no pending row, and its code is enough.
        if (parcial) {
            prDAOEPI->Append();
            CopiaDAO(cat, prDAOEPI);
            EPICompleta(prDAOEPI, prDocAval, prDscEPI);
            prDAOEPI->Post();
            Importado("EPI " + IntToStr(prCodEpi));
        }
    } else {
        prCodEpi = TKSST_BASE_EPIMGR::GetCHAVE_Servidor();
        prDAOEPI->Append();
        prDAOEPI->FN("BDCODEPI").SetAsInteger(prCodEpi);
        EPICompleta(prDAOEPI, prDocAval, prDscEPI);
        prDAOEPI->Post();
        Importado("EPI " + IntToStr(prCodEpi));
    }
    return prCodEpi != 0;
}

// ------------------------------------------------------------------ service taker

bool TUtil_LeituraXML_SST::EncontraTomador(int& prCodTPCC, int prCodEmp, int prTpInsc, const std::string& prNrInsc) {
    prCodTPCC = 0;
    // Registration types other than 1 and 4 have no service taker to look for: the result is true
    // with code 0, so callers must accept 0 as a valid outcome.
    if (prTpInsc != 1 && prTpInsc != 4) return true;
    if (FSelecaoEmp.empty()) FSelecaoEmp = "-1";
    // Fetched without SQL so that the reference competence is set before the statement is opened.
    TSQLMGR* q = getObjSqlMgr("EncontraTomador", "Tomador");
    q->SetCompentencia(WP_REFERENCIA);
    // The inner join leaves out companies without a cost centre plan; the two error messages below
    // depend on that.
    AtualizaSQLObjSqlMgr(q, "select EMP.BDCODEMP, EMP.BDCODCENTROS, TOM.* from VW_TEMPRESAS_REF EMP inner join "
                            "KRH_BASE_TCUSTOM TOM on (TOM.BDCODCENTRO = EMP.BDCODCENTROS) where (EMP.BDCODEMP in (" +
                                FSelecaoEmp + "))");
    std::string tpDoc, nrDoc;
    ExtractTipoNumeroDoc(tpDoc, nrDoc, prNrInsc);
    // The search uses the masked number from ExtractTipoNumeroDoc, and includes the company
    // because the same taker may appear in the plans of several.
    if (q->SearchKey("BDCODEMP;BDCNPJTOM", {Variant(prCodEmp), Variant(nrDoc)})) {
        prCodTPCC = q->FN("BDCODTPCC").AsInteger();
        return prCodTPCC != 0;
    }
    // A row for the company alone shows that it has a plan, and its BDCODCENTRO goes into the
    // message. No row means the company has no plan.
    if (q->SearchKey("BDCODEMP", {Variant(prCodEmp)}))
        Erro(SSTFormato("Centro de custo de %s %s não encontrado no plano %d. Empresa %d.",
                        {tpDoc, nrDoc, q->FN("BDCODCENTRO").AsString(), IntToStr(prCodEmp)}));
    else
        Erro(SSTFormato("Plano de centro de custos não informado. Empresa %d. O local do ambiente informado no arquivo "
                        "está diferente do local da empresa.",
                        {IntToStr(prCodEmp)}));
    return false;
}

}  // namespace ondrel
