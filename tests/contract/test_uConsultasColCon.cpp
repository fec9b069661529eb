// Special contracts (intermittent, Verde e Amarelo, quota-holding partner) and the check before a
// report or a calculation; the lookups of one contract and the positioning queries, each text
// run on the schema.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::RemoveComDependentes;
using ondrel::test::Script;

namespace {

std::string S(int v) { return IntToStr(v); }

// An empty adm is written as SQL null, so adm may be empty but not a null pointer, because its
// first character is read. The two registrations are built from the employee code with different
// letters: employee 31 gets 'M31' and 'S31', and a test can tell from the value which of the two
// columns a query returned.
std::string Contrato(int e, int c, int contr, const char* cpf, const char* adm) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDMATRICULA, "
           "BDMATRICULASEMVINC) values (" + S(e) + ", " + S(c) + ", " + S(contr) + ", '" + cpf + "', " +
           (*adm ? "'" + std::string(adm) + "'" : std::string("null")) + ", 'M" + S(c) + "', 'S" + S(c) + "')";
}
// The e-mail is stored with a blank on each side on purpose: the report lookup below expects
// "a@x", so the test fails if the trimming is lost. ref is the month of the row; a row of 202301
// is still the one expected when a later month such as 202305 is asked for.
std::string Cad(int e, int c, int ref, const char* nome, int sexo) {
    return "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDSEXOCOL, BDEMAILCOL) values (" +
           S(e) + ", " + S(c) + ", " + S(ref) + ", '" + nome + "', " + S(sexo) + ", ' a@x ')";
}
// Both categories are set separately because the tests need rows where they disagree: 4 with 101
// and 1 with 111 must both fail the intermittent test, while 4 with 111 passes.
std::string FGTS(int e, int c, int ref, int cat, int catES) {
    return "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
           "values (" + S(e) + ", " + S(c) + ", " + S(ref) + ", " + S(cat) + ", " + S(catES) + ")";
}
// A convocation and its answer (status -1: none given, null).
std::vector<std::string> Convocacao(int e, int c, int n, const char* ini, const char* fim, int status) {
    // Returns two statements, the convocation and then its answer under the same company, employee
    // and number, ready to be appended to a longer script. A negative status still writes the
    // answer row but with null in it, which is a different case from having no answer row.
    return {"insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAINISERVTI, BDDATAFIMSERVTI) "
            "values (" + S(e) + ", " + S(c) + ", " + S(n) + ", '" + ini + "', '" + fim + "')",
            "insert into KRH_EMP_TINTERMITENTE_ACEI (BDCODEMP, BDCODCOL, BDCODCONTTI, BDSTATUSACEITETI) values (" +
                S(e) + ", " + S(c) + ", " + S(n) + ", " + (status < 0 ? std::string("null") : S(status)) + ")"};
}

}  // namespace

// The rows set up here are the common ground of the tests below; a test that needs more adds it
// with Script at its start. Several expected values depend on the whole set (first and last
// employee, oldest admission, lines of the check), so a new contract or category row here can
// change results in tests that don't name it.
class ConsultasColConTest : public DbTest {
protected:
    // GoogleTest calls this static function once for the suite. It hides the one of the base
    // class, which therefore runs only through the explicit call, and that has to come before
    // Script.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Company 3 has two names by month, 'Empresa Antiga' from 202001 and 'Empresa Tres' from
        // 202201, and the check must report the second. Employees 2, 3, 4 and 7 have category rows
        // but no contract row, which is enough for the tests of the category rules.
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (3, 'Tres')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (3, 202001, 'Empresa Antiga')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (3, 202201, 'Empresa Tres')",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (12, 'Sócio cotista', 12)",
            // 1: intermittent from March 2023; 2: category 4 but eSocial 101; 3: Verde e Amarelo;
            // 4: eSocial 107 with FGTS category 1; 5 a contributor partner, 6 an employee of the
            // same class.
            FGTS(1, 1, 202301, 1, 101), FGTS(1, 1, 202303, 4, 111), FGTS(1, 2, 202301, 4, 101),
            FGTS(1, 3, 202301, 7, 107), FGTS(1, 4, 202301, 1, 107), FGTS(1, 7, 202301, 1, 111),
            FGTS(3, 15, 202301, 4, 111), FGTS(3, 16, 202301, 4, 111),
            Cad(1, 1, 202303, "Ana", 0), Cad(3, 15, 202301, "Bia", 0), Cad(3, 16, 202301, "Caio", 1),
            Cad(1, 5, 202101, "Eva", 0), Cad(1, 6, 202101, "Fil", 1),
            Contrato(1, 1, 0, "111", "2023-01-10"), Contrato(1, 5, 1, "555", "2021-05-05"),
            Contrato(1, 6, 0, "666", "2021-03-05"), Contrato(3, 15, 0, "151", "2022-02-01"),
            Contrato(3, 16, 0, "161", "2022-02-01"),
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 5, 202101, 12)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 6, 202101, 12)",
            // 15 has an intermittent payroll in May 2023.
            "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN) values (3, 15, 202305)",
        };
        // 1: accepted until the day before March; no reply in March. 15: accepted until 1 May.
        // 16: status never given.
        for (const auto& v : {Convocacao(1, 1, 1, "2023-02-01", "2023-02-28", 2),
                              Convocacao(1, 1, 2, "2023-03-15", "2023-04-01", 1),
                              Convocacao(3, 15, 1, "2023-04-10", "2023-05-01", 2),
                              Convocacao(3, 16, 1, "2023-05-10", "2023-05-20", -1)})
            s.insert(s.end(), v.begin(), v.end());
        Script(s);
    }
};

// The calls run while the array is being filled, so they have all finished before the loop
// compares anything. With the last argument true, IsIntermitente also wants an accepted
// convocation that reaches into the month: one ending 28 February fails for 202303, one ending 1
// May passes for 202305. Status 2 counts as accepted; 1 and null don't.
TEST_F(ConsultasColConTest, SpecialContractTests) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    struct Caso {
        const char* Nome;
        bool Obtido, Esperado;
    } casos[] = {
        {"intermittent from its month", m->IsIntermitente(1, 1, 202303, false), true},
        {"not yet in the month before", m->IsIntermitente(1, 1, 202302, false), false},
        {"category 4 with eSocial 101", m->IsIntermitente(1, 2, 202303, false), false},
        {"eSocial 111 with category 1", m->IsIntermitente(1, 7, 202303, false), false},
        {"accepted convocation ended the day before the month", m->IsIntermitente(1, 1, 202303, true), false},
        {"a convocation without acceptance", m->IsIntermitente(1, 1, 202304, true), false},
        {"accepted convocation ending on the month's first day", m->IsIntermitente(3, 15, 202305, true), true},
        {"acceptance status null", m->IsIntermitente(3, 16, 202305, true), false},
        {"Verde e Amarelo", m->IsVerdeAmarelo(1, 3, 202303), true},
        {"eSocial 107 with FGTS category 1", m->IsVerdeAmarelo(1, 4, 202303), false},
        {"... is Verde e Amarelo by the eSocial category alone",
         TRH_COLCONMGR::IsColaboradorVerdeAmarelo(&owner, 1, 4), true},
        {"contributor of class group 12", TRH_COLCONMGR::IsContribuinteSocioCotista(&owner, 1, 5), true},
        {"employee of the same class", TRH_COLCONMGR::IsContribuinteSocioCotista(&owner, 1, 6), false},
        {"no contract", TRH_COLCONMGR::IsContribuinteSocioCotista(&owner, 1, 99), false},
    };
    for (const auto& c : casos) EXPECT_EQ(c.Obtido, c.Esperado) << c.Nome;
    // The acceptance query is left open on the manager.
    EXPECT_TRUE(m->TemAceiteIntermitente(3, 15, 202304));
    // Reading the field through the manager shows that the query is still open on the row found:
    // convocation 1, from 10 April to 1 May, which covers 202304. For 202306 it has already ended,
    // hence the false below.
    EXPECT_EQ(m->FieldByName("BDCODCONTTI").AsInteger(), 1);
    EXPECT_FALSE(m->TemAceiteIntermitente(3, 15, 202306));
}

// Runs the check over several employees, where the result is a list with one line for each one
// found, and then over one employee, where it is a single message. The type changes the wording
// between report and calculation, and the flag after it decides whether the single message is
// returned or shown.
TEST_F(ConsultasColConTest, TheCheckBeforeAReportOrACalculation) {
    // Texts of the list form. They begin with a blank of their own, so after the " - " that linha
    // adds there are two blanks in a row. The comparison is exact, so blanks and accents count.
    const std::string kRel =
        " Este colaborador possui contrato intermitente, portanto deverá ser utilizado o modelo de relátório "
        "específico de intermitente!";
    const std::string kCalc =
        " Este colaborador possui contrato intermitente, portanto deverá ser utilizado o modelo de cálculo "
        "específico de intermitente!";
    // emp and col already carry code and name, so "1 - Empresa Um" and "1 - Ana" give "Empresa: 1
    // - Empresa Um - Colaborador: 1 - Ana - " followed by the message.
    auto linha = [](const char* emp, const char* col, const std::string& msg) {
        return std::string("Empresa: ") + emp + " - Colaborador: " + col + " - " + msg;
    };
    // Company 0 takes in every company, and employee 0 or -1 every employee. Expected lines are in
    // order of company, then employee. In the report of 202305 employees 1 and 16 drop out because
    // only 15 has a row in KRHF_EMP_TFOLHAINT; in 202302 employee 1 still has the categories 1 and
    // 101 of his January row.
    struct Caso {
        const char* Nome;
        int Emp, Col;
        TTipoVerificacaoIntermitente Tipo;
        const char* Ref;
        std::vector<std::string> Linhas;
    } casos[] = {
        {"every company", 0, 0, TfaCalculo, "", {linha("1 - Empresa Um", "1 - Ana", kCalc),
                                                 linha("3 - Empresa Tres", "15 - Bia", kCalc),
                                                 linha("3 - Empresa Tres", "16 - Caio", kCalc)}},
        {"every employee of company 3", 3, 0, TfaRelatorio, "", {linha("3 - Empresa Tres", "15 - Bia", kRel),
                                                                 linha("3 - Empresa Tres", "16 - Caio", kRel)}},
        {"a report of May: only those with an intermittent payroll", 0, -1, TfaRelatorio, "202305",
         {linha("3 - Empresa Tres", "15 - Bia", kRel)}},
        {"a calculation of February: not yet intermittent", 1, 0, TfaCalculo, "202302", {}},
    };
    TComponent owner;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TRetornoIntermitente r = TRH_COLCONMGR::VerificaIntermitente(&owner, c.Emp, c.Col, c.Tipo, true, c.Ref);
        // The list belongs to the caller, so the unique_ptr frees it on each pass. It may be null,
        // which is why it is tested before being read; the collected lines then stay empty.
        std::unique_ptr<TStringList> lista(r.VariasInconsistencias);
        EXPECT_EQ(r.TemIntermitente, !c.Linhas.empty());
        std::vector<std::string> obtidas;
        if (lista)
            for (int i = 0; i < lista->Count(); ++i) obtidas.push_back((*lista)[i]);
        // Comparing the vectors checks order and number of lines as well as their text.
        EXPECT_EQ(obtidas, c.Linhas);
        // The kind of result is only checked when something was found; this test sets no rule for
        // its value otherwise.
        if (!c.Linhas.empty()) {
            EXPECT_EQ(r.TTipoInconsistencia, TfaVarias);
        }
    }
    // One employee: the single message, returned or shown.
    TRetornoIntermitente r = TRH_COLCONMGR::VerificaIntermitente(&owner, 3, 15, TfaRelatorio, true, "");
    // Company and employee are both given, so the answer is the single form: the text comes in
    // Inconsistencia, broken by \r, and there is no list to free.
    EXPECT_TRUE(r.TemIntermitente);
    EXPECT_EQ(r.TTipoInconsistencia, TfaUnica);
    EXPECT_EQ(r.Inconsistencia, "Este colaborador possui contrato intermitente,\rportanto deverá ser utilizado o "
                                "modelo de relatório específico de intermitente!");
    EXPECT_EQ(r.VariasInconsistencias, nullptr);
    // Empties the record of dialogs so that the count of one below belongs to the next call alone.
    LimpaDialogosRegistrados();
    r = TRH_COLCONMGR::VerificaIntermitente(&owner, 3, 15, TfaCalculo, false, "202305");
    // ASSERT and not EXPECT, because the next line reads element 0, which must exist.
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "Este colaborador possui contrato intermitente,\rportanto deverá ser "
                                              "utilizado o modelo de cálculo específico de intermitente!");
    // A message that was shown is not returned as well, so a caller that displays Inconsistencia
    // won't show it twice.
    EXPECT_EQ(r.Inconsistencia, "");
}

TEST_F(ConsultasColConTest, LookupsOfOneContract) {
    // Employee 1 is given the admission date of employee 6 to create a tie. Employee 5 gets hourly
    // wages of kind 1 (10 from January, 12 from June) and kind 2 (5 from January), and a base
    // salary of 1000 that becomes 1500 in June; the sums below come from these figures.
    Script({"update KRH_EMP_TCOLCON set BDIDKALVO = 17, BDEMAIL2COL = 'b@y' where BDCODEMP = 1 and BDCODCOL = 5",
            "update KRH_EMP_TCOLCON set BDIDKALVO = 0, BDDATAADMCOL = '2021-03-05' where BDCODEMP = 1 and BDCODCOL = 1",
            "insert into KRH_EMP_TCOL_SHE (BDCODEMP, BDCODCOL, BDCODSHE, BDDATASHE, BDSALSHE, BDDATAEFEITOHE) values "
            "(1, 5, 1, '2023-01-01', 10, '2023-01-01')",
            "insert into KRH_EMP_TCOL_SHE (BDCODEMP, BDCODCOL, BDCODSHE, BDDATASHE, BDSALSHE, BDDATAEFEITOHE) values "
            "(1, 5, 1, '2023-06-01', 12, '2023-06-01')",
            "insert into KRH_EMP_TCOL_SHE (BDCODEMP, BDCODCOL, BDCODSHE, BDDATASHE, BDSALSHE, BDDATAEFEITOHE) values "
            "(1, 5, 2, '2023-01-01', 5, '2023-01-01')",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) values "
            "(1, 5, '2023-01-01', '2023-01-01', 1000)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) values "
            "(1, 5, '2023-06-01', '2023-06-01', 1500)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDALIQIRRFFN) values (1, 5, 202305, 27.5)"});
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    EXPECT_EQ(m->GetIDKALVO(1, 5), "17");
    // A stored 0 reads as no identifier, the same as the null of employee 6.
    EXPECT_EQ(m->GetIDKALVO(1, 1), "");
    EXPECT_EQ(m->GetIDKALVO(1, 6), "") << "null";
    // The date comes back as text in year, month, day order without separators.
    EXPECT_EQ(m->GetDataAdmColExpBanco(1, 1), "20210305");
    EXPECT_DOUBLE_EQ(m->GetAliqIr(1, 5, 202305), 27.5);
    // The rate belongs to the month asked for: 202306 has no payroll row and gives 0, not the 27.5
    // of May.
    EXPECT_DOUBLE_EQ(m->GetAliqIr(1, 5, 202306), 0.0);
    // Every kind valid at the month's end, or one kind.
    EXPECT_EQ(TRH_COLCONMGR::GetSalHoraHE(&owner, 1, 5, 202305, 0), Currency(15));
    // Kind 0 adds up the wage in force for each kind: 10 + 5 = 15 at the end of May, 12 + 5 = 17
    // at the end of June, when 12 has replaced 10. Kind 2 alone gives 5, and an employee without
    // rows gives 0.
    EXPECT_EQ(TRH_COLCONMGR::GetSalHoraHE(&owner, 1, 5, 202306, 0), Currency(17));
    EXPECT_EQ(TRH_COLCONMGR::GetSalHoraHE(&owner, 1, 5, 202306, 2), Currency(5));
    EXPECT_EQ(TRH_COLCONMGR::GetSalHoraHE(&owner, 1, 6, 202306, 0), Currency(0));
    // Two changes: the latest, the one before it (hourly wages of the same effect date summed),
    // none before that; a month before the second change sees only the first.
    EXPECT_EQ(TRH_COLCONMGR::GetAlteracaoSalarial(&owner, 1, 5, "202312", 0), Currency(1512));
    // The last argument counts changes backwards from the month. Change 0 is June, 1500 + 12 =
    // 1512, without the 5 of kind 2, whose effect date is January; change 1 is January, 1000 + 10
    // + 5 = 1015. A negative count gives 0.
    EXPECT_EQ(TRH_COLCONMGR::GetAlteracaoSalarial(&owner, 1, 5, "202312", 1), Currency(1015));
    EXPECT_EQ(TRH_COLCONMGR::GetAlteracaoSalarial(&owner, 1, 5, "202312", 2), Currency(0));
    EXPECT_EQ(TRH_COLCONMGR::GetAlteracaoSalarial(&owner, 1, 5, "202305", 0), Currency(1015));
    EXPECT_EQ(TRH_COLCONMGR::GetAlteracaoSalarial(&owner, 1, 5, "202312", -1), Currency(0));
    // Ties on the date go to the lowest company, then employee.
    EXPECT_EQ(m->GetMenorDataAdmissao("BDCODEMP = 1", "").Val, EncodeDate(2021, 3, 5).Val);
    // The exact statement is compared, spacing included. Its null test keeps contracts without an
    // admission date from being taken as the oldest.
    EXPECT_EQ(m->GetCommandText(), "select first 1 BDCODEMP, BDCODCOL, BDDATAADMCOL from KRH_EMP_TCOLCON where "
                                   "BDCODEMP = 1 and  BDDATAADMCOL is not null order by BDDATAADMCOL, BDCODEMP, "
                                   "BDCODCOL");
    // Employees 1 and 6 share 5 March 2021 and the lower code wins. The manager stays on that row,
    // so the caller can read whose date it was.
    EXPECT_EQ(m->GetCODCOL(), 1);
    EXPECT_EQ(m->GetMenorDataAdmissao("", "").Val, EncodeDate(2021, 3, 5).Val);
    // No matching contract gives a zero date, not an error.
    EXPECT_EQ(m->GetMenorDataAdmissao("BDCODEMP = 9", "BDCODCOL > 0").Val, 0.0);
    // Name and sex from the open row, or looked up for its employee at the application's month.
    WP_REFERENCIA = 202305;
    // This row has no name or sex column, so both must be looked up from its company and employee
    // codes, using the month just set in WP_REFERENCIA.
    m->CommandText("select BDCODEMP, BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = 3 and BDCODCOL = 16", 0);
    EXPECT_EQ(m->GetNOMCOL(), "Caio");
    EXPECT_EQ(m->GetSexo(), TColSexo(1));
    // RDB$DATABASE is Firebird's one-row system table, used here to make up a row. With a name and
    // no codes in it, the name can only come from the row itself.
    m->CommandText("select 'Outro' BDNOMCOL from RDB$DATABASE", 0);
    EXPECT_EQ(m->GetNOMCOL(), "Outro");
    // Company 0 matches nobody, so the name is empty although employee code 16 exists in company
    // 3.
    m->CommandText("select 0 BDCODEMP, 16 BDCODCOL from RDB$DATABASE", 0);
    EXPECT_EQ(m->GetNOMCOL(), "");
    WP_REFERENCIA = 0;
    // The report lookup joins both e-mails and keeps its row for the same employee.
    ASSERT_TRUE(m->ExisteColaboradorRelatorio(1, 5, 202305));
    EXPECT_EQ(m->FieldByName("BDEMAILCOL").AsString(), "a@x,b@y");
    // While this observer is set, a statement sent to the database fails the test, which proves
    // that the second call answers from the row already open. It has to be removed before the next
    // lookup, since another employee does need a query.
    SetObservadorSQL([](const std::string& s) { ADD_FAILURE() << "queried again: " << s; });
    EXPECT_TRUE(m->ExisteColaboradorRelatorio(1, 5, 202305));
    SetObservadorSQL(nullptr);
    ASSERT_TRUE(m->ExisteColaboradorRelatorio(1, 1, 202305));
    // Employee 1 has no second e-mail, so no comma may be left at the end.
    EXPECT_EQ(m->FieldByName("BDEMAILCOL").AsString(), "a@x");
    EXPECT_FALSE(m->ExisteColaboradorRelatorio(1, 99, 202305));
    m->GetDataServidor();
    EXPECT_EQ(m->FieldByName("BDDATA").AsDateTime().Val, Date().Val);
}

// Company 1 has contracts 1, 5 and 6. Each search moves the manager to a row, and the test reads
// from it where it ended up.
TEST_F(ConsultasColConTest, NavigationOfTheIndividualCalculation) {
    // Only employee 6 gets a termination row, in May 2023, so the list is 1, 5, 6 for 202305 and
    // 1, 5 for 202306.
    Script({// 6 leaves in May (still listed for May), 5 in April (gone from May on).
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (1, 6, "
            "'2023-05-10', 202305)"});
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    // An empty result is turned into 0, which no employee here has as code, so it can stand for
    // "nobody" in the expected values.
    auto col = [&]() { return m->IsEmpty() ? 0 : m->GetCODCOL(); };
    // The search is an argument, so it has already run when the body reads the position. esperado
    // also says whether a row should be found: any code other than 0 means the search must return
    // true, even when it stays where it was, as next of 6 does.
    auto caso = [&](const char* nome, bool achou, int esperado) {
        const int c = col();
        EXPECT_EQ(achou, esperado != 0) << nome;
        EXPECT_EQ(c, esperado) << nome;
    };
    caso("first", m->Search_Calculo_Individual_First(1, 0, 202305), 1);
    caso("last: terminated in the month stays", m->Search_Calculo_Individual_Last(1, 0, 202305), 6);
    caso("next of 1", m->Search_Calculo_Individual_Next(1, 1, 202305), 5);
    caso("next of the last stays on it", m->Search_Calculo_Individual_Next(1, 6, 202305), 6);
    caso("next of 0 opens the first", m->Search_Calculo_Individual_Next(1, 0, 202305), 1);
    caso("prior of the first stays on it", m->Search_Calculo_Individual_Prior(1, 1, 202305), 1);
    caso("prior of 6", m->Search_Calculo_Individual_Prior(1, 6, 202305), 5);
    caso("terminated in an earlier month", m->Search_Calculo_Individual(1, 6, 202306), 0);
    caso("the employee himself", m->Search_Calculo_Individual(1, 5, 202306), 5);
    EXPECT_TRUE(m->GetPrimeiroColaborador(1, 1, 202305));
    EXPECT_FALSE(m->GetPrimeiroColaborador(1, 5, 202305));
    EXPECT_TRUE(m->GetUltimoColaborador(1, 6, 202305));
    // Employee 5 becomes the last one in June because 6 is no longer listed.
    EXPECT_TRUE(m->GetUltimoColaborador(1, 5, 202306));
    EXPECT_TRUE(m->GetUltimoColaborador(2, 0, 202306)) << "an empty list reads as 0";
}

TEST_F(ConsultasColConTest, CalculationRowLabourLawsuitWorkerAndOtherContracts) {
    // Employees 30 and 31 share a CPF inside company 3. The CPF '987' belongs both to a
    // pre-admission of company 3 and to contract 40 of company 1, so the choice between the two
    // can be tested.
    Script({Contrato(3, 30, 0, "123.456.789-00", "2020-01-01"), Contrato(3, 31, 0, "123.456.789-00", "2022-01-01"),
            Contrato(1, 40, 0, "987", "2022-01-01"), FGTS(3, 30, 202001, 1, 101), FGTS(3, 31, 202201, 1, 901),
            "insert into KRH_EMP_TCOL_ADMPREL (BDCODEMP, BDCODCOL, BDNOMCOL, BDCPFCOL, BDDATAADMCOL) values (3, 50, "
            "'Pré', '987', '2023-01-01')",
            "insert into KRH_ESOCIAL_TCATEGORIA (BDCODIGO, BDDESCRICAO) values (101, 'Empregado')",
            "insert into KRH_ESOCIAL_TCATEGORIA (BDCODIGO, BDDESCRICAO) values (901, 'Estagiário')"});
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    // The month asked for reaches the procedure; 0 is the workstation's.
    ASSERT_TRUE(m->Search_Calc(3, 15, 202305));
    // The procedure receives the month, the company and the last day of that month written month
    // first: 202305 gives '05/31/2023'. The employee is filtered outside it.
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_SP_CONS_COLCON(202305, 3, '05/31/2023') where BDCODCOL = 15");
    EXPECT_EQ(m->FieldByName("BDNOMCOL").AsString(), "Bia");
    EXPECT_EQ(m->FieldByName("BDCATEGORIAESOCIAL").AsInteger(), 111);
    // Employee 15 was admitted on 1 February 2022, after the end of January 2021.
    EXPECT_FALSE(m->Search_Calc(3, 15, 202101)) << "not yet admitted";
    WP_REFERENCIA = 202305;
    EXPECT_TRUE(m->Search_Calc(3, 15, 0));
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_SP_CONS_COLCON(202305, 3, '05/31/2023') where BDCODCOL = 15");

    // By code: an eSocial category 901 takes the registration without link.
    m->Select_RT(3, 31);
    EXPECT_EQ(m->FieldByName("BDMATRICULA").AsString(), "S31");
    m->Select_RT(3, 30);
    EXPECT_EQ(m->FieldByName("BDMATRICULA").AsString(), "M30");
    // By CPF: the company's latest contract; a pre-admission of the company before a contract
    // elsewhere; anything typed stays a CPF.
    m->Select_RT(3, "123.456.789-00");
    // Contract 31 dates from 2022 and 30 from 2020, so 31 is the one taken.
    EXPECT_EQ(m->GetCODCOL(), 31);
    m->Select_RT(3, "987");
    EXPECT_EQ(m->FieldByName("BDNOMCOL").AsString(), "Pré");
    // Company 9 has neither a contract nor a pre-admission with this CPF, so the search goes on to
    // other companies and finds contract 40 in company 1.
    m->Select_RT(9, "987");
    EXPECT_EQ(m->GetCODCOL(), 40);
    // The quotes must be matched as part of the value. Were they to end the literal, the "or"
    // would be true for every row and the result would not be empty.
    m->Select_RT(3, "x' or '1'='1");
    EXPECT_TRUE(m->IsEmpty());

    // Other contracts of the same CPF in the company, the contract itself included.
    m->Select_VinculosContratos(3, 30, 0);
    ASSERT_EQ(m->RecordCount(), 2);
    // A contract code as last argument narrows the list to that contract, while 0 leaves both 30
    // and 31 in it.
    m->Select_VinculosContratos(3, 30, 31);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FieldByName("BDCODCOLVINC").AsInteger(), 31);
    // The description is that of eSocial category 901, which contract 31 has in its category row.
    EXPECT_EQ(m->FieldByName("BDDESCRICAO").AsString(), "Estagiário");
    EXPECT_EQ(m->FieldByName("BDREADONLY").AsString(), "TRUE");
    // WP_REFERENCIA is global, so it is put back to 0 and the month does not carry over into later
    // tests.
    WP_REFERENCIA = 0;
}

// A database of its own, from which a table the check reads is gone before anything ran.
class VerificaIntermitenteErroTest : public DbTest {
protected:
    // The table is removed for the whole suite, which is why this is a class apart: the tests
    // above call the same check and need the table. As there, the base set-up has to be called
    // explicitly and first.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        RemoveComDependentes("KRHF_TOM_INT_MES");
    }
};

TEST_F(VerificaIntermitenteErroTest, ADatabaseErrorReachesTheCallerInsteadOfReadingAsNoIntermittent) {
    TComponent owner;
    // Company 0 and employee 0 ask for everyone, and with a month given. The type of the exception
    // is left open; what counts is that the failure isn't turned into a result with
    // TemIntermitente false, which would let the caller carry on.
    EXPECT_ANY_THROW(TRH_COLCONMGR::VerificaIntermitente(&owner, 0, 0, TfaRelatorio, true, "202305"));
    // Whatever the check created under this owner must be gone once the exception has left it, so
    // the clean-up has to work on the error path too.
    EXPECT_EQ(owner.ComponentCount(), 0) << "nothing is left behind";
}
