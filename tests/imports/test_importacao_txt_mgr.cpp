// The TXT import of employees, contributors and dependents from end to end on a real database:
// both files read through the manager, the rows and satellites offered in the result form, the
// confirmed write (functions numbered first, satellites finding their contract by the manual key)
// in one transaction, a failure late in the write leaving every table as before, a line that
// fails leaving nothing behind, cancel, and the messages of refused lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Encoding.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uImportacao_Padrao_QEV.h"
#include "framework/uStatusProcesso.h"
#include "imports/uImportacaoColaborador.h"
#include "imports/uImportacaoColaboradoresTXTMgr.h"
#include "imports/uLayoutImportacaoTXT.h"
#include "people/uDependentesColDBMGR.h"
#include "people/uFuncoes_TFucDBMGR.h"
#include "support/EmpresaImportacaoTXT.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The result form the host would show: keeps what it was given; the test confirms through it.
class TFormResultadoTeste : public TComponent, public IFormImportacaoListaDAO {
public:
    explicit TFormResultadoTeste(TComponent* AOwner) : TComponent(AOwner) { Ultimo = this; }
    ~TFormResultadoTeste() override {
        if (Ultimo == this) Ultimo = nullptr;
    }
    std::string ClassName() const override { return "TfrImportacaoColaboradoresTreeView"; }
    void SetListaDAO(const std::vector<TDAOFactory*>& prListaDAO, const std::vector<TObject*>& prListaObj,
                     TClientDataSet* prDataSet, std::function<std::string()> prConfirma) override {
        ListaDAO = prListaDAO;
        ListaObj = prListaObj;
        DataSet = prDataSet;
        Confirma = std::move(prConfirma);
    }
    std::vector<TDAOFactory*> ListaDAO;
    std::vector<TObject*> ListaObj;
    TClientDataSet* DataSet = nullptr;
    std::function<std::string()> Confirma;
    static inline TFormResultadoTeste* Ultimo = nullptr;
};

std::string Linha(const std::vector<TCampoLayoutTXT>& prLayout, int prTamanho, const std::map<int, std::string>& prCampos) {
    std::string l(size_t(prTamanho), ' ');
    for (const auto& [n, t] : prCampos) {
        const TCampoLayoutTXT& c = prLayout[size_t(n - 1)];
        l.replace(size_t(c.Inicio - 1), std::min(t.size(), size_t(c.Fim - c.Inicio + 1)), t);
    }
    return l;
}

// An employee line of company 1 with the required fields; prExtra adds or replaces fields.
std::string LinhaCol(const std::map<int, std::string>& prExtra) {
    std::map<int, std::string> c = {{2, "0000001"}, {4, "000101"},  {5, "ANA SOUZA"}, {12, "BLUMENAU"},
                                    {13, "SC"},      {31, "12345678901"}, {50, "19900520"}, {52, "20240301"},
                                    {53, "01"},      {61, "22000"},   {62, "04400"},  {63, "080000"},
                                    {64, "0000000150000"}, {77, "0800"}, {79, "00"}, {83, "1"},
                                    {84, "1"},       {86, "0000"},    {87, "0000"},   {88, "0000"}};
    for (const auto& [n, t] : prExtra) c[n] = t;
    return Linha(GetLayoutColaboradorTXT(), kTamanhoLinhaColaboradorTXT, c);
}

std::string LinhaDep(const std::map<int, std::string>& prCampos) {
    return Linha(GetLayoutDependenteTXT(), kTamanhoLinhaDependenteTXT, prCampos);
}

int Conta(const std::string& prTabela, const std::string& prOnde = "") {
    TSQLMGRDoPool q;
    q->CommandText("select count(*) N from " + prTabela + (prOnde.empty() ? "" : " where " + prOnde), 0);
    return q->FN("N").AsInteger();
}

Variant Valor(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    return q->Eof() ? Variant::MakeNull() : q->GetInstanceFactory()->Fields(0).AsVariant();
}

const char* const kTabelasImportacao[] = {
    "KRH_FUNCOES_TFUC",     "KRH_EMP_TCOLCON",       "KRH_EMP_TCOLCON_REF",  "KRHF_EMP_TCOLCON_BANCO",
    "KRH_EMP_TCOLCON_CAD",  "KRH_EMP_TCOL_DOC",      "KRH_EMP_TCOLCON_DOC",  "KRH_EMP_TCOL_HIST",
    "KRH_EMP_TCOLCON_PARTIDA", "KRHF_EMP_TPREPFN",  "KRH_EMP_TRESCISAO",    "KRH_EMP_TMANDCIPA",
    "KRH_EMP_TTRANSCOL",    "KRH_EMP_VINC_COL_CONV", "KRH_EMP_TDEP",         "KRH_EMP_TDEP_REF",
    "KRH_EMP_VINC_DEP_CONV"};

std::map<std::string, int> Contagens() {
    std::map<std::string, int> r;
    for (const char* t : kTabelasImportacao) r[t] = Conta(t);
    return r;
}

class ImportacaoTXTMgrTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        RegisterClass<TFormResultadoTeste>("TfrImportacaoColaboradoresTreeView");
        Script(EmpresaImportacaoTXT());
        Script({"insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (5, 2)",
                "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (2, 8, 'AUXILIAR', 411005)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL, BDDATANASCCOL) values (1, 12, "
                "'111.222.333-44', '2020-03-02', '1990-05-20')",
                // the database refuses dependent 99: a failure in the last node
                "create exception E_TESTE_IMP 'dependente recusado pelo teste'",
                "create trigger TRG_TESTE_IMP for KRH_EMP_TDEP before insert as begin if (new.BDCODDPN = 99) then "
                "exception E_TESTE_IMP; end"});
    }
    static void TearDownTestSuite() {
        UnRegisterClass("TfrImportacaoColaboradoresTreeView");
        DbTest::TearDownTestSuite();
    }
    void SetUp() override {
        SetDialogTestMode(true);
        LimpaDialogosRegistrados();
        Pasta = std::filesystem::temp_directory_path() / ("ondrel_imp_txt_" + std::to_string(::getpid()));
        std::filesystem::create_directories(Pasta);
        Mgr.reset(TImportacaoColaboradoresTXTMgr::CreateMgr(nullptr));
        Mgr->FArquivo = &ArqCol;
        Mgr->FArquivoDep = &ArqDep;
        Mgr->FCodEmp = 1;
    }
    void TearDown() override {
        Mgr.reset();
        std::filesystem::remove_all(Pasta);
        SetDialogTestMode(false);
    }
    void Arquivo(TEdit& prEdit, const std::string& prNome, const std::vector<std::string>& prLinhas) {
        const std::string p = (Pasta / prNome).string();
        std::ofstream f(p, std::ios::binary);
        for (const auto& l : prLinhas) f << l << "\r\n";
        prEdit.SetText(p);
    }
    std::vector<std::string> Mensagens() const {
        std::vector<std::string> r;
        for (const auto& i : Mgr->FInconsist.Itens()) r.push_back(i.Mensagem);
        return r;
    }
    TFormResultadoTeste* Form() const { return dynamic_cast<TFormResultadoTeste*>(Mgr->GetFormResultado()); }

    std::filesystem::path Pasta;
    TEdit ArqCol, ArqDep;
    std::unique_ptr<TImportacaoColaboradoresTXTMgr> Mgr;
};

}  // namespace

// The whole road: an employee with a new function, health plans, cost centre, CIPA, termination
// and transfer; a contributor; a dependent of a stored employee. Nothing is written before the
// confirmation; then every row lands, satellites keyed by the contract the manual key finds.
TEST_F(ImportacaoTXTMgrTest, ImportsAndConfirmsInOneTransaction) {
    Competencia ref(202403);
    Arquivo(ArqCol, "col.txt",
            {LinhaCol({{5, "JO\xC3O DA CONCEI\xC7\xC3O"}, {82, "2521-05"}, {90, "ANALISTA DE DADOS"}, {96, "15"}, {100, "0000000000"}, {113, "0005"},
                       {117, "0000"}, {114, "0007"}, {118, "0002"}, {108, "20240301"}, {109, "20250301"},
                       {93, "20240615"}, {94, "01"}, {110, "20240301"}, {119, "0002"}, {48, "21"}}),
             LinhaCol({{4, "900001"}, {5, "CARLOS"}, {31, "98765432100"}, {66, "1"}, {90, "AUXILIAR"}, {82, "411005"},
                       {112, "11"}})});
    Arquivo(ArqDep, "dep.txt", {LinhaDep({{2, "0000001"}, {4, "00012"}, {5, "00003"}, {6, "BIA"}, {7, "20180310"},
                                          {11, "3"}, {22, "0005"}, {24, "0001"}})});
    const auto antes = Contagens();
    Mgr->Execute();
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    ASSERT_NE(Form(), nullptr);
    ASSERT_EQ(Form()->ListaDAO.size(), 4u);
    EXPECT_EQ(Form()->ListaDAO[0]->GetDescricaoTreeViewImportacao(), "Funções");
    EXPECT_EQ(Form()->ListaDAO[3]->GetDescricaoTreeViewImportacao(), "Cadastros de dependentes");
    EXPECT_EQ(Form()->ListaObj.size(), 3u);
    EXPECT_EQ(Form()->DataSet, Mgr->GetDaoFuncao()->GetInstanceFactory());
    EXPECT_EQ(Mgr->GetDaoColCol()->RecordCount(), 1);
    EXPECT_EQ(Mgr->GetDaoColCon()->RecordCount(), 1);
    EXPECT_EQ(Mgr->GetDaoFuncao()->RecordCount(), 1);   // the new function; AUXILIAR exists
    EXPECT_EQ(Contagens(), antes);                       // nothing before the confirmation

    ASSERT_EQ(Form()->Confirma(), "");
    // the new function numbered after the plan's last, and given to contract and starting data
    EXPECT_EQ(Valor("select BDCODTFUC from KRH_FUNCOES_TFUC where BDDESCTFUC = 'ANALISTA DE DADOS'").AsInteger(), 9);
    EXPECT_EQ(Valor("select BDCODCBOTSIN from KRH_FUNCOES_TFUC where BDCODTFUC = 9").AsInteger(), 1);
    EXPECT_EQ(Valor("select BDCODTFUC from KRH_EMP_TCOLCON_PARTIDA where BDCODCOL = 101").AsInteger(), 9);
    EXPECT_EQ(Valor("select BDCODTFUC from KRH_EMP_TCOLCON_PARTIDA where BDCODCOL = 900001").AsInteger(), 8);
    EXPECT_EQ(Conta("KRH_EMP_TCOLCON", "BDCODEMP = 1 and BDCODCOL in (101, 900001)"), 2);
    EXPECT_EQ(Valor("select BDCONTRCOL from KRH_EMP_TCOLCON where BDCODCOL = 900001").AsInteger(), 1);
    // an accented name in the file's code page neither moves the fields after it nor is refused
    EXPECT_EQ(Valor("select BDNOMCOL from KRH_EMP_TCOLCON where BDCODCOL = 101").AsString(), "JOÃO DA CONCEIÇÃO");
    EXPECT_EQ(Valor("select BDCPFCOL from KRH_EMP_TCOLCON_DOC where BDCODCOL = 101").AsString(), "123.456.789-01");
    EXPECT_EQ(Conta("KRH_EMP_TCOLCON_REF", "BDCODCOL = 101 and BDREFCOL = 202403"), 1);
    // bank code 0: null in the bank satellite, 0 in the contract row
    EXPECT_EQ(Mgr->GetDaoColCol()->FN("BDCODBAN").AsInteger(), 0);
    EXPECT_FALSE(Mgr->GetDaoColCol()->FN("BDCODBAN").IsNull());
    EXPECT_TRUE(Valor("select BDCODBAN from KRHF_EMP_TCOLCON_BANCO where BDCODCOL = 101").IsNull());
    // nationality 21: country 0, the history's country left unset
    EXPECT_TRUE(Valor("select BDCODPAIS from KRH_EMP_TCOL_HIST where BDCODCOL = 101").IsNull());
    // health operator 5 without agreement, dental 7/2: one link, the dental one
    EXPECT_EQ(Conta("KRH_EMP_VINC_COL_CONV", "BDCODCOL = 101"), 1);
    EXPECT_EQ(Valor("select BDCODOPERADORA from KRH_EMP_VINC_COL_CONV where BDCODCOL = 101").AsInteger(), 7);
    EXPECT_EQ(Valor("select BDREFINI from KRH_EMP_VINC_COL_CONV where BDCODCOL = 101").AsInteger(), 202403);
    EXPECT_EQ(Valor("select BDCODTPCC from KRHF_EMP_TPREPFN where BDCODCOL = 101").AsInteger(), 15);
    EXPECT_EQ(Conta("KRH_EMP_TMANDCIPA", "BDCODCOL = 101"), 1);
    // no notice date: notice and notification both take the termination date
    EXPECT_EQ(Conta("KRH_EMP_TRESCISAO",
                    "BDCODCOL = 101 and BDCODPRES = 30 and BDDATAAVPREVIO = '2024-06-15' and BDDATANOTIF = '2024-06-15'"),
              1);
    EXPECT_EQ(Conta("KRH_EMP_TTRANSCOL", "BDCODEMPDEST = 1 and BDCODCOLDEST = 101 and BDCODPTRAN = 2"), 1);
    // the contributor: no cost centre, no CIPA, no termination, no transfer
    for (const char* t : {"KRHF_EMP_TPREPFN", "KRH_EMP_TMANDCIPA", "KRH_EMP_TRESCISAO"})
        EXPECT_EQ(Conta(t, "BDCODCOL = 900001"), 0) << t;
    // the dependent, its data by month and its health link
    EXPECT_EQ(Conta("KRH_EMP_TDEP", "BDCODCOL = 12 and BDCODDPN = 3"), 1);
    // (the dependent layout keeps a field's trailing blanks)
    EXPECT_EQ(Trim(Valor("select BDNOMEDPN from KRH_EMP_TDEP_REF where BDCODCOL = 12 and BDCODDPN = 3").AsString()),
              "BIA");
    EXPECT_EQ(Conta("KRH_EMP_VINC_DEP_CONV", "BDCODCOL = 12 and BDCODDPN = 3"), 1);
}

// A failure in the last node (the dependents) leaves every table as it was, and the answer names
// the node, the row and the database's text.
TEST_F(ImportacaoTXTMgrTest, FailureInDependentsNodeLeavesEveryTableUnchanged) {
    Competencia ref(202403);
    Arquivo(ArqCol, "col.txt", {LinhaCol({{4, "000201"}, {31, "22233344455"}, {90, "COORDENADOR"}})});
    Arquivo(ArqDep, "dep.txt", {LinhaDep({{2, "0000001"}, {4, "00012"}, {5, "00099"}, {6, "LIA"}, {11, "3"}})});
    const auto antes = Contagens();
    Mgr->Execute();
    ASSERT_NE(Form(), nullptr);
    const std::string erro = Form()->Confirma();
    EXPECT_EQ(erro.rfind("Nó Cadastros de dependentes, registro 1: ", 0), 0u) << erro;
    EXPECT_NE(erro.find("dependente recusado pelo teste"), std::string::npos) << erro;
    EXPECT_EQ(Contagens(), antes);
}

// Lines refused by length, transfer pair or a termination without its reason, a bad field, and the
// old layout: each refused line has its message and leaves nothing; the good lines are still
// offered.
TEST_F(ImportacaoTXTMgrTest, RefusedLinesHaveTheirMessagesAndLeaveNothing) {
    Competencia ref(202403);
    const std::string boa = LinhaCol({{4, "000301"}, {31, "33344455566"}, {90, "NOVA FUNCAO"}});
    Arquivo(ArqCol, "col.txt",
            {boa.substr(0, 1160), "", LinhaCol({{4, "000302"}, {119, "0002"}}),
             LinhaCol({{4, "000303"}, {110, "20240301"}}),
             // a bad field after a new function's description: the function goes with the line
             LinhaCol({{4, "000304"}, {90, "OUTRA FUNCAO"}, {64, "12AB"}}),
             // a termination date without its reason
             LinhaCol({{4, "000305"}, {93, "20240615"}}), boa, std::string(1144, ' ')});
    Arquivo(ArqDep, "dep.txt", {std::string(10, 'x'), LinhaDep({{2, "0000001"}, {4, "00099"}, {5, "00001"}, {11, "1"}})});
    Mgr->Execute();
    const std::vector<std::string> esperadas = {
        "A linha 1 do arquivo de colaboradores importados está com layout incorreto!",
        "A linha 2 do arquivo de colaboradores importados está com layout incorreto!",
        "Colaborador com motivo de transferência informado e com data de transferência de entrada vazia. Linha: 3",
        "Colaborador com data de transferência de entrada informada e com motivo de transferência vazio. Linha: 4",
        "Erro ao importar colaborador: Campo 64 (BDSALINICOL) inválido: \"12AB\" não é um número. Linha: 5",
        "Colaborador 000305 - ANA SOUZA da empresa 0000001 com data de rescisão informada e com motivo da rescisão "
        "vazio. Linha: 6",
        "A linha 1 do arquivo de dependentes importados está com layout incorreto!",
        "Colaborador 00099 da empresa 0000001 não existe. Linha: 2"};
    const auto msgs = Mensagens();
    ASSERT_EQ(msgs.size(), esperadas.size()) << ::testing::PrintToString(msgs);
    for (size_t i = 0; i < esperadas.size(); ++i) {
        if (i == 4) {   // the conversion's own reason may word itself otherwise
            EXPECT_EQ(msgs[i].rfind("Erro ao importar colaborador: Campo 64 (BDSALINICOL) inválido: \"12AB\"", 0), 0u)
                << msgs[i];
            EXPECT_EQ(msgs[i].substr(msgs[i].size() - 10), ". Linha: 5");
        } else {
            EXPECT_EQ(msgs[i], esperadas[i]);
        }
    }
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto.rfind("O arquivo importado está no layout antigo", 0), 0u);
    // only the good line is offered, with its one new function
    EXPECT_EQ(Mgr->GetDaoColCol()->RecordCount(), 1);
    EXPECT_EQ(Mgr->GetDaoFuncao()->RecordCount(), 1);
    EXPECT_EQ(Mgr->GetDaoFuncao()->FN("BDDESCTFUC").AsString(), "NOVA FUNCAO");
}

// A line that fails in a satellite after its new function and first satellite rows were appended:
// contract, satellites and function leave, the function's cache entry too (the next line with
// that function appends it again), and the reading goes on.
TEST_F(ImportacaoTXTMgrTest, LineFailingAfterItsRowsRemovesThemAndTheCacheEntry) {
    Competencia ref(202403);
    Mgr->CriaDAONodos();
    TImportacaoColaborador* b = Mgr->GetClassImpColab();
    TDAOFactory* adm = nullptr;
    for (TDAOFactory* d : GetAggregatesDAO(Mgr->GetDaoColCol()))
        if (d->TableName() == "KRH_EMP_TCOL_ADM") adm = d;
    ASSERT_NE(adm, nullptr);
    const std::string chaves = ",cast(null as varchar(1000)) BDAUTOBDCODCOL, cast(null as integer) BDVALUEBDCODCOL";
    // an integer column of the e-mail's name: copying the line's e-mail into it fails
    adm->CommandText("select first 0 tab.*, cast(null as integer) BDEMAILCOL" + chaves + " from KRH_EMP_TCOL_ADM tab", 0);
    const std::string l = LinhaCol({{4, "000401"}, {90, "FUNCAO X"}, {17, "ANA@EX.COM"}});
    EXPECT_FALSE(b->SetDadosRegistro(l, 0));
    EXPECT_EQ(Mgr->GetDaoColCol()->RecordCount(), 0);
    EXPECT_EQ(Mgr->GetDaoFuncao()->RecordCount(), 0);
    std::vector<TDAOFactory*> arvore = {Mgr->GetDaoColCol()};
    for (size_t i = 0; i < arvore.size(); ++i)
        for (TDAOFactory* d : GetAggregatesDAO(arvore[i])) arvore.push_back(d);
    for (TDAOFactory* d : arvore) EXPECT_EQ(d->RecordCount(), 0) << d->TableName();
    ASSERT_EQ(Mgr->FInconsist.Count(), 1);
    EXPECT_EQ(Mgr->FInconsist.Item(0).Mensagem.rfind("Erro ao importar colaborador: ", 0), 0u);
    EXPECT_NE(Mgr->FInconsist.Item(0).Mensagem.find("Linha: 1"), std::string::npos);
    adm->CommandText("select first 0 tab.*" + chaves + " from KRH_EMP_TCOL_ADM tab", 0);
    EXPECT_TRUE(b->SetDadosRegistro(l, 1));
    EXPECT_EQ(Mgr->GetDaoColCol()->RecordCount(), 1);
    EXPECT_EQ(Mgr->GetDaoFuncao()->RecordCount(), 1);
}

// Cancelling in the status window stops the reading; the rows built so far are still offered,
// and a form closed without confirming writes nothing.
TEST_F(ImportacaoTXTMgrTest, CancelStopsReadingAndUnconfirmedFormWritesNothing) {
    Competencia ref(202403);
    std::vector<std::string> linhas;
    for (int i = 0; i < 4; ++i)
        linhas.push_back(LinhaCol({{4, "00050" + std::to_string(i)}, {31, "4445556667" + std::to_string(i)}}));
    Arquivo(ArqCol, "col.txt", linhas);
    TfrStatusProcesso::SetObservador([](const TfrStatusProcesso& s) {
        if (s.PosPrimario() == 75) const_cast<TfrStatusProcesso&>(s).Cancela();
    });
    const auto antes = Contagens();
    Mgr->Execute();
    TfrStatusProcesso::SetObservador(nullptr);
    EXPECT_EQ(Mgr->GetDaoColCol()->RecordCount(), 2);
    ASSERT_NE(Form(), nullptr);
    Mgr.reset();
    EXPECT_EQ(Contagens(), antes);
}

// Nothing to import: the information dialog, no form.
TEST_F(ImportacaoTXTMgrTest, EmptyFilesShowTheInformationDialog) {
    Arquivo(ArqCol, "col.txt", {});
    Mgr->Execute();
    EXPECT_EQ(Mgr->FInconsist.Count(), 0);
    EXPECT_EQ(Form(), nullptr);
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "Não há dados a serem importados!");
}

// The virtual queries as the import writes them, run on the schema when the nodes are built.
TEST_F(ImportacaoTXTMgrTest, VirtualQueriesAsWrittenAndRunnable) {
    EXPECT_EQ(TImportacaoColaboradoresTXTMgr::GetSqlVirtualDep("KRH_EMP_TDEP"),
              "select first 0 tab.*, cast(null as integer) BDCODPLACONVSAU, cast(null as integer) BDCODOPERADORASAU, "
              "cast(null as integer) BDCODOPERADORAODO, cast(null as integer) BDCODCONVENIOSAU, cast(null as integer) "
              "BDCODCONVENIOODO ,cast(null as varchar(1000)) BDAUTOBDCODDPN,cast(null as integer) BDVALUEBDCODDPN,"
              "cast(null as integer) BDIDCOLKALVO,cast(null as integer) BDREFDPN,cast(null as integer) BDPARENESCODPN,"
              "cast(null as varchar(40)) BDNOMEDPN,cast(null as date) BDDATANASCDPN,cast(null as varchar(14)) BDCPFDPN,"
              "cast(null as varchar(5)) BDINVALIDODPN from KRH_EMP_TDEP tab");
    const std::string v = Mgr->GetSqlVirtual();
    EXPECT_EQ(v.rfind("select first 0 BDCODEMP,BDCODTIPO,BDCODIMP,BDCODCOL,BDCODCIDNASC,BDDATANASCCOL,BDDATACADCOL,"
                      "BDDATAADMCOL,BDCONTRCOL,cast( null as integer) BDCODCID,",
                      0),
              0u);
    EXPECT_NE(v.find(",cast( null as numeric(15,6)) BDALTURACOL,"), std::string::npos);
    EXPECT_NE(v.find(",cast( null as varchar(1000)) BDAUTOBDCODCOL,cast(null as integer) BDVALUEBDCODCOL from "
                     "KRH_EMP_TCOLCON"),
              std::string::npos);
    Mgr->CriaDAONodos();
    EXPECT_NE(Mgr->GetDaoColCol()->FindField("BDDESCTIPOADMSOCIAL"), nullptr);
    EXPECT_NE(Mgr->GetDaoDep()->FindField("BDINVALIDODPN"), nullptr);
    // every satellite carries the manual-key pair
    for (TDAOFactory* d : GetAggregatesDAO(Mgr->GetDaoColCol()))
        EXPECT_TRUE(d->FindField("BDAUTOBDCODCOL") || d->FindField("BDAUTOBDCODCOLDEST")) << d->TableName();
}

// The satellite rows of one line by the rules of their own, in memory before any write.
TEST_F(ImportacaoTXTMgrTest, SatelliteRowsFollowTheirRules) {
    Competencia ref(202403);
    struct Caso {
        const char* Nome;
        std::map<int, std::string> Campos;
        std::map<std::string, int> Linhas;   // table: rows the line appends to its satellite
    };
    const Caso casos[] = {
        {"both plans", {{113, "0005"}, {117, "0001"}, {114, "0007"}, {118, "0002"}}, {{"KRH_EMP_VINC_COL_CONV", 2}}},
        {"termination date without reason", {{93, "20240615"}}, {{"KRH_EMP_TRESCISAO", 0}}},
        {"termination with reason", {{93, "20240615"}, {94, "10"}, {95, "20240601"}}, {{"KRH_EMP_TRESCISAO", 1}}},
        {"cost centre by short name", {{96, "ADM"}}, {{"KRHF_EMP_TPREPFN", 1}}},
        {"unknown cost centre", {{96, "XYZ"}}, {{"KRHF_EMP_TPREPFN", 0}}},
        {"blank CIPA and transfer", {}, {{"KRH_EMP_TMANDCIPA", 0}, {"KRH_EMP_TTRANSCOL", 0}}},
        {"plain satellites", {}, {{"KRH_EMP_TCOL_DOC", 1}, {"KRH_EMP_TCOLCON_REF", 1}, {"KRHF_EMP_TCOLCON_BANCO", 1}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Mgr->CriaDAONodos();
        ASSERT_TRUE(Mgr->GetClassImpColab()->SetDadosRegistro(LinhaCol(c.Campos), 0));
        std::vector<TDAOFactory*> arvore = {Mgr->GetDaoColCol()};
        for (size_t i = 0; i < arvore.size(); ++i)
            for (TDAOFactory* d : GetAggregatesDAO(arvore[i])) arvore.push_back(d);
        for (const auto& [tabela, n] : c.Linhas)
            for (TDAOFactory* d : arvore)
                if (d->TableName() == tabela) { EXPECT_EQ(d->RecordCount(), n) << tabela; }
        // every appended satellite row carries the manual key that finds its contract
        for (TDAOFactory* d : arvore) {
            if (d == Mgr->GetDaoColCol()) continue;
            for (d->First(); !d->Eof(); d->Next()) {
                TField* a = d->FindField("BDAUTOBDCODCOL");
                if (!a) a = d->FindField("BDAUTOBDCODCOLDEST");
                ASSERT_NE(a, nullptr) << d->TableName();
                EXPECT_EQ(a->AsString().rfind("(select max(col.bdcodcol) bdcodcol from krh_emp_tcolcon col  where "
                                              "col.bdcodemp = 1 and col.bdcpfcol = '123.456.789-01'",
                                              0),
                          0u)
                    << d->TableName();
            }
        }
    }
    // the company without a health plan gets no links even with operators and agreements
    Script({"update KRHF_BASE_TEMPVINC set BDCODPLACONVSAU = 0 where BDCODEMP = 1"});
    Mgr->CriaDAONodos();
    ASSERT_TRUE(Mgr->GetClassImpColab()->SetDadosRegistro(
        LinhaCol({{113, "0005"}, {117, "0001"}, {114, "0007"}, {118, "0002"}}), 0));
    Script({"update KRHF_BASE_TEMPVINC set BDCODPLACONVSAU = 3 where BDCODEMP = 1"});
    for (TDAOFactory* d : GetAggregatesDAO(Mgr->GetDaoColCol()))
        if (d->TableName() == "KRH_EMP_VINC_COL_CONV") { EXPECT_EQ(d->RecordCount(), 0); }
}

// 2,000 mutated lines of both layouts (lengths, non-digits, impossible dates, high-bit bytes)
// through the manager: no crash, one message for each refused line, exactly the accepted lines
// offered, nothing written before the confirmation.
TEST_F(ImportacaoTXTMgrTest, SeededMutatedLinesThroughTheManager) {
    Competencia ref(202403);
    uint64_t semente = 0x5eed61;
    auto aleatorio = [&](uint64_t n) {
        semente = semente * 6364136223846793005ULL + 1442695040888963407ULL;
        return (semente >> 33) % n;
    };
    std::vector<std::string> linhas;
    int aceitasCol = 0, aceitasDep = 0;
    for (int i = 0; i < 2000; ++i) {
        const bool col = aleatorio(10) < 6;
        char codigo[8];
        std::snprintf(codigo, sizeof codigo, "%05d", 1000 + i);
        std::string l = col ? LinhaCol({{4, "0" + std::string(codigo)}, {31, "5" + std::string(codigo) + "00000"}})
                            : LinhaDep({{2, "0000001"}, {4, "00012"}, {5, codigo}, {6, "DEP"}, {11, "1"}});
        switch (aleatorio(6)) {
            case 0: break;
            case 1: l.resize(l.size() + aleatorio(7) - 3, ' '); break;
            case 2: l[aleatorio(l.size())] = char('A' + aleatorio(26)); break;
            case 3: l.replace(col ? 459 : 62, 8, "20241399"); break;   // birth date
            case 4: l[aleatorio(l.size())] = char(0x80 + aleatorio(128)); break;
            case 5: l.clear(); break;
        }
        if (l.size() == 1144) l += ' ';
        // as the reader hands the line over (the file's code page, read as UTF-8 and back)
        const std::string lida = l;
        l = Utf8ToWin1252(Win1252ToUtf8(l));
        // what the import must do with the line, by the conversion alone
        if (ClassificaLinhaTXT(l, i, "x", nullptr) == tltColaborador) {
            try {
                ConverteLinhaColaboradorTXT(l);
                ++aceitasCol;
            } catch (const EConversaoImportacaoTXT&) {
            }
        } else if (ClassificaLinhaTXT(l, i, "x", nullptr) == tltDependente) {
            try {
                const TValoresLinhaTXT v = ConverteLinhaDependenteTXT(l);
                // (one mutation never fills the three fields that name the employee by CPF)
                const int dpn = ValorLinhaTXT(v, "BDCODDPN").AsInteger();
                if (ValorLinhaTXT(v, "BDCODEMP").AsInteger() == 1 && ValorLinhaTXT(v, "BDCODCOL").AsInteger() == 12 &&
                    Conta("KRH_EMP_TDEP", "BDCODEMP = 1 and BDCODCOL = 12 and BDCODDPN = " + IntToStr(dpn)) == 0)
                    ++aceitasDep;
            } catch (const EConversaoImportacaoTXT&) {
            }
        }
        linhas.push_back(lida);
    }
    Arquivo(ArqCol, "col.txt", linhas);
    const auto antes = Contagens();
    Mgr->Execute();
    const int oferecidas = Mgr->GetDaoColCol()->RecordCount() + Mgr->GetDaoColCon()->RecordCount();
    EXPECT_EQ(oferecidas, aceitasCol);
    EXPECT_EQ(Mgr->GetDaoDep()->RecordCount(), aceitasDep);
    EXPECT_EQ(oferecidas + Mgr->GetDaoDep()->RecordCount() + Mgr->FInconsist.Count(), 2000);
    EXPECT_GT(aceitasCol, 300);
    EXPECT_GT(aceitasDep, 150);
    EXPECT_EQ(Contagens(), antes);
}
