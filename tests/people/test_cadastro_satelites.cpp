// The tables that describe the person beside the contract: the constructors of each pair, the
// documents and the refusal of a CPF or PIS already in use, the disability quota, the foreign
// data, the admission data, the judicial permit's checks, the documents and link values by
// competence and the views that give the row in force at the session's month.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "people/uProcessosJudAlvaraColDBMGR.h"
#include "people/uRHF_COL_HISTDBMGR.h"
#include "people/uRHF_CON_VINCDBMGR.h"
#include "people/uRH_COLCON_CADDBMGR.h"
#include "people/uRH_COLCON_DOCDBMGR.h"
#include "people/uRH_COLCON_DOCREFDBMGR.h"
#include "people/uRH_COLCON_FISDBMGR.h"
#include "people/uRH_COLCON_PARTIDADBMGR.h"
#include "people/uRH_COLCON_REFDBMGR.h"
#include "people/uRH_COLCON_VINCDBMGR.h"
#include "people/uRH_COL_ADMDBMGR.h"
#include "people/uRH_COL_ADMREFDBMGR.h"
#include "people/uRH_COL_DOCDBMGR.h"
#include "people/uRH_COL_HISTDBMGR.h"
#include "people/uRH_COL_VINCDBMGR.h"
#include "people/uRH_CON_DOCDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Runs the table managers and the month-dependent views against a test database and compares
// names, SQL text, stored values and validation messages. The suite seeds two companies and three
// contracts, and the tests add the rows they need around them. Managers belong to a local owner
// component; edits go through Post and Commit before another query reads the stored row, while
// validation looks at rows posted but not yet committed. The views take their month from the
// connection, so a test sets it before running the select.
std::vector<std::string> Mensagens(const TInconsistencias_QEV& prLista) {
    std::vector<std::string> r;
    for (const auto& i : prLista) r.push_back(i.Mensagem);
    return r;
}

// The competence month of a data module's connection (the views read it).
void Competencia(const std::string& prModulo, int prRef) {
    // The manager has no owner, so the unique_ptr frees it on return. The month stays behind on
    // the module's connection, which is what lets a different manager of the same module read the
    // views at that month afterwards.
    std::unique_ptr<TSQLMGR> q(TDAOFactory::Create<TSQLMGR>(nullptr, prModulo));
    q->SetCompentencia(prRef);
}

// True when the class accepts the three-argument call. The concepts turn the presence or absence
// of a constructor into a compile-time fact, which no run-time test could check, since a call to
// an absent one would not build.
template <class M>
concept TemCreateMgrIntegracao = requires { M::CreateMgr(nullptr, true, true); };
template <class M>
concept TemCreateMgrRef = requires { M::CreateMgrRef(nullptr, true, true); };
template <class M>
concept TemCreateMgrFirst0 = requires { M::CreateMgrFirst0(nullptr, true); };
// The contract documents have the import form of CreateMgr and no keyed constructor, while the FIS
// manager is the reverse. Adding or dropping one of these signatures stops the build here.
static_assert(TemCreateMgrIntegracao<TRH_COLCON_DOCMGR> && !TemCreateMgrRef<TRH_COLCON_DOCMGR>);
static_assert(!TemCreateMgrIntegracao<TRH_COLCON_FISMGR> && TemCreateMgrRef<TRH_COLCON_FISMGR>);
static_assert(!TemCreateMgrFirst0<TProcessosJudAlvaraColMGR> && TemCreateMgrIntegracao<TProcessosJudAlvaraColMGR>);
static_assert(!TemCreateMgrIntegracao<TRH_COL_VINCMGR> && TemCreateMgrRef<TRH_COL_VINCMGR>);
// Having one form does not exclude the other: this manager offers the three-argument call both
// plain and keyed by the reference column.
static_assert(TemCreateMgrIntegracao<TRH_COL_ADMREFMGR> && TemCreateMgrRef<TRH_COL_ADMREFMGR>);

}  // namespace

class SatelitesTest : public DbTest {
protected:
    // This static function hides the one in DbTest, so the base set-up runs only because it is
    // called here, and it comes before the inserts. Contracts 5 and 6 belong to company 1 and
    // contract 7 to company 2; the row counts expected by the acquisition-period test rest on
    // these three.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Dois')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 5, '2020-01-10')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 6, '2021-03-01')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (2, 7, '2022-05-02')"});
    }
};

TEST_F(SatelitesTest, ConstructorsBindWhatEachTableSays) {
    // Owner of the managers built in the table below, so nothing in the test deletes them. The
    // last check of the loop confirms that each one registered it.
    TComponent o;
    // The constructor's first flag picks between the two: true binds the cadastro module, false
    // the consulta module. The GPS manager at the end of the table is the exception.
    const std::string cad = "dmRHEmpresaCadastro", cons = "dmRHEmpresaConsulta";
    struct Caso {
        TDAOFactory* Mgr;
        // An empty Ref means the manager was built without a reference column; the keyed
        // constructors report BDREFCOL.
        std::string Modulo, DataSet, Tabela, Ref;
        // The posting mode cannot be read off the constructor's name. CreateMgrFirst0 gives
        // tpFirst0 for the admission data, but tpTable for the contract documents and for
        // TRH_COLCON_REFMGR.
        TTypePost Post;
        // Whether the table's structure was loaded on creation. In this table it is true only
        // together with tpIntegracao, but tpIntegracao alone does not imply it: the judicial
        // permit imports with false.
        bool Estrutura;
    } casos[] = {
        {TRH_COLCON_CADMGR::CreateMgr(&o, true), cad, "tbKRH_EMP_TCOLCON_CAD", "KRH_EMP_TCOLCON_CAD", "", tpTable, false},
        {TRH_COLCON_CADMGR::CreateMgrFirst0(&o, false), cons, "tbKRH_EMP_TCOLCON_CAD", "KRH_EMP_TCOLCON_CAD", "",
         tpFirst0, false},
        {TRH_COLCON_CADMGR::CreateMgrRef(&o, true, true), cad, "tbKRH_EMP_TCOLCON_CAD", "KRH_EMP_TCOLCON_CAD",
         "BDREFCOL", tpIntegracao, true},
        {TRH_COLCON_DOCMGR::CreateMgr(&o, true, true), cad, "tbColCon_RH_Doc", "KRH_EMP_TCOLCON_DOC", "", tpIntegracao,
         true},
        {TRH_COLCON_DOCMGR::CreateMgrFirst0(&o, false), cons, "tbColCon_RH_Doc", "KRH_EMP_TCOLCON_DOC", "", tpTable,
         false},
        {TRH_COL_DOCMGR::CreateMgr(&o, false), cons, "tbCol_RH_Doc", "KRH_EMP_TCOL_DOC", "", tpTable, false},
        // The contributors' documents integrate without loading the structure.
        {TRH_CON_DOCMGR::CreateMgr(&o, true, true), cad, "tbCon_RH_Doc", "KRH_EMP_TCON_DOC", "", tpIntegracao, false},
        {TRH_COLCON_FISMGR::CreateMgr(&o, false), cons, "tbKRH_EMP_TCOLCON_FIS", "KRH_EMP_TCOLCON_FIS", "", tpTable,
         false},
        {TRH_COLCON_FISMGR::CreateMgrFirst0(&o, false), cons, "tbKRH_EMP_TCOLCON_FIS", "KRH_EMP_TCOLCON_FIS", "",
         tpFirst0, false},
        {TRH_COLCON_FISMGR::CreateMgrRefFirst0(&o, true), cad, "tbKRH_EMP_TCOLCON_FIS", "KRH_EMP_TCOLCON_FIS",
         "BDREFCOL", tpFirst0, false},
        {TRH_COL_HISTMGR::CreateMgr(&o, true, true), cad, "tbCol_RH_Hist", "KRH_EMP_TCOL_HIST", "", tpIntegracao, true},
        {TRH_COL_ADMMGR::CreateMgrFirst0(&o, true), cad, "tbCol_RH_Adm", "KRH_EMP_TCOL_ADM", "", tpFirst0, false},
        {TRH_COL_ADMREFMGR::CreateMgrRef(&o, false, false), cons, "tbKRH_EMP_TCOL_ADMREF", "KRH_EMP_TCOL_ADMREF",
         "BDREFCOL", tpTable, false},
        {TRH_COLCON_PARTIDAMGR::CreateMgr(&o, true, true), cad, "tbColCon_RH_Partida", "KRH_EMP_TCOLCON_PARTIDA", "",
         tpIntegracao, true},
        {TProcessosJudAlvaraColMGR::CreateMgr(&o, true, true), cad, "tbKRH_EMP_TCOL_ALVARA", "KRH_EMP_TCOL_ALVARA", "",
         tpIntegracao, false},
        {TRH_COLCON_DOCREFMGR::CreateMgrFirst0(&o, false), cons, "tbKRH_EMP_TCOLCON_DOCREF", "KRH_EMP_TCOLCON_DOCREF",
         "", tpFirst0, false},
        {TRH_COL_VINCMGR::CreateMgr(&o, false), cons, "tbCol_RH_Vinc", "KRH_EMP_TCOL_VINC", "", tpTable, false},
        {TRH_COLCON_VINCMGR::CreateMgrRef(&o, true, true), cad, "tbColCon_RH_Vinc", "KRH_EMP_TCOLCON_VINC", "BDREFCOL",
         tpIntegracao, true},
        {TRH_COLCON_REFMGR::CreateMgrFirst0(&o, false), cons, "tbColCon_RH_Ref", "KRH_EMP_TCOLCON_REF", "", tpTable,
         false},
        // The contributors' GPS code binds the editing module whatever prCad is, and integrates
        // keyed without the structure.
        {TRHF_CON_VINCMGR::CreateMgr(&o, false), cad, "tbCon_RHF_Vinc", "KRHF_EMP_TCON_VINC", "", tpTable, false},
        {TRHF_CON_VINCMGR::CreateMgrFirst0(&o, true), cad, "tbCon_RHF_Vinc", "KRHF_EMP_TCON_VINC", "", tpFirst0, false},
        {TRHF_CON_VINCMGR::CreateMgrRef(&o, false, true), cad, "tbCon_RHF_Vinc", "KRHF_EMP_TCON_VINC", "BDREFCOL",
         tpIntegracao, false},
        {TRHF_CON_VINCMGR::CreateMgrRefFirst0(&o, false), cad, "tbCon_RHF_Vinc", "KRHF_EMP_TCON_VINC", "BDREFCOL",
         tpTable, false},
        {TRHF_COL_HISTMGR::CreateMgrRef(&o, false, false), cons, "tbCol_RHF_Hist", "KRHF_EMP_TCOL_HIST", "BDREFCOL",
         tpTable, false},
    };
    for (const Caso& c : casos) {
        // Several rows share a class, so the trace carries the class and the data set name to
        // narrow a failure down.
        SCOPED_TRACE(c.Mgr->ClassName() + " " + c.DataSet);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), c.Tabela);
        EXPECT_EQ(c.Mgr->RefColumn(), c.Ref);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
        EXPECT_EQ(c.Mgr->EstruturaCarregada(), c.Estrutura);
        EXPECT_EQ(c.Mgr->Owner(), &o);
    }
}

TEST_F(SatelitesTest, DocumentsRefuseACPFOrPISOfAnotherContract) {
    // Contracts 1/5 and 2/7 share a CPF on purpose, so a lookup that ignored the company would
    // show up. Contract 5 also gets a SUS value, which the import at the end of the test must
    // leave as it is.
    Script({"insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL, BDPISCOL, BDSUS) values (1, 5, "
            "'111.111.111-11', '123.45678.90-1', 'SUS5')",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL, BDPISCOL) values (1, 6, '222.222.222-22', "
            "'999.99999.99-9')",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (2, 7, '111.111.111-11')"});
    TComponent o;
    TRH_COLCON_DOCMGR* d = TRH_COLCON_DOCMGR::CreateMgr(&o, false);
    // The lookup works within one company: the same CPF gives 5 in company 1 and 7 in company 2. A
    // CPF found nowhere gives 0.
    EXPECT_EQ(d->getCodColaborador(1, "111.111.111-11"), 5);
    EXPECT_EQ(d->getCodColaborador(2, "111.111.111-11"), 7);
    EXPECT_EQ(d->getCodColaborador(1, "333.333.333-33"), 0);
    EXPECT_EQ(o.ComponentCount(), 1) << "the lookup manager is its own, and freed";

    // Blanks around the CPF and the code are trimmed before they enter the text. The third
    // argument is appended as it comes, so the caller supplies its own leading \" and \".
    EXPECT_EQ(TRH_COLCON_DOCMGR::GetSQLEdit_CPF(" 111.111.111-11 ", " 6 ", " and BDCODEMP = 1", false),
              "select bdCPFCOL from KRH_EMP_TCOLCON_DOC where (bdCPFCOl = '111.111.111-11') and bdCODCOL <> 6 and "
              "BDCODEMP = 1");
    // With the last flag true the statement looks up the code itself and the document plays no
    // part: \"x\" does not appear in the result.
    EXPECT_EQ(TRH_COLCON_DOCMGR::GetSQLEdit_CPF("x", "6", "", true),
              "select bdCODCOL from KRH_EMP_TCOLCON_DOC where bdCODCOL = 6");
    EXPECT_EQ(TRH_COLCON_DOCMGR::GetSQLEdit_PIS("999.99999.99-9", "5", " and BDCODEMP = 1", false),
              "select bdPISCOL from KRH_EMP_TCOLCON_DOC where (bdPISCOl = '999.99999.99-9') and bdCODCOL <> 5 and "
              "BDCODEMP = 1");
    // Linhas is the number of rows found, where 1 means the document is taken. CPF 111 typed for
    // code 6 finds contract 5, giving 1; CPF 222 typed for code 6 finds only that same code, which
    // the statement leaves out, giving 0. With Igual true the search is for the code, so an empty
    // document still finds contract 5.
    struct Caso {
        const char* Nome;
        bool CPF;
        std::string Documento, Codigo;
        bool Igual;
        int Linhas;
    } casos[] = {
        {"CPF de outro contrato", true, "111.111.111-11", "6", false, 1},
        {"CPF só do mesmo colaborador", true, "222.222.222-22", "6", false, 0},
        {"PIS de outro contrato", false, "123.45678.90-1", "6", false, 1},
        {"PIS só do mesmo colaborador", false, "123.45678.90-1", "5", false, 0},
        {"o próprio código", true, "", "5", true, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The company condition matters for the first case: without it contract 7 of company 2,
        // which has the same CPF, would be counted too and the result would be 2.
        if (c.CPF) d->Select_Edit_CPF(c.Documento, c.Codigo, " and BDCODEMP = 1", c.Igual);
        else d->Select_Edit_PIS(c.Documento, c.Codigo, " and BDCODEMP = 1", c.Igual);
        EXPECT_EQ(d->RecordCount(), c.Linhas);
    }
    // The code as typed goes into the statement: only digits are taken.
    for (const char* codigo : {"6 or 1=1", "", "abc", "-1", "99999999999"}) {
        // The five texts fail for different reasons: trailing words, nothing at all, letters, a
        // sign, and a number made only of digits but too large for a 32-bit integer. The refusal
        // holds for both documents and for either value of the last flag.
        SCOPED_TRACE(codigo);
        EXPECT_THROW(d->Select_Edit_CPF("111.111.111-11", codigo, "", false), EConvertError);
        EXPECT_THROW(d->Select_Edit_PIS("x", codigo, "", true), EConvertError);
    }
    // A quote in the document stays inside its literal.
    d->Select_Edit_CPF("1' or '1'='1", "6", "", false);
    // Had the quote ended the literal, the condition '1'='1' would have matched rows. An empty
    // result shows the whole text was compared as one CPF.
    EXPECT_TRUE(d->IsEmpty());

    // An import never writes the SUS card; the screens do.
    TRH_COLCON_DOCMGR* importa = TRH_COLCON_DOCMGR::CreateMgr(&o, true, true);
    // The name is given in lower case here and in upper case further down, so the exclusion has to
    // ignore case.
    EXPECT_FALSE(importa->PodeAddCampoAtu("bdsus"));
    EXPECT_TRUE(importa->PodeAddCampoAtu("BDCPFCOL"));
    importa->CommandText("select * from KRH_EMP_TCOLCON_DOC where BDCODEMP = 1 and BDCODCOL = 5", 0);
    importa->Edit();
    // Set so that Post has something to leave out. The registration set next to it is a column the
    // import may write, which proves the update itself took place.
    importa->FieldByName("BDSUS").SetAsString("OUTRO");
    importa->SetREGPROF("CRM 1");
    importa->Post();
    importa->Commit();
    // Read back through the other manager after the commit, so the values come from the stored row
    // and not from the importing manager's edit buffer.
    d->CommandText("select BDSUS, BDREGPROF from KRH_EMP_TCOLCON_DOC where BDCODEMP = 1 and BDCODCOL = 5", 0);
    EXPECT_EQ(d->FieldByName("BDSUS").AsString(), "SUS5");
    EXPECT_EQ(d->FieldByName("BDREGPROF").AsString(), "CRM 1");
    // Same class and same module, but without the import flag: the SUS column is accepted again,
    // so the exclusion hangs on the mode and not on the table.
    TRH_COLCON_DOCMGR* tela = TRH_COLCON_DOCMGR::CreateMgr(&o, true);
    EXPECT_TRUE(tela->PodeAddCampoAtu("BDSUS"));
}

TEST_F(SatelitesTest, TheDisabilityQuotaIsAnIntegerAndATruthText) {
    TComponent o;
    TRH_COLCON_FISMGR* f = TRH_COLCON_FISMGR::CreateMgr(&o, true);
    // No select has run on this manager yet, so the data set is opened here before the first
    // Append.
    f->CheckAbreDataSetInicial();
    for (auto [col, cota] : {std::pair{5, 1}, std::pair{6, 0}}) {
        f->Append();
        f->SetCODEMP(1);
        f->SetCODCOL(col);
        f->SetREFCOL(202401);
        f->SetCOTADEF(cota);
        f->SetDEFCOL_Bool(cota == 1);
        f->Post();
    }
    // This row never sets the quota, which leaves the column null. It supplies the third case of
    // the truth-value check below.
    f->Append();
    f->SetCODEMP(2);
    f->SetCODCOL(7);
    f->SetREFCOL(202401);
    f->Post();
    f->Commit();
    // The order puts contract 5, with quota 1, ahead of contract 6, with quota 0; the checks and
    // the Next below depend on it.
    f->CommandText("select * from KRH_EMP_TCOLCON_FIS where BDCODEMP = 1 order by BDCODCOL", 0);
    EXPECT_EQ(f->GetCOTADEF(), 1);
    EXPECT_TRUE(f->GetDEFCOL_Bool());
    f->Next();
    EXPECT_EQ(f->GetCOTADEF(), 0);
    // The termination checks read it as a truth value, a missing one as false.
    TSQLMGRDoPool q;
    // Joining the integer column with a text in coalesce makes the result text, so the values
    // arrive as '1', '0' and, for the null of contract 7, 'FAlSE'. AsBoolean has to read the first
    // as true and the other two as false, whatever the letter case.
    for (auto [emp, col, esperado] : {std::tuple{1, 5, true}, std::tuple{1, 6, false}, std::tuple{2, 7, false}}) {
        q->CommandText(" select first 1 FIS.BDCODEMP, FIS.BDCODCOL, FIS.BDREFCOL, coalesce(FIS.BDCOTADEF,'FAlSE') "
                       "BDCOTADEF from KRH_EMP_TCOLCON_FIS FIS  where FIS.BDCODEMP = " +
                           IntToStr(emp) + " and  FIS.BDCODCOL = " + IntToStr(col) +
                           " and  FIS.BDREFCOL <= 202412 order by FIS.BDREFCOL desc ",
                       0);
        EXPECT_EQ(q->FieldByName("BDCOTADEF").AsBoolean(), esperado) << col;
    }
    // Before the employee's first row there is none.
    f->Select_Nearest(1, 5, 202312);
    EXPECT_TRUE(f->IsEmpty());
    // The nearest row is the latest one not after the month asked for: 202406 has no row of its
    // own and falls back to 202401, whereas 202312 above lies before the first row and finds
    // nothing.
    f->Select_Nearest(1, 5, 202406);
    EXPECT_EQ(f->GetREFCOL(), 202401);
}

TEST_F(SatelitesTest, ForeignDataAndItsChecks) {
    TComponent o;
    // The import constructor is used here, and the validation below runs on the row while it is
    // posted but not committed.
    TRH_COL_HISTMGR* h = TRH_COL_HISTMGR::CreateMgr(&o, true, true);
    h->CheckAbreDataSetInicial();
    h->Append();
    h->SetCODEMP(1);
    h->SetCODCOL(5);
    h->SetNATURALIZADOCOL_Bool(true);
    h->SetDTAPOSENTADORIA(EncodeDate(2030, 6, 1));
    h->SetPERCIREXT(25);
    h->Post();
    EXPECT_TRUE(h->GetNATURALIZADOCOL_Bool());
    EXPECT_EQ(h->GetDTAPOSENTADORIA().Val, EncodeDate(2030, 6, 1).Val);
    // The order of the cases matters: they rewrite the company of the same row, and the valid one
    // comes last. That leaves company 1 in the row, so the commit stores it under the key the
    // select after the loop looks for.
    for (auto [emp, msgs] : {std::pair{0, std::vector<std::string>{"Código da empresa não informado!"}},
                             std::pair{9, std::vector<std::string>{"Empresa informada não existe na base de dados!"}},
                             std::pair{1, std::vector<std::string>{}}}) {
        SCOPED_TRACE(emp);
        h->Edit();
        h->SetCODEMP(emp);
        h->Post();
        // A new list for each round, so that the messages of the previous company do not carry
        // over into the comparison.
        TInconsistencias_QEV lista;
        h->ValidaRegistrosPendentes(&lista);
        EXPECT_EQ(Mensagens(lista), msgs);
        // Each message carries the keys of the row it speaks of, with the company as typed, even
        // when that company is 0 or does not exist.
        for (const auto& i : lista)
            EXPECT_EQ(i.Chaves, (std::vector<std::string>{"Empresa: " + IntToStr(emp), "Colaborador: 5"}));
    }
    h->Commit();
    h->CommandText("select * from KRH_EMP_TCOL_HIST where BDCODEMP = 1 and BDCODCOL = 5", 0);
    EXPECT_TRUE(h->GetNATURALIZADOCOL_Bool());
    EXPECT_EQ(h->GetDTAPOSENTADORIA().Val, EncodeDate(2030, 6, 1).Val);
    h->SetNATURALIZADOCOL_Bool(false);
    EXPECT_FALSE(h->GetNATURALIZADOCOL_Bool());
}

TEST_F(SatelitesTest, AdmissionData) {
    // Contract 5 has the three fields that LimpaInfoRT clears and two reference rows, 202001 and
    // 202403. Contract 6 has an admission row but no reference row, which the last check of the
    // view needs.
    Script({"insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDTIPOADMCOL, BDDATAINIAQUICOL, BDNUMEROPROCESSORT, "
            "BDNOVADATAADMRT, BDMATRICULART) values (1, 5, 1, '2020-01-10', '0001-23.2020', '2020-02-01', 'M5')",
            "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDTIPOADMCOL, BDDATAINIAQUICOL) values (1, 6, 2, "
            "'2021-03-01')",
            "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDTIPOADMCOL, BDDATAINIAQUICOL) values (2, 7, 1, "
            "'2022-05-02')",
            "insert into KRH_EMP_TCOL_ADMREF (BDCODEMP, BDCODCOL, BDREFCOL, BDVINCEMPCOL, BDALVARACOL) values (1, 5, "
            "202001, 10, 'FALSE')",
            "insert into KRH_EMP_TCOL_ADMREF (BDCODEMP, BDCODCOL, BDREFCOL, BDVINCEMPCOL, BDALVARACOL) values (1, 5, "
            "202403, 15, 'TRUE')"});
    TComponent o;
    TRH_COL_ADMMGR* a = TRH_COL_ADMMGR::CreateMgr(&o, true, true);
    a->CommandText("select * from KRH_EMP_TCOL_ADM where BDCODEMP = 1 and BDCODCOL = 5", 0);
    for (auto [numero, vazio] : {std::pair{"--.. ", true}, std::pair{"", true}, std::pair{"-1.", false},
                                 std::pair{"0001-23.2020", false}}) {
        // A number made only of dashes, dots and blanks counts as empty, as an unfilled input mask
        // would leave it. A single digit is enough to make it filled: \"-1.\" is not empty.
        a->SetNUMEROPROCESSORT(numero);
        EXPECT_EQ(a->IsEmpty_NUMEROPROCESSORT(), vazio) << numero;
    }
    a->SetNUMEROPROCESSORT("0001-23.2020");
    // The flags stand, in order, for the process number, the new admission date and the
    // registration. Clearing the first must leave the other two untouched, and the second call
    // then clears those; a cleared field becomes null, not an empty text.
    a->LimpaInfoRT(true, false, false);
    EXPECT_TRUE(a->FieldByName("BDNUMEROPROCESSORT").IsNull());
    EXPECT_EQ(a->GetNOVADATAADMRT().Val, EncodeDate(2020, 2, 1).Val);
    EXPECT_EQ(a->GetMATRICULART(), "M5");
    a->LimpaInfoRT(false, true, true);
    EXPECT_TRUE(a->FieldByName("BDNOVADATAADMRT").IsNull());
    EXPECT_TRUE(a->FieldByName("BDMATRICULART").IsNull());

    // An import leaves the start of the acquisition period as it is.
    for (const char* c : {"BDDATAINIAQUICOL", "bddesccontasscol", "BDVINCEMPCOL"}) EXPECT_FALSE(a->PodeAddCampoAtu(c));
    EXPECT_TRUE(a->PodeAddCampoAtu("BDTIPOADMCOL"));
    // The manager takes the value, but the column is one an import may not write, so Post leaves
    // it out. After the commit the stored date is still 2020-01-10, while the admission type set
    // next to it has gone from 1 to 3.
    a->SetDATAINIAQUICOL(EncodeDate(2025, 1, 1));
    a->SetTIPOADMCOL(3);
    a->Post();
    a->Commit();
    TSQLMGRDoPool q;
    q->CommandText("select BDDATAINIAQUICOL, BDTIPOADMCOL, BDNUMEROPROCESSORT from KRH_EMP_TCOL_ADM where BDCODEMP = 1 "
                   "and BDCODCOL = 5",
                   0);
    EXPECT_EQ(q->FieldByName("BDDATAINIAQUICOL").AsDateTime().Val, EncodeDate(2020, 1, 10).Val);
    EXPECT_EQ(q->FieldByName("BDTIPOADMCOL").AsInteger(), 3);
    // The clearing done earlier was kept by the same Post: the process number is stored as null.
    EXPECT_TRUE(q->FieldByName("BDNUMEROPROCESSORT").IsNull());

    // The acquisition periods: the conditions narrow them when given.
    const std::string base =
        "select X.BDCODEMP, X.BDCODCOL, X.BDDATAADMCOL, Y.BDDATAINIAQUICOL from KRH_EMP_TCOLCON X join "
        "KRH_EMP_TCOL_ADM Y on (Y.BDCODEMP = X.BDCODEMP and Y.BDCODCOL = X.BDCODCOL)";
    // An empty or blank condition adds nothing. Of the three contracts with admission rows,
    // company 1 has 5 and 6, giving 2; the codes 6 and 7 cross both companies, giving 2; company 1
    // with code 6 gives 1.
    struct Caso {
        std::string Emp, Col, SQL;
        int Linhas;
    } casos[] = {
        {"", " ", base, 3},
        {"BDCODEMP = 1", "", base + " where (X.BDCODEMP = 1)", 2},
        {"", "bdcodcol in (6, 7)", base + " where (X.BDCODCOL in (6, 7))", 2},
        {"BDCODEMP = 1", "BDCODCOL = 6", base + " where (X.BDCODEMP = 1) and (X.BDCODCOL = 6)", 1},
    };
    TRH_COL_ADMMGR* p = TRH_COL_ADMMGR::CreateMgr(&o, false);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.SQL);
        // The conditions arrive with bare column names and leave with the alias X. Both joined
        // tables have BDCODEMP and BDCODCOL, so without the alias the names would be ambiguous.
        // The lower-case bdcodcol comes out as X.BDCODCOL, while the rest of the condition keeps
        // its case.
        EXPECT_EQ(TRH_COL_ADMMGR::GetSQLPerAquis(c.Emp, c.Col), c.SQL);
        p->Select_PerAquis(c.Emp, c.Col);
        EXPECT_EQ(p->RecordCount(), c.Linhas);
    }
    // The admission view carries the admission facts in force at the session's month.
    Competencia("dmRHEmpresaConsulta", 202402);
    // Month 202402 falls between the two reference rows, so the one from 202001 still holds and
    // gives 10 and FALSE.
    p->CommandText("select * from VW_KRH_EMP_TCOL_ADM where BDCODEMP = 1 and BDCODCOL = 5", 0);
    EXPECT_EQ(p->FieldByName("BDVINCEMPCOL").AsInteger(), 10);
    EXPECT_EQ(p->FieldByName("BDALVARACOL").AsString(), "FALSE");
    Competencia("dmRHEmpresaConsulta", 202403);
    // The select is run again because the rows already read belong to the month before. From
    // 202403 on, the second row answers, with 15.
    p->CommandText("select * from VW_KRH_EMP_TCOL_ADM where BDCODEMP = 1 and BDCODCOL = 5", 0);
    EXPECT_EQ(p->FieldByName("BDVINCEMPCOL").AsInteger(), 15);
    // Contract 6 has no reference row, yet the view still returns its admission, with the
    // reference columns null. A reader cannot take a null there as a sign that the admission is
    // absent.
    p->CommandText("select * from VW_KRH_EMP_TCOL_ADM where BDCODEMP = 1 and BDCODCOL = 6", 0);
    EXPECT_EQ(p->RecordCount(), 1);
    EXPECT_TRUE(p->FieldByName("BDVINCEMPCOL").IsNull());
}

TEST_F(SatelitesTest, JudicialPermitChecksInOrder) {
    // These rows make decision code 3 and authorship code 1 the valid ones, and give employee 6 a
    // permit already stored. Employee 5 has none.
    Script({"insert into KRH_BASE_TINDDECISAO (BDCODINDDEC) values (3)",
            "insert into KRH_BASE_TTIPOAUTORIA (BDCODAUTORIA) values (1)",
            "insert into KRH_EMP_TCOL_ALVARA (BDCODEMP, BDCODCOL, BDNUMPROCESSO) values (1, 6, '123')"});
    const std::string emp0 = "Código da empresa não informado!", empNao = "Empresa informada não existe na base de dados!",
                      col0 = "Código do colaborador não informado!",
                      colNao = "Colaborador informado não existe na base de dados!",
                      ja = "Já existe um alvará judicial cadastrado para esse colaborador!",
                      dec = "Indicativo de decisão informado não existe na base de dados!",
                      aut = "Tipo de autoria informada não existe na base de dados!";
    // Msgs is compared in order as well as in content. A company or employee of 0 ends the checks
    // on a normal entry, which is why the bad codes 9 and 9 go unreported there. A company that
    // does not exist does not end them at once: employee 5 is looked up within company 9 and is
    // reported too.
    struct Caso {
        const char* Nome;
        bool Integracao;
        int Emp, Col, IndDec, Autoria;
        std::vector<std::string> Msgs;
    } casos[] = {
        {"empresa 0", false, 0, 5, 9, 9, {emp0}},
        {"empresa inexistente", false, 9, 5, 0, 0, {empNao, colNao}},
        {"colaborador 0", false, 1, 0, 9, 9, {col0}},
        // An import goes on without an employee, to the permit already there and the codes.
        {"colaborador 0, importação", true, 1, 0, 9, 9, {dec, aut}},
        {"colaborador inexistente", false, 1, 77, 0, 0, {colNao}},
        {"alvará existente", false, 1, 6, 3, 1, {ja}},
        {"códigos inexistentes", false, 1, 5, 9, 8, {dec, aut}},
        {"tudo certo", false, 1, 5, 3, 1, {}},
        {"códigos 0 não procurados", false, 1, 5, 0, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The owner lives for one case, and the row is posted but never committed. That keeps the
        // cases apart: three of them use employee 5 of company 1, and a stored row from one would
        // make the next report an existing permit.
        TComponent o;
        // The import flag comes from the case, because it changes the outcome: with employee 0 an
        // ordinary entry reports only the employee, while an import reports the two codes.
        TProcessosJudAlvaraColMGR* m = TProcessosJudAlvaraColMGR::CreateMgr(&o, true, c.Integracao);
        m->CheckAbreDataSetInicial();
        m->Append();
        m->SetCODEMP(c.Emp);
        m->SetCODCOL(c.Col);
        m->SetCODINDDEC(c.IndDec);
        m->SetCODAUTORIA(c.Autoria);
        m->Post();
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        EXPECT_EQ(Mensagens(lista), c.Msgs);
        for (const auto& i : lista) {
            EXPECT_EQ(i.Tipo, tiErro);
            // The keys repeat the company and employee as entered, zeros and unknown codes
            // included, so that the message can be traced to its row.
            EXPECT_EQ(i.Chaves, (std::vector<std::string>{"Empresa: " + IntToStr(c.Emp), "Colaborador: " + IntToStr(c.Col)}));
        }
    }
}

TEST_F(SatelitesTest, TheRowInForceAtTheSessionsMonth) {
    // In the five tables read through the views, employee 8 of company 2 has the value 1 from
    // 202001 and 2 from 202403, so one list of months and values serves them all. The PIS rows
    // belong to employee 5 and are read separately at the end.
    Script({"insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDPISCOL) values (1, 5, 202001, 'PIS-A')",
            "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDPISCOL) values (1, 5, 202403, 'PIS-B')",
            "insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL, BDCORCOL) values (2, 8, 202001, 1)",
            "insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL, BDCORCOL) values (2, 8, 202403, 2)",
            "insert into KRH_EMP_TCOL_ADMREF (BDCODEMP, BDCODCOL, BDREFCOL, BDVINCEMPCOL) values (2, 8, 202001, 1)",
            "insert into KRH_EMP_TCOL_ADMREF (BDCODEMP, BDCODCOL, BDREFCOL, BDVINCEMPCOL) values (2, 8, 202403, 2)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (2, 8, 202001, 1)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (2, 8, 202403, 2)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (2, 8, 202001, 1)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (2, 8, 202403, 2)",
            "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL, BDCONTRCOL) values (2, 8, 202001, 1)",
            "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL, BDCONTRCOL) values (2, 8, 202403, 2)"});
    // Coluna is the column whose value, 1 or 2, tells which of the two rows the view chose.
    struct Caso {
        const char* Visao;
        const char* Coluna;
    } visoes[] = {{"VW_KRH_EMP_TCOLCON_FIS", "BDCORCOL"},     {"VW_KRH_EMP_TCOL_ADMREF", "BDVINCEMPCOL"},
                  {"VW_KRH_EMP_TCOL_VINC", "BDCODSINTRAB"},  {"VW_KRH_EMP_TCOLCON_VINC", "BDCODCLA"},
                  {"VW_KRH_EMP_TCOLCON_REF", "BDCONTRCOL"}};
    // The same manager sets the month and runs the select, so both happen on one connection.
    std::unique_ptr<TSQLMGR> q(TDAOFactory::Create<TSQLMGR>(nullptr, "dmRHEmpresaConsulta"));
    for (const Caso& v : visoes) {
        // The months sit around the changes: 201912 is before the first row, 202402 is the last
        // month of the first value and 202403 the first of the second. 209912 shows that the
        // latest row has no end. The value 0 marks the month in which no row is expected.
        for (auto [mes, valor] : {std::pair{201912, 0}, std::pair{202001, 1}, std::pair{202402, 1},
                                  std::pair{202403, 2}, std::pair{209912, 2}}) {
            SCOPED_TRACE(std::string(v.Visao) + " " + IntToStr(mes));
            q->SetCompentencia(mes);
            q->CommandText(std::string("select * from ") + v.Visao + " where BDCODEMP = 2 and BDCODCOL = 8", 0);
            if (valor == 0) {
                EXPECT_TRUE(q->IsEmpty());
            } else {
                // The table holds two rows for the employee and the view must give one. The
                // assertion ends the test on another count, before a field is read from the wrong
                // row or from none.
                ASSERT_EQ(q->RecordCount(), 1);
                EXPECT_EQ(q->FieldByName(v.Coluna).AsInteger(), valor);
            }
        }
    }
    // The PIS the employee-contract edit shows: the connection's month, none set by the reader.
    TSQLMGRDoPool pool;
    // getPis takes no month, so its answer changes from PIS-A to PIS-B only because the month
    // changes on the pooled connection between the two calls.
    pool->SetCompentencia(202402);
    EXPECT_EQ(TRH_COLCON_DOCREFMGR::getPis(1, 5), "PIS-A");
    pool->SetCompentencia(202403);
    EXPECT_EQ(TRH_COLCON_DOCREFMGR::getPis(1, 5), "PIS-B");
    // An employee with no document row gives an empty text.
    EXPECT_EQ(TRH_COLCON_DOCREFMGR::getPis(1, 6), "");
    TComponent o;
    TRH_COLCON_DOCREFMGR* d = TRH_COLCON_DOCREFMGR::CreateMgr(&o, false);
    // Here the month is an argument, so 202402 finds the 202001 row and PIS-A even though the
    // pooled connection was last set to 202403.
    d->Select_Nearest(1, 5, 202402);
    EXPECT_EQ(d->GetPISCOL(), "PIS-A");
}

TEST_F(SatelitesTest, LinkValuesByCompetence) {
    // Employee 5 changes function on 15 March 2024, from 100 to 200, and class in 202403, from 1
    // to 11. Employee 6 has a union but neither a function nor a class, which covers the cases
    // where those links are absent.
    Script({"insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (1, 1)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (11, 11)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB, BDCODMEN) values (1, 5, 202401, "
            "30, 4)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 6, 202401, 31)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) values (1, 5, "
            "'2024-01-01', 1, 100)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) values (1, 5, "
            "'2024-03-15', 1, 200)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 5, 202401, 1)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 5, 202403, 11)",
            "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL, BDUTILIZADESCSIMPLIFICADO) values (1, 5, "
            "202401, 'TRUE')",
            "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL, BDUTILIZADESCSIMPLIFICADO) values (1, 5, "
            "202403, 'TRUE')",
            "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL, BDUTILIZADESCSIMPLIFICADO) values (1, 6, "
            "202401, 'TRUE')"});
    TComponent o;
    TRH_COL_VINCMGR* v = TRH_COL_VINCMGR::CreateMgr(&o, false);
    // The union in force at the month; none before the first row.
    for (auto sel : {&TRH_COL_VINCMGR::Select_CalculoInd, &TRH_COL_VINCMGR::Select_DiasAntecipados,
                     &TRH_COL_VINCMGR::Select_LancamentoFaltas}) {
        (v->*sel)(1, 5, 202402);
        // The three selections share this contract: 202402 has no row of its own and takes the one
        // from 202401, with union 30.
        EXPECT_EQ(v->GetCODSINTRAB(), 30);
        (v->*sel)(1, 5, 202312);
        EXPECT_TRUE(v->IsEmpty());
        // On an empty result the getter gives 0, so a caller that needs to tell an absent row from
        // a stored 0 has to ask IsEmpty.
        EXPECT_EQ(v->GetCODSINTRAB(), 0);
    }
    // The same fallback to the 202401 row, read through another column.
    v->Select_CadFichaIR(1, 5, 202402);
    EXPECT_EQ(v->GetCODMEN(), 4);

    // The employees of a calculation: union and function in force in the month.
    EXPECT_EQ(TRH_COL_VINCMGR::GetSQLCalculo("", " ", "", ""), "select * from VWRH_COL_CALCULO ");
    // The word where appears only with the first filled condition, whichever of the four that is;
    // the ones after it are joined with and, in argument order.
    EXPECT_EQ(TRH_COL_VINCMGR::GetSQLCalculo("", "", "BDCODSINTRAB = 31", ""),
              "select * from VWRH_COL_CALCULO  where BDCODSINTRAB = 31");
    EXPECT_EQ(TRH_COL_VINCMGR::GetSQLCalculo("BDCODEMP = 1", "BDCODCOL = 5", "BDCODSINTRAB = 30", "BDCODTFUC = 200"),
              "select * from VWRH_COL_CALCULO  where BDCODEMP = 1 and BDCODCOL = 5 and BDCODSINTRAB = 30 and BDCODTFUC = "
              "200");
    v->Select_Calculo("BDCODEMP = 1", "", "", "", 202402);
    // Employee 6 has no function row and is still counted, so a filter on the function, and not
    // the view itself, is what leaves such an employee out.
    EXPECT_EQ(v->RecordCount(), 2);
    v->Select_Calculo("", "", "BDCODSINTRAB = 31", "", 202402);
    ASSERT_EQ(v->RecordCount(), 1);
    EXPECT_EQ(v->GetCODCOL(), 6);
    v->Select_Calculo("", "", "", "BDCODTFUC = 100", 202402);
    EXPECT_EQ(v->RecordCount(), 1);
    // The function changes on 15 March, and the whole month already counts under the new one: in
    // 202403 a search for 100 finds nobody and a search for 200 finds employee 5.
    v->Select_Calculo("", "", "", "BDCODTFUC = 100", 202403);
    EXPECT_TRUE(v->IsEmpty());
    v->Select_Calculo("", "", "", "BDCODTFUC = 200", 202403);
    EXPECT_EQ(v->RecordCount(), 1);

    TRH_COLCON_VINCMGR* cv = TRH_COLCON_VINCMGR::CreateMgr(&o, false);
    cv->Select_CadFichaIR(1, 5, 202403);
    EXPECT_EQ(cv->GetCODCLA(), 11);
    // The group is not a column the link rows were given; it comes from the class table, where
    // class 11 was seeded with group 11.
    EXPECT_EQ(cv->FieldByName("BDGRUPOCLA").AsInteger(), 11);

    // The simplified deduction: class group 11 forces it off; a month without a class link keeps
    // the stored option.
    EXPECT_EQ(TRH_COLCON_REFMGR::GetSQLUsaDescontoSimplificado(5, 1),
              "select case when C.BDGRUPOCLA = 11 then 'FALSE'   else R.BDUTILIZADESCSIMPLIFICADO end "
              "BDUTILIZADESCSIMPLIFICADO, R.BDREFCOL, C.BDGRUPOCLA from VW_KRH_EMP_TCOLCON_REF R left join "
              "KRH_EMP_TCOLCON_VINC V on (V.BDCODEMP = 1) and (V.BDCODCOL = 5) and (V.BDREFCOL = R.BDREFCOL) left join "
              "KRH_BASE_TCLASSE C on (C.BDCODCLA = V.BDCODCLA) where R.BDCODEMP = 1 and R.BDCODCOL = 5 ");
    // The statement carries no month of its own; it reads the reference row through the view, so
    // the month has to be set on this manager before the select.
    TRH_COLCON_REFMGR* r = TRH_COLCON_REFMGR::CreateMgr(&o, false);
    struct Caso {
        int Mes, Col;
        bool Usa;
        bool GrupoNulo;
    } casos[] = {{202402, 5, true, false}, {202403, 5, false, false}, {202402, 6, true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(IntToStr(c.Mes) + " " + IntToStr(c.Col));
        r->SetCompentencia(c.Mes);
        r->Select_UsaDescontoSimplificado(c.Col, 1);
        ASSERT_EQ(r->RecordCount(), 1);
        EXPECT_EQ(r->GetUTILIZADESCSIMPLIFICADO(), c.Usa);
        // Tells the two true results apart: employee 5 has a group other than 11, employee 6 has
        // none.
        EXPECT_EQ(r->FieldByName("BDGRUPOCLA").IsNull(), c.GrupoNulo);
    }
    // Its accessor pair is a truth value.
    r->Edit();
    // The row edited is the last one selected, employee 6 with TRUE, so FALSE can only come from
    // the setter. The edit is not posted.
    r->SetUTILIZADESCSIMPLIFICADO(false);
    EXPECT_EQ(r->FieldByName("BDUTILIZADESCSIMPLIFICADO").AsString(), "FALSE");
}
