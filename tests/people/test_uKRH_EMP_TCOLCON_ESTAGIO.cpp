// Internships of employee contracts, the educational institutions, the integration agents and the
// entities a company adds: the constructors, every select as text and on the real schema, the
// checks of an imported internship, institution and agent, and the entities by month.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "people/uKRH_BASE_EMP_INSTESTAGIOADICDBMGR.h"
#include "people/uKRH_BASE_TAGENTE_ESTAGIODBMGR.h"
#include "people/uKRH_BASE_TINST_ESTAGIODBMGR.h"
#include "people/uKRH_EMP_TCOLCON_ESTAGIODBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;
using ondrel::test::Competencia;

namespace {

// One column of every row the manager holds, as text.
std::vector<std::string> Coluna(TDAOFactory* prMgr, const char* prCampo) {
    // Walking to Eof moves the manager's cursor and leaves it past the last row, so a caller that
    // wants a field afterwards has to select again. A null field comes out as an empty text, which
    // is how missing cities appear in the expected lists.
    std::vector<std::string> r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next()) r.push_back(prMgr->FieldByName(prCampo).AsString());
    return r;
}

// Keeps the messages in list order, so comparing the result checks order and count as well as
// wording. It also expects each entry to be an error; a wrong category is reported with its
// message and the walk goes on.
std::vector<std::string> Textos(const TInconsistencias_QEV& prLista) {
    std::vector<std::string> r;
    for (const auto& i : prLista) {
        EXPECT_EQ(i.Tipo, tiErro) << i.Mensagem;
        r.push_back(i.Mensagem);
    }
    return r;
}

// The company partners' view the consultation names the supervising partner from belongs to the
// partners' table, built on its own branch; until it is in the schema the consultation cannot run.
bool TemVisaoSociosRef() {
    TSQLMGRDoPool q;
    // Asks Firebird's system catalogue, where unquoted names are stored in capitals, hence the
    // upper-case literal. A count returns one row even when nothing matches, so the first field
    // can be read without testing for an empty result.
    q->CommandText("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'VW_EMPRESAS_TSOC_REF'", 0);
    return q->GetInstanceFactory()->Fields(0).AsInteger() > 0;
}

// Opened in binary so that the CR LF line ends of the statement are compared unchanged. A file
// that cannot be opened gives an empty text, which makes the comparison fail instead of throwing.
std::string LeArquivo(const std::filesystem::path& prCaminho) {
    std::ifstream f(prCaminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

// The rows are inserted once for the whole suite and not renewed between tests. A test that
// commits a change to them has to put the old value back, as the select test does with institution
// 3.
class EstagioTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The rows are chosen to contrast. Internship 1 has every link (institution, agent,
        // supervisor, partner), internship 2 only an institution. The web product keys cover a
        // real value (900, 555, 77), zero (employee 10, agent 4) and null (internship 2,
        // institution 2). The institutions' flags are written in both letter cases, and
        // institution 3 leaves the sports flag null.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
                "insert into TUF (BDCODUF, BDSIGLAUF) values (35, 'SP')",
                "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (3550308, 'São Paulo', 35)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDIDKALVO, BDDATAADMCOL) values "
                "(1, 10, '123.456.789-01', 0, '2023-01-02')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDIDKALVO, BDDATAADMCOL) values "
                "(1, 20, '987.654.321-00', 555, '2020-01-02')",
                // The supervisor was renamed in 2024: the names follow the host's month.
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 20, 202001, "
                "'Supervisora Antiga')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 20, 202401, "
                "'Supervisora Nova')",
                "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDNOMSOC, BDREFINISOC) values (1, 3, 'Sócio Três', "
                "201001)",
                "insert into KRH_BASE_TINST_ESTAGIO (BDCODINSTEST, BDCODCID, BDCNPJINSTEST, BDNOMEINSTEST, BDIDKALVO, "
                "BDSEMFINSLUCRATIVOS, BDPRATICADESPORTIVA) values (1, 3550308, '11.111.111/0001-11', 'Escola Um', 77, "
                "'TRUE', 'FALSE')",
                "insert into KRH_BASE_TINST_ESTAGIO (BDCODINSTEST, BDCNPJINSTEST, BDNOMEINSTEST, "
                "BDSEMFINSLUCRATIVOS, BDPRATICADESPORTIVA) values (2, '22.222.222/0001-22', 'Clube Dois', 'false', "
                "'true')",
                "insert into KRH_BASE_TINST_ESTAGIO (BDCODINSTEST, BDNOMEINSTEST, BDSEMFINSLUCRATIVOS) values (3, "
                "'Faculdade Três', 'FALSE')",
                "insert into KRH_BASE_TAGENTE_ESTAGIO (BDCODAGENTEEST, BDCODCID, BDCNPJAGENTEEST, BDNOMEAGENTEEST, "
                "BDIDKALVO) values (4, 3550308, '44.444.444/0001-44', 'Agente Quatro', 0)",
                "insert into KRH_EMP_TCOLCON_ESTAGIO (BDCODEMP, BDCODCOL, BDCODEST, BDDATAEST, BDCODINSTEST, "
                "BDCODAGENTEEST, BDCODCOLSUP, BDCODSOCSUP, BDIDKALVO, BDVLRBOLSAEST) values (1, 10, 1, '2023-02-01', 1, "
                "4, 20, 3, 900, 1500.50)",
                "insert into KRH_EMP_TCOLCON_ESTAGIO (BDCODEMP, BDCODCOL, BDCODEST, BDDATAEST, BDCODINSTEST) values "
                "(1, 10, 2, '2024-02-01', 2)"});
    }
};

TEST_F(EstagioTest, ConstructorsBindWhatEachTableSays) {
    // Owns the managers created below and frees them when the test ends, which is why none is
    // deleted by hand.
    TComponent o;
    const std::string ecad = "dmRHEmpresaCadastro", econs = "dmRHEmpresaConsulta", cad = "dmRHCadastro",
                      cons = "dmRHConsulta";
    // The table shows how the arguments map. The Boolean after the owner picks the "Cadastro"
    // module when true and "Consulta" when false. A true third argument gives tpIntegracao; left
    // out or false it gives tpTable, and CreateMgrFirst0 gives tpFirst0. Internships live in the
    // dmRHEmpresa modules, the other three tables in the dmRH ones.
    struct Caso {
        TDAOFactory* Mgr;
        std::string Modulo, DataSet, Tabela;
        TTypePost Post;
    } casos[] = {
        {TKRH_EMP_TCOLCON_ESTAGIOMGR::CreateMgr(&o, true, true), ecad, "tbKRH_EMP_TCOLCON_ESTAGIO",
         "KRH_EMP_TCOLCON_ESTAGIO", tpIntegracao},
        {TKRH_EMP_TCOLCON_ESTAGIOMGR::CreateMgr(&o, false), econs, "tbKRH_EMP_TCOLCON_ESTAGIO",
         "KRH_EMP_TCOLCON_ESTAGIO", tpTable},
        {TKRH_EMP_TCOLCON_ESTAGIOMGR::CreateMgrFirst0(&o, false), econs, "tbKRH_EMP_TCOLCON_ESTAGIO",
         "KRH_EMP_TCOLCON_ESTAGIO", tpFirst0},
        {TKRH_BASE_TINST_ESTAGIOMGR::CreateMgr(&o, true, true), cad, "tbKRH_BASE_TINST_ESTAGIO",
         "KRH_BASE_TINST_ESTAGIO", tpIntegracao},
        {TKRH_BASE_TINST_ESTAGIOMGR::CreateMgrFirst0(&o, false), cons, "tbKRH_BASE_TINST_ESTAGIO",
         "KRH_BASE_TINST_ESTAGIO", tpFirst0},
        {TKRH_BASE_TAGENTE_ESTAGIOMGR::CreateMgr(&o, false, false), cons, "tbKRH_BASE_TAGENTE_ESTAGIO",
         "KRH_BASE_TAGENTE_ESTAGIO", tpTable},
        {TKRH_BASE_TAGENTE_ESTAGIOMGR::CreateMgrFirst0(&o, true), cad, "tbKRH_BASE_TAGENTE_ESTAGIO",
         "KRH_BASE_TAGENTE_ESTAGIO", tpFirst0},
        {TKRH_BASE_EMP_INSTESTAGIOADICMGR::CreateMgr(&o, true), cad, "tbKRH_BASE_EMP_INSTESTAGIOADIC",
         "KRH_BASE_EMP_INSTESTAGIOADIC", tpTable},
        {TKRH_BASE_EMP_INSTESTAGIOADICMGR::CreateMgrFirst0(&o, false), cons, "tbKRH_BASE_EMP_INSTESTAGIOADIC",
         "KRH_BASE_EMP_INSTESTAGIOADIC", tpFirst0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Mgr->ClassName() + " " + c.Modulo);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), c.Tabela);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
        EXPECT_EQ(c.Mgr->Owner(), &o);
    }
}

TEST_F(EstagioTest, InternshipSelectsNameInstitutionAgentSupervisorAndPartner) {
    TComponent o;
    auto* m = TKRH_EMP_TCOLCON_ESTAGIOMGR::CreateMgr(&o, false);

    // Code 0 means every internship of the employee: the condition on BDCODEST is left out and
    // both rows come back.
    m->Select_Edit(1, 10, 0);
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_EMP_TCOLCON_ESTAGIO where BDCODEMP = 1 and BDCODCOL = 10");
    EXPECT_EQ(m->RecordCount(), 2);
    m->Select_Edit(1, 10, 1);
    EXPECT_EQ(m->GetCommandText(),
              "select * from KRH_EMP_TCOLCON_ESTAGIO where BDCODEMP = 1 and BDCODCOL = 10 and BDCODEST = 1");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetVLRBOLSAEST(), Currency(1500.50));

    // One element for each line of the statement, with its leading and trailing blanks, since the
    // comparison is exact. The list stops at the employee's condition; what a given internship
    // adds is appended further down.
    const std::vector<std::string> comuns = {
        " SELECT ", " X.BDCODEMP,", " X.BDCODCOL,", " X.BDCODEST,", " X.BDCODAGENTEEST,", " X.BDCODINSTEST,",
        " X.BDDATAEST,", " X.BDNATEST,", " X.BDNIVELEST,", " X.BDAREATUEST,", " X.BDAPOLICEEST,", " X.BDDIASEST,",
        " X.BDDATATERMEST,", " Y.BDNOMEINSTEST,", " W.BDNOMEAGENTEEST,", " Z.BDCODCOL BDCODCOLSUP,",
        " Z.BDNOMCOL BDNOMCOLSUP,", " X.BDCODSOCSUP,", " LF_SOC.BDNOMSOC", " FROM KRH_EMP_TCOLCON_ESTAGIO X",
        " LEFT OUTER JOIN KRH_BASE_TINST_ESTAGIO Y ON (Y.BDCODINSTEST = X.BDCODINSTEST)",
        " LEFT OUTER JOIN KRH_BASE_TAGENTE_ESTAGIO W ON (W.BDCODAGENTEEST = X.BDCODAGENTEEST)",
        " LEFT OUTER JOIN VW_KRH_EMP_TCOLCON_CAD Z ON (Z.BDCODEMP = X.BDCODEMP AND", "Z.BDCODCOL = X.BDCODCOLSUP)",
        " LEFT OUTER JOIN VW_EMPRESAS_TSOC_REF LF_SOC ON (LF_SOC.BDCODEMP = X.BDCODEMP AND",
        "LF_SOC.BDCODSOC = X.BDCODSOCSUP )", " WHERE ", " X.BDCODEMP = 1 AND", " X.BDCODCOL = 10"};
    // Each line ends in CR LF, the last one included, so a statement without that final line end
    // would not match.
    auto Texto = [](std::vector<std::string> prLinhas) {
        std::string r;
        for (const auto& l : prLinhas) r += l + "\r\n";
        return r;
    };
    EXPECT_EQ(TKRH_EMP_TCOLCON_ESTAGIOMGR::GetSQLSelect_Consulta(1, 10, 0), Texto(comuns));
    // Asking for one internship adds an AND line and the condition at the end, which is why the
    // common text must not close with an AND of its own.
    std::vector<std::string> comCodigo = comuns;
    comCodigo.push_back(" AND");
    comCodigo.push_back(" X.BDCODEST = 1");
    EXPECT_EQ(TKRH_EMP_TCOLCON_ESTAGIOMGR::GetSQLSelect_Consulta(1, 10, 1), Texto(comCodigo));
    // Placed after the comparisons of text, which need no database, so those still run where the
    // view is absent. GTEST_SKIP returns from the test, and nothing below it is executed.
    if (!TemVisaoSociosRef()) GTEST_SKIP() << "VW_EMPRESAS_TSOC_REF ainda não está no esquema";

    {
        // December 2023 comes before the rename of 202401, so the supervisor's row of 202001
        // applies. The block ends this month's scope before another month is set below.
        Competencia c(202312);
        m->Select_Consulta(1, 10, 0);
        EXPECT_EQ(m->GetCommandText(), Texto(comuns));
        EXPECT_EQ(Coluna(m, "BDCODEST"), (std::vector<std::string>{"1", "2"})) << "code 0: every internship";
        m->Select_Consulta(1, 10, 1);
        ASSERT_EQ(m->RecordCount(), 1);
        EXPECT_EQ(m->FieldByName("BDNOMEINSTEST").AsString(), "Escola Um");
        EXPECT_EQ(m->FieldByName("BDNOMEAGENTEEST").AsString(), "Agente Quatro");
        EXPECT_EQ(m->FieldByName("BDCODCOLSUP").AsInteger(), 20);
        EXPECT_EQ(m->FieldByName("BDNOMCOLSUP").AsString(), "Supervisora Antiga");
        EXPECT_EQ(m->FieldByName("BDNOMSOC").AsString(), "Sócio Três");
    }
    // June 2024 is past 202401. The same internship and the same statement now give the new name,
    // so only the month can have changed the answer.
    Competencia c(202406);
    m->Select_Consulta(1, 10, 1);
    EXPECT_EQ(m->FieldByName("BDNOMCOLSUP").AsString(), "Supervisora Nova") << "the name at the host's month";
    // Internship 2 has neither supervisor nor partner. The outer joins must keep its row and leave
    // those names null; an inner join would lose the internship altogether.
    m->Select_Consulta(1, 10, 2);
    EXPECT_EQ(m->FieldByName("BDNOMEINSTEST").AsString(), "Clube Dois");
    EXPECT_TRUE(m->FieldByName("BDNOMCOLSUP").IsNull());
    EXPECT_TRUE(m->FieldByName("BDNOMSOC").IsNull());
}

TEST_F(EstagioTest, ConsultationIsCopiedOnlyUnderProjectDebug) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("ondrel-estagio-debug-" + std::to_string(::getpid()));
    // A copy left by an earlier run would make the check that no file exists fail, so the folder
    // is cleared before anything else.
    fs::remove_all(dir);
    if (!TemVisaoSociosRef()) GTEST_SKIP() << "VW_EMPRESAS_TSOC_REF ainda não está no esquema";
    TComponent o;
    auto* m = TKRH_EMP_TCOLCON_ESTAGIOMGR::CreateMgr(&o, false);
    // The folder is given even with the switch off, so a missing file is due to the switch and not
    // to an unknown path.
    SetProjectDebug(false, dir.string());
    m->Select_Consulta(1, 10, 0);
    EXPECT_FALSE(fs::exists(dir / "Consulta_Estagio.sql"));
    SetProjectDebug(true, dir.string());
    // Asks for internship 2 where the call before asked for all, so the file's content can only
    // match if it was written by this select.
    m->Select_Consulta(1, 10, 2);
    // The switch is set by a free function and not on the manager, so it does not end with it;
    // left on, later consultations could go on writing copies.
    SetProjectDebug(false);
    EXPECT_EQ(LeArquivo(dir / "Consulta_Estagio.sql"), TKRH_EMP_TCOLCON_ESTAGIOMGR::GetSQLSelect_Consulta(1, 10, 2));
    fs::remove_all(dir);
}

TEST_F(EstagioTest, CodesCoordinatorAndWebProductKeys) {
    TComponent o;
    auto* m = TKRH_EMP_TCOLCON_ESTAGIOMGR::CreateMgr(&o, false);
    // Returns the highest code in use, not the next free one: internships 1 and 2 give 2.
    EXPECT_EQ(m->GetUltimoCodigo(1, 10), 2);
    EXPECT_EQ(m->GetCommandText(),
              "select MAX(BDCODEST) BDCODEST from KRH_EMP_TCOLCON_ESTAGIO where BDCODEMP = 1 and BDCODCOL = 10");
    // MAX over no rows yields a single null, which has to be read as 0.
    EXPECT_EQ(m->GetUltimoCodigo(1, 20), 0) << "an employee without internships";
    EXPECT_EQ(m->GetCPFCoordenador(1, 20), "987.654.321-00");
    // An employee that is not in the table gives an empty text, not an error.
    EXPECT_EQ(m->GetCPFCoordenador(1, 99), "");
    {
        // January 2022 lies between the two name rows, 202001 and 202401, so the older one
        // applies. The block confines this month to the one check.
        Competencia c(202201);
        EXPECT_EQ(m->GetNomeCoordenador(1, 20), "Supervisora Antiga");
    }
    Competencia c(202402);
    EXPECT_EQ(m->GetNomeCoordenador(1, 20), "Supervisora Nova");

    // The answers are obtained while the array is being built, so every call has already run, in
    // the order listed, before the loop compares anything. Key 0, a null key and a missing row
    // must all give an empty text; only a real key such as 900 is returned as text.
    struct Caso {
        const char* Nome;
        std::string Resposta, Esperado, SQL;
    } casos[] = {
        {"internship sent", m->GetIDKALVOSocial(1, 10, 1), "900",
         "select BDIDKALVO from KRH_EMP_TCOLCON_ESTAGIO where BDCODEMP = 1 and BDCODCOL = 10 and BDCODEST = 1"},
        {"internship not sent (null)", m->GetIDKALVOSocial(1, 10, 2), "",
         "select BDIDKALVO from KRH_EMP_TCOLCON_ESTAGIO where BDCODEMP = 1 and BDCODCOL = 10 and BDCODEST = 2"},
        {"no internship", m->GetIDKALVOSocial(1, 10, 9), "",
         "select BDIDKALVO from KRH_EMP_TCOLCON_ESTAGIO where BDCODEMP = 1 and BDCODCOL = 10 and BDCODEST = 9"},
        {"contract", m->GetIDKALVOSocial_Col(1, 20), "555",
         "select BDIDKALVO from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 20"},
        {"contract with key 0", m->GetIDKALVOSocial_Col(1, 10), "",
         "select BDIDKALVO from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 10"},
        {"institution", m->GetIDKALVOSocial_Inst(1), "77",
         "select BDIDKALVO from KRH_BASE_TINST_ESTAGIO where BDCODINSTEST = 1"},
        {"agent with key 0", m->GetIDKALVOSocial_Agente(4), "",
         "select BDIDKALVO from KRH_BASE_TAGENTE_ESTAGIO where BDCODAGENTEEST = 4"},
    };
    std::vector<std::string> textos;
    // Installed only now, so the calls made while building the table are not recorded. The lambda
    // holds a reference to the local vector, which is why the observer has to be removed again
    // before the test returns.
    SetObservadorSQL([&](const std::string& s) { textos.push_back(s); });
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        EXPECT_EQ(k.Resposta, k.Esperado);
    }
    // The texts run on the manager itself, as each call leaves it.
    m->GetIDKALVOSocial_Inst(1);
    m->GetIDKALVOSocial_Agente(4);
    SetObservadorSQL(nullptr);
    // The manager keeps the text of its last call, here the agent's. Indexes 5 and 6 are the
    // institution and agent entries of the table above; a case inserted before them shifts both.
    EXPECT_EQ(m->GetCommandText(), casos[6].SQL);
    // Calling front() on an empty vector is undefined, so the test must stop here if nothing was
    // observed.
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ(textos.front(), casos[5].SQL);

    auto* inst = TKRH_BASE_TINST_ESTAGIOMGR::CreateMgr(&o, false);
    // The institution's own manager follows the same rule as the internship's lookups: key 77 is
    // returned as text, and the null key of institution 2 as an empty one.
    EXPECT_EQ(inst->GetIDKALVOSocial(1), "77");
    EXPECT_EQ(inst->GetIDKALVOSocial(2), "");
    EXPECT_EQ(inst->GetUltimoCodigo(), 3);
    auto* agente = TKRH_BASE_TAGENTE_ESTAGIOMGR::CreateMgr(&o, false);
    EXPECT_EQ(agente->GetIDKALVOSocial(4), "");
    EXPECT_EQ(agente->GetUltimoCodigo(), 4);
}

TEST_F(EstagioTest, InternshipChecks) {
    // Nome labels the case, while Nome_ is the coordinator's name put in the row; Data tells
    // whether a start date is set. Company 0 ends the check at one message, and so does employee 0
    // without a key. With key 321 the check goes on past employee 0 and collects four messages, a
    // CPF of one blank counting as not given. Integration forgives a missing institution but not
    // an unknown one. Agent 0 is never reported.
    struct Caso {
        const char* Nome;
        bool Integracao;
        int Emp, Col, IdKalvo, Inst, Agente;
        bool Data;
        std::string CPF, Nome_;
        std::vector<std::string> Esperado;
    } casos[] = {
        {"complete", false, 1, 10, 0, 1, 4, true, "111.111.111-11", "Coord", {}},
        {"company 0 stops", false, 0, 0, 0, 0, 0, false, "", "", {"Código da empresa não informado!"}},
        {"employee 0 without key stops", false, 1, 0, 0, 0, 0, false, "", "", {"Código do colaborador não informado!"}},
        {"employee 0 with a key goes on",
         false,
         1,
         0,
         321,
         0,
         0,
         false,
         " ",
         "",
         {"A data de início do estágio deve ser informada!", "Código da instituição de ensino não informado!",
          "O CPF do coordenador deve ser informado!", "O nome do coordenador deve ser informado!"}},
        {"integrating: no institution is fine", true, 1, 10, 0, 0, 0, true, "1", "C", {}},
        {"integrating: an unknown institution is not",
         true,
         1,
         10,
         0,
         8,
         0,
         true,
         "1",
         "C",
         {"A instituição de ensino informada não existe na base de dados!"}},
        {"unknown institution and agent",
         false,
         1,
         10,
         0,
         8,
         9,
         true,
         "1",
         "C",
         {"A instituição de ensino informada não existe na base de dados!",
          "O agente de integração informado não existe na base de dados!"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TComponent o;
        auto* m = TKRH_EMP_TCOLCON_ESTAGIOMGR::CreateMgr(&o, true, c.Integracao);
        // Opens the dataset for Append. No fixture row belongs to company 0, so the posted row is
        // the only one the check can meet.
        m->Select_Edit(0, 0, 0);
        m->Append();
        m->SetCODEMP(c.Emp);
        m->SetCODCOL(c.Col);
        m->SetCODEST(5);
        m->SetIDKALVO(c.IdKalvo);
        m->SetCODINSTEST(c.Inst);
        m->SetCODAGENTEEST(c.Agente);
        // Left unset when the flag is false, which is what brings up the message about the start
        // date.
        if (c.Data) m->SetDATAEST(EncodeDate(2024, 3, 1));
        m->SetCPFCOORDEST(c.CPF);
        m->SetNOMCOORDEST(c.Nome_);
        m->Post();
        TInconsistencias_QEV lista;
        // The row is posted but never committed, so the cases leave nothing behind in the suite's
        // shared tables.
        m->GetInconsistenciaRegistroDAO(&lista);
        EXPECT_EQ(Textos(lista), c.Esperado);
        // All messages of a row carry the same three keys, even when the code they complain about
        // is 0. For a case without messages the loop has nothing to compare.
        for (const auto& i : lista)
            EXPECT_EQ(i.Chaves, (std::vector<std::string>{"Empresa: " + IntToStr(c.Emp), "Colaborador " +
                                                           IntToStr(c.Col), "Estágio: 5"}));
        // The manager under test is the owner's one remaining component. A lookup manager left
        // behind by the check would raise the count to 2.
        EXPECT_EQ(o.ComponentCount(), 1) << "the lookups' manager is freed";
    }
}

TEST_F(EstagioTest, InstitutionAndAgentChecks) {
    // Each case is run on an institution and on an agent, which must give the same texts. The CNPJ
    // is expected in its formatted shape of 18 characters; the same number as 14 bare digits is
    // refused. City 0 means none was given and is not looked up, while 42 is looked up and not
    // found. The CNPJ message comes before the city's.
    struct Caso {
        const char* Nome;
        std::string CNPJ;
        int Cidade;
        std::vector<std::string> Esperado;
    } casos[] = {
        {"formatted CNPJ (18)", "55.555.555/0001-55", 3550308, {}},
        {"digits only (14)", "55555555000155", 0, {"CNPJ deve ser informado corretamente!"}},
        {"empty CNPJ, unknown city",
         "",
         42,
         {"CNPJ deve ser informado corretamente!", "Não existe cidade com o código informado!"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TComponent o;
        auto* inst = TKRH_BASE_TINST_ESTAGIOMGR::CreateMgr(&o, true, true);
        // The code is -1 because 0 would drop the condition and load every institution; -1 matches
        // none and still opens the dataset for Append.
        inst->Select_Edit(-1);
        inst->Append();
        inst->SetCODINSTEST(8);
        inst->SetCNPJINSTEST(c.CNPJ);
        inst->SetCODCID(c.Cidade);
        inst->Post();
        TInconsistencias_QEV li;
        inst->GetInconsistenciaRegistroDAO(&li);
        EXPECT_EQ(Textos(li), c.Esperado);
        // An institution is identified by its code alone. The agent's messages below carry the
        // CNPJ too, just as it was typed, so the last case expects "CNPJ: " with nothing after it.
        for (const auto& i : li) EXPECT_EQ(i.Chaves, (std::vector<std::string>{"Instutuição de ensino: 8"}));

        auto* ag = TKRH_BASE_TAGENTE_ESTAGIOMGR::CreateMgr(&o, true, true);
        ag->Select_Edit(-1);
        ag->Append();
        ag->SetCODAGENTEEST(9);
        ag->SetCNPJAGENTEEST(c.CNPJ);
        ag->SetCODCID(c.Cidade);
        ag->Post();
        TInconsistencias_QEV la;
        ag->GetInconsistenciaRegistroDAO(&la);
        EXPECT_EQ(Textos(la), c.Esperado);
        for (const auto& i : la)
            EXPECT_EQ(i.Chaves, (std::vector<std::string>{"Agente de integração: 9", "CNPJ: " + c.CNPJ}));
    }
}

TEST_F(EstagioTest, InstitutionAndAgentSelects) {
    TComponent o;
    auto* inst = TKRH_BASE_TINST_ESTAGIOMGR::CreateMgr(&o, false);
    inst->Select_Edit(0);
    EXPECT_EQ(inst->GetCommandText(), "select * from KRH_BASE_TINST_ESTAGIO");
    EXPECT_EQ(inst->RecordCount(), 3);
    inst->Select_Edit(2);
    EXPECT_EQ(inst->GetCommandText(), "select * from KRH_BASE_TINST_ESTAGIO where BDCODINSTEST = 2");
    // Institution 2 stores 'true' and 'false' in small letters, so both readings show that the
    // letter case of the flag does not matter.
    EXPECT_TRUE(inst->GetPRATICADESPORTIVA_Bool());
    EXPECT_FALSE(inst->GetSEMFINSLUCRATIVOS_bool()) << "\"false\" reads as false";

    inst->Select_Consulta();
    EXPECT_EQ(inst->GetCommandText(),
              "select X.*, CID.BDNOMCID, UF.BDSIGLAUF from KRH_BASE_TINST_ESTAGIO X left outer join TCIDADE CID on "
              "(CID.BDCODCID = X.BDCODCID) left outer join TUF UF on (UF.BDCODUF = CID.BDCODUF) ");
    // Institutions 2 and 3 have no city. The outer joins keep their rows, and the null state reads
    // as an empty text.
    EXPECT_EQ(Coluna(inst, "BDSIGLAUF"), (std::vector<std::string>{"SP", "", ""}));
    // One true flag is enough: institution 1 qualifies as non-profit, institution 2 as a sports
    // entity. Institution 3 has 'FALSE' and a null, which coalesce turns into 'FALSE', so it is
    // left out.
    inst->Select_Consulta_Filtrado();
    EXPECT_EQ(inst->GetCommandText(),
              "select X.*, CID.BDNOMCID, UF.BDSIGLAUF from KRH_BASE_TINST_ESTAGIO X left outer join TCIDADE CID on "
              "(CID.BDCODCID = X.BDCODCID) left outer join TUF UF on (UF.BDCODUF = CID.BDCODUF) where "
              "coalesce(upper(X.BDSEMFINSLUCRATIVOS), 'FALSE') = 'TRUE' or coalesce(upper(X.BDPRATICADESPORTIVA), "
              "'FALSE') = 'TRUE'");
    EXPECT_EQ(Coluna(inst, "BDNOMEINSTEST"), (std::vector<std::string>{"Escola Um", "Clube Dois"}))
        << "the non-profit and the sports entities, whatever the letter case of the flag";

    // The Boolean setters write the texts.
    auto* edita = TKRH_BASE_TINST_ESTAGIOMGR::CreateMgr(&o, true);
    // Loads the row to be changed: Edit works on the current record, so the select has to come
    // first.
    edita->Select_Edit(3);
    edita->Edit();
    edita->SetPRATICADESPORTIVA_Bool(true);
    edita->SetSEMFINSLUCRATIVOS_Bool(false);
    edita->Post();
    edita->Commit();
    // Selected again after the commit, so the two texts are read from the table and not from the
    // edited record.
    edita->Select_Edit(3);
    EXPECT_EQ(edita->GetPRATICADESPORTIVA(), "TRUE");
    EXPECT_EQ(edita->GetSEMFINSLUCRATIVOS(), "FALSE");
    // Puts back the null the fixture started with. The commit above outlives this test, and with
    // 'TRUE' left in place institution 3 would pass the filter of Select_Consulta_Filtrado from
    // then on.
    Script({"update KRH_BASE_TINST_ESTAGIO set BDPRATICADESPORTIVA = null where BDCODINSTEST = 3"});

    auto* ag = TKRH_BASE_TAGENTE_ESTAGIOMGR::CreateMgr(&o, false);
    ag->Select_Edit(0);
    EXPECT_EQ(ag->GetCommandText(), "select * from KRH_BASE_TAGENTE_ESTAGIO");
    ag->Select_Edit(4);
    EXPECT_EQ(ag->GetCommandText(), "select * from KRH_BASE_TAGENTE_ESTAGIO where BDCODAGENTEEST = 4");
    EXPECT_EQ(ag->RecordCount(), 1);
    ag->Select_Consulta();
    EXPECT_EQ(ag->GetCommandText(),
              "select X.*, CID.BDNOMCID, UF.BDSIGLAUF from KRH_BASE_TAGENTE_ESTAGIO X left outer join TCIDADE CID on "
              "(CID.BDCODCID = X.BDCODCID) left outer join TUF UF on (UF.BDCODUF = CID.BDCODUF) ");
    EXPECT_EQ(ag->FieldByName("BDNOMCID").AsString(), "São Paulo");
}

TEST_F(EstagioTest, EntitiesAddedToACompanyByMonth) {
    TComponent o;
    // The matching clause names all three columns, so adding a triple that is already stored
    // updates that row and creates no second one.
    EXPECT_EQ(TKRH_BASE_EMP_INSTESTAGIOADICMGR::GetSQLaddEntidade(1, 1, 202301),
              "update or insert into KRH_BASE_EMP_INSTESTAGIOADIC (bdcodemp,bdrefemp,BDCODINSTEST) values "
              "(1,202301,1) matching (bdcodemp,bdrefemp,BDCODINSTEST);");
    // The arguments are company, institution and month. Four calls leave three rows: institution 1
    // at 202301, given twice, and at 202306, and institution 2 at 202303. The month cases below
    // are built on these.
    TKRH_BASE_EMP_INSTESTAGIOADICMGR::addEntidade(&o, 1, 1, 202301);
    TKRH_BASE_EMP_INSTESTAGIOADICMGR::addEntidade(&o, 1, 1, 202301);
    TKRH_BASE_EMP_INSTESTAGIOADICMGR::addEntidade(&o, 1, 1, 202306);
    TKRH_BASE_EMP_INSTESTAGIOADICMGR::addEntidade(&o, 1, 2, 202303);
    // The statement runs through a manager owned by o; as o outlives each call, anything not freed
    // by addEntidade would still be counted here.
    EXPECT_EQ(o.ComponentCount(), 0) << "the statement's manager is freed";

    auto* m = TKRH_BASE_EMP_INSTESTAGIOADICMGR::CreateMgr(&o, false);
    m->Select_Consulta(1);
    EXPECT_EQ(m->GetCommandText(),
              "select ENTIDADE.*, TINST.BDNOMEINSTEST, TINST. BDCNPJINSTEST from KRH_BASE_EMP_INSTESTAGIOADIC "
              "ENTIDADE left outer join KRH_BASE_TINST_ESTAGIO TINST on (TINST.BDCODINSTEST = ENTIDADE.BDCODINSTEST) "
              " where ENTIDADE.BDCODEMP = 1");
    EXPECT_EQ(m->RecordCount(), 3) << "the same company, month and institution twice: one row";
    m->Select_Consulta(0);
    // Company 0 removes the filter. The count stays at 3 because company 1 is the only one with
    // entities.
    EXPECT_EQ(m->RecordCount(), 3);
    EXPECT_EQ(m->GetCommandText().find("where"), std::string::npos);

    // The inner select finds each institution the company had up to the month, once; the subselect
    // then picks the latest month not after the one asked for. Both must use the same limit, or an
    // institution could be listed without a month.
    EXPECT_EQ(TKRH_BASE_EMP_INSTESTAGIOADICMGR::GetSQLSelect(1, 202304),
              "select ENTIDADE.*, (select first 1 BDREFEMP from KRH_BASE_EMP_INSTESTAGIOADIC REF where REF.BDCODEMP = "
              "ENTIDADE.BDCODEMP and REF.BDCODINSTEST = ENTIDADE.BDCODINSTEST and REF.BDREFEMP <= 202304 order by "
              "REF.BDREFEMP desc) as BDREFEMP from (select distinct ENT.BDCODEMP, ENT.BDCODINSTEST, "
              "INST.BDNOMEINSTEST, INST.BDCNPJINSTEST from KRH_BASE_EMP_INSTESTAGIOADIC ENT inner join "
              "KRH_BASE_TINST_ESTAGIO INST on INST.BDCODINSTEST = ENT.BDCODINSTEST where ENT.BDCODEMP = 1 and "
              "ENT.BDREFEMP <= 202304 order by ENT.BDCODINSTEST) ENTIDADE ");
    // Month 202212 is before the first entry and gives nothing. In 202304 institution 1 still
    // answers with 202301, because its entry of 202306 lies ahead; by 202312 that later entry has
    // taken over. The month is thus the latest one reached, not the first and not the one asked
    // for.
    struct Caso {
        int Ref;
        std::vector<std::string> Inst, Ref_;
    } casos[] = {
        {202212, {}, {}},
        {202302, {"1"}, {"202301"}},
        {202304, {"1", "2"}, {"202301", "202303"}},
        {202312, {"1", "2"}, {"202306", "202303"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Ref);
        m->Select(1, c.Ref);
        EXPECT_EQ(Coluna(m, "BDCODINSTEST"), c.Inst);
        EXPECT_EQ(Coluna(m, "BDREFEMP"), c.Ref_);
    }
    // Reading the columns left the cursor past the last row, so the select is run again to stand
    // on the first one, institution 1.
    m->Select(1, 202312);
    EXPECT_EQ(m->FieldByName("BDNOMEINSTEST").AsString(), "Escola Um");
    EXPECT_EQ(m->FieldByName("BDCNPJINSTEST").AsString(), "11.111.111/0001-11");

    // A typed entity is an institution's code.
    m->Select_Edit(1, 2);
    // The filter is on BDCODENTEDU, while addEntidade names only BDCODINSTEST. The row of 202303
    // is found only if both columns hold the same code.
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_BASE_EMP_INSTESTAGIOADIC where BDCODEMP = 1 and BDCODENTEDU = 2");
    EXPECT_EQ(Coluna(m, "BDREFEMP"), (std::vector<std::string>{"202303"}));
    m->Select_Edit(1, 0);
    // Unlike in the other Select_Edit methods here, 0 is not a request for all rows: the condition
    // stays in the text and matches nothing.
    EXPECT_EQ(m->GetCommandText(),
              "select * from KRH_BASE_EMP_INSTESTAGIOADIC where BDCODEMP = 1 and BDCODENTEDU = 0 ");
    EXPECT_TRUE(m->IsEmpty());
    // Institution 3 exists but was never added to company 1, so the result is empty as well.
    m->Select_Edit(1, 3);
    EXPECT_TRUE(m->IsEmpty());
}
