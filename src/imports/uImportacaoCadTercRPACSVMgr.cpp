/*
 * Imports self-employed workers from a UTF-8 text file, one per line with fields separated by ";",
 * writing a row for each worker into every one of the managers' tables. Inicializa creates the
 * managers and has to run before Execute, which opens the transaction, walks the lines and commits
 * once at the end. Each line goes through SeparaCampos to InseriuRegistro, which appends the rows,
 * fills and validates them, posts them and calls Commit to write them under a savepoint. A refused
 * line is cancelled and listed, and the run goes on with the next. City, state and occupation
 * look-ups are cached for the length of a run.
 */
#include "imports/uImportacaoCadTercRPACSVMgr.h"

#include <array>
#include <filesystem>
#include <memory>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/Encoding.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uStatusProcesso.h"
#include "framework/uTerceiroMGR.h"
#include "framework/uTerceiro_RHMGR.h"
#include "framework/uTerceiro_RefMGR.h"
#include "people/uKRH_BASE_TTERC_DOCREFDBMGR.h"
#include "people/uKRH_BASE_TTERC_FISDBMGR.h"
#include "people/uKRH_BASE_TTERC_FISREFDBMGR.h"
#include "people/uKRH_BASE_TTERC_PARENTDBMGR.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "people/uTerc_BancoDBMGR.h"
#include "people/uTerc_DocDBMGR.h"
#include "people/uTerc_FgtsGpsDBMGR.h"
#include "people/uTerc_IMGDBMGR.h"
#include "people/uTerc_RefDBMGR.h"
#include "people/uTerc_VincDBMGR.h"

namespace ondrel {

namespace {

// The general entry that closes a refused line. When a field is the cause, the specific message
// has already been listed before this one.
const char* const kRefusadoRPA = "Registro não importado, por favor verifique o arquivo.";

// The thirteen tables, in the order of their managers' rows.
const std::vector<std::string> kTabelasRPA = {
    "TTERCEIRO",          "TTERCEIRO_REF",           "TTERCEIRO_RH",         "KRH_BASE_TTERC_IMG",
    "KRH_BASE_TTERC_REF", "KRH_BASE_TTERC_DOC",      "KRH_BASE_TTERC_VINC",  "KRHF_BASE_TTERC_BANCO",
    "KRHF_BASE_TTERC_FGTSGPS", "KRH_BASE_TTERC_FIS", "KRH_BASE_TTERC_FISREF", "KRH_BASE_TTERC_PARENT",
    "KRH_BASE_TTERC_DOCREF"};

// Counts every byte that is not a UTF-8 continuation byte (binary 10xxxxxx), which gives one per
// character: "São" takes 4 bytes and counts 3. The layout's limits are in characters, so size()
// would reject accented text too early.
size_t CaracteresRPA(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first prN characters (not bytes) of a UTF-8 text.
std::string PrefixoRPA(const std::string& s, size_t prN) {
    size_t n = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // The stop comes at the first byte of the character after the last one wanted, so a
            // multi-byte character is not cut in half. For "São" and prN 2 the loop stops at "o"
            // with i = 3 and returns "Sã". A text shorter than prN comes back whole.
            if (n == prN) break;
            ++n;
        }
    }
    return s.substr(0, i);
}

// The shape is tested before the conversion: exactly ten characters with "/" at positions 2 and 5.
// "1/2/2023" is therefore refused for its length of 8, and "01/02/23" as well, before TryStrToDate
// sees them. The size test also has to come first because s[2] and s[5] are read after it.
bool DataRPA(const std::string& prTexto, TDateTime& prData) {
    const std::string s = Trim(prTexto);
    if (s.size() != 10 || s[2] != '/' || s[5] != '/') return false;
    return TryStrToDate(s, prData);
}

// A percentage with "," as decimal separator, strictly; false for anything else.
bool PercentualRPA(const std::string& prTexto, double& prValor) {
    const std::string s = Trim(prTexto);
    if (s.empty()) return false;
    // One leading "-" is skipped; a sign anywhere else, a "+", a "." or a second comma fails the
    // scan below. "12,5" gives 12.5 and ",5" gives 0.5, while "1.234,5" is refused.
    size_t i = s[0] == '-' ? 1 : 0;
    bool digito = false, virgula = false;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] >= '0' && s[k] <= '9') digito = true;
        else if (s[k] == ',' && !virgula) virgula = true;
        else return false;
    }
    // Catches texts made of signs alone, such as "-" or ",", which pass the scan but hold no
    // number.
    if (!digito) return false;
    prValor = std::strtod(StringReplace(s, ",", ".", rfReplaceAll).c_str(), nullptr);
    return true;
}

// The result tells a readable number from anything else; callers use it to choose between the
// value and a default, a warning or a refusal.
bool InteiroRPA(const std::string& s, int& v) { return TryStrToInt(Trim(s), v); }

}  // namespace

TImportacaoCadTercRPACSVMgr::TImportacaoCadTercRPACSVMgr(TComponent* AOwner) : TImportacao_Padrao_MGR(AOwner) {
    // Messages go to this object's own list, so the pointer needs no allocation or release here.
    FInconsistencias_QEV = &FInconsist;
}

TImportacaoCadTercRPACSVMgr::~TImportacaoCadTercRPACSVMgr() = default;

TImportacaoCadTercRPACSVMgr* TImportacaoCadTercRPACSVMgr::CreateMgr(TComponent* prOwner) {
    return Create<TImportacaoCadTercRPACSVMgr>(prOwner);
}

bool TImportacaoCadTercRPACSVMgr::Inicializa() {
    TImportacao_Padrao_MGR::Inicializa();
    // All thirteen on the HR editing module: the worker's rows share its transaction.
    const std::string modulo = familia_rh::ModuloCatalogo(true);
    // Execute and Commit take their connection from this manager. A manager on another connection
    // would write outside the savepoint and the run's transaction, and its row would survive a
    // rollback of the worker.
    FTerceiroDAO = TTERCEIROMGR::CreateMgrFirst0(this, true, modulo);
    FTerceiro_RefDAO = TTERCEIRO_REFMGR::CreateMgrRefFirst0(this, true, modulo);
    FTerceiro_RHDao = TTERCEIRO_RHMGR::CreateMgrFirst0(this, true, modulo);
    FTerc_IMGDao = TTerc_IMGMGR::CreateMgrFirst0(this, true);
    FTerc_RefDao = TTerc_RefMGR::CreateMgrRefFirst0(this, true);
    FTerc_DocDAO = TTerc_DocMGR::CreateMgrFirst0(this, true);
    FTerc_VincDAO = TTerc_VincMGR::CreateMgrRefFirst0(this, true);
    FTerc_BancoDAO = TTerc_BancoMGR::CreateMgrRefFirst0(this, true);
    FTerc_FGTSGPSDAO = TTerc_FgtsGpsMGR::CreateMgrRefFirst0(this, true);
    FFisicoDAO = TKRH_BASE_TTERC_FISMGR::CreateMgrFirst0(this, true);
    FFisicoREFDAO = TKRH_BASE_TTERC_FISREFMGR::CreateMgrRefFirst0(this, true);
    FParenteDAO = TKRH_BASE_TTERC_PARENTMGR::CreateMgrFirst0(this, true);
    FTerc_DocRefDAO = TKRH_BASE_TTERC_DOCREFMGR::CreateMgrRefFirst0(this, true);
    return true;
}

const std::vector<std::string>& TImportacaoCadTercRPACSVMgr::Tabelas() { return kTabelasRPA; }

// The single list that DAOAppend, DAOPost, DAOCancel, DescartaLinhas and Commit walk. A manager
// left out here would get no row and no write. Commit writes in this order, with the master's row
// first, and kTabelasRPA names the tables in the same order, so the two have to change together.
std::vector<TDAOFactory*> TImportacaoCadTercRPACSVMgr::Managers() const {
    return {FTerceiroDAO, FTerceiro_RefDAO, FTerceiro_RHDao, FTerc_IMGDao,     FTerc_RefDao,
            FTerc_DocDAO, FTerc_VincDAO,    FTerc_BancoDAO,  FTerc_FGTSGPSDAO, FFisicoDAO,
            FFisicoREFDAO, FParenteDAO,     FTerc_DocRefDAO};
}

void TImportacaoCadTercRPACSVMgr::DAOAppend() {
    for (TDAOFactory* m : Managers()) m->Append();
}

// Posting keeps the rows in the managers as pending; the database receives them when Commit calls
// GravaPendentes. Managers that are not inserting or editing are passed over.
void TImportacaoCadTercRPACSVMgr::DAOPost() {
    for (TDAOFactory* m : Managers())
        if (m->State() == dsInsert || m->State() == dsEdit) m->Post();
}

void TImportacaoCadTercRPACSVMgr::DAOCancel() {
    // Managers can be in mixed states here. If the fifth Post fails, four rows are already posted
    // and the others are still being inserted: the open ones are cancelled one by one, and the
    // posted ones call for DescartaLinhas.
    bool postada = false;
    for (TDAOFactory* m : Managers()) {
        if (m->State() == dsInsert || m->State() == dsEdit) m->Cancel();
        postada = postada || m->PendingCount() > 0;
    }
    // a row already posted is dropped with the others, the run's transaction kept
    if (postada) DescartaLinhas();
}

void TImportacaoCadTercRPACSVMgr::DescartaLinhas() {
    // "first 0" returns the table's columns and no rows, so each manager is left empty. Without
    // this, the rows of a failed worker would stay pending and go out with the next worker's.
    for (TDAOFactory* m : Managers()) m->CommandText("select first 0 * from " + m->TableName(), 0);
}

void TImportacaoCadTercRPACSVMgr::Commit() {
    // The thirteen rows under a savepoint of the run's transaction (opened by Execute and
    // committed at its end): a failing row takes back the worker's rows only.
    TFBConnection& conn = FTerceiroDAO->Connection();
    // The same savepoint name serves every worker, so both ways out of this method release it
    // before the next call sets it again.
    conn.Execute("SAVEPOINT TERC_RPA");
    try {
        for (TDAOFactory* m : Managers()) m->GravaPendentes();
        conn.Execute("RELEASE SAVEPOINT TERC_RPA ONLY");
    } catch (...) {
        // Rolling back to a savepoint undoes the work done since but keeps the savepoint itself,
        // which is why a release still follows. Workers written earlier in the run are untouched.
        conn.Execute("ROLLBACK TO SAVEPOINT TERC_RPA");
        conn.Execute("RELEASE SAVEPOINT TERC_RPA ONLY");
        DescartaLinhas();
        // Passed on so that InseriuRegistro can list the failure and return false; the managers
        // are already empty by then.
        throw;
    }
}

// Errors are for data that was not imported, and one of them is enough to change the closing
// message of Execute. The line number is the one-based position in the file.
void TImportacaoCadTercRPACSVMgr::Add_Erro(int prLinha, const std::string& prTexto) {
    FInconsistencias_QEV->Add_Erro("Linha " + IntToStr(prLinha) + ": " + prTexto);
}

// Warnings are for a field that was left out or could not be used while the rest of the worker is
// still imported.
void TImportacaoCadTercRPACSVMgr::Add_Atencao(int prLinha, const std::string& prTexto) {
    FInconsistencias_QEV->Add_Atencao("Linha " + IntToStr(prLinha) + ": " + prTexto);
}

// A plain cut at each ";": quotes have no special meaning and stay in the text, so a field cannot
// contain the separator. Empty fields in the middle are kept, which preserves the positions of
// those that follow: "a;;b" gives three fields.
std::vector<std::string> TImportacaoCadTercRPACSVMgr::SeparaCampos(const std::string& prLinha) {
    std::vector<std::string> r;
    if (prLinha.empty()) return r;
    size_t ini = 0;
    for (size_t p; (p = prLinha.find(';', ini)) != std::string::npos; ini = p + 1) r.push_back(prLinha.substr(ini, p - ini));
    // An empty field after the last ";" is not added: "a;b;" gives two fields. A line of 42
    // columns whose last one is blank therefore arrives with 41.
    if (ini < prLinha.size()) r.push_back(prLinha.substr(ini));
    return r;
}

// ------------------------------------------------------------------ the run

void TImportacaoCadTercRPACSVMgr::Execute() {
    // Everything kept from an earlier run is cleared first, the look-up caches included, so that a
    // second run on the same object reads the tables again and starts its counts at zero.
    FRegistro = 0;
    FLinha.clear();
    FCodTerceiro = 0;
    FImportados = 0;
    FInconsistencias_QEV->Clear();
    FCacheIBGE.clear();
    FCacheUF.clear();
    FCacheCBO.clear();
    // -1 means the country's code has not been looked up yet; 0 means it was looked up and not
    // found.
    FCodBrasil = -1;
    if (!FArquivo) return;
    if (!std::filesystem::exists(FArquivo->Text())) {
        DlgInfOk("Arquivo não encontrado.");
        return;
    }
    TStringList sl;
    sl.LoadFromFile(FArquivo->Text(), TEncoding::UTF8);
    SetCriaBarra(Owner(), 0);
    FStatus->SetLabel1("Importação cadastros RPA, aguarde...");
    FStatus->SetMaxPrimario(sl.Count());
    // the workers per CPF and the next free code, read once and kept in step with what is written
    std::map<std::string, int> porCPF;
    // Codes are given out from this counter, without asking the database again for each worker.
    int proximo = 1;
    // One transaction for the run on the managers' module, each worker under a savepoint of it
    // (Commit); the counts read here see the workers written so far.
    TFBConnection& conn = FTerceiroDAO->Connection();
    // A transaction still open on this connection is undone, so the run starts from a clean one
    // and its final commit covers the import alone.
    if (conn.InTransaction()) conn.Rollback();
    conn.StartTransaction();
    {
        TClientDataSet ds;
        conn.Query("select BDCGCTER, count(*) N from TTERCEIRO where BDCGCTER is not null group by BDCGCTER", {}, ds);
        // The keys are the CPFs exactly as stored. A worker is recognised as already registered
        // when the stored text equals what FormataCPF returns for the file's field, mask included.
        for (ds.First(); !ds.Eof(); ds.Next()) porCPF[ds.FieldByName("BDCGCTER").AsString()] = ds.FieldByName("N").AsInteger();
        // The coalesce makes the first code 1 when the table is empty, where max() gives null.
        proximo = conn.QueryValue("select coalesce(max(BDCODTER), 0) + 1 from TTERCEIRO").AsInteger();
    }
    try {
        for (int i = 0; i < sl.Count(); ++i) {
            FRegistro = i + 1;
            FLinha = sl[i];
            try {
                const std::vector<std::string> campos = SeparaCampos(FLinha);
                // 41 is accepted although 42 are expected, because SeparaCampos drops a blank last
                // column. An empty line has no fields and is reported here too. Columns after the
                // 42nd are ignored.
                if (campos.size() < 41) {
                    Add_Erro(FRegistro, "Registro não importado, por favor verifique a quantidade de informações, esperado 42, "
                                        "encontrado " + IntToStr(int64_t(campos.size())) + ".");
                } else {
                    FCnpjCpf = FormataCPF(campos[0]);
                    const auto itCPF = porCPF.find(FCnpjCpf);
                    // A blank CPF counts as not registered, so no question is asked about it and
                    // InseriuRegistro refuses the line.
                    const int qtde = Trim(FCnpjCpf).empty() || itCPF == porCPF.end() ? 0 : itCPF->second;
                    bool importa = true;
                    if (qtde > 0) {
                        const int r = MessageDlgQEV("Este CPF já está cadastrado para " + IntToStr(qtde) + " autônomo(s): " +
                                                        "\r\r" + " - CPF " + FCnpjCpf + " - " + campos[1] + "\r\r" + "O que fazer?",
                                                    mtConfirmation, {mbNo, mbYes}, {"Não Importar", "Importar"});
                        importa = r == mrYes;   // "Não Importar" or closing the dialog: skipped
                    }
                    if (importa) {
                        // The next code is used up after a successful insert, not before. If 120
                        // is next and the line is refused, the following line is tried with 120
                        // again, so refusals leave no gaps.
                        FCodTerceiro = proximo;
                        if (InseriuRegistro(FCodTerceiro, campos)) {
                            ++FImportados;
                            ++proximo;
                            // Keeps the count in step with the run, so a CPF repeated further down
                            // the same file also brings up the question.
                            ++porCPF[FormataCPF(campos[0])];
                        }
                    }
                }
            } catch (const std::exception&) {
                // Takes the failures that InseriuRegistro does not turn into a false result
                // itself, such as one raised while preparing the fields or asking about the CPF.
                // The loop then goes on with the next line.
                Add_Erro(FRegistro, kRefusadoRPA);
            }
            FStatus->SetPosPrimario(FRegistro);
        }
    } catch (...) {
    }
    try {
        // The workers become permanent here. Until now each one was written under a savepoint of
        // this transaction and could still be lost with it.
        conn.Commit();
    } catch (const std::exception&) {
        if (conn.InTransaction()) conn.Rollback();
        Add_Erro(FRegistro, "Falha ao salvar registro");
        // With the transaction gone, none of the workers counted so far is in the database.
        FImportados = 0;
    }
    SetFinalizaBarra();
    // The first matching case wins, so one refused line among ten gives the error message even
    // though nine were imported. The case of no imports without errors or warnings is reached with
    // an empty file, or when the user declines every worker offered.
    if (FInconsistencias_QEV->CountErros() > 0)
        DlgInfOk("Importação Finalizada!\rRegistros não importados, por favor verifique o arquivo.");
    else if (FInconsistencias_QEV->CountAtencao() > 0)
        DlgInfOk("Importação Finalizada!\rInconsistências foram encontradas, por favor verifique o arquivo.");
    else if (FImportados == 0)
        DlgInfOk("Importação finalizada; sem nenhum registro importado!");
    else
        DlgInfOk("Importação realizada com sucesso!");
}

// A value over the limit is dropped whole, not shortened: a district of 61 characters against a
// limit of 60 becomes "" with a warning, and the worker is still imported. The length is counted
// in characters, so accents do not use up extra room.
std::string TImportacaoCadTercRPACSVMgr::Texto(int prLinha, const std::string& prValor, size_t prMax,
                                               const std::string& prRotulo) {
    const size_t n = CaracteresRPA(prValor);
    if (n <= prMax) return prValor;
    Add_Atencao(prLinha, "Verificar a informação do campo " + prRotulo + " quantidade max de caracteres " +
                             IntToStr(int64_t(prMax)) + ", quantidade de caracteres atual " + IntToStr(int64_t(n)) + ".");
    return "";
}

// Turns the IBGE code of the file into the internal city code. A blank field returns 0 without a
// warning; text that is not a number, a zero or negative number and an unknown code return 0 with
// prAviso. Callers write the city when prAchou is true.
int TImportacaoCadTercRPACSVMgr::Cidade(int prLinha, const std::string& prValor, const std::string& prAviso, bool& prAchou) {
    prAchou = false;
    const std::string s = Trim(prValor);
    if (s.empty()) return 0;
    int ibge = 0;
    if (InteiroRPA(s, ibge) && ibge > 0) {
        auto it = FCacheIBGE.find(ibge);
        if (it == FCacheIBGE.end()) {
            TSQLMGRDoPool q;
            const Variant v = q->Connection().QueryValue(
                "select first 1 cid.bdcodcid   from tcidade cid   where cid.bdcodibge = ?", {Variant(ibge)});
            // An unknown code is cached as 0, so its repetitions cost no further query, though
            // each line that has it still gets its warning.
            it = FCacheIBGE.emplace(ibge, v.IsNullOrEmpty() ? 0 : v.AsInteger()).first;
        }
        if (it->second != 0) {
            prAchou = true;
            return it->second;
        }
    }
    Add_Atencao(prLinha, prAviso);
    return 0;
}

// Looks the state up by its abbreviation, trimmed and in upper case, so " sp" finds "SP". Unknown
// abbreviations are cached as 0. No warning is given here: the callers add their own, which names
// the document concerned.
int TImportacaoCadTercRPACSVMgr::Estado(const std::string& prValor, bool& prAchou) {
    const std::string s = AnsiUpperCase(Trim(prValor));
    auto it = FCacheUF.find(s);
    if (it == FCacheUF.end()) {
        TSQLMGRDoPool q;
        const Variant v =
            q->Connection().QueryValue("SELECT UF.BDCODUF   FROM TUF UF  WHERE UF.BDSIGLAUF = ?", {Variant(s)});
        it = FCacheUF.emplace(s, v.IsNullOrEmpty() ? 0 : v.AsInteger()).first;
    }
    prAchou = it->second != 0;
    return it->second;
}

// Fills, validates and writes one worker. Checks follow the order of the file and stop at the
// first refusal, though warnings listed before it remain. The result is true once the rows are
// written under the run's transaction, which Execute has yet to commit, and false when nothing of
// the worker was kept.
bool TImportacaoCadTercRPACSVMgr::InseriuRegistro(int prCodigo, const std::vector<std::string>& c) {
    const int n = FRegistro;
    // Fields are numbered from 1, as in the layout. A position past the end gives an empty text:
    // with 41 fields, f(42) is blank instead of reading outside the vector. The static string
    // keeps the returned reference valid.
    const auto f = [&](size_t k) -> const std::string& {
        static const std::string vazio;
        return k <= c.size() ? c[k - 1] : vazio;
    };
    // Lists the reason and leaves by exception, so the code after a call can rely on the condition
    // having been met.
    const auto recusa = [&](const std::string& m) {
        Add_Erro(n, m);
        throw TLinhaRefusada{};
    };
    try {
        // 1. a row in each of the thirteen managers; the code in all of them, the participant type in
        // the master, the working reference in the rows kept by competence
        DAOAppend();
        // The code ties the rows of all the tables to the same worker, so it is set before any
        // field of the file.
        for (TDAOFactory* m : Managers()) m->FN("BDCODTER").SetAsInteger(prCodigo);
        FTerceiroDAO->SetCODTIPO(251);
        // Read once, so every row kept by competence carries the same reference.
        const int ref = WP_REFERENCIA;
        FTerceiro_RefDAO->SetREFEMP(ref);
        FTerc_RefDao->SetREFTERC(ref);
        FTerc_VincDAO->SetREFTERC(ref);
        FTerc_BancoDAO->SetREFTERC(ref);
        FTerc_FGTSGPSDAO->SetREFTERC(ref);
        FFisicoREFDAO->SetREFTERC(ref);
        FTerc_DocRefDAO->SetREFTERC(ref);
        // 1, 2
        const std::string cpf = FormataCPF(f(1));
        if (Trim(cpf).empty()) recusa("Registro não importado, CPF obrigatório.");
        const std::string cpfOk = Texto(n, cpf, 18, "CPF (com máscara)");
        FTerceiroDAO->SetCGCTER(cpfOk);
        FTerceiro_RefDAO->SetCGCTER(cpfOk);
        if (Trim(f(2)).empty()) recusa("Registro não importado, nome obrigatório.");
        // Names are cut to fit, unlike the fields that go through Texto: dropping a long one would
        // leave a required field blank. The same field supplies the short name with its first 20
        // characters.
        FTerceiro_RefDAO->SetNOMETER(PrefixoRPA(f(2), 100));
        FTerceiro_RefDAO->SetAPELIDOTER(PrefixoRPA(f(2), 20));
        // 3 to 15
        const std::string cep = Texto(n, f(3), 9, "CEP (com máscara)");
        FTerceiro_RefDAO->SetCEPTER(cep);
        std::string digCep;
        for (char ch : cep)
            if (ch >= '0' && ch <= '9') digCep += ch;
        // The search takes the digits alone: "12345-678" becomes "12345678". The country is filled
        // in when the CEP has exactly eight digits and is found; otherwise it stays unset and the
        // line goes on without a warning.
        if (digCep.size() == 8 && TSearchCEP::fRetornaCEP(digCep)) {
            // The country's code is queried for the first worker that needs it and reused for the
            // rest of the run, even when the answer was that it does not exist.
            if (FCodBrasil < 0) {
                TSQLMGRDoPool q;
                const Variant v = q->Connection().QueryValue(
                    "select first 1 BDCODPAIS from TPAIS where upper(BDDESCPAIS) = 'BRASIL' order by BDCODPAIS");
                FCodBrasil = v.IsNullOrEmpty() ? 0 : v.AsInteger();
            }
            if (FCodBrasil > 0) FTerceiro_RefDAO->SetCODPAISRES(FCodBrasil);
        }
        FTerceiro_RefDAO->SetLOGRTER(Texto(n, f(4), 15, "Logradouro"));
        FTerceiro_RefDAO->SetENDTER(Texto(n, f(5), 60, "Endereço"));
        FTerceiro_RefDAO->SetNUMTER(Texto(n, f(6), 11, "Numero"));
        FTerceiro_RefDAO->SetCOMPTER(Texto(n, f(7), 60, "Complemento"));
        FTerceiro_RefDAO->SetBAITER(Texto(n, f(8), 60, "Bairro"));
        bool achou;
        // Field 10, the state, is not read: it follows from the city. The same holds for field 18
        // and the city of birth.
        const int cid = Cidade(n, f(9), "Verificar código da cidade, deve ser informado o código IBGE.", achou);
        if (achou) FTerceiro_RefDAO->SetCODCID(cid);
        int ddd = 0;
        // The area code is left unset when the field is blank or not a number.
        if (InteiroRPA(Texto(n, f(11), 3, "DDD telefone"), ddd)) FTerceiro_RefDAO->SetDDDTER(ddd);
        FTerceiro_RefDAO->SetFONETER(Texto(n, f(12), 15, "Telefone (com máscara)"));
        int dddCel = 0;
        InteiroRPA(Texto(n, f(13), 3, "DDD telefone"), dddCel);
        FTerceiro_RHDao->SetDDDCELTER(dddCel);
        FTerceiro_RHDao->SetCELTER(Texto(n, f(14), 15, "celular (com máscara)"));
        FTerceiro_RefDAO->SetEMAILTER(Texto(n, f(15), 200, "email"));
        // 16 to 22
        TDateTime nasc;
        // Tested apart from the format so that a missing date and a malformed one get different
        // messages. Both refuse the worker.
        if (Trim(f(16)).empty()) recusa("Registro não importado, data de nascimento obrigatória.");
        if (!DataRPA(f(16), nasc)) recusa("Registro não importado, data de nascimento inválida, deve estar no formato DD/MM/AAAA.");
        FTerceiro_RHDao->SetDATANASCTER(nasc);
        const int cidNasc = Cidade(n, f(17), "Verificar código da cidade de nascimento, deve ser informado o código IBGE.", achou);
        if (achou) FTerceiro_RHDao->SetCODCIDNASCTER(cidNasc);
        FParenteDAO->SetNOMEMAETER(Texto(n, f(19), 70, "Nome da mãe"));
        int grau = 0;
        // A blank or unreadable level becomes 1, the first entry in the layout's list.
        FTerc_RefDao->SetGRAUINSTTER(InteiroRPA(f(20), grau) ? grau : 1);
        // "M" in either case is stored as 1; everything else, a blank field included, as 0.
        FFisicoREFDAO->SetSEXOTER(UpperCase(Trim(f(21))) == "M" ? 1 : 0);
        int estCiv = 0;
        // A blank or unreadable marital status becomes 0, the first entry in the layout's list.
        FTerc_RefDao->SetESTCIVTER(InteiroRPA(f(22), estCiv) ? estCiv : 0);
        // 23 to 37
        FTerc_DocRefDAO->SetRGTER(Texto(n, f(23), 13, "RG"));
        FTerc_DocRefDAO->SetORGEMIRGTER(Texto(n, f(24), 20, "Orgão emisso do RG"));
        // Shared by the two optional document dates below; it is read after DataRPA has returned
        // true.
        TDateTime d;
        if (!Trim(f(25)).empty()) {
            if (DataRPA(f(25), d)) FTerc_DocRefDAO->SetDATAEMIRGTER(d);
            else Add_Atencao(n, "Data de emissão do RG inválida, deve estar no formato DD/MM/AAAA.");
        }
        // a blank or unknown state writes nothing (an unknown one with a warning)
        if (!Trim(f(26)).empty()) {
            const int uf = Estado(f(26), achou);
            if (achou) FTerc_DocRefDAO->SetCODUFRG(uf);
            else Add_Atencao(n, "Verificar a UF de emissão do RG, sigla não encontrada: " + Trim(f(26)) + ".");
        }
        // Fields 28 to 30 have no call here; the layout announces them as ignored.
        FTerc_DocDAO->SetRESERVISTATER(Texto(n, f(27), 16, "Reservista"));
        FTerc_DocRefDAO->SetNROCONSPROTER(Texto(n, f(31), 20, "Número do conselho regional"));
        FTerc_DocRefDAO->SetCTPSTER(Texto(n, f(32), 11, "CTPS"));
        FTerc_DocRefDAO->SetSERIECTPSTER(Texto(n, f(33), 11, "Série CTPS"));
        FTerc_DocRefDAO->SetDSERIECTPSTER(Texto(n, f(34), 1, "Dígito série CTPS"));
        if (!Trim(f(35)).empty()) {
            if (DataRPA(f(35), d)) FTerc_DocRefDAO->SetDATAEMICTPSTER(d);
            else Add_Atencao(n, "Data de emissão da CTPS inválida, deve estar no formato DD/MM/AAAA.");
        }
        if (!Trim(f(36)).empty()) {
            const int uf = Estado(f(36), achou);
            if (achou) FTerc_DocRefDAO->SetCODUFCTPS(uf);
            else Add_Atencao(n, "Verificar a UF de emissão da CTPS, sigla não encontrada: " + Trim(f(36)) + ".");
        }
        // The mask is applied before the length is measured, so the limit of 14 includes its
        // punctuation.
        FTerc_DocRefDAO->SetPISTER(Texto(n, FormataPIS(f(37)), 14, "PIS"));
        // 38 to 42
        const std::string cbo = Trim(f(38));
        // A lone "0" is treated as a missing code, with the same message as a blank field.
        if (cbo.empty() || cbo == "0") recusa("Registro não importado, Código de CBO obrigatório.");
        int codCbo = 0;
        // The hyphen is removed before the conversion: "2251-25" becomes 225125.
        if (!InteiroRPA(StringReplace(cbo, "-", "", rfReplaceAll), codCbo)) recusa("Registro não importado, Código de CBO inválido.");
        auto ic = FCacheCBO.find(codCbo);
        // The cache keeps whether the code exists, and a negative answer is kept too, so a wrong
        // code repeated through the file is refused each time after a single query.
        if (ic == FCacheCBO.end()) {
            TSQLMGRDoPool q;
            ic = FCacheCBO
                     .emplace(codCbo, !q->Connection()
                                           .QueryValue("SELECT CBO.BDCODCBO   FROM KRH_BASE_TCBO CBO  WHERE CBO.BDCODCBO = ?",
                                                       {Variant(codCbo)})
                                           .IsNullOrEmpty())
                     .first;
        }
        if (!ic->second) recusa("Registro não importado, Código de CBO inválido.");
        FTerc_VincDAO->SetCODCBO(codCbo);
        if (Trim(f(39)).empty()) recusa("Registro não importado, Categoria Sefip obrigatória.");
        int cat = 0;
        // Blank was refused above, so 13 applies to a field that has text but no readable number.
        // The eSocial category below works the same way with 701.
        FTerc_FGTSGPSDAO->SetCATEGORIATER(InteiroRPA(f(39), cat) ? cat : 13);
        if (Trim(f(40)).empty()) recusa("Registro não importado, Categoria eSocial obrigatória.");
        int catES = 0;
        FTerc_FGTSGPSDAO->SetCATEGORIAESOCIAL(InteiroRPA(f(40), catES) ? catES : 701);
        double p = 0;
        // A percentage of exactly -1 is turned down like a badly written one. In both cases, and
        // when the field is blank, the percentage is not set and a warning is listed, but the
        // worker is still imported. The next percentage follows the same rule.
        if (PercentualRPA(f(41), p) && p != -1) FTerc_FGTSGPSDAO->SetPERTRANSPINSSTER(p);
        else Add_Atencao(n, "% de contribuição INSS inválido, deve estar no formato 123,45");
        if (PercentualRPA(f(42), p) && p != -1) FTerc_FGTSGPSDAO->SetPERTRANSPIRTER(p);
        else Add_Atencao(n, "% de contribuição IR inválido, deve estar no formato 123,45");
        // Posted after the last check, so a refusal by any field finds the rows still open and
        // DAOCancel can simply cancel them.
        DAOPost();
    } catch (const std::exception&) {
        // a refused field (its error is listed) or any other failure before the commit: nothing
        // of the worker stays in the managers
        DAOCancel();
        // For a refused field this is the second entry of the line, after the specific reason.
        Add_Erro(n, kRefusadoRPA);
        return false;
    } catch (const TLinhaRefusada&) {
        DAOCancel();
        Add_Erro(n, kRefusadoRPA);
        return false;
    }
    // the thirteen rows in one transaction: all or none
    try {
        // Outside the block above because Commit cleans up after itself: on failure it has already
        // undone the worker's writes and emptied the managers, so DAOCancel is not needed here.
        Commit();
    } catch (const std::exception&) {
        Add_Erro(n, "Falha ao salvar registro");
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ layout

std::string TImportacaoCadTercRPACSVMgr::GetDescLayout() { return "Layout Importação Cadastro Autônomos  RPA"; }

std::string TImportacaoCadTercRPACSVMgr::GetObservacaoLayout() {
    return "Layout padrão QEV\rFormato TXT \r15/08/2023\r\r* - Informação obrigatória.";
}

// Describes the file's columns for the user. Its entries have to stay in the order of the
// positions that InseriuRegistro reads with f(1) to f(42), and the limits written in the texts
// repeat those passed to Texto, so a change on one side has to be made on the other.
TClientDataSet* TImportacaoCadTercRPACSVMgr::GetLayout() {
    TClientDataSet* l = TImportacao_Padrao_MGR::GetLayout();
    // Opening of the descriptions that list codes; each code is then added on a line of its own,
    // separated by "\r".
    const std::string lista = "Campo numérico.\r^Deve ser informado uns dos códigos abaixo:";
    const std::string t60 = "Campo texto.\r^Qtdade máx. de caracteres: 60.";
    const std::string t20 = "Campo texto.\r^Qtdade máx. de caracteres: 20.";
    const std::string t11 = "Campo texto.\r^Qtdade máx. de caracteres: 11.";
    const std::string t3 = "Campo numérico.\r^Qtdade máx. de caracteres: 3.";
    const std::string data = "Formato ^DD/MM/AAAA\r^Ex.: 31/12/2022";
    const std::string uf = "Campo texto.\r^Qtdade máx. de caracteres: 2.";
    const std::string perc = "Campo numérico, usar virgula(,) como separador decimal.\r^Ex.: 12,12";
    const std::string ign = "Campo ignorado.";
    std::string grau = lista;
    for (const char* s :
         {" 01 - Analfabeto", " 02 - Ensino fundamental incompleto (1º-5º incompleto)",
          " 03 - Ensino fundamental incompleto (5º ano completo)", " 04 - Ensino fundamental incompleto (6º-9º incompleto)",
          " 05 - Ensino fundamental completo", " 06 - Ensino médio incompleto", " 07 - Ensino médio completo",
          " 08 - Educação superior incompleta", " 09 - Educação superior completa", " 10 - Pós-Graduação",
          " 11 - Mestrado completo", " 12 - Doutorado completo", " 13 - Pós-doutorado"})
        grau += std::string("\r") + s;
    std::string civil = lista;
    for (const char* s : {" 0 - Solteiro ", " 1 - Casado ", " 2 - Divorciado", " 3 - Viúvo", " 4 - Separado judicialmente",
                          " 5 - União estável", " 6 - Outros "})
        civil += std::string("\r") + s;
    std::string sefip = lista;
    for (const char* s :
         {"  13 - Contribuinte individual – Trabalhador autônomo ou a este equiparado, inclusive o operador de máquina, com "
          "contribuição sobre remuneração; trabalhador associado à cooperativa de produção ",
          "  14 - Contribuinte individual – Trabalhador autônomo ou a este equiparado, inclusive o operador de máquina, com "
          "contribuição sobre salário-base ",
          "  15 - Contribuinte individual – Transportador autônomo, com contribuição sobre remuneração ",
          "  16 - Contribuinte individual – Transportador autônomo, com contribuição sobre salário-base ",
          "  17 - Contribuinte individual – Cooperado que presta serviços a empresas contratantes de cooperativa de trabalho ",
          "  18 - Contribuinte individual – Transportador cooperado que presta serviços a empresas contratantes de "
          "cooperativa de trabalho ",
          "  22 - Contribuinte individual – contratado por outro contribuinte individual equiparado a empresa ou por "
          "produtor rural pessoa física ou por missão diplomática e repartição consular de carreira estrangeiras ",
          "  23 - Contribuinte individual – transportador autônomo contratado por outro contribuinte individual equiparado a "
          "empresa ou por produtor rural pessoa física ou por missão diplomática e repartição consular de carreira "
          "estrangeiras ",
          "  24 - Contribuinte individual – Cooperado que presta serviços a entidade beneficente de assistência social "
          "isenta da cota patronal ou a pessoa física, por intermédio da cooperativa de trabalho ",
          "  25 - Contribuinte individual – Transportador cooperado que presta serviços a entidade beneficente de "
          "assistência social isenta da cota patronal ou a pessoa física, por intermédio da cooperativa de trabalho "})
        sefip += std::string("\r") + s;
    // These code lists are help text: changing them does not change what the import accepts or the
    // defaults it falls back on.
    std::string esocial = lista;
    for (const char* s :
         {" 701 - Autônomo em geral, exceto se enquadrado em uma das demais categorias de contribuinte individual ",
          " 711 - Transportador autônomo de passageiros ", " 712 - Transportador autônomo de carga ",
          " 721 - Diretor não empregado, com FGTS ", " 722 - Diretor não empregado, sem FGTS ",
          " 723 - Empresário, sócio e membro de conselho de administração ou fiscal ",
          " 731 - Cooperado que presta serviços por intermédio de cooperativa de trabalho ",
          " 734 - Transportador cooperado que presta serviços por intermédio de cooperativa de trabalho ",
          " 738 - Cooperado filiado a cooperativa de produção ", " 741 - Microempreendedor individual ",
          " 751 - Magistrado classista temporário da Justiça do Trabalho ou da Justiça Eleitoral ",
          " 761 - Associado eleito para direção de cooperativa, associação ou entidade de classe ",
          " 771 - Membro de conselho tutelar ",
          " 781 - Ministro de confissão religiosa ou membro de vida consagrada, de congregação ou de ordem religiosa "})
        esocial += std::string("\r") + s;
    // Each entry holds the title, the plain name and the description. An asterisk in the title
    // marks the fields whose absence makes InseriuRegistro refuse the line: CPF, name, date of
    // birth, CBO and the two categories.
    const std::vector<std::array<std::string, 3>> c = {
        {"CPF*", "CPF", "Campo texto.\r^Qtdade máx. de caracteres: 18.\r^Ex.: 123.456.789-01"},
        {"Nome*", "Nome", "Campo texto.\r^Qtdade máx. de caracteres: 100."},
        {"CEP", "CEP", "Campo texto.\r^Qtdade máx. de caracteres: 9.\r^Ex.: 12345-678"},
        {"Logradouro", "Logradouro", "Campo texto.\r^Qtdade máx. de caracteres: 15."},
        {"Endereço", "Endereço", t60},
        {"Numero", "Numero", "Campo numérico.\r^Qtdade máx. de caracteres: 11"},
        {"Complemento", "Complemento", t60},
        {"Bairro", "Bairro", t60},
        {"Cidade", "Cidade", "Campo numérico.\r^Deve ser informado o Cód. do IBGE."},
        {"UF", "UF", "^UF ignorada na importação porque obtém os dados da cidade/^UF pelo ^Cód. ^do ^IBGE (campo 9)."},
        {"^DDD telefone", "^DDD telefone", t3},
        {"Telefone", "Telefone", "Campo texto.\r^Ex.: 1234-6789"},
        {"^DDD celular", "^DDD celular", t3},
        {"Celular", "Celular", "Campo texto.\r^Ex.: 12345-6789"},
        {"^e-mail", "^e-mail", "Campo texto.\r^Qtdade máx. de caracteres: 200."},
        {"Data de nascimento*", "Data de nascimento", data},
        {"Cidade de nascimento", "Cidade de nascimento", "Campo numérico.\r^Deve ser informado o ^Cód. do ^IBGE."},
        {"UF de naturalidade", "UF de naturalidade",
         "^UF de naturalidade ignorada na importação porque obtém os dados da cidade/^UF pelo ^Cód. ^do ^IBGE (campo 17)."},
        {"Nome da mãe", "Nome da mãe", "Campo texto.\r^Qtdade máx. de caracteres: 70."},
        {"Grau de instrução", "Grau de instrução", grau},
        {"Sexo", "Sexo", "Campo texto.\r^M - masculino\r^F - Feminino"},
        {"Estado civil", "Estado civil", civil},
        {"^RG", "^RG", "Campo texto.\r^Qtdade máx. de caracteres: 13."},
        {"Orgão emissor ^RG", "Orgão emissor ^RG", t20},
        {"Data de emissão ^RG", "Data de emissão ^RG", data},
        {"UF emissão ^RG", "UF emisso ^RG", uf},
        {"Certificado de Reservista", "Certificado de Reservista", "Campo texto.\r^Qtdade máx. de caracteres: 16."},
        {"Título Eleitor", "Título Eleitor", ign},
        {"Zona", "Zona", ign},
        {"Seção", "Seção", ign},
        {"Número do conselho regional", "Número do conselho regional", t20},
        {"^CTPS", "^CTPS", t11},
        {"Série ^CTPS", "Série ^CTPS", t11},
        {"Dígito série ^CTPS", "Dígito série ^CTPS", "Campo texto.\r^Qtdade máx. de caracteres: 1."},
        {"Data de emissão ^CTPS", "Data de emissão ^CTPS", data},
        {"UF emissão ^CTPS", "UF emissão ^CTPS", uf},
        {"Número do ^PIS", "Número do ^PIS", "Campo texto.\r^Qtdade máx. de caracteres: 14."},
        {"Código de CBO*", "Código de CBO", "Campo texto.\r^Qtdade máx. de caracteres: 7."},
        {"Categoria Sefip*", "Categoria Sefip", sefip},
        {"Categoria ^eSocial*", "Categoria ^eSocial", esocial},
        {"% de contribuição INSS", "% de contribuição INSS", perc},
        {"% de contribuição IR", "% de contribuição IR", perc},
    };
    // The position of a column comes from the order of these calls alone; no number is passed with
    // it.
    for (const auto& x : c) AddCampoLayout(Currency(0), x[0], x[1], x[2]);
    return l;
}

}  // namespace ondrel
