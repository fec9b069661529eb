// The employee registrations' loaders on the database: who the employee query keeps (the active
// employees under an employment contract whose link's class is of groups 1, 4, 7 or 8), how it
// maps the registration onto the event's codes, which columns each event asks for, the
// dependants' income-tax and family-allowance flags, the exams of the current certificate, a load
// that fails halfway, and an employee without CPF or category left without the events that need them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "esocial/ESocialLoaderFixture.h"
#include "esocial/uESocialCarregaCadastro.h"
#include "esocial/uESocialCarregaSql.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uQevLink.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::test::esocialcarga;

namespace {

// One employee of company 1 with the rows every registration reads. prContr: 0 employee, 1
// contributor; prClasse: the link's class (1 of group 1, 2 of group 2).
std::vector<std::string> Colaborador(int prCol, int prContr, int prClasse, const std::string& prRaca,
                                     const std::string& prEstCiv, const std::string& prGrau, const std::string& prTipoCol,
                                     const std::string& prFicha, const std::string& prSindicato) {
    const std::string c = IntToStr(prCol);
    // Company and employee code, ready to open each values list: employee 10 gives "1, 10".
    const std::string k = "1, " + c;
    // The text parameters go into the SQL as they come, so the caller supplies the quotes: null is
    // a real null and '   ' is blank text. Function and salary have two dated rows each, the later
    // from 2024-03-01, so a load at 2024-03-15 must choose function 2 and salary 3000 over
    // function 1 and 2500. The CPF ends in the employee code padded to two digits, which makes it
    // recognisable in the checks: employee 13 has 000.000.000-13.
    return {
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDESTCIVCOL, BDGRAUINSTCOL, BDCODCID, "
        "BDDDDCOL, BDFONECOL, BDDDDCELCOL, BDCELCOL, BDEMAILCOL, BDCODPAISRES) values (" + k + ", 202401, 'Pessoa " + c +
            "', " + prEstCiv + ", " + prGrau + ", 1, 11, '3333-0000', 11, '99999-0000', 'p" + c + "@x.com', 1)",
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDDATANASCCOL, BDSEXOCOL, "
        "BDCODCIDNASC, BDSTATUSQC) values (" + k + ", " + IntToStr(prContr) + ", '2020-01-10', '1990-05-20', 1, 1, 2)",
        "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (" + k + ", 202001, " +
            IntToStr(prClasse) + ")",
        "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL, BDPISCOL, BDREGPROF) values (" + k +
            ", '000.000.000-" + (prCol < 10 ? "0" + c : c) + "', '1200000000" + c + "', '  ')",
        "insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL, BDCORCOL, BDDEFFIS, BDDEFVIS) values (" + k +
            ", 202001, " + prRaca + ", 'TRUE', 'FALSE')",
        "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDFICHAREGCOL, BDTIPOADMCOL, BDREGTRAB, BDNATUOCUPCOL, "
        "BDCODTIPOCONTRATO, BDMOTCONTRAT, BDCODTIPOADMSOCIAL) values (" + k + ", " + prFicha + ", 2, 0, 12, 2, 1, 1)",
        "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL, BDREGPREV, "
        "BDDATAOPCAOFGTSCOL) values (" + k + ", 202001, 101, 0, '2020-01-10')",
        "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDHORASMENSAISCOL, "
        "BDHORASSEMANAISCOL, BDHORASDIARIASCOL) values (" + k + ", 202001, " + prTipoCol + ", 220, 44, 8)",
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC, BDREGJORTRAB) values (" +
            k + ", '2020-01-10', 5, 1, 0)",
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC, BDREGJORTRAB) values (" +
            k + ", '2024-03-01', 5, 2, 1)",
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (" + k +
            ", '2024-01-01', 2500)",
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (" + k +
            ", '2024-03-01', 3000)",
        "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (" + k + ", 202001, " +
            prSindicato + ")",
    };
}

// The rows are loaded once for the suite and shared by its tests, so a test that changed them
// would alter what the following ones see. The tests here vary the screen's filters instead of the
// data.
class ESocialLoaderColaborador : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        CarregaEmpresas();
        // The base dates have different lengths on purpose. The event takes the last two digits:
        // 105 and 1205 both give 05, 312 gives 12 and 1111 gives 11. The update of function 2
        // needs that function to exist already, since it is not inserted here.
        Executa({
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (1, 1)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (2, 2)",
            "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDCODFED) values (1, 'Brasil', 105)",
            "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDCODFED) values (2, 'Portugal', 607)",
            "update KRH_FUNCOES_TFUC set BDCODCBO = 252105 where BDCODTFUC = 2",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (10, 1, 'Centro do Tomador', 1)",
            // Unions whose base date is 105 (three digits), 1205, 312 and 1111.
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDCNPJSINTRAB) values (1, '33.000.000/0001-00')",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB) values (2)",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB) values (3)",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB) values (4)",
            "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDDATBASEST) values (1, 202001, 105)",
            "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDDATBASEST) values (2, 202001, 1205)",
            "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDDATBASEST) values (3, 202001, 312)",
            "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDDATBASEST) values (4, 202001, 1111)",
            "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL) values (0, '03')",
            "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL) values (1, '01')",
        });
        // The mappings, one employee each (race, civil state, education, calculation type).
        Executa(Colaborador(10, 0, 1, "1", "0", "12", "0", "'R-10'", "1"));
        // Two fallbacks in one employee: the education is null and is expected as 1, and the
        // registration is blank text, so the employee code 11 is expected in its place.
        Executa(Colaborador(11, 0, 1, "2", "1", "null", "1", "'   '", "2"));
        // Here the registration is null instead of blank and must fall back in the same way, to
        // 12. Education 0 gives 1, the same as null does.
        Executa(Colaborador(12, 0, 1, "3", "2", "0", "2", "null", "3"));
        // The registration 13A differs from the code 13, so the checks can tell which of the two
        // was used, also where this employee appears as the one substituted by employee 10.
        Executa(Colaborador(13, 0, 1, "4", "3", "5", "4", "'13A'", "4"));
        // Civil state 5 stays 5 here while 4 becomes 6 for employee 15, so that mapping is not a
        // plain add-one. With no union, the base date is expected to be empty.
        Executa(Colaborador(14, 0, 1, "5", "5", "11", "3", "null", "null"));
        // Nulls in race and calculation type check the defaults: race comes out as 9 and the
        // salary unit as 5.
        Executa(Colaborador(15, 0, 1, "null", "4", "1", "null", "null", "null"));
        // Left out: a contributor, a link of class group 2, one terminated before the date.
        Executa(Colaborador(20, 1, 1, "1", "0", "1", "0", "null", "1"));
        // Like the active employees except for class 2, so the class group is the one thing that
        // can exclude him. His exam and dependant, added below, show which queries do not apply
        // that filter.
        Executa(Colaborador(21, 0, 2, "1", "0", "1", "0", "null", "1"));
        // Contract and class would both let this one in; the termination of 2024-02-10, inserted
        // next, comes before the screen's date of 2024-03-15 and leaves him out.
        Executa(Colaborador(22, 0, 1, "1", "0", "1", "0", "null", "1"));
        // Employee 10 gets two certificates with one exam each. The one of 2024-02-02 is current
        // at the screen's date, so the exam called Antigo must not be loaded. Of the two
        // occupations, one requires a driving licence and the other does not, which tests the
        // occupation filter.
        Executa({
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 22, '2024-02-10')",
            // Employee 10 works for the taker of centre 1; the others have no cost centre.
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) values "
            "(1, 10, 1, 10, 1, '2020-01-10')",
            "update KRH_EMP_TCOL_ADM set BDCOLSUBST = '13', BDCNPJEMPANT = '44.000.000/0001-00' where BDCODCOL = 10",
            "insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDCODPAIS, BDCODPAISNAS) values (1, 11, 2, 2)",
            "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDNUMMED, BDCODUF, BDDDDMED, BDFONEMED) values (1, 'Dra. Maria', 'CRM-123', 35, 11, '32105555')",
            "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO, BDCODMED) values "
            "(1, 10, 1, '2023-05-02', 2, 1)",
            "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO, BDCODMED) values "
            "(1, 10, 2, '2024-02-02', 2, 1)",
            "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME, BDDESCEXAME) values "
            "(1, 10, 1, 1, '2023-05-01', 'Antigo')",
            "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME, BDDESCEXAME) values "
            "(1, 10, 2, 1, '2024-02-01', 'Audiometria')",
            "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO) values (1, 21, 3, '2024-01-02', 2)",
            "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDESCEXAME) values "
            "(1, 21, 3, 1, 'Do excluído')",
            "insert into KRH_BASE_TCBO (BDCODCBO, BDCNHOBRIGATORIA) values (782305, 'TRUE')",
            "insert into KRH_BASE_TCBO (BDCODCBO, BDCNHOBRIGATORIA) values (252105, 'FALSE')",
        });
        // Dependants of employee 10 at 03/2024 (kinship 0 a child, 1 the spouse), and one of the
        // employee whose class group leaves him out of the employee query.
        std::vector<std::string> d;
        // Queues two rows for each dependant: the fixed one, with the month until which income-tax
        // dependence is kept, and the one by reference with kinship and flags. As in Colaborador,
        // the texts are raw SQL, so dates and booleans carry their own quotes and null stays
        // unquoted.
        auto dep = [&](int col, int cod, int parentesco, const std::string& nasc, const std::string& invalido,
                       const std::string& refir, const std::string& ir, const std::string& sf) {
            const std::string k = "1, " + IntToStr(col) + ", " + IntToStr(cod);
            d.push_back("insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDREFIRDPN) values (" + k + ", " + refir + ")");
            d.push_back("insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
                        "BDDATANASCDPN, BDINVALIDODPN, BDDEPIRDPN, BDSALFAMDPN) values (" + k + ", 202001, " +
                        IntToStr(parentesco) + ", 'Dep " + IntToStr(cod) + "', " + nasc + ", " + invalido + ", " + ir +
                        ", " + sf + ")");
        };
        // In 03/2024 this child is one month short of 22 and still counts for income tax; the next
        // one, born a month earlier, reaches 22 and does not. The pair fixes the limit to the
        // month.
        dep(10, 1, 0, "'2002-04-01'", "'FALSE'", "null", "'TRUE'", "'FALSE'");   // 21 years and 11 months
        dep(10, 2, 0, "'2002-03-01'", "'FALSE'", "null", "'TRUE'", "'FALSE'");   // 22 years
        // The flag is in lower case here and FALSE or TRUE elsewhere, so the test also requires
        // the comparison to ignore case.
        dep(10, 3, 0, "'2002-03-01'", "'true'", "null", "'TRUE'", "'FALSE'");    // 22, invalid
        dep(10, 4, 0, "'2002-03-01'", "'FALSE'", "202412", "'TRUE'", "'FALSE'"); // 22, kept until 12/2024
        dep(10, 5, 1, "'1991-01-01'", "'FALSE'", "null", "'FALSE'", "'FALSE'");  // spouse, not declared
        // Born in 03/2010, this child turns 14 in the reference month and still gets the
        // allowance; the next, born in 02/2010, has lost it. The month of the birthday is
        // therefore included.
        dep(10, 6, 0, "'2010-03-01'", "'FALSE'", "null", "null", "'TRUE'");      // 14 years: family allowance
        dep(10, 7, 0, "'2010-02-01'", "'FALSE'", "null", "null", "'TRUE'");      // 14 years and a month
        dep(21, 1, 0, "'2015-01-01'", "'FALSE'", "null", "'TRUE'", "'TRUE'");
        Executa(d);
    }
    // Date and reference month are fixed, so ages, current certificates and active employees do
    // not depend on the day the tests run. Moving them shifts the limits for which the dependants'
    // birth dates were chosen.
    TelaTeste Tela(std::vector<int> prEmpresas = {1}) {
        return TelaTeste(std::move(prEmpresas), EncodeDate(2024, 3, 15), 202403);
    }
};

// Pairs each value with its employee and sorts, so the checks do not depend on the order in which
// the query returns rows. The sort is by text, which agrees with the numeric order because the
// codes used have two digits.
std::vector<std::string> Coluna(TClientDataSet* prDs, const std::string& prCampo) {
    std::vector<std::string> v = Linhas(prDs, {"bdcodcol", prCampo});
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(ESocialLoaderColaborador, ActiveEmployeesUnderContractInTheClassGroupsOnly) {
    TelaTeste t = Tela();
    TESocialS2200_mirto ev;
    ev.FComponentTela = &t.Tela;
    ev.CarregarDados();
    // The flag is set when the load has run to its end, as the test with the failing statement
    // shows from the other side. The checks below would mean little on a partial load, hence
    // ASSERT.
    ASSERT_TRUE(ev.FMirto);
    EXPECT_EQ(Coluna(ev.FClientColaboradores, "bdnomcol"),
              (std::vector<std::string>{"10|Pessoa 10", "11|Pessoa 11", "12|Pessoa 12", "13|Pessoa 13", "14|Pessoa 14",
                                        "15|Pessoa 15"}));
    // Dependants and exams are not filtered that way: the left-out employee's still come.
    EXPECT_EQ(Coluna(ev.FClientExames, "bddescexame"), (std::vector<std::string>{"10|Audiometria", "21|Do excluído"}));
    // Seven dependants of employee 10 and one of employee 21.
    EXPECT_EQ(ev.FClientDependentes->RecordCount(), 8);
    // Occupation 252105 is registered too, but its BDCNHOBRIGATORIA is FALSE, so it does not come.
    EXPECT_EQ(Linhas(ev.FClientCBO, {"bdcodcbo"}), (std::vector<std::string>{"782305"}));
    // The typed company goes to the active set as a whole number.
    EXPECT_NE(ev.GetSqlColaborador().find("sp_somente_ativos('03/15/2024', '03/15/2024', 1)"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // statement begins with these columns.
    EXPECT_EQ(ev.GetSqlColaborador().rfind("select sp.bdcodemp,sp.bdcodcol,", 0), 0u);
}

TEST_F(ESocialLoaderColaborador, EmployeeFromTheEditOrFromTheCode) {
    TelaTeste t = Tela({1, 3});
    t.Tela.SetCodCol(12);
    TESocialS2240_mirto ev;
    ev.FComponentTela = &t.Tela;
    ev.CarregarDados();
    EXPECT_EQ(Coluna(ev.FClientColaboradores, "bdcodemp"), (std::vector<std::string>{"12|1"}));
    // Several companies picked: no third argument to the active set.
    EXPECT_NE(ev.GetSqlColaborador().find("sp_somente_ativos('03/15/2024', '03/15/2024')"), std::string::npos);
    TEdit_Codigo_Search col;
    col.AddMultiSelect(13);
    // Employee 21 is picked although his class group excludes him. The employee query returns 13
    // alone, while the dependants' query still returns his child, so the pick reaches both queries
    // and the class filter just the first.
    col.AddMultiSelect(21);
    t.Tela.SetedColaborador(&col);
    TESocialS2220_mirto alt;
    alt.FComponentTela = &t.Tela;
    alt.CarregarDados();
    EXPECT_EQ(Coluna(alt.FClientColaboradores, "bdcodemp"), (std::vector<std::string>{"13|1"}));
    EXPECT_EQ(Coluna(alt.FClientDependentes, "bdCODDEP"), (std::vector<std::string>{"21|1"}));
}

TEST_F(ESocialLoaderColaborador, RegistrationMappedOntoTheEventsCodes) {
    TelaTeste t = Tela();
    TESocialS2100_mirto ev;
    ev.FComponentTela = &t.Tela;
    ev.CarregarDados();
    struct Caso {
        const char* Campo;
        std::vector<std::string> Valores;   // employees 10 to 15
    };
    // Each row lists the expected values for employees 10 to 15, in the order in which the fixture
    // creates them. Race 1, 2, 3, 4, 5 and null, for example, become 2, 4, 6, 8, 1 and 9. Employee
    // 10 has a cost centre, so his lotação is built as C.10.1 from centre 10 and plan 1 and his
    // workplace is the taker; the others get 0 and the company's own data.
    const Caso casos[] = {
        {"bdRACACOR", {"2", "4", "6", "8", "1", "9"}},
        {"bdESTCIVIL", {"1", "2", "3", "4", "5", "6"}},
        {"bdGRAUINSTRUCAO", {"11", "1", "1", "6", "12", "2"}},
        {"bdUNIDSALFIXO", {"4", "2", "1", "1", "5", "5"}},
        {"bdDATABASE", {"05", "05", "12", "11", "", ""}},
        {"bdMATRICULA", {"R-10", "11", "12", "13A", "14", "15"}},
        {"bdCODLOT", {"C.10.1", "0", "0", "0", "0", "0"}},
        {"bdCNPJLOCTRAB", {"22.333.444/0001-55", "11.222.333/0001-81", "11.222.333/0001-81", "11.222.333/0001-81",
                           "11.222.333/0001-81", "11.222.333/0001-81"}},
        {"bdDESCLOCTRAB", {"Centro do Tomador", "Matriz Ltda", "Matriz Ltda", "Matriz Ltda", "Matriz Ltda", "Matriz Ltda"}},
        {"bdSEXO", {"M", "M", "M", "M", "M", "M"}},
        {"bdDEFFISICA", {"S", "S", "S", "S", "S", "S"}},
        {"bdDEFVISUAL", {"N", "N", "N", "N", "N", "N"}},
        {"BDREGPROF", {"FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE"}},
        {"bdSTATUSQUALIF", {"1", "1", "1", "1", "1", "1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Campo);
        std::vector<std::string> esperado;
        // Builds the expected text in the form Coluna returns, employee and value: the first race
        // becomes 10|2.
        for (size_t i = 0; i < c.Valores.size(); ++i) esperado.push_back(IntToStr(10 + int(i)) + "|" + c.Valores[i]);
        EXPECT_EQ(Coluna(ev.FClientColaboradores, c.Campo), esperado);
    }
    // Employee 10 in full: the link and salary at the date, the certificate, the substitute.
    ev.FClientColaboradores->First();
    while (ev.FClientColaboradores->FieldByName("bdcodcol").AsInteger() != 10) ev.FClientColaboradores->Next();
    EXPECT_EQ(Linhas(ev.FClientColaboradores, {}).size(), 6u);
    // Rewinds before searching, so each check finds employee 10 wherever the previous one left the
    // cursor.
    auto campo = [&](const char* c) {
        ev.FClientColaboradores->First();
        while (ev.FClientColaboradores->FieldByName("bdcodcol").AsInteger() != 10) ev.FClientColaboradores->Next();
        return ev.FClientColaboradores->FieldByName(c).AsString();
    };
    // Function 2 took effect on 2024-03-01, before the screen's date; 1 would mean that the
    // admission row had been read.
    EXPECT_EQ(campo("bdCODCARGO"), "2");
    EXPECT_EQ(campo("bdcodcbo"), "252105");
    // The March row stores 1 and the event's code is 2; the admission row stores 0.
    EXPECT_EQ(campo("bdREGJORTRAB"), "2");
    EXPECT_EQ(campo("bdVLRSALFIXO"), "3000");
    EXPECT_EQ(campo("bdCATEGORIAESOC"), "101");
    EXPECT_EQ(campo("bdNATATIVIDADE"), "2");
    EXPECT_EQ(campo("bdTPREGIMETRAB"), "1");
    EXPECT_EQ(campo("bdINDPRIMEMPREG"), "N");
    EXPECT_EQ(campo("bdOPTANTEFGTS"), "TRUE");
    EXPECT_EQ(campo("bdCNPJSIND"), "33.000.000/0001-00");
    // The later of the two certificates, not the one of 2023-05-02. The doctor's data that follow
    // come through that certificate.
    EXPECT_EQ(campo("bdDTASO"), "02/02/2024");
    EXPECT_EQ(campo("bdNOMEMEDICO"), "Dra. Maria");
    EXPECT_EQ(campo("bddddmed"), "11");
    EXPECT_EQ(campo("bdfonemed"), "32105555");
    EXPECT_EQ(campo("bdUFCRM"), "SP");
    EXPECT_EQ(campo("bdMOTCONTRAT"), "2");
    // The substituted employee is stored as code 13, and the event wants his registration. The
    // expected 13A and the CPF ending in 13 prove that his own rows were looked up.
    EXPECT_EQ(campo("bdMATCOLSUBST"), "13A");
    EXPECT_EQ(campo("bdCPFCOLSUBST"), "000.000.000-13");
    EXPECT_EQ(campo("bdCNPJCEDENTE"), "44.000.000/0001-00");
    EXPECT_EQ(campo("bdCODCIDNASCTO"), "3550308");
    // The country's BDCODFED, not its internal code 1.
    EXPECT_EQ(campo("bdPAISNASCTO"), "105");
    EXPECT_EQ(campo("bdDESCPAISNASCTO"), "Brasil");
    EXPECT_EQ(campo("bdMORAEXT"), "TRUE");
    EXPECT_EQ(campo("bdQTDHORASSEM"), "44");
}

TEST_F(ESocialLoaderColaborador, EachEventAsksForItsOwnColumns) {
    TelaTeste t = Tela();
    TESocialS2100_mirto s2100;
    TESocialS2200_mirto s2200;
    TESocialS2220_mirto s2220;
    TESocialS2240_mirto s2240;
    struct Caso {
        TESocial* Evento;
        std::function<std::string()> Sql;
        std::vector<const char*> Tem, NaoTem;
    };
    std::vector<Caso> casos = {
        {&s2100, [&] { return s2100.GetSqlColaborador(); }, {"bdSTATUSQUALIF", "bdTIPOCOL", "bdDDD", "bdCODLOT", "bdSEXO"}, {}},
        {&s2200, [&] { return s2200.GetSqlColaborador(); }, {"bdDDD", "bdCODLOT", "bdSEXO"}, {"bdSTATUSQUALIF", "bdTIPOCOL"}},
        {&s2220, [&] { return s2220.GetSqlColaborador(); }, {"bdSEXO", "bdPAISNACION", "bdCATEGORIAESOC"},
         {"bdDDD", "bdCODLOT", "bdTIPOCOL"}},
        {&s2240, [&] { return s2240.GetSqlColaborador(); }, {"bdCODLOT", "bdMATRICULA", "bdcpfcol"},
         {"bdSEXO", "bdDDD", "bdPAISNACION"}},
    };
    for (Caso& c : casos) {
        SCOPED_TRACE(c.Evento->ClassName());
        c.Evento->FComponentTela = &t.Tela;
        c.Evento->CarregarDados();
        // The cases hold the general event type, so the cast is needed to reach the employees'
        // data set that the four registrations share.
        auto* ds = dynamic_cast<TESocialColaborador*>(c.Evento)->FClientColaboradores;
        // The same six employees are expected from each event: the columns differ, the selection
        // does not. ASSERT stops here because checks on fields mean nothing without the rows.
        ASSERT_EQ(ds->RecordCount(), 6);
        for (const char* f : c.Tem) EXPECT_NE(ds->FindField(f), nullptr) << f;
        for (const char* f : c.NaoTem) EXPECT_EQ(ds->FindField(f), nullptr) << f;
    }
    // Only S-2240 leaves out the country of nationality.
    EXPECT_EQ(s2240.GetSqlColaborador().find("pnac"), std::string::npos);
    // S-2200 gives each area code before its phone; S-2100 after.
    auto ordem = [](TClientDataSet* ds, const char* a, const char* b) {
        // Compares positions in the data set, which follow the order of the columns in the select.
        return ds->FieldIndex(a) < ds->FieldIndex(b);
    };
    EXPECT_TRUE(ordem(s2200.FClientColaboradores, "bdDDD", "bdFONE"));
    EXPECT_TRUE(ordem(s2200.FClientColaboradores, "bdDDDFONEALT", "bdFONEALT"));
    EXPECT_FALSE(ordem(s2100.FClientColaboradores, "bdDDD", "bdFONE"));
    EXPECT_FALSE(ordem(s2100.FClientColaboradores, "bdDDDFONEALT", "bdFONEALT"));
    // The change of contract reads no dependants, exams or occupations.
    EXPECT_FALSE(s2240.FClientDependentes && s2240.FClientDependentes->Active() &&
                 !s2240.FClientDependentes->IsEmpty());
}

TEST_F(ESocialLoaderColaborador, DependantsIncomeTaxAndFamilyAllowanceFlags) {
    TelaTeste t = Tela();
    // Limits the load to employee 10; without it the child of employee 21 would be in the list as
    // well.
    t.Tela.SetCodCol(10);
    TESocialS2200_mirto ev;
    ev.FComponentTela = &t.Tela;
    ev.CarregarDados();
    // The columns are code, kind, income tax, family allowance, month limit and record type.
    // Dependants 2, 3 and 4 share a birth date and differ just in what keeps the right: nothing
    // gives N, invalidity gives S, and the limit 202412, still ahead of 202403, gives S. The kinds
    // come from the seeded table, where kinship 0 is 03 and 1 is 01.
    EXPECT_EQ(Linhas(ev.FClientDependentes, {"bdCODDEP", "bdTPDEP", "bdDEPIRRF", "bdDEPSF", "BDDEPATE", "bdTIPOREGISTRO"}),
              (std::vector<std::string>{"1|03|S|N||0", "2|03|N|N||0", "3|03|S|N||0", "4|03|S|N|202412|0", "5|01|N|N||0",
                                        "6|03|N|S||0", "7|03|N|N||0"}));
}

TEST_F(ESocialLoaderColaborador, DumpOnlyUnderProjectDebug) {
    namespace fs = std::filesystem;
    // The process number keeps simultaneous runs from sharing a folder, which matters because the
    // first check needs the file to be absent.
    const fs::path pasta = fs::temp_directory_path() / ("ondrel-esocial-debug-" + std::to_string(::getpid()));
    TelaTeste t = Tela();
    TESocialS2220_mirto ev;
    ev.FComponentTela = &t.Tela;
    SetProjectDebug(false, pasta.string());
    ev.GetSqlColaborador();
    EXPECT_FALSE(fs::exists(pasta / "sqlcolab_alt.txt"));
    SetProjectDebug(true, pasta.string());
    const std::string sql = ev.GetSqlColaborador();
    // The setting outlives the test, so it is switched off before the checks and later tests write
    // no dump.
    SetProjectDebug(false);
    std::ifstream f(pasta / "sqlcolab_alt.txt");
    std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(texto, sql);
    EXPECT_EQ(texto.find('\n'), std::string::npos);
    // With an error code remove_all does not throw, so a failed removal cannot fail the test.
    std::error_code ec;
    fs::remove_all(pasta, ec);
}

TEST_F(ESocialLoaderColaborador, FailingStatementMidLoadLeavesTheLoadUnfinishedAndBuildsNothing) {
    TelaTeste t = Tela();
    TESocialS2200_mirto ev;
    ev.FComponentTela = &t.Tela;
    {
        // The exams' statement fails once the employees and dependants are copied.
        SetObservadorSQL([](const std::string& s) {
            // The observer sees each statement's text, and throwing from it stands in for a lost
            // connection at a chosen point. The full table name matters: the shorter
            // KRH_EMP_TCOL_ASO would also match statements that read the certificates alone.
            if (s.find("KRH_EMP_TCOL_ASO_EXAME") != std::string::npos) throw EDatabaseError("conexão perdida");
        });
        EXPECT_THROW(ev.CarregarDados(), EDatabaseError);
        // The observer is global and would break the loads of later tests. EXPECT_THROW rather
        // than ASSERT_THROW makes sure this line is reached even if nothing was thrown.
        SetObservadorSQL(nullptr);
    }
    EXPECT_FALSE(ev.FMirto);
    // What was copied before the failure stays in the data sets, so their content does not tell
    // whether a load finished; FMirto does.
    EXPECT_EQ(ev.FClientColaboradores->RecordCount(), 6);
    EXPECT_EQ(ev.FClientDependentes->RecordCount(), 8);
    // Starts as success, so the reErro expected below can only have been set by EnviaArquivo.
    TRetornoEnvioESocial r = reSucesso;
    std::string msg;
    ev.EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
    EXPECT_EQ(r, reErro);
    EXPECT_TRUE(ev.GetEventos().empty());
    EXPECT_TRUE(ev.FXMLESocial->GetOwnerDocument()->Vazio());
    EXPECT_EQ(Consulta("select count(*) N from KRH_ESOCIAL_TARQUIVO", {"N"}), (std::vector<std::string>{"0"}));
}

// The same employees with thin registers: 15 without CPF and category, 14 without category.
class ESocialLoaderColaboradorIncompleto : public ESocialLoaderColaborador {
protected:
    // This hides the parent's static method, so it has to call it: the rows must exist before the
    // update takes values away. Employee 15 loses both fields and 14 just the category, which
    // separates the two checks.
    static void SetUpTestSuite() {
        ESocialLoaderColaborador::SetUpTestSuite();
        Executa({"update KRH_EMP_TCOLCON_DOC set BDCPFCOL = null where BDCODEMP = 1 and BDCODCOL = 15",
                 "update KRHF_EMP_TCOLCON_FGTSGPS set BDCATEGORIAESOCIAL = null where BDCODEMP = 1 and BDCODCOL in (14, 15)"});
    }
};

// Every registration event carries the CPF; the admission and the contract change the category,
// the registration change does not. What an event needs and lacks is named before it is built.
TEST_F(ESocialLoaderColaboradorIncompleto, AnEmployeeWithoutCPFOrCategoryIsNamedAndGetsNoEvent) {
    TelaTeste t = Tela();
    TESocialS2100_mirto inicial;
    TESocialS2200_mirto admissao;
    TESocialS2220_mirto cadastro;
    TESocialS2240_mirto contrato;
    const std::string cpf = "CPF do trabalhador não informado: o evento ";
    const std::string categoria = "Categoria do trabalhador no eSocial não informada: o evento ";
    struct Caso {
        TESocial* Evento;
        std::vector<std::string> Erros;   // message | employee key
        std::vector<std::string> Construidos;
    };
    // The order counts, since whole vectors are compared: by employee, and for employee 15 the CPF
    // before the category. The initial registration reports under S-2200, the same as the
    // admission. Employee 14 gets a registration change, because that event does not need the
    // category.
    const Caso casos[] = {
        {&inicial,
         {categoria + "S-2200 não foi gerado.|Colaborador: 14", cpf + "S-2200 não foi gerado.|Colaborador: 15",
          categoria + "S-2200 não foi gerado.|Colaborador: 15"},
         {"10", "11", "12", "13"}},
        {&admissao,
         {categoria + "S-2200 não foi gerado.|Colaborador: 14", cpf + "S-2200 não foi gerado.|Colaborador: 15",
          categoria + "S-2200 não foi gerado.|Colaborador: 15"},
         {"10", "11", "12", "13"}},
        {&cadastro, {cpf + "S-2205 não foi gerado.|Colaborador: 15"}, {"10", "11", "12", "13", "14"}},
        {&contrato,
         {categoria + "S-2206 não foi gerado.|Colaborador: 14", cpf + "S-2206 não foi gerado.|Colaborador: 15",
          categoria + "S-2206 não foi gerado.|Colaborador: 15"},
         {"10", "11", "12", "13"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Evento->ClassName());
        c.Evento->FComponentTela = &t.Tela;
        c.Evento->CarregarDados();
        // Loading does not report the missing fields to this test; the messages and the built
        // events are read after GeraArquivo.
        c.Evento->GeraArquivo();
        std::vector<std::string> erros, construidos;
        // The last key of a message identifies the employee; joining it to the text checks both at
        // once.
        for (const auto& i : *c.Evento->FObjInconsistencias) erros.push_back(i.Mensagem + "|" + i.Chaves.back());
        for (const auto& e : c.Evento->GetEventos()) construidos.push_back(e.Chave);
        EXPECT_EQ(erros, c.Erros);
        EXPECT_EQ(construidos, c.Construidos);
    }
}

}  // namespace
