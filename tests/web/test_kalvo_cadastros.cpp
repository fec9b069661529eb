// Uploads of registry records and dependents to the web product, queued without an address (the
// sending is the queue's, tested with it): the bodies against the maps, the conversions, the
// checks with their messages, the queue keys, the selections per edit state, the current-code
// lookups and the statements of the initial export, run on the schema.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "web/uClassKalvoSocial_Cadastros.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;
using namespace ondrel::test;
using json = nlohmann::json;

namespace {

// Each test inserts registry rows, runs an upload object and reads back what it left in
// KRH_KALVO_FILA through Corpos or Valor. Company 2 is on the web and company 3 is not, and both
// have an employee 7, so a selection that forgot the company's flag would show extra rows.
class KalvoCadastrosTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        SetConfigKalvoSocial({});  // no address: bodies are queued only
        // Both globals reach the results: 321 comes out as clienteId in the bodies, and 202403
        // decides which dated settings of a union are in force.
        WP_PERSONALIZACAO_CODIGO = 321;
        WP_REFERENCIA = 202403;
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (2, 'Web', 'TRUE')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (3, 'Fora da web', 'FALSE')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDIDKALVO) values (2, 7, 0, 9007)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (3, 7, 0)"});
    }
    // The tables the tests fill are emptied here, because SetUp inserts the same companies and
    // employees again for the next test. A test that writes to another table has to add it to this
    // list. The base's part comes last, after the deletions.
    void TearDown() override {
        Script({"delete from KRH_KALVO_FILA", "delete from KRH_EMP_TDEP", "delete from KRH_EMP_TDEP_REF",
                "delete from KRH_BASE_TMEDICOS", "delete from TUF", "delete from KRH_BASE_TSINDTRAB",
                "delete from KRH_BASE_TSINDTREF", "delete from KRH_BASE_TPREPESTAB", "delete from KRH_KALVO_TSINDTRAB",
                "delete from KRH_EMP_TCOL_VINC", "delete from KRH_EMP_TCOLCON_ESTAGIO",
                "delete from KRH_BASE_TINST_ESTAGIO", "delete from KRH_BASE_TAGENTE_ESTAGIO",
                "delete from KRH_EMP_TCOLCON", "delete from TEMPRESAS"});
        DbTest::TearDown();
    }
    // The queued bodies' objects in queue order (a list body gives its objects), with their keys.
    struct TCorpo {
        // The key belongs to the queue row, so the objects of one list body share it.
        std::string Chave;
        json Objeto;
    };
    static std::vector<TCorpo> Corpos() {
        TSQLMGRDoPool q;
        // The tests index the result by position, so the queue's order must be fixed here.
        q->CommandText("select BDCHAVE, BDJSON from KRH_KALVO_FILA order by BDCODFILA", 0);
        std::vector<TCorpo> r;
        for (q->First(); !q->Eof(); q->Next()) {
            const json j = json::parse(q->FN("BDJSON").AsString());
            // A body may be a single object or a list; the single one is wrapped in a list so that
            // both go through the same loop.
            for (const json& o : j.is_array() ? j : json::array({j})) r.push_back({q->FN("BDCHAVE").AsString(), o});
        }
        return r;
    }
    // The one value of a one-column select (null: "<nenhum>").
    static std::string Valor(const std::string& prSQL) {
        TSQLMGRDoPool q;
        // The select becomes a scalar subquery over Firebird's one-row table, so there is a row to
        // read even when it finds nothing. It must not find more than one row, or Firebird raises
        // an error; tests that read a body this way empty the queue first.
        q->CommandText("select (" + prSQL + ") V from rdb$database", 0);
        return q->FN("V").IsNull() ? "<nenhum>" : q->FN("V").AsString();
    }
    // Adds a dependent of employee 7, with web id 500 + prDep (501 for dependent 1) and its
    // settings dated 202001, before the reference month. The texts go between quotes as they are,
    // so a name must not contain an apostrophe.
    static void Dependente(int prEmp, int prDep, const std::string& prNome, int prParentesco, bool prSaude,
                           bool prSalFam, bool prIR, int prRefIR, const char* prInvalido) {
        auto b = [](bool v) { return std::string(v ? "'TRUE'" : "'FALSE'"); };
        Script(
            {"insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDIDKALVO, BDREFIRDPN, BDCODCID, BDREGDPN) "
             "values (" +
                 std::to_string(prEmp) + ", 7, " + std::to_string(prDep) + ", " + std::to_string(500 + prDep) + ", " +
                 std::to_string(prRefIR) + ", 4106902, 88)",
             "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
             "BDDATANASCDPN, BDCPFDPN, BDINVALIDODPN, BDCONVMEDDPN, BDSALFAMDPN, BDDEPIRDPN) values (" +
                 std::to_string(prEmp) + ", 7, " + std::to_string(prDep) + ", 202001, " + std::to_string(prParentesco) +
                 ", '" + prNome + "', '2015-06-30', '123.456.789-01', '" + prInvalido + "', " + b(prSaude) + ", " +
                 b(prSalFam) + ", " + b(prIR) + ")"});
    }
};

}  // namespace

TEST_F(KalvoCadastrosTest, DependentsAreSentAsTheMapSaysWithTheirConversionsAndChecks) {
    // The double quotes and backslashes in the name check that it is escaped in the stored JSON
    // and comes back unchanged.
    Dependente(2, 1, "Ana \"Bia\" \\ Souza", 0, false, false, true, 202403, "TRUE");
    Dependente(2, 2, " ", 5, false, false, false, 0, "FALSE");  // both checks refuse it
    Dependente(2, 3, "Caio", 3, true, true, true, 0, "FALSE");
    // An empty disability flag has to come out as "0", the same as FALSE.
    Dependente(2, 4, "Davi", 12, true, false, false, 0, "");
    Dependente(2, 5, "Eva", 4, true, true, false, 0, "FALSE");
    Dependente(2, 6, "Flor", 10, false, true, true, 0, "FALSE");
    Dependente(2, 8, "Gil", 9, true, false, true, 0, "FALSE");
    Dependente(2, 9, "Hugo", 11, false, true, false, 0, "FALSE");
    Dependente(3, 1, "Fora", 1, true, true, true, 0, "FALSE");  // company not on the web
    TComponent dono;
    TClassKalvoSocial_Dependente up(&dono);
    // Company 2 has eight dependents and number 2 is refused, which leaves seven. The one of
    // company 3 is left out by the selection and gives no message either.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 7);
    EXPECT_EQ(up.GetErros(),
              (std::vector<std::string>{
                  "[Dependentes] Nome não informado: Empresa 2, Colaborador 7, Dependente 2. Registro não será enviado "
                  "para o KALVO Social",
                  "[Dependentes] Nenhuma relação de dependência informada: Empresa 2, Colaborador 7, Dependente 2. "
                  "Registro não será enviado para o KALVO Social"}));
    const auto corpos = Corpos();
    ASSERT_EQ(corpos.size(), 7u);
    // The key is built from company 2, the employee's web id 9007 and local code 7, then the
    // dependent's web id 501 and local code 1.
    EXPECT_EQ(corpos[0].Chave, "DEP.2.9007.7.501.1");
    // The income-tax month 202403 is turned round to month and year, "032024". Columns without a
    // value go as null instead of being left out, so the set of keys stays the same. This
    // comparison ignores the order of the keys.
    EXPECT_EQ(corpos[0].Objeto, json::parse(R"({"empresaId":2,"vFuncionarioContribuinteId":7,
        "funcionarioContribuinteId":9007,"vDependenteId":1,"dependenteId":501,"cpf":"123.456.789-01",
        "nome":"Ana \"Bia\" \\ Souza","nascimentoData":"2015-06-30","nascimentoCidadeId":4106902,
        "nascimentoCartorio":null,"nascimentoCertidaoEntregaData":null,"nascimentoRegistro":88,"matricula":null,
        "ehInvalido":"1","livroNumero":null,"folhaNumero":null,"tipoDependenteId":"3","dependenteIrrf":"032024",
        "descricaoDependencia":null,"dependenciaId":"1","clienteId":321})"));
    // the keys go in the map's order, the other keys last
    std::vector<std::string> chaves;
    // The plain json type sorts its keys by name, so the order in the stored text can be seen only
    // through ordered_json, on the raw body instead of through Corpos.
    const auto primeiro =
        nlohmann::ordered_json::parse(Valor("select first 1 BDJSON from KRH_KALVO_FILA order by BDCODFILA"));
    for (const auto& [k, v] : primeiro.items()) chaves.push_back(k);
    ASSERT_EQ(chaves.size(), 21u);
    EXPECT_EQ(std::vector<std::string>(chaves.begin(), chaves.begin() + 3),
              (std::vector<std::string>{"empresaId", "vFuncionarioContribuinteId", "funcionarioContribuinteId"}));
    EXPECT_EQ(std::vector<std::string>(chaves.end() - 2, chaves.end()),
              (std::vector<std::string>{"dependenciaId", "clienteId"}));
    // kinship, dependency and the income-tax month, per dependent
    const std::map<int, std::vector<std::string>> esperado = {
        {1, {"3", "1", "032024", "1"}}, {3, {"9", "7", "", "0"}}, {4, {"9", "4", "", "0"}}, {5, {"3", "6", "", "0"}},
        {6, {"3", "3", "", "0"}},       {8, {"2", "5", "", "0"}}, {9, {"4", "2", "", "0"}}};
    // The dependency code adds 1 for income tax, 2 for family allowance and 4 for the health plan:
    // Eva has health and family allowance, 4 + 2 = 6, and Caio has all three, 7. Dependent 2 adds
    // up to 0, which is why it was refused as having no dependency.
    for (const TCorpo& c : corpos) {
        const int dep = c.Objeto["vDependenteId"];
        SCOPED_TRACE(dep);
        // A dependent that is not in the table makes at() throw, so an unexpected body fails the
        // test instead of being passed over.
        const auto& e = esperado.at(dep);
        EXPECT_EQ(c.Objeto["tipoDependenteId"], e[0]);
        EXPECT_EQ(c.Objeto["dependenciaId"], e[1]);
        // The month is empty for those whose stored value is 0, even when they count for income
        // tax, as Caio does.
        EXPECT_EQ(c.Objeto["dependenteIrrf"], e[2]);
        EXPECT_EQ(c.Objeto["ehInvalido"], e[3]);
    }
    // the initial export does not know the web ids yet
    Script({"delete from KRH_KALVO_FILA"});
    // The row still holds web id 501. With the initial export on, the key has % in the two web id
    // places and dependenteId goes as null.
    up.FDadosIniciais = true;
    up.FFiltroSQL = "DEP.BDCODEMP = 2 and DEP.BDCODCOL = 7 and DEP.BDCODDPN = 1";
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    ASSERT_EQ(Corpos().size(), 1u);
    EXPECT_EQ(Corpos()[0].Chave, "DEP.2.%.7.%.1");
    EXPECT_TRUE(Corpos()[0].Objeto["dependenteId"].is_null());
}

TEST_F(KalvoCadastrosTest, DependentSelectionPerEditStateAndCurrentCodeLookup) {
    Dependente(2, 1, "Ana", 1, true, false, false, 0, "FALSE");
    Dependente(2, 4, "Bia", 1, true, false, false, 0, "FALSE");
    // Spaces around the codes are trimmed before they go into the statement.
    EXPECT_EQ(TClassKalvoSocial_Dependente::GetSQLCodDepAtu("2 ", " 7"),
              "select MAX(BDCODDPN) BDCODDPN from KRH_EMP_TDEP where BDCODEMP = 2 and BDCODCOL = 7");
    EXPECT_EQ(Valor(TClassKalvoSocial_Dependente::GetSQLCodDepAtu("2", "7")), "4");
    // an empty or non-numeric code never reaches SQL
    EXPECT_EQ(TClassKalvoSocial_Dependente::GetSQLCodDepAtu("", "7"), "");
    // The whole text must be a number; a code that merely starts with one gives an empty
    // statement.
    EXPECT_EQ(TClassKalvoSocial_Dependente::GetSQLCodDepAtu("2", "7 or 1=1"), "");

    TComponent dono;
    TEdit_Codigo_Search emp, col, dep;
    TClassKalvoSocial_Dependente up(&dono);
    up.FFiltroSQL = "DEP.BDCODDPN = 1";
    // FFiltroSQL counts as long as FCodEmp is not bound. It stays set below to show that binding
    // the company edit puts it out of use.
    EXPECT_EQ(up.GetFiltroSelecao(), "DEP.BDCODDPN = 1");  // without a company edit
    up.FCodEmp = &emp;
    up.CodigoColaborador = &col;
    up.CodigoDependente = &dep;
    struct Caso {
        const char *Emp, *Col, *Dep;
        std::string Filtro;
        int Enviados;
    };
    // The cases run in this order on one object, and the last one needs the one before: dependent
    // 1 is remembered from there, although the highest code is 4. Without an employee the typed
    // dependent is dropped as well, so the second case sends both rows of the company.
    const Caso casos[] = {
        {"", "7", "1", "", 2},  // nothing selected: every row, FFiltroSQL ignored
        {"2", "", "1", " DEP.BDCODEMP = 2", 2},
        {"2", "7", "1", " DEP.BDCODEMP = 2 and DEP.BDCODCOL = 7 and DEP.BDCODDPN = 1", 1},
        {"2", "7", "", " DEP.BDCODEMP = 2 and DEP.BDCODCOL = 7 and DEP.BDCODDPN = 1", 1},  // remembered
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Emp) + "/" + c.Col + "/" + c.Dep);
        emp.SetText(c.Emp);
        col.SetText(c.Col);
        dep.SetText(c.Dep);
        EXPECT_EQ(up.GetFiltroSelecao(), c.Filtro);
        up.SetEnvioImediato(false);
        // The count proves that the filter works in the real statement: an empty one sends both
        // dependents, where FFiltroSQL would have sent one.
        EXPECT_EQ(up.GravaTabelaKalvoSocial(), c.Enviados);
    }
    // after Clear the highest code of the employee
    up.Clear();
    EXPECT_EQ(up.GetFiltroSelecao(), " DEP.BDCODEMP = 2 and DEP.BDCODCOL = 7 and DEP.BDCODDPN = 4");
    // a company edit without a typed code has no current dependent
    up.Clear();
    emp.SetText("");
    // The company is now chosen in the multiple selection, with no code typed, so there is no
    // single company to look the dependent up in and the result is 0.
    emp.AddMultiSelect(2);
    EXPECT_EQ(up.GetCodDepAtu(), 0);

    // a deletion carries its keys, read before the local row goes
    Script({"delete from KRH_KALVO_FILA"});
    TClassKalvoSocial_Dependente exc(&dono);
    exc.FFiltroSQL = "DEP.BDCODEMP = 2 and DEP.BDCODCOL = 7 and DEP.BDCODDPN = 4";
    // The deletion's body is a list, unlike the object of an upload, and carries just the client
    // and the local keys of company, employee and dependent. The row must still exist at this
    // point, since the keys are read from it.
    exc.ExcluiTabelaKalvoSocialFiltro();
    EXPECT_EQ(json::parse(Valor("select BDJSON from KRH_KALVO_FILA")),
              json::parse(R"([{"clienteId":321,"empresaId":2,"vFuncionarioId":7,"vDependenteId":4}])"));
    EXPECT_EQ(Valor("select BDTIPOENVIO from KRH_KALVO_FILA"), "1");
}

TEST_F(KalvoCadastrosTest, PhysiciansConversionsAndInitialExport) {
    // The physicians cover the conversions one by one: an empty registration number, an unfilled
    // phone mask, a phone of zeros, no phone at all and, in the last one, a blank name that must
    // be refused.
    Script({"insert into TUF (BDCODUF, BDSIGLAUF) values (41, 'PR')",
            "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDNUMMED, BDORGAOCLASSE, BDCODUF, BDDDDMED, BDFONEMED, "
            "BDIDKALVO) values (1, 'Dra. Ana', '', 1, 41, 41, '3333-4444', 77)",
            "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDNUMMED, BDORGAOCLASSE, BDDDDMED, BDFONEMED) values "
            "(2, 'Dr. Beto', '123', 2, 41, '(  )    -    ')",
            "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDNUMMED, BDORGAOCLASSE, BDDDDMED, BDFONEMED) values "
            "(3, 'Dr. Caio', '9', 0, 41, '000-000')",
            "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDORGAOCLASSE) values (4, 'Dr. Davi', 3)",
            "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED) values (5, '  ')"});
    TComponent dono;
    TClassKalvoSocial_Medico up(&dono);
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 4);
    EXPECT_EQ(up.GetErros(), std::vector<std::string>{"[Médicos] Nome não informado: Médico 5. Registro não será "
                                                      "enviado para o KALVO Social"});
    const auto c = Corpos();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].Chave, "MED.1");
    EXPECT_EQ(c[0].Objeto, json::parse(R"({"clienteId":321,"medicoId":77,"vMedicoId":1,"nome":"Dra. Ana",
        "orgaoClasse":"2","telefoneDDD":41,"telefone":"3333-4444","crm":"0","crmUf":"PR","cpf":null})"));
    struct Caso {
        const char *Orgao, *Crm, *DDD;
    };
    // Classes 1 and 2 change places on the way to the web, while 0 and 3 stay. A missing
    // registration number goes as "0", and an area code is sent only with a real phone: physicians
    // 2 and 3 have 41 stored and still get an empty one.
    const Caso casos[] = {{"2", "0", "41"}, {"1", "123", ""}, {"0", "9", ""}, {"3", "0", ""}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(c[i].Objeto["orgaoClasse"], casos[i].Orgao);
        EXPECT_EQ(c[i].Objeto["crm"], casos[i].Crm);
        // Comparing the dumped text checks the type too: 41 has to be a number, while a missing
        // area code is an empty string and not null.
        EXPECT_EQ(c[i].Objeto["telefoneDDD"].dump(), std::string(casos[i].DDD).empty() ? "\"\"" : casos[i].DDD);
    }
    // the edit bound but empty: the highest code; the initial export forgets the stored web id
    EXPECT_EQ(Valor(TClassKalvoSocial_Medico::GetSQLCodMedAtu()), "5");
    TEdit_Codigo_Search med;
    med.SetText("1");
    TClassKalvoSocial_Medico ini(&dono);
    ini.CodigoMedico = &med;
    ini.FDadosIniciais = true;
    EXPECT_EQ(ini.GetFiltroSelecao(), " MED.BDCODMED = 1");
    Script({"delete from KRH_KALVO_FILA"});
    EXPECT_EQ(ini.GravaTabelaKalvoSocial(), 1);
    EXPECT_TRUE(Corpos()[0].Objeto["medicoId"].is_null());
    // The coalesce separates the two outcomes: -1 means that the row is there and its web id was
    // cleared, while a missing row would give "<nenhum>". The 77 was stored before the export ran.
    EXPECT_EQ(Valor("select coalesce(BDIDKALVO, -1) from KRH_BASE_TMEDICOS where BDCODMED = 1"), "-1");
}

TEST_F(KalvoCadastrosTest, UnionsPerCompanyWithBaseDateStatusAndStability) {
    // Company 4 is on the web but nobody there is linked to a union, so it must send nothing.
    // Employee 7 of company 2 moved from union 5 to union 6 in 202301, and union 7 has no name.
    // Union 5 also has two dated settings, so the right one has to be picked.
    Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (4, 'Web sem o sindicato', 'TRUE')",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB, BDFONESINTRAB, BDDDDSINTRAB) values (5, "
            "'Sindicato A', '3222-1000', 41)",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB, BDFONESINTRAB, BDDDDSINTRAB) values (6, "
            "'Sindicato B', '', 41)",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (7, '')",
            "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDDATBASEST, BDINATIVO) values (5, 202001, 1101, "
            "'TRUE')",
            "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDDATBASEST, BDINATIVO) values (5, 202401, 501, "
            "'FALSE')",
            "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDDATBASEST, BDINATIVO) values (6, 202401, 0, "
            "'True')",
            "insert into KRH_BASE_TPREPESTAB (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB, BDDIASETB) values (5, 0, 0, 30)",
            "insert into KRH_BASE_TPREPESTAB (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB, BDDIASETB) values (5, 0, 8, 45)",
            "insert into KRH_BASE_TPREPESTAB (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB, BDDIASETB) values (5, 2, 0, 60)",
            "insert into KRH_BASE_TPREPESTAB (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB, BDDIASETB) values (5, 1, 0, 365)",
            "insert into KRH_BASE_TPREPESTAB (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB, BDDIASETB) values (6, 0, 11, 9)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (2, 7, 202001, 5)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (2, 7, 202301, 6)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (3, 7, 202001, 5)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (2, 8, 202001, 7)"});
    // The second argument is the place of the stability group, counted from 0 at F___A. Place 10
    // is F___K, which reads the rows of type 2, hence the 60 expected in it below.
    EXPECT_EQ(TClassKalvoSocial_Sindicato::GetSQLEstabilidade(5, 10),
              "select first 1 BDDIASETB from KRH_BASE_TPREPESTAB where BDCODSINTRAB = 5 and COALESCE(BDTIPOETB,0) = 2");
    TComponent dono;
    TClassKalvoSocial_Sindicato up(&dono);
    up.FDadosIniciais = true;
    // Unions 5 and 6 are both sent for company 2: the earlier link counts as well as the current
    // one. Union 7 is refused for its empty name, and company 3's link to union 5 adds nothing.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 2);
    EXPECT_EQ(up.GetErros(), std::vector<std::string>{"[Sindicato dos colaboradores] Nome não informado: Sindicato 7. "
                                                      "Registro não será enviado para o KALVO Social"});
    const auto c = Corpos();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].Chave, "SIND.5.2");
    // The value 501 is month 5 and day 1. Taking the older settings would give 1101, that is
    // "11/01", and an inactive union.
    EXPECT_EQ(c[0].Objeto["baseData"], "05/01");  // the settings in force in 202403
    EXPECT_EQ(c[0].Objeto["ativo"], "1");
    EXPECT_EQ(c[0].Objeto["fone"], "3222-1000");
    // For type 0 the group picks the place: group 0 gives F___A = 30 and group 8 gives F___B = 45.
    // Type 2 fills F___K and type 1 fills F___L. Places without a row must be present as null.
    EXPECT_EQ(c[0].Objeto["aEstabilidateGrupo"],
              json::parse(R"({"F___A":30,"F___B":45,"F___C":null,"F___D":null,"F___E":null,"F___F":null,
                  "F___G":null,"F___H":null,"F___I":null,"F___J":null,"F___K":60,"F___L":365,"F___M":null,
                  "F___N":null,"F___O":null})"));
    EXPECT_EQ(c[1].Chave, "SIND.6.2");
    // Union 6 covers the empty cases: a base date of 0 gives an empty text, 'True' in mixed case
    // still means inactive, and the stored area code 41 is dropped because there is no phone.
    EXPECT_EQ(c[1].Objeto["baseData"], "");
    EXPECT_EQ(c[1].Objeto["ativo"], "0");
    EXPECT_EQ(c[1].Objeto["ddd"], "");
    // nothing of the first union's stability stays in the second's
    EXPECT_EQ(c[1].Objeto["aEstabilidateGrupo"]["F___A"], nullptr);
    // Group 11 of type 0 lands in F___N.
    EXPECT_EQ(c[1].Objeto["aEstabilidateGrupo"]["F___N"], 9);
    // the initial export recorded each union sent for the company
    EXPECT_EQ(Valor("select list(BDCODSINTRAB) from (select BDCODSINTRAB from KRH_KALVO_TSINDTRAB where BDCODEMP = 2 "
                    "order by 1)"),
              "5,6");

    // selections: the union edit and the company edit; FFiltroSQL replaces both
    TEdit_Codigo_Search sind, emp;
    TClassKalvoSocial_Sindicato sel(&dono);
    EXPECT_EQ(sel.GetFiltroSelecao(), "");
    sel.CodigoSindicato = &sind;
    sel.FCodEmp = &emp;
    // An edit that is bound but empty stands for the highest code, 7. The company edit has nothing
    // selected yet and adds no condition.
    EXPECT_EQ(sel.GetFiltroSelecao(), " SIND.BDCODSINTRAB = 7");  // the highest union
    sind.SetText("5");
    emp.AddMultiSelect(2);
    emp.AddMultiSelect(4);
    EXPECT_EQ(sel.GetFiltroSelecao(), " SIND.BDCODSINTRAB = 5 and EMP.BDCODEMP in (2, 4)");
    sel.FFiltroSQL = "SIND.BDCODSINTRAB = 6";
    // Here FFiltroSQL wins over the bound edits, the opposite of what the dependents' selection
    // does.
    EXPECT_EQ(sel.GetFiltroSelecao(), "SIND.BDCODSINTRAB = 6");
    // a deletion reaches only the companies the union was sent to
    Script({"delete from KRH_KALVO_FILA"});
    sel.Exclusao = true;
    sel.FFiltroSQL = "SIND.BDCODSINTRAB = 5";
    // Employees of companies 2 and 3 are both linked to union 5, but only company 2 was recorded
    // by the export above. This step therefore needs that export to have run, and emptying the
    // queue does not remove its record.
    sel.ExcluiTabelaKalvoSocialFiltro();
    EXPECT_EQ(json::parse(Valor("select BDJSON from KRH_KALVO_FILA")),
              json::parse(R"([{"clienteId":321,"empresaId":2,"sindicatoId":5,"cnpj":null}])"));
}

TEST_F(KalvoCadastrosTest, InternshipsSchoolsAndAgents) {
    // Internship 1 is complete, 2 has no agent and a CPF of zeros, 3 has no school and must be
    // refused, and the last belongs to the company that is not on the web.
    Script(
        {"insert into KRH_BASE_TINST_ESTAGIO (BDCODINSTEST, BDNOMEINSTEST, BDLOGRINSTEST, BDIDKALVO) values (1, "
         "'Escola', 'Rua', 31)",
         "insert into KRH_BASE_TINST_ESTAGIO (BDCODINSTEST, BDNOMEINSTEST) values (2, null)",
         "insert into KRH_BASE_TAGENTE_ESTAGIO (BDCODAGENTEEST, BDNOMEAGENTEEST, BDIDKALVO) values (3, 'Agente', 41)",
         "insert into KRH_BASE_TAGENTE_ESTAGIO (BDCODAGENTEEST, BDNOMEAGENTEEST) values (4, '')",
         "insert into KRH_EMP_TCOLCON_ESTAGIO (BDCODEMP, BDCODCOL, BDCODEST, BDCODINSTEST, BDCODAGENTEEST, "
         "BDNIVELEST, BDCPFCOORDEST, BDIDKALVO) values (2, 7, 1, 1, 3, 3, '123.456.789-01', 51)",
         "insert into KRH_EMP_TCOLCON_ESTAGIO (BDCODEMP, BDCODCOL, BDCODEST, BDCODINSTEST, BDCODAGENTEEST, "
         "BDNIVELEST, BDCPFCOORDEST) values (2, 7, 2, 1, 0, 4, '000.000.000-00')",
         "insert into KRH_EMP_TCOLCON_ESTAGIO (BDCODEMP, BDCODCOL, BDCODEST, BDCODINSTEST) values (2, 7, 3, 0)",
         "insert into KRH_EMP_TCOLCON_ESTAGIO (BDCODEMP, BDCODCOL, BDCODEST, BDCODINSTEST) values (3, 7, 1, 1)"});
    TComponent dono;
    TClassKalvoSocial_Estagio est(&dono);
    est.FDadosIniciais = true;
    EXPECT_EQ(est.GravaTabelaKalvoSocial(), 2);
    EXPECT_EQ(est.GetErros(), std::vector<std::string>{"[Estágio - Contrato] Instituição de ensino não informada: "
                                                       "Empresa 2, Colaborador 7. Registro não será enviado para o "
                                                       "KALVO Social"});
    auto c = Corpos();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].Chave, "ESTAG.2.7.1");
    // Level 3 goes as "4" and, in the second body, level 4 as "8".
    EXPECT_EQ(c[0].Objeto["grauId"], "4");
    // The CPF goes as digits only, unlike the dependents' one, which keeps its punctuation. The
    // CPF made of zeros counts as not informed and goes empty.
    EXPECT_EQ(c[0].Objeto["coordenadorCPF"], "12345678901");
    EXPECT_EQ(c[0].Objeto["vEstagioAgenteIntegracaoId"], 3);
    // The school's and the employee's stored web ids are sent even in the initial export; it is
    // the internship's own id that the export clears.
    EXPECT_EQ(c[0].Objeto["estagioInstituicaoEnsinoId"], 31);
    EXPECT_EQ(c[0].Objeto["funcionarioContribuinteId"], 9007);
    EXPECT_EQ(c[1].Objeto["grauId"], "8");
    EXPECT_EQ(c[1].Objeto["coordenadorCPF"], "");
    // An internship without an agent sends the text "0", while a real agent goes as a number, 3
    // above.
    EXPECT_EQ(c[1].Objeto["vEstagioAgenteIntegracaoId"], "0");
    // the initial export's statement (written as a script line) ran with the queue
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOLCON_ESTAGIO where BDCODEMP = 2 and BDIDKALVO is not null"), "0");
    EXPECT_EQ(TClassKalvoSocial_Estagio::GetSQLCodEstAtu("2", "7"),
              "select max(BDCODEST) BDCODEST from KRH_EMP_TCOLCON_ESTAGIO where BDCODEMP = 2 and BDCODCOL = 7");
    // The lookup counts stored rows, so it gives 3, the internship that was refused for lack of a
    // school.
    EXPECT_EQ(Valor(TClassKalvoSocial_Estagio::GetSQLCodEstAtu("2", "7")), "3");
    EXPECT_EQ(TClassKalvoSocial_Estagio::GetSQLCodEstAtu(" ", "7"), "");

    Script({"delete from KRH_KALVO_FILA"});
    TClassKalvoSocial_IntituicaoEnsino inst(&dono);
    TClassKalvoSocial_AgenteEnsino age(&dono);
    inst.FDadosIniciais = age.FDadosIniciais = true;
    // One school and one agent have a name and are queued; the other of each kind is refused,
    // whether its name is null or empty.
    EXPECT_EQ(inst.GravaTabelaKalvoSocial(), 1);
    EXPECT_EQ(age.GravaTabelaKalvoSocial(), 1);
    EXPECT_EQ(inst.GetErros(),
              std::vector<std::string>{"[Estágio - Instituição de ensino] Nome não informado: "
                                       "Instituição 2. Registro não será enviado para o KALVO Social"});
    EXPECT_EQ(age.GetErros(), std::vector<std::string>{"[Estágio - Agente de integração] Nome não informado: 4. "
                                                       "Registro não será enviado para o KALVO Social"});
    c = Corpos();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].Chave, "INSTENS.1");
    EXPECT_EQ(c[0].Objeto["enderecoLogradouroId"], "Rua");
    EXPECT_EQ(c[1].Chave, "AGINTEG.3");
    // The ids 31 and 41 were stored before the export, so a count of zero shows that it cleared
    // them.
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_TINST_ESTAGIO where BDIDKALVO is not null"), "0");
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_TAGENTE_ESTAGIO where BDIDKALVO is not null"), "0");
    TEdit_Codigo_Search e;
    // One empty edit serves both objects. Each falls back to the highest code of its own table, 2
    // and 4, which are the two records refused above.
    inst.EditCodigoInstEnsino = &e;
    age.EditCodigoAgEnsino = &e;
    EXPECT_EQ(inst.GetFiltroSelecao(), " BDCODINSTEST = 2");
    EXPECT_EQ(age.GetFiltroSelecao(), " AGEEST.BDCODAGENTEEST = 4");
}

TEST_F(KalvoCadastrosTest, ACompanyWithACodeOnTheWebIsSentUnderIt) {
    // Company 2 keeps its local code in the rows and gets 77 as its web code. The other rows give
    // each of the three uploads exactly one record to send.
    Script({"update TEMPRESAS set BDCODWEB = 77 where BDCODEMP = 2",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Sindicato A')",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (2, 7, 202001, 5)",
            "insert into KRH_BASE_TINST_ESTAGIO (BDCODINSTEST, BDNOMEINSTEST, BDIDKALVO) values (1, 'Escola', 31)",
            "insert into KRH_EMP_TCOLCON_ESTAGIO (BDCODEMP, BDCODCOL, BDCODEST, BDCODINSTEST) values (2, 7, 1, 1)"});
    Dependente(2, 1, "Ana", 1, true, false, false, 0, "FALSE");
    TComponent dono;
    TClassKalvoSocial_Sindicato sindicato(&dono);
    sindicato.FDadosIniciais = true;
    TClassKalvoSocial_Estagio estagio(&dono);
    estagio.FDadosIniciais = true;
    TClassKalvoSocial_Dependente dependente(&dono);
    // The three uploads run through their base class, and the queue is emptied before each so that
    // the single body found belongs to the upload named in the trace.
    for (TClassKalvoSocial* up : std::initializer_list<TClassKalvoSocial*>{&sindicato, &estagio, &dependente}) {
        SCOPED_TRACE(up->GetDescricao());
        Script({"delete from KRH_KALVO_FILA"});
        EXPECT_EQ(up->GravaTabelaKalvoSocial(), 1);
        const auto c = Corpos();
        ASSERT_EQ(c.size(), 1u);
        // The rows were selected by local company 2, yet the body must name 77. In the tests above
        // no web code is set and the local code 2 is sent.
        EXPECT_EQ(c[0].Objeto["empresaId"], 77);
    }
}
