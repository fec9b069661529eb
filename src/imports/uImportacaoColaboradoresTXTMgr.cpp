/*
 * Turns the employee and dependent text files into rows held by record managers, offers them for
 * confirmation and numbers new functions just before they are written. Execute builds the managers
 * through CriaDAONodos, then SetDados classifies each line and hands it to one of two builders,
 * which share one list of inconsistencies. FArrayDao owns the managers, while FAgregados records
 * which one hangs under which until SetAggregates links them. Inicializa must run before Execute,
 * because CriaDAONodos uses the builders it creates. ChamaProcessoTreeView ends both a normal and
 * a failed run.
 */
#include "imports/uImportacaoColaboradoresTXTMgr.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "contract/uRH_COLCONDBMGR.h"
#include "contract/uTransColDBMGR.h"
#include "framework/Encoding.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uEmpresasMGR.h"
#include "framework/uStatusProcesso.h"
#include "framework/uStringListReader.h"
#include "imports/uImportacaoColaborador.h"
#include "imports/uImportacaoDependente.h"
#include "imports/uLayoutImportacaoTXT.h"
#include "people/uDependentesColDBMGR.h"
#include "people/uFuncoes_TFucDBMGR.h"
#include "people/uKRH_EMP_TDEP_REFDBMGR.h"
#include "people/uPrepFNDBMGR.h"
#include "people/uRHF_COLCON_BANCODBMGR.h"
#include "people/uRHF_COLCON_CALCDBMGR.h"
#include "people/uRHF_COLCON_FGTSGPSDBMGR.h"
#include "people/uRHF_COL_CALCDBMGR.h"
#include "people/uRHF_CON_VINCDBMGR.h"
#include "people/uRH_COLCON_CADDBMGR.h"
#include "people/uRH_COLCON_DOCDBMGR.h"
#include "people/uRH_COLCON_DOCREFDBMGR.h"
#include "people/uRH_COLCON_FISDBMGR.h"
#include "people/uRH_COLCON_PARTIDADBMGR.h"
#include "people/uRH_COLCON_REFDBMGR.h"
#include "people/uRH_COLCON_VINCDBMGR.h"
#include "people/uRH_COL_ADMDBMGR.h"
#include "people/uRH_COL_DOCDBMGR.h"
#include "people/uRH_COL_FISDBMGR.h"
#include "people/uRH_COL_HISTDBMGR.h"
#include "people/uRH_COL_PARENTDBMGR.h"
#include "people/uRH_COL_VINCDBMGR.h"
#include "people/uRH_CON_DOCDBMGR.h"
#include "safety/uMandCipaDBMGR.h"
#include "terminations/uRescisaoDBMGR.h"
#include "unions_benefits/uKRH_EMP_VINC_COL_CONVDBMGR.h"
#include "unions_benefits/uKRH_EMP_VINC_DEP_CONVDBMGR.h"

namespace ondrel {

namespace {

// Columns that GetSqlVirtual declares as null integers. They give the contract managers a field of
// that name and type without reading it from the table, so a name removed here is a field the
// managers no longer have.
const char* const kColunasInteiras[] = {
    "BDCODCID",        "BDDDDCOL",          "BDDDDCELCOL",       "BDSEXOCOL",         "BDCORCOL",
    "BDCABELOSCOL",    "BDOLHOSCOL",        "BDTIPOSANGUECOL",   "BDCODUFRG",         "BDZONAELEICOL",
    "BDSECAOELEICOL",  "BDCODUF",           "BDCODUFCTPS",       "BDMODOPAGTOCOL",    "BDCODPAIS",
    "BDREFCOL",        "BDTIPOADMCOL",      "BDCODCIDNASCCONJ",  "BDCODCLA",          "BDESTCIVCOL",
    "BDGRAUINSTCOL",   "BDVINCEMPCOL",      "BDOCORRENCIACOL",   "BDFORMAPAGTOCOL",   "BDTIPOCOL",
    "BDCODPLAFUC",     "BDCODTFUC",         "BDCODSINTRAB",      "BDCODQH",           "BDCODPQUA",
    "BDCODPRES",       "BDCODCENTRO",       "BDCODTPCC",         "BDCODBAN",          "BDTIPOCTACOL",
    "BDDIASPRAZO1COL", "BDDIASPRAZO2COL",   "BDNROFOLHAREGCOL",  "BDCODTIPOCONTRATO", "BDCATEGORIACOL",
    "BDCODPLACONVSAU", "BDCODOPERADORASAU", "BDCODOPERADORAODO", "BDCODAG",           "BDCODCONVENIOSAU",
    "BDCODCONVENIOODO", "BDCODPTRAN",       "BDCODTIPOADMSOCIAL", "BDUFCNH"};
// Declared as numeric(15,6), which keeps up to six decimals for measures, hours, percentages and
// salary alike.
const char* const kColunasNumericas[] = {"BDALTURACOL",        "BDPESOCOL",        "BDHORASMENSAISCOL",
                                         "BDHORASSEMANAISCOL", "BDHORASDIARIASCOL", "BDSALINICOL",
                                         "BDPERCFGTSCOL",      "BDPERCINSALUBCOL",  "BDPERCPERCULCOL",
                                         "BDPERCNOTURNOCOL",   "BDPERCADISAL"};
// Declared as null dates, so a field with no date stays null and needs no placeholder day.
const char* const kColunasData[] = {
    "BDDATAEMIRGCOL",   "BDDATAEMIPISCOL",    "BDDATAEMICTPSCOL",   "BDVENCCNHCOL",   "BDDATACHEBRASILCOL",
    "BDDATAOPCAOFGTSCOL", "BDDATANASCCONJCOL", "BDDATABAIXACOL",    "BDDATAINIAQUICOL", "BDDATARESCISAO",
    "BDDATAAVPREVIO",   "BDDATAFIMPRAZO1COL", "BDDATAFIMPRAZO2COL", "BDINICIPA",      "BDFIMCIPA",
    "BDDATATRF",        "BDDATAEMICNH",       "BDDTPRIMCNH"};
// One group of text columns sharing a declared length; Tamanho becomes the n of varchar(n).
struct TTextosVirtuais {
    int Tamanho;
    std::vector<const char*> Colunas;
};
// The length is the limit of the field in the virtual query. The group of 14, for instance, yields
// "cast( null as varchar(14)) BDCPFCOL", so a longer value needs its column moved to a wider
// group.
const TTextosVirtuais kColunasTexto[] = {
    {1, {"BDDSERIECTPSCOL"}},
    {2,
     {"BDSIGLA", "BDSIGLAUFRG", "BDCATCNHCOL", "BDSIGLANASC", "BDNASCIONALIDADE", "BDSIGLANASCCONJ", "BDDIGCTADEPCOL",
      "BDSIGLAUFCTPS", "BDSIGLAUFCNH"}},
    {5, {"BDSINAISCOL", "BDNATURALIZADOCOL", "BDDESCCONTSINCOL", "BDDESCCONTASSCOL", "BDCALCVALTRANSCOL"}},
    {7, {"BDCBO6DIG"}},
    {8, {"BDORGEMIRGCOL", "BDDEFCOL", "BDDEFFIS", "BDDEFAUD", "BDDEFVIS", "BDDEFMEN", "BDREAB", "BDDEFINT", "BDCOTADEF"}},
    {9, {"BDCEPCOL"}},
    {10, {"BDCENTROCUSTO", "BDLIVROREGCOL"}},
    {11, {"BDNUMCOL", "BDCTPSCOL", "BDSERIECTPSCOL", "BDCNHCOL", "BDCTAFGTSCOL"}},
    {12, {"BDFICHAREGCOL"}},
    {13, {"BDRGCOL", "BDTITELEICOL"}},
    {14, {"BDCPFCOL", "BDPISCOL"}},
    {15, {"BDLOGRCOL", "BDFONECOL", "BDCELCOL", "BDCTADEPCOL"}},
    {16, {"BDRESERVISTACOL"}},
    {20, {"BDNROCONSPROCOL"}},
    {25, {"BDNOMCID", "BDNOMCIDNASC", "BDNOMCIDNASCCONJ"}},
    {40, {"BDDESCFUNCAO"}},
    {50, {"BDBAICOL"}},
    {60, {"BDENDCOL", "BDCOMPLCOL"}},
    {70, {"BDNOMCOL", "BDNOMPAICOL", "BDNOMMAECOL", "BDNOMCONJCOL"}},
    {100, {"BDDESCTIPOADMSOCIAL", "BDORGAOCNH", "BDDESCTIPOMOV"}},
    {200, {"BDEMAILCOL"}},
    {1000, {"BDAUTOBDCODCOL"}},
};

// A satellite in editing mode with the integration flag; by month in its by-reference form.
template <class M>
M* CriaSatelite(bool prPorMes) {
    // The choice is made at compile time by what M offers. A manager without CreateMgrRef still
    // compiles when prPorMes is true and simply falls through to the plain form below.
    if constexpr (requires { M::CreateMgrRef(nullptr, true, true); }) {
        if (prPorMes) return M::CreateMgrRef(nullptr, true, true);
    }
    // Managers differ in how many flags CreateMgr takes: the three-argument form is preferred, and
    // the two-argument one is used where M has no other. A new satellite type must offer at least
    // one of them.
    if constexpr (requires { M::CreateMgr(nullptr, true, true); }) return M::CreateMgr(nullptr, true, true);
    else return M::CreateMgr(nullptr, true);
}

}  // namespace

TImportacaoColaboradoresTXTMgr::TImportacaoColaboradoresTXTMgr(TComponent* AOwner) : TImportacao_Padrao_MGR(AOwner) {
    // The inherited pointer is aimed at this object's own list, so the base class and the builders
    // report into the same place.
    FInconsistencias_QEV = &FInconsist;
}

TImportacaoColaboradoresTXTMgr::~TImportacaoColaboradoresTXTMgr() {
    // The managers go first, while the rest of this object is still whole; the builders that were
    // given pointers to them follow.
    DestroyListaDao();
    delete FClassImpColab;
    delete FClassImpDep;
}

TImportacaoColaboradoresTXTMgr* TImportacaoColaboradoresTXTMgr::CreateMgr(TComponent* prOwner) {
    return Create<TImportacaoColaboradoresTXTMgr>(prOwner);
}

// Can be called again: the builders are created once and kept, and only their links to the shared
// list are set anew. The dependent builder gets no module name.
bool TImportacaoColaboradoresTXTMgr::Inicializa() {
    TImportacao_Padrao_MGR::Inicializa();
    if (!FClassImpColab) FClassImpColab = new TImportacaoColaborador(nullptr);
    if (!FClassImpDep) FClassImpDep = new TImportacaoDependente(nullptr);
    FClassImpColab->FInconsist = &FInconsist;
    FClassImpColab->FModulo = DataModuleName();
    FClassImpDep->FInconsist = &FInconsist;
    return true;
}

void TImportacaoColaboradoresTXTMgr::DestroyListaDao() {
    // Runs backwards through creation order, so satellites are unlinked and freed before the
    // parent they were created after.
    for (auto it = FArrayDao.rbegin(); it != FArrayDao.rend(); ++it) {
        RemoveAggregatesDAO(*it);
        delete *it;
    }
    // The lists and the typed pointers refer to the objects just freed. All are reset here so that
    // a second call, or ChamaProcessoTreeView after a failed CriaDAONodos, finds null instead of a
    // dead manager.
    FArrayDao.clear();
    FAgregados.clear();
    FListaDAO.clear();
    FDAOEmp = nullptr;
    FDaoFuncao = nullptr;
    FDaoColCol = FDaoColCon = nullptr;
    FDaoPartidaCol = FDaoPartidaCon = nullptr;
    FDaoDep = nullptr;
    FDaoVincDep = nullptr;
    FDaoDepRef = nullptr;
}

TDAOFactory* TImportacaoColaboradoresTXTMgr::AddDaoFactory(TDAOFactory* prDao, bool prExtend,
                                                          const std::string& prChave) {
    // Ownership is recorded before the preparation, so if PreparaDAOImportacao throws,
    // DestroyListaDao still frees the manager. prChave names the column passed on as the
    // satellite's key.
    FArrayDao.push_back(prDao);
    if (prExtend) PreparaDAOImportacao(prDao, "", false, true, prChave);
    return prDao;
}

// Builds a query that returns no rows ("first 0") but describes every field a contract row needs.
// The first columns come from KRH_EMP_TCOLCON with their real types, and the rest are typed nulls
// from the tables above. A column named twice would appear twice in the result, so check both
// places before adding one.
std::string TImportacaoColaboradoresTXTMgr::GetSqlVirtual() const {
    std::vector<std::string> cols = {"BDCODTIPO",     "BDCODIMP",      "BDCODCOL",      "BDCODCIDNASC", "BDDATANASCCOL",
                                     "BDDATACADCOL",  "BDDATAADMCOL",  "BDCONTRCOL"};
    for (const char* c : kColunasInteiras) cols.push_back(std::string("cast( null as integer) ") + c);
    for (const char* c : kColunasNumericas) cols.push_back(std::string("cast( null as numeric(15,6)) ") + c);
    for (const char* c : kColunasData) cols.push_back(std::string("cast( null as date) ") + c);
    for (const auto& t : kColunasTexto)
        for (const char* c : t.Colunas) cols.push_back("cast( null as varchar(" + IntToStr(t.Tamanho) + ")) " + c);
    cols.push_back("cast(null as integer) BDVALUEBDCODCOL");
    std::string sql = "select first 0 BDCODEMP";
    for (const auto& c : cols) sql += "," + c;
    return sql + " from KRH_EMP_TCOLCON";
}

// Same idea for dependents: "tab.*" brings the real columns of prTabela, and the casts add the
// ones listed after it. "first 0" keeps existing dependents out of the import.
std::string TImportacaoColaboradoresTXTMgr::GetSqlVirtualDep(const std::string& prTabela) {
    return "select first 0 tab.*, cast(null as integer) BDCODPLACONVSAU, cast(null as integer) BDCODOPERADORASAU, "
           "cast(null as integer) BDCODOPERADORAODO, cast(null as integer) BDCODCONVENIOSAU, cast(null as integer) "
           "BDCODCONVENIOODO ,cast(null as varchar(1000)) BDAUTOBDCODDPN,cast(null as integer) BDVALUEBDCODDPN,cast(null "
           "as integer) BDIDCOLKALVO,cast(null as integer) BDREFDPN,cast(null as integer) BDPARENESCODPN,cast(null as "
           "varchar(40)) BDNOMEDPN,cast(null as date) BDDATANASCDPN,cast(null as varchar(14)) BDCPFDPN,cast(null as "
           "varchar(5)) BDINVALIDODPN from " +
           prTabela + " tab";
}

// Builds the satellite tree of one contract manager in two levels: the by-month tables hang under
// TRH_COLCON_REFMGR, which itself hangs under prCol, and the others hang directly under prCol.
// Links are only noted in FAgregados here; SetAggregates makes them later.
void TImportacaoColaboradoresTXTMgr::CriaSatelites(TRH_COLCONMGR* prCol, bool prContribuintes,
                                                  TRH_COLCON_PARTIDAMGR*& prPartida) {
    auto sat = [&](TDAOFactory* d, const std::string& chave = "BDCODCOL") { return AddDaoFactory(d, true, chave); };
    auto liga = [&](TDAOFactory* pai, TDAOFactory* filho) { FAgregados.emplace_back(pai, filho); };
    TDAOFactory* ref = sat(CriaSatelite<TRH_COLCON_REFMGR>(true));
    liga(prCol, ref);
    liga(ref, sat(CriaSatelite<TRHF_COLCON_BANCOMGR>(true)));
    liga(ref, sat(CriaSatelite<TRHF_COLCON_FGTSGPSMGR>(true)));
    liga(ref, sat(CriaSatelite<TRHF_COL_CALCMGR>(true)));
    liga(ref, sat(CriaSatelite<TRHF_COLCON_CALCMGR>(true)));
    // The one by-month table that depends on the kind of contract; the other by-month satellites
    // are the same for employees and contributors.
    liga(ref, prContribuintes ? sat(CriaSatelite<TRHF_CON_VINCMGR>(true)) : sat(CriaSatelite<TRH_COL_VINCMGR>(true)));
    liga(ref, sat(CriaSatelite<TRH_COLCON_VINCMGR>(true)));
    liga(ref, sat(CriaSatelite<TRH_COLCON_CADMGR>(true)));
    liga(ref, sat(CriaSatelite<TRH_COLCON_DOCREFMGR>(true)));
    liga(ref, sat(CriaSatelite<TRH_COLCON_FISMGR>(true)));
    prPartida = nullptr;
    // Keeps the typed pointer in prPartida before the manager is reduced to a plain TDAOFactory,
    // because CriaDAONodos later hands it to the employee builder.
    auto partida = [&]() {
        prPartida = CriaSatelite<TRH_COLCON_PARTIDAMGR>(false);
        return sat(prPartida);
    };
    std::vector<TDAOFactory*> ordem;
    if (!prContribuintes) {
        // A braced list is evaluated from left to right, so the managers enter FArrayDao in the
        // order written. Replacing it with function arguments would lose that guarantee.
        ordem = {sat(CriaSatelite<TRH_COL_DOCMGR>(false)), sat(CriaSatelite<TRH_COLCON_DOCMGR>(false)),
                 sat(CriaSatelite<TRH_COL_FISMGR>(false)), sat(CriaSatelite<TRH_COL_HISTMGR>(false)),
                 sat(CriaSatelite<TRH_COL_ADMMGR>(false)), sat(CriaSatelite<TRH_COL_PARENTMGR>(false))};
        ordem.push_back(partida());
    } else {
        // Contributors have TRH_CON_DOCMGR in front, and TRH_COL_PARENTMGR comes after the partida
        // manager instead of before it.
        ordem = {sat(CriaSatelite<TRH_CON_DOCMGR>(false)),   sat(CriaSatelite<TRH_COL_DOCMGR>(false)),
                 sat(CriaSatelite<TRH_COLCON_DOCMGR>(false)), sat(CriaSatelite<TRH_COL_FISMGR>(false)),
                 sat(CriaSatelite<TRH_COL_HISTMGR>(false)),   sat(CriaSatelite<TRH_COL_ADMMGR>(false))};
        ordem.push_back(partida());
        ordem.push_back(sat(CriaSatelite<TRH_COL_PARENTMGR>(false)));
    }
    ordem.push_back(sat(CriaSatelite<TPrepFNMGR>(false)));
    ordem.push_back(sat(TRescisaoMGR::CreateMgr(nullptr, trcNormal, true, true)));
    ordem.push_back(sat(CriaSatelite<TMandCipaMGR>(false)));
    // This table is tied to the contract by BDCODCOLDEST, not by the default BDCODCOL, so the key
    // has to be named.
    ordem.push_back(sat(CriaSatelite<TTransColMGR>(false), "BDCODCOLDEST"));
    ordem.push_back(sat(CriaSatelite<TKRH_EMP_VINC_COL_CONVMGR>(false)));
    for (TDAOFactory* d : ordem) liga(prCol, d);
}

void TImportacaoColaboradoresTXTMgr::CriaDAONodos() {
    // Starting from nothing lets the import run again on the same object without keeping rows or
    // links of the previous run.
    DestroyListaDao();
    // Owned like the others but linked to no node: it belongs neither to the result list nor to
    // any parent in FAgregados.
    FDAOEmp = TEmpresasMGR::CreateMgr(nullptr, false);
    FArrayDao.push_back(FDAOEmp);
    // 1. Functions.
    FDaoFuncao = TFuncoes_TFucMGR::CreateMgr(nullptr, false, true);
    FArrayDao.push_back(FDaoFuncao);
    PreparaDAOImportacao(FDaoFuncao, "Funções", true, false, "");
    // Opens the manager with the table's columns and no rows, so what it holds afterwards are only
    // functions added by this import.
    FDaoFuncao->CommandText("select first 0 * from KRH_FUNCOES_TFUC", 0);
    // 2, 3. Employees and contributors; a zero in these columns reaches the satellites as null.
    for (const char* c : {"BDCODPQUA", "BDCODSINTRAB", "BDCODQH", "BDCODCENTRO", "BDCODTPCC", "BDCODBAN", "BDCODAG"})
        FClassImpColab->AddCampoFK(c);
    // Both contract nodes are built the same way and differ only in the description and in their
    // satellites. The manager is registered before it is prepared, so a failure on the way does
    // not leak it.
    auto contrato = [&](const char* prDescricao) {
        TRH_COLCONMGR* c = TRH_COLCONMGR::CreateMgr(nullptr, false, true);
        FArrayDao.push_back(c);
        PreparaDAOImportacao(c, prDescricao, true, false, "");
        c->SetAddVerbasImportacao(true);
        // With no company chosen (FCodEmp 0) the existing contracts are not set here.
        if (FCodEmp > 0) c->SetDAOColConExistentes(Variant(FCodEmp), "");
        c->CommandText(GetSqlVirtual(), 0);
        return c;
    };
    FDaoColCol = contrato("Cadastros de colaboradores");
    CriaSatelites(FDaoColCol, false, FDaoPartidaCol);
    FDaoColCon = contrato("Cadastros de contribuintes");
    CriaSatelites(FDaoColCon, true, FDaoPartidaCon);
    // 4. Dependents.
    FDaoDep = TDependentesColMGR::CreateMgr(nullptr, true, true);
    FArrayDao.push_back(FDaoDep);
    PreparaDAOImportacao(FDaoDep, "Cadastros de dependentes", true, false, "");
    FDaoDep->CommandText(GetSqlVirtualDep(FDaoDep->TableName()), 0);
    FDaoVincDep = TKRH_EMP_VINC_DEP_CONVMGR::CreateMgr(nullptr, true, true);
    AddDaoFactory(FDaoVincDep, true, "BDCODDPN");
    FDaoDepRef = CriaSatelite<TKRH_EMP_TDEP_REFMGR>(true);
    AddDaoFactory(FDaoDepRef, true, "BDCODDPN");
    FAgregados.emplace_back(FDaoDep, FDaoVincDep);
    FAgregados.emplace_back(FDaoDep, FDaoDepRef);

    // Must come after the last entry in FAgregados; a pair added later would stay unlinked until
    // the next call.
    SetAggregates();
    FClassImpDep->FDaoDep = FDaoDep;
    FClassImpDep->FDaoVincDep = FDaoVincDep;
    FClassImpDep->FDaoDepRef = FDaoDepRef;
    FClassImpDep->ClearListas();
    FClassImpColab->ClearListas();
    // The builders receive the managers last, once these are open and linked. Lines must not reach
    // SetDados before this point.
    FClassImpColab->SetDaos(FDaoFuncao, FDaoColCol, FDaoPartidaCol, FDaoColCon, FDaoPartidaCon);
}

void TImportacaoColaboradoresTXTMgr::SetAggregates() {
    TImportacao_Padrao_MGR::SetAggregates();
    for (const auto& [pai, filho] : FAgregados) {
        // A pair already linked is skipped, so calling this again, or having the base link it
        // first, does not add the same child twice.
        const auto& ja = GetAggregatesDAO(pai);
        if (std::find(ja.begin(), ja.end(), filho) == ja.end()) AddAggregateDAO(pai, filho);
    }
}

void TImportacaoColaboradoresTXTMgr::SetListaDAOInconsistencias() { TImportacao_Padrao_MGR::SetListaDAOInconsistencias(); }

void TImportacaoColaboradoresTXTMgr::SetSqlAuxiliares() {
    // Needs FDAOEmp, so it runs after CriaDAONodos; it loads the codes of all companies.
    FDAOEmp->CommandText("select BDCODEMP from TEMPRESAS", 0);
}

void TImportacaoColaboradoresTXTMgr::SetDados(const std::string& prLinha, const std::string& prPalavra, int prIndice) {
    // The layouts count the file's characters, one byte each in its code page: an accented name
    // must not move the fields after it nor change the line's length.
    const std::string linha = Utf8ToWin1252(prLinha);
    // A refused line goes to neither builder. The classifier received the list of inconsistencies
    // and the line's index, so the builders have nothing to do for it.
    switch (ClassificaLinhaTXT(linha, prIndice, prPalavra, &FInconsist)) {
        case tltColaborador: FClassImpColab->SetDadosRegistro(linha, prIndice); break;
        case tltDependente: FClassImpDep->SetDadosRegistro(linha, prIndice); break;
        case tltRecusada: break;
    }
}

void TImportacaoColaboradoresTXTMgr::Execute() {
    // 1. The files that exist.
    std::vector<std::pair<std::string, std::string>> arquivos;
    // A missing edit, an empty path and a path that does not exist are all treated alike: that
    // file is left out, and the other can still be imported alone.
    auto existe = [](TEdit* e) { return e && !e->Text().empty() && std::filesystem::exists(e->Text()); };
    if (existe(FArquivo)) arquivos.emplace_back(FArquivo->Text(), "colaboradores");
    if (existe(FArquivoDep)) arquivos.emplace_back(FArquivoDep->Text(), "dependentes");
    // 2, 3.
    SetCriaBarra(Owner(), 3)->SetCaption("Extraindo dados...");
    try {
        CriaDAONodos();
        SetSqlAuxiliares();
        CreateSLArquivo();
        // 4. Each line stands alone: a line that fails leaves nothing and the reading goes on.
        for (const auto& [arquivo, palavra] : arquivos) {
            // Cancelling stops the reading but not the method: rows built so far still reach
            // ChamaProcessoTreeView. The check is repeated per line below, as the inner break
            // leaves only one file.
            if (Cancelado()) break;
            if (!std::filesystem::exists(arquivo)) continue;
            SetSLArquivo(arquivo);
            const int n = GetSLArquivo()->Count();
            for (int i = 0; i < n; ++i) {
                // Integer percentage of the lines, counted from one: with n = 3 it shows 33, 66
                // and 100. An empty file never enters the loop, so n is not zero here.
                GetStatus()->SetPosPrimario((i + 1) * 100 / n);
                if (Cancelado()) break;
                SetDados(GetSLArquivo()->Linha(i), palavra, i);
            }
        }
    } catch (...) {
        // The bar is closed and the rows read so far are offered before the error goes on to the
        // caller.
        SetFinalizaBarra();
        ChamaProcessoTreeView();
        throw;
    }
    // 5.
    SetFinalizaBarra();
    ChamaProcessoTreeView();
}

void TImportacaoColaboradoresTXTMgr::ChamaProcessoTreeView() {
    TImportacao_Padrao_MGR::ChamaProcessoTreeView();
    FFormResultado = nullptr;
    // Treats a null or unopened manager as zero rows, which is what an error early in CriaDAONodos
    // leaves behind.
    auto linhas = [](TDAOFactory* d) { return d && d->Active() ? d->RecordCount() : 0; };
    // Functions are not counted: with no employee, contributor or dependent row there is nothing
    // to offer, even if a function was added.
    if (linhas(FDaoColCol) + linhas(FDaoColCon) + linhas(FDaoDep) == 0) {
        DlgInfOk("Não há dados a serem importados!");
        return;
    }
    // The order matters: functions come before the contracts that use their codes, and contracts
    // before dependents. Satellites are not listed because they follow their parents.
    FListaDAO = {FDaoFuncao, FDaoColCol, FDaoColCon, FDaoDep};
    FDaoDep->SetDAOImpColab(FDaoColCol);
    FDaoDep->SetDaoImpContr(FDaoColCon);
    FListaObj = {&FInconsist, FClassImpColab, FClassImpDep};
    AbreFormResultado("TfrImportacaoColaboradoresTreeView");
}

void TImportacaoColaboradoresTXTMgr::BeforePostTrocaChave(TDAOFactory* prNodo) {
    // Called for any node, but only an open function node needs numbering.
    if (prNodo != FDaoFuncao || !FDaoFuncao->Active()) return;
    // Each new function takes the next free code of its plan, read in the write's transaction.
    TFBConnection& conn = Connection();
    std::unordered_map<int, int> proximo;
    for (FDaoFuncao->First(); !FDaoFuncao->Eof(); FDaoFuncao->Next()) {
        // A function that already has a code keeps it; zero marks the ones still to be numbered.
        if (FDaoFuncao->FN("BDCODTFUC").AsInteger() != 0) continue;
        const int plano = FDaoFuncao->FN("BDCODPLAFUC").AsInteger();
        auto it = proximo.find(plano);
        if (it == proximo.end()) {
            // The table is asked once per plan and the map counts on from there. If plan 3 has 17
            // as its highest code, two new functions get 18 and 19; a plan with no functions
            // starts at 1.
            const Variant v =
                conn.QueryValue("select coalesce(max(bdcodtfuc), 0) from KRH_FUNCOES_TFUC where bdcodplafuc = ?",
                                {Variant(plano)});
            it = proximo.emplace(plano, v.IsNullOrEmpty() ? 0 : v.AsInteger()).first;
        }
        FDaoFuncao->Edit();
        FDaoFuncao->FN("BDCODTFUC").SetAsInteger(++it->second);
        FDaoFuncao->Post();
    }
    // Written now, so that the contracts find their functions' codes before they are written.
    // (Writing them again with the node changes nothing: rows are matched by their key.)
    GravaNodo(FDaoFuncao, FDaoFuncao->GetDescricaoTreeViewImportacao());
    // Runs only after the codes are final, since the contracts take their function's code from
    // these rows.
    FClassImpColab->ClearListaZerada();
    FClassImpColab->AtualizaFuncaoDaoCol();
}

}  // namespace ondrel
