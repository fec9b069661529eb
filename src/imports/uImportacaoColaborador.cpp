/*
 * Turns one fixed-width line into an open contract row plus its satellite rows, kept in the record
 * managers until something else writes them. SetDadosRegistro drives it: it converts the line,
 * picks the employee or contributor pair, fills the contract row, runs the lookups, walks the
 * aggregated managers and posts. FDaoCol is the shared state: the lookups write their codes into
 * it and the satellite rules read them back, so the lookups must run after its Append and before
 * the walk. Functions not yet in the catalogue stay at code 0 until ClearListaZerada and then
 * AtualizaFuncaoDaoCol are called, in that order, once they have been written.
 */
#include "imports/uImportacaoColaborador.h"

#include <algorithm>

#include "contract/uRH_COLCONDBMGR.h"
#include "contract/uTransColDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uCidadeMGR.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uImportacao_Padrao_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uLogradouroMGR.h"
#include "framework/uPaisMGR.h"
#include "framework/uPublicas.h"
#include "imports/uLayoutImportacaoTXT.h"
#include "people/uFuncoes_TFucDBMGR.h"
#include "people/uPrepFNDBMGR.h"
#include "people/uRH_COLCON_PARTIDADBMGR.h"
#include "people/uRH_COL_DOCDBMGR.h"
#include "people/uRH_COL_HISTDBMGR.h"
#include "safety/uMandCipaDBMGR.h"
#include "terminations/uRescisaoDBMGR.h"
#include "unions_benefits/uKRH_EMP_VINC_COL_CONVDBMGR.h"

namespace ondrel {

namespace {

bool SemValorImp(const Variant& v) { return v.IsNullOrEmpty(); }
// Null, empty and 0 all read as 0, so callers can only test for a positive code, not for whether a
// value was present.
int InteiroImp(const Variant& v) { return SemValorImp(v) ? 0 : v.AsInteger(); }
// A lookup that found nothing (0 or less) is stored as null, so the column does not hold a code
// that matches no row.
Variant NuloSeNaoPositivo(int v) { return v > 0 ? Variant(v) : Variant::MakeNull(); }

// A column the manager lacks is skipped without an error. This lets one list of values serve
// managers with different columns, but a misspelt name also passes unnoticed.
void DefineCampoImp(TDAOFactory* prDao, const std::string& prColuna, const Variant& prValor) {
    if (TField* f = prDao->FindField(prColuna)) f->SetValue(prValor);
}

// Every manager a line may append rows to, the contract manager's aggregates depth first.
void ColetaArvore(TDAOFactory* prDao, std::vector<TDAOFactory*>& prLista) {
    // The manager goes in before its aggregates. SetDadosRegistro keeps a list of row counts
    // parallel to this one, so both rely on the order staying fixed during a line.
    prLista.push_back(prDao);
    for (TDAOFactory* f : GetAggregatesDAO(prDao)) ColetaArvore(f, prLista);
}

}  // namespace

// ClearListas also creates the city, country and street managers, so the lookups have them from
// construction on.
TImportacaoColaborador::TImportacaoColaborador(TComponent* AOwner) : TComponent(AOwner) { ClearListas(); }

TImportacaoColaborador::~TImportacaoColaborador() = default;

void TImportacaoColaborador::SetDaos(TFuncoes_TFucMGR* prFuncao, TRH_COLCONMGR* prColCol,
                                     TRH_COLCON_PARTIDAMGR* prPartidaCol, TRH_COLCONMGR* prColCon,
                                     TRH_COLCON_PARTIDAMGR* prPartidaCon) {
    FDaoFuncao = prFuncao;
    FDaoColCol = prColCol;
    FDaoPartidaCol = prPartidaCol;
    FDaoColCon = prColCon;
    FDaoPartidaCon = prPartidaCon;
    // The employee pair is current until a line chooses otherwise, so a lookup called before the
    // first line works against it.
    FDaoCol = prColCol;
    FDaoPartida = prPartidaCol;
}

int TImportacaoColaborador::GetLenghLayout() const { return kTamanhoLinhaColaboradorTXT; }

void TImportacaoColaborador::AddCampoFK(const std::string& prColuna) {
    // Names are kept in upper case because SetDaoAggregatesExtend compares them with upper-cased
    // column names; a duplicate is ignored.
    const std::string c = UpperCase(prColuna);
    if (std::find(FCamposFK.begin(), FCamposFK.end(), c) == FCamposFK.end()) FCamposFK.push_back(c);
}

void TImportacaoColaborador::ClearListas() {
    FPlanoHorario.clear();
    FPlanoFuncao.clear();
    FPlanoConvenio.clear();
    FPlanoCC.clear();
    FFuncoes.clear();
    FCentros.clear();
    FTiposMov.clear();
    // In FPaisBrasil and the two class codes, -1 means not read yet, while 0 means read and not
    // found. Resetting to 0 would stop them from being read again.
    FPaisBrasil = -1;
    FClasse1 = FClasse2 = -1;
    // The lookups' own caches go with them.
    FCidade.reset(TCidadeMGR::CreateMgr(nullptr, false));
    FPais.reset(TPaisMGR::CreateMgr(nullptr, false));
    FLogradouro.reset(TLOGRADOUROMGR::CreateMgr(nullptr, false));
}

void TImportacaoColaborador::ClearListaZerada() {
    // Erasing returns the next valid iterator, so the loop advances by itself only over entries it
    // keeps. Besides new functions, this drops descriptions that were searched without being
    // appended, and the next request for either queries the catalogue again.
    for (auto it = FFuncoes.begin(); it != FFuncoes.end();)
        it = it->second == 0 ? FFuncoes.erase(it) : std::next(it);
}

void TImportacaoColaborador::AddErro(const std::string& prTexto) {
    // Without a list assigned in FInconsist the message is dropped; a failed line then shows only
    // in the false that SetDadosRegistro returns.
    if (FInconsist) FInconsist->Add_Erro(prTexto);
}

void TImportacaoColaborador::AddAviso(const std::string& prTexto) {
    if (FInconsist) FInconsist->Add_Informativo(prTexto);
}

// ---- lookups

TSQLMGR* TImportacaoColaborador::Consulta(bool prCompetencia) {
    // The query is created at the first lookup with the FModulo of that moment, so FModulo must be
    // set before then. All lookups share this one query: read the result before calling anything
    // else that may run another.
    if (!FSQL) FSQL = std::make_unique<TSQLMGR>(nullptr, FModulo);
    if (prCompetencia) FSQL->SetCompentencia(GetRefMicro());
    return FSQL.get();
}

// The SQL must end right before the company code, which is appended here. A company without a row,
// or with a null plan, is cached as 0 and not queried again.
int TImportacaoColaborador::PlanoDaView(std::unordered_map<int, int>& prCache, int prEmp, const std::string& prSQL,
                                       const std::string& prColuna) {
    auto it = prCache.find(prEmp);
    if (it != prCache.end()) return it->second;
    TSQLMGR* q = Consulta(true);
    q->CommandText(prSQL + IntToStr(prEmp), 0);
    const int v = q->Eof() ? 0 : InteiroImp(q->FN(prColuna).AsVariant());
    prCache[prEmp] = v;
    return v;
}

int TImportacaoColaborador::GetCodClasse(int prGrupo) {
    // The reference makes the assignment below fill the cache directly. Any group other than 2
    // lands in FClasse1, so only 1 and 2 may be passed.
    int& c = prGrupo == 2 ? FClasse2 : FClasse1;
    if (c >= 0) return c;
    TSQLMGR* q = Consulta(false);
    q->CommandText("select first 1 * from krh_base_tclasse c where c.bdgrupocla = " + IntToStr(prGrupo), 0);
    c = q->Eof() ? 0 : InteiroImp(q->FN("BDCODCLA").AsVariant());
    return c;
}

std::string TImportacaoColaborador::GetDescTipoMov(int prTipo) {
    auto it = FTiposMov.find(prTipo);
    if (it != FTiposMov.end()) return it->second;
    TSQLMGR* q = Consulta(false);
    q->CommandText("select BDDESCTIPOMOV from KRH_BASE_TTIPOMOV where bdcodtipomov = " + IntToStr(prTipo), 0);
    const std::string d = q->Eof() ? "" : q->FN("BDDESCTIPOMOV").AsString();
    // An unknown type is cached with an empty description, so it too costs one query per run.
    FTiposMov[prTipo] = d;
    return d;
}

int TImportacaoColaborador::GetPlanoFuncao(int prEmp) {
    return PlanoDaView(FPlanoFuncao, prEmp, "select a.bdcodplafuc from vw_krh_base_tempvinc a where a.bdcodemp = ",
                       "BDCODPLAFUC");
}

int TImportacaoColaborador::GetCodPlanoConvenioEmp(int prEmp) {
    return PlanoDaView(FPlanoConvenio, prEmp, "select * from VW_KRHF_BASE_TEMPVINC where bdcodemp = ",
                       "BDCODPLACONVSAU");
}

int TImportacaoColaborador::GetPlanoCC(int prEmp) {
    return PlanoDaView(FPlanoCC, prEmp, "select * from VW_TEMPRESAS_REF where bdcodemp = ", "BDCODCENTROS");
}

int TImportacaoColaborador::GetCodFuncao(int prEmp, const std::string& prCBO, bool prArmazena,
                                         const std::string& prDescricao) {
    // This call uses the shared query as well, so it must come before the function search below
    // takes it over.
    const int plano = GetPlanoFuncao(prEmp);
    const std::string desc = Trim(prDescricao);
    int codigo = 0;
    if (plano > 0) {
        int cbo = 0;
        std::string soDigitos;
        for (char ch : prCBO)
            if (ch >= '0' && ch <= '9') soDigitos += ch;
        // Only the digits of the CBO count: "7152-10" becomes 715210. No digits, or a number too
        // large for an integer, gives 0, and the search then ignores the CBO.
        if (!TryStrToInt(soDigitos, cbo)) cbo = 0;
        // Plan 3, description "Pedreiro" and CBO 715210 give the key "3.PEDREIRO.715210". The plan
        // is part of the key because companies with different plans may use the same description.
        const std::string chave = IntToStr(plano) + "." + UpperCase(desc) + "." + IntToStr(cbo);
        auto it = FFuncoes.find(chave);
        if (it != FFuncoes.end()) {
            codigo = it->second;
        } else {
            TSQLMGR* q = Consulta(false);
            // The description comes from the file: quoted, never pasted.
            q->CommandText("select a.bdcodtfuc from KRH_FUNCOES_TFUC a where a.bdcodplafuc = " + IntToStr(plano) +
                               " and upper(a.bddesctfuc) = " + QuotedStr(UpperCase(desc)) +
                               (cbo != 0 ? " and a.bdcodcbo = " + IntToStr(cbo) : std::string()),
                           0);
            codigo = q->Eof() ? 0 : InteiroImp(q->FN("BDCODTFUC").AsVariant());
            // A new function is appended once: its key is cached with code 0 below, so later lines
            // with the same key hit the cache and add no second row.
            if (codigo <= 0 && prArmazena && FDaoFuncao) {
                FDaoFuncao->Append();
                FDaoFuncao->FN("BDCODPLAFUC").SetAsInteger(plano);
                FDaoFuncao->FN("BDDESCTFUC").SetAsString(desc);
                FDaoFuncao->FN("BDCODTFUC").SetAsInteger(0);
                if (cbo > 0) {
                    FDaoFuncao->FN("BDCODCBO").SetAsInteger(cbo);
                    FDaoFuncao->FN("BDCODCBOTSIN").SetAsInteger(1);
                }
                FDaoFuncao->Post();
                // Remembered so that a failure later in the same line can take the key out of the
                // cache together with the appended row.
                FFuncoesNovasLinha.push_back(chave);
            }
            if (codigo < 0) codigo = 0;
            FFuncoes[chave] = codigo;
        }
    }
    // The row is written only while it is open, so the method also works as a plain lookup. A
    // function still without a number leaves BDCODTFUC null but keeps plan and description, which
    // is how AtualizaFuncaoDaoCol recognises the row later.
    if (FDaoCol && (FDaoCol->State() == dsInsert || FDaoCol->State() == dsEdit)) {
        DefineCampoImp(FDaoCol, "BDCODPLAFUC", NuloSeNaoPositivo(plano));
        DefineCampoImp(FDaoCol, "BDCODTFUC", NuloSeNaoPositivo(codigo));
        DefineCampoImp(FDaoCol, "BDDESCFUNCAO", Variant(desc));
    }
    return codigo;
}

// The code is taken from the text as it is and not checked against the plan; text that is not a
// number gives 0. Unlike the function codes, a 0 is stored here as 0 and not as null.
int TImportacaoColaborador::GetCodHorario(int prEmp, const std::string& prCodigo) {
    int codigo = 0;
    if (!TryStrToInt(Trim(prCodigo), codigo)) codigo = 0;
    const int plano =
        PlanoDaView(FPlanoHorario, prEmp, "select BDCODPQUA from vw_KRHF_BASE_TEMPVINC where bdcodemp = ", "BDCODPQUA");
    if (FDaoCol && (FDaoCol->State() == dsInsert || FDaoCol->State() == dsEdit)) {
        DefineCampoImp(FDaoCol, "BDCODQH", Variant(codigo));
        DefineCampoImp(FDaoCol, "BDCODPQUA", Variant(plano));
    }
    return codigo;
}

int TImportacaoColaborador::GetCodTPCC(int prEmp, const std::string& prTexto) {
    const std::string texto = Trim(prTexto);
    int plano = 0, codigo = 0;
    if (!texto.empty()) {
        plano = GetPlanoCC(prEmp);
        const std::string chave = IntToStr(plano) + "." + texto;
        auto it = FCentros.find(chave);
        // With plan 0 there is nothing to search: the code stays 0 and nothing is cached.
        if (plano > 0 && it != FCentros.end()) {
            codigo = it->second;
        } else if (plano > 0) {
            TSQLMGR* q = Consulta(false);
            const std::string base = "select * from CENTROS_TPCC where BDCODCENTRO = " + IntToStr(plano);
            const bool digitos = std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
            int numero = 0;
            // Digits are tried first as the code, then as BDAPECTA. For "0012" the first search
            // looks for code 12 and, if there is none, the second looks for the exact text '0012'.
            // A number too large for an integer goes straight to the text search.
            if (digitos && TryStrToInt(texto, numero)) {
                q->CommandText(base + " and BDCODTPCC = " + IntToStr(numero), 0);
                if (!q->Eof()) codigo = InteiroImp(q->FN("BDCODTPCC").AsVariant());
            }
            if (codigo == 0) {
                q->CommandText(base + " and BDAPECTA = " + QuotedStr(texto), 0);
                // The text must match exactly one row. With two or more the cost centre would be a
                // guess, so the code stays 0.
                if (q->RecordCount() == 1) codigo = InteiroImp(q->FN("BDCODTPCC").AsVariant());
            }
            FCentros[chave] = codigo;
        }
    }
    // All three columns are written even for an empty text, which stores plan 0 and code 0; a
    // positive code is what later gives the line its TPrepFNMGR row.
    if (FDaoCol && (FDaoCol->State() == dsInsert || FDaoCol->State() == dsEdit)) {
        DefineCampoImp(FDaoCol, "BDCENTROCUSTO", Variant(texto));
        DefineCampoImp(FDaoCol, "BDCODCENTRO", Variant(plano));
        DefineCampoImp(FDaoCol, "BDCODTPCC", Variant(codigo));
    }
    return codigo;
}

// ---- one line

Variant TImportacaoColaborador::ValorContrato(const std::string& prColuna) {
    // Reads the contract row of the current line. A column the contract manager lacks comes back
    // as null, which the satellite rules treat as not filled in.
    TField* f = FDaoCol->FindField(prColuna);
    return f ? f->AsVariant() : Variant::MakeNull();
}

std::string TImportacaoColaborador::ManualCodCol() {
    // The contract's values that the manual key reads, on a record of their own (the contract
    // manager answers only for another record).
    if (!FRegistroChave) {
        FRegistroChave = std::make_unique<TSQLMGR>(nullptr, FModulo);
        // "first 0" returns no rows, so the statement only supplies four typed columns for a
        // record kept in memory.
        FRegistroChave->CommandTextInMemory(
            "select first 0 cast(null as integer) BDCODEMP, cast(null as varchar(14)) BDCPFCOL, cast(null as date) "
            "BDDATAADMCOL, cast(null as date) BDDATANASCCOL from rdb$database");
    }
    TSQLMGR* r = FRegistroChave.get();
    // One row serves the whole run: the first line appends it and later lines edit it. All four
    // columns are overwritten each time, nulls included, so nothing of the previous worker enters
    // the key.
    if (r->IsEmpty()) r->Append();
    else {
        r->First();
        r->Edit();
    }
    for (const char* c : {"BDCODEMP", "BDCPFCOL", "BDDATAADMCOL", "BDDATANASCCOL"}) r->FN(c).SetValue(ValorContrato(c));
    r->Post();
    return FDaoCol->GetValueManualCampo("BDCODCOL", Variant(0), r);
}

void TImportacaoColaborador::DefineChaveManual(TDAOFactory* prFilho) {
    // A child names its key column either BDCODCOL or BDCODCOLDEST; the one it has is found
    // through the matching BDAUTO column. Every satellite of the line gets the same key text, so
    // FManualCodCol must be computed before any of them is built.
    for (const std::string& chave : {std::string("BDCODCOL"), std::string("BDCODCOLDEST")}) {
        if (TField* a = prFilho->FindField("BDAUTO" + chave)) {
            a->SetAsString(FManualCodCol);
            DefineCampoImp(prFilho, "BDVALUE" + chave, Variant(0));
        }
    }
}

// Appends and posts a complete row by itself, so the child must not already have a row open. The
// key is set after the values so that they cannot overwrite it.
void TImportacaoColaborador::NovaLinhaSatelite(TDAOFactory* prFilho,
                                               const std::vector<std::pair<std::string, Variant>>& prValores) {
    prFilho->Append();
    for (const auto& [c, v] : prValores) DefineCampoImp(prFilho, c, v);
    DefineChaveManual(prFilho);
    prFilho->Post();
}

// Returns true when the column is dealt with here and must not be copied by name, false when the
// caller should copy it. It is called once per column of the child, so the managers that build
// whole rows do so at a single trigger column, such as BDCODEMP, and do nothing at the others;
// otherwise each column would add a row.
bool TImportacaoColaborador::ControlaManual(TDAOFactory* prFilho, const std::string& prColuna) {
    const std::string col = UpperCase(prColuna);
    const Variant emp = ValorContrato("BDCODEMP"), cod = ValorContrato("BDCODCOL");
    auto data = [&](const char* c) { return ValorContrato(c); };
    if (dynamic_cast<TKRH_EMP_VINC_COL_CONVMGR*>(prFilho)) {
        if (col == "BDCODEMP" && InteiroImp(ValorContrato("BDCODPLACONVSAU")) > 0) {
            const Variant adm = data("BDDATAADMCOL");
            const int refIni = SemValorImp(adm) ? 0 : TDateTime_QEV::GetAnoMes(adm.AsDateTime());
            const std::pair<const char*, const char*> pares[] = {{"BDCODOPERADORASAU", "BDCODCONVENIOSAU"},
                                                                 {"BDCODOPERADORAODO", "BDCODCONVENIOODO"}};
            // Each pair gives its own row, and only when both codes are positive, so a line yields
            // none, one or two rows. Operator 5 with convention 0 adds nothing.
            for (const auto& [op, conv] : pares) {
                const int o = InteiroImp(ValorContrato(op)), c = InteiroImp(ValorContrato(conv));
                if (o > 0 && c > 0)
                    NovaLinhaSatelite(prFilho, {{"BDCODEMP", emp},
                                                {"BDCODCOL", cod},
                                                {"BDCODPLACONVSAU", ValorContrato("BDCODPLACONVSAU")},
                                                {"BDREFINI", Variant(refIni)},
                                                {"BDCODOPERADORA", Variant(o)},
                                                {"BDCODCONVENIO", Variant(c)}});
            }
        }
        return true;
    }
    if (dynamic_cast<TTransColMGR*>(prFilho)) {
        // The trigger here is BDCODEMPDEST, as this child names its company and employee columns
        // with DEST. Without a transfer date there is no row.
        if (col == "BDCODEMPDEST" && !SemValorImp(data("BDDATATRF")))
            NovaLinhaSatelite(prFilho, {{"BDCODEMPDEST", emp},
                                        {"BDCODCOLDEST", cod},
                                        {"BDDATATRF", data("BDDATATRF")},
                                        {"BDCODPTRAN", ValorContrato("BDCODPTRAN")}});
        return true;
    }
    if (dynamic_cast<TMandCipaMGR*>(prFilho)) {
        if (col == "BDCODEMP" && !SemValorImp(data("BDINICIPA")))
            NovaLinhaSatelite(prFilho, {{"BDCODEMP", emp},
                                        {"BDCODCOL", cod},
                                        {"BDCODCIPA", Variant(0)},
                                        {"BDINICIPA", data("BDINICIPA")},
                                        {"BDFIMCIPA", data("BDFIMCIPA")}});
        return true;
    }
    if (dynamic_cast<TPrepFNMGR*>(prFilho)) {
        // Depends on the BDCODTPCC that GetCodTPCC wrote into the contract row; a cost centre not
        // found adds no row.
        if (col == "BDCODEMP" && InteiroImp(ValorContrato("BDCODTPCC")) > 0)
            NovaLinhaSatelite(prFilho, {{"BDCODEMP", emp},
                                        {"BDCODCOL", cod},
                                        {"BDORDEM", Variant(0)},
                                        {"BDCODCENTRO", ValorContrato("BDCODCENTRO")},
                                        {"BDCODTPCC", ValorContrato("BDCODTPCC")},
                                        {"BDDATAENTRADA", data("BDDATAADMCOL")},
                                        {"BDHORAENTRADA", Variant::MakeNull()},
                                        {"BDTIPO", Variant(0)}});
        return true;
    }
    if (dynamic_cast<TRescisaoMGR*>(prFilho)) {
        // Both a date and a positive BDCODPRES are required; either one alone adds no row.
        if (col == "BDDATARESCISAO" && !SemValorImp(data("BDDATARESCISAO")) &&
            InteiroImp(ValorContrato("BDCODPRES")) > 0) {
            // Without a notice date the termination date stands in for it: a termination on 31/03
            // with no notice gives 31/03 in both BDDATAAVPREVIO and BDDATANOTIF.
            const Variant aviso = SemValorImp(data("BDDATAAVPREVIO")) ? data("BDDATARESCISAO") : data("BDDATAAVPREVIO");
            NovaLinhaSatelite(prFilho, {{"BDCODEMP", emp},
                                        {"BDCODCOL", cod},
                                        {"BDDATARESCISAO", data("BDDATARESCISAO")},
                                        {"BDCODPRES", ValorContrato("BDCODPRES")},
                                        {"BDDATAAVPREVIO", aviso},
                                        {"BDDATANOTIF", aviso}});
        }
        return true;
    }
    if (dynamic_cast<TRH_COL_DOCMGR*>(prFilho) || dynamic_cast<TRH_COLCONMGR*>(prFilho)) {
        if (col != "BDCODUF") return false;
        // The caller has already opened this child's row, so the value is set directly. Returning
        // true keeps the copy by name from replacing it with the contract's BDCODUF.
        prFilho->FN("BDCODUF").SetValue(ValorContrato("BDCODUFCTPS"));
        return true;
    }
    if (dynamic_cast<TRH_COL_HISTMGR*>(prFilho)) {
        if (col != "BDCODPAIS") return false;
        // A country of 0 is not written, and returning true also keeps the 0 from being copied by
        // name.
        if (InteiroImp(ValorContrato("BDCODPAIS")) > 0) prFilho->FN("BDCODPAIS").SetValue(ValorContrato("BDCODPAIS"));
        return true;
    }
    return false;
}

namespace {
// Must name the same managers that ControlaManual builds whole rows for. One missing here would
// have a row opened by the caller before NovaLinhaSatelite appends its own.
bool TemRegraPropria(TDAOFactory* d) {
    return dynamic_cast<TKRH_EMP_VINC_COL_CONVMGR*>(d) || dynamic_cast<TTransColMGR*>(d) ||
           dynamic_cast<TMandCipaMGR*>(d) || dynamic_cast<TPrepFNMGR*>(d) || dynamic_cast<TRescisaoMGR*>(d);
}
}  // namespace

void TImportacaoColaborador::SetDaoAggregatesExtend(TDAOFactory* prPai) {
    for (TDAOFactory* filho : GetAggregatesDAO(prPai)) {
        // Only children of type taExtended receive rows, but the descent below continues through
        // the others too, since an extended manager may sit under one that is not.
        if (filho->GetTipoAgregacaoTreeView() == taExtended) {
            const bool propria = TemRegraPropria(filho);
            if (!propria) filho->Append();
            TClientDataSet* ds = filho->GetInstanceFactory();
            for (int i = 0; i < ds->FieldCount(); ++i) {
                const std::string nome = ds->Fields(i).FieldName();
                if (ControlaManual(filho, nome)) continue;
                if (propria) continue;
                // Values come from the contract row at every depth, not from the direct parent. A
                // column unknown to the contract keeps whatever the Append gave it.
                TField* origem = FDaoCol->FindField(nome);
                if (!origem) continue;
                const std::string u = UpperCase(nome);
                // For columns registered with AddCampoFK, a 0 means no reference and becomes null
                // in the child; in other columns a 0 is copied as a real value.
                if (std::find(FCamposFK.begin(), FCamposFK.end(), u) != FCamposFK.end() && !origem->IsNull() &&
                    origem->AsInteger() == 0)
                    ds->Fields(i).Clear();
                else
                    ds->Fields(i).SetValue(origem->AsVariant());
            }
            if (!propria) {
                DefineChaveManual(filho);
                filho->Post();
            }
        }
        SetDaoAggregatesExtend(filho);
    }
}

bool TImportacaoColaborador::SetDadosRegistro(const std::string& prLinha, int prIndice) {
    const std::string linha = IntToStr(prIndice + 1);
    TValoresLinhaTXT valores;
    try {
        // The conversion runs before any manager is touched, so a failure here has no rows to
        // remove.
        valores = ConverteLinhaColaboradorTXT(prLinha);
    } catch (const EConversaoImportacaoTXT& e) {
        std::string msg = e.Message;
        // The final period is removed because the text continues: "Valor inválido." is shown as
        // "Valor inválido. Linha: 3" and not with two periods.
        if (!msg.empty() && msg.back() == '.') msg.pop_back();
        AddErro("Erro ao importar colaborador: " + msg + ". Linha: " + linha);
        return false;
    }
    // 1. The record set: contributors by field 66.
    const bool contribuinte = ValorLinhaTXT(valores, "BDCONTRCOL").AsInteger() == 1;
    FDaoCol = contribuinte ? FDaoColCon : FDaoColCol;
    FDaoPartida = contribuinte ? FDaoPartidaCon : FDaoPartidaCol;
    // What the line may append to, and how much each held before it.
    std::vector<TDAOFactory*> arvore;
    // The tree is that of the pair just chosen. The function manager is added separately because
    // GetCodFuncao may also append to it for this line.
    ColetaArvore(FDaoCol, arvore);
    if (FDaoFuncao) arvore.push_back(FDaoFuncao);
    std::vector<int> antes;
    // The counts are taken before the first Append and are what the failure branch restores. A
    // manager not yet active counts as 0, so whatever it gains during the line is removed.
    for (TDAOFactory* d : arvore) antes.push_back(d->Active() ? d->RecordCount() : 0);
    FFuncoesNovasLinha.clear();
    try {
        // 2. The row and its columns.
        FDaoCol->Append();
        // Names starting with "#", such as "#PAISBRASIL", are values meant for this method and not
        // columns of the contract.
        for (const auto& [coluna, valor] : valores)
            if (coluna[0] != '#') DefineCampoImp(FDaoCol, coluna, valor);
        const int emp = ValorLinhaTXT(valores, "BDCODEMP").AsInteger();
        auto texto = [&](const char* c) { return Trim(ValorLinhaTXT(valores, c).IsNullOrEmpty() ? std::string() : ValorLinhaTXT(valores, c).AsString()); };
        DefineCampoImp(FDaoCol, "BDLOGRCOL", Variant(FLogradouro->GetSiglaLogImp(texto("BDLOGRCOL"))));
        auto cidade = [&](const std::string& prCidade, const std::string& prUF) {
            return prCidade.empty() ? Variant::MakeNull() : NuloSeNaoPositivo(FCidade->GetCodigoCidade(prCidade, prUF));
        };
        auto uf = [&](const std::string& prUF) { return NuloSeNaoPositivo(FCidade->GetCodUFSigla(prUF)); };
        // Without a BDNOMCID the RG state, CTPS state and birth city are stored as null even when
        // the line brings them. The spouse's birth city and the CNH state depend only on their own
        // fields.
        const bool temCidade = !texto("BDNOMCID").empty();
        DefineCampoImp(FDaoCol, "BDCODCID", cidade(texto("BDNOMCID"), texto("BDSIGLA")));
        DefineCampoImp(FDaoCol, "BDCODUFRG", temCidade ? uf(texto("BDSIGLAUFRG")) : Variant::MakeNull());
        const Variant ufCtps = temCidade ? uf(texto("BDSIGLAUFCTPS")) : Variant::MakeNull();
        DefineCampoImp(FDaoCol, "BDCODUFCTPS", ufCtps);
        DefineCampoImp(FDaoCol, "BDCODUF", ufCtps);
        DefineCampoImp(FDaoCol, "BDCODCIDNASC",
                       temCidade ? cidade(texto("BDNOMCIDNASC"), texto("BDSIGLANASC")) : Variant::MakeNull());
        DefineCampoImp(FDaoCol, "BDCODCIDNASCCONJ", cidade(texto("BDNOMCIDNASCCONJ"), texto("BDSIGLANASCCONJ")));
        DefineCampoImp(FDaoCol, "BDUFCNH", texto("BDSIGLAUFCNH").empty() ? Variant::MakeNull() : uf(texto("BDSIGLAUFCNH")));
        // Read at the first line and reused; ClearListas sets it back to -1 so that it is read
        // again.
        if (FPaisBrasil < 0) FPaisBrasil = FPais->GetCodigoPaisRais("10");
        DefineCampoImp(FDaoCol, "BDCODPAIS", Variant(ValorLinhaTXT(valores, "#PAISBRASIL").AsBoolean() ? FPaisBrasil : 0));
        DefineCampoImp(FDaoCol, "BDCODCLA", Variant(GetCodClasse(contribuinte ? 2 : 1)));
        DefineCampoImp(FDaoCol, "BDDESCTIPOMOV",
                       Variant(GetDescTipoMov(ValorLinhaTXT(valores, "BDTIPOADMCOL").AsInteger())));
        // From here the three lookups are called for what they write into the open row; their
        // return values are not needed.
        GetCodFuncao(emp, texto("BDCBO6DIG"), true, texto("BDDESCFUNCAO"));
        GetCodHorario(emp, GetCampoTxtLayoutColaborador(prLinha, 92));
        GetCodTPCC(emp, texto("BDCENTROCUSTO"));
        // 3. Derived values.
        DefineCampoImp(FDaoCol, "BDCODPLACONVSAU", Variant(GetCodPlanoConvenioEmp(emp)));
        DefineCampoImp(FDaoCol, "BDVALUEBDCODCOL", Variant(0));
        DefineCampoImp(FDaoCol, "BDAUTOBDCODCOL",
                       Variant(FDaoCol->GetValueManualCampo("BDCODCOL", ValorLinhaTXT(valores, "BDCODCOL"), nullptr)));
        // Reads company, CPF, admission and birth dates from the contract row, so it must follow
        // the column loop and precede the satellites that carry the key.
        FManualCodCol = ManualCodCol();
        // 4. Satellites.
        SetDaoAggregatesExtend(FDaoCol);
        // 5. Post.
        DefineCampoImp(FDaoCol, "BDCODUF", ValorContrato("BDCODUFCTPS"));
        DefineCampoImp(FDaoCol, "BDAUTOBDCODCOL", Variant(std::string()));
        FDaoCol->Post();
        return true;
    } catch (const Exception& e) {
        // Nothing of the line stays: its rows leave every manager and a new function its cache.
        for (size_t i = 0; i < arvore.size(); ++i) {
            TDAOFactory* d = arvore[i];
            // A row still open is cancelled first; only posted rows are then left to delete.
            if (d->State() == dsInsert || d->State() == dsEdit) d->Cancel();
            // Rows are removed from the end until the earlier count is reached: a manager that
            // held 5 rows and now holds 7 loses its last two. This relies on the line's rows
            // standing after the older ones.
            while (d->Active() && d->RecordCount() > antes[i]) {
                d->Last();
                d->Delete();
            }
        }
        // If the key stayed cached with code 0, the next line with the same function would take it
        // as already appended and the function would never be added.
        for (const std::string& k : FFuncoesNovasLinha) FFuncoes.erase(k);
        std::string msg = e.Message;
        if (!msg.empty() && msg.back() == '.') msg.pop_back();
        AddErro("Erro ao importar colaborador: " + msg + ". Linha: " + linha);
        return false;
    }
}

// ---- function fix-up

void TImportacaoColaborador::AtualizaFuncaoDaoCol() {
    // GetCodFuncao writes to whatever FDaoCol points to, so each record set is made current in
    // turn and the pair in use is put back at the end.
    TRH_COLCONMGR* const anterior = FDaoCol;
    TRH_COLCON_PARTIDAMGR* const anteriorPartida = FDaoPartida;
    const std::pair<TRH_COLCONMGR*, TRH_COLCON_PARTIDAMGR*> conjuntos[] = {{FDaoColCol, FDaoPartidaCol},
                                                                          {FDaoColCon, FDaoPartidaCon}};
    for (const auto& [col, partida] : conjuntos) {
        if (!col || !col->Active()) continue;
        FDaoCol = col;
        FDaoPartida = partida;
        for (col->First(); !col->Eof(); col->Next()) {
            // Selects rows that have a plan and a description but no function code, the state
            // GetCodFuncao leaves for a new function. The others are not opened.
            if (InteiroImp(col->FN("BDCODPLAFUC").AsVariant()) == 0 || InteiroImp(col->FN("BDCODTFUC").AsVariant()) != 0 ||
                Trim(col->FN("BDDESCFUNCAO").AsString()).empty())
                continue;
            // The row must be in edit before the call, otherwise GetCodFuncao would find the code
            // without storing it. A key still cached with 0 is answered from the cache, which is
            // why ClearListaZerada has to run first; a function the catalogue still lacks is
            // appended again.
            col->Edit();
            GetCodFuncao(col->FN("BDCODEMP").AsInteger(), col->FN("BDCBO6DIG").AsString(), true,
                         col->FN("BDDESCFUNCAO").AsString());
            if (InteiroImp(col->FN("BDCODTFUC").AsVariant()) != 0 && partida && partida->Active()) {
                const int emp = col->FN("BDCODEMP").AsInteger(), cod = col->FN("BDCODCOL").AsInteger();
                for (partida->First(); !partida->Eof(); partida->Next()) {
                    // The starting-data row is matched by company and employee code, and the
                    // search ends at the first match. It is touched only when a code was found.
                    if (partida->FN("BDCODEMP").AsInteger() != emp || partida->FN("BDCODCOL").AsInteger() != cod) continue;
                    partida->Edit();
                    partida->FN("BDCODPLAFUC").SetValue(col->FN("BDCODPLAFUC").AsVariant());
                    partida->FN("BDCODTFUC").SetValue(col->FN("BDCODTFUC").AsVariant());
                    partida->Post();
                    break;
                }
            }
            col->Post();
        }
    }
    FDaoCol = anterior;
    FDaoPartida = anteriorPartida;
}

}  // namespace ondrel
