// The values of the RAIS: the classification of pay items into the bases, the 13th salary
// between establishments, the checks of the company and its employees, and the statements of the
// employer union contributions, compared and run on the schema.
#include <gtest/gtest.h>

#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "govreports/RaisTeste.h"
#include "govreports/rais/uDadosEmpresa.h"
#include "govreports/rais/uKRH_EMP_TVALCONTRIBSINDPATMGR.h"
#include "support/DuasFormas.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Fixture shared by the RAIS value tests. A test seeds the schema by script, loads the company
// through Carrega, then reads the amounts month by month from the period objects, or the warnings
// through Mensagens. Some tests skip the payroll rows and build periods by hand with
// PeriodoNovembro, to reach the date and 13th salary handling directly.
class ValoresRaisTest : public DbTest {
protected:
    // The rows a test inserts would otherwise be read by the next one. Pay items are deleted from
    // code 101 up, so a test that brings its own items must number them above 100, as 150, 201,
    // 301, 401 and 1000 are here; an item coded 100 or lower survives these two deletes.
    void TearDown() override {
        LimpaRais();
        Script({"delete from KRHF_EMP_TVERBATOMADOR", "delete from KRH_BASE_TVERBAS where BDCODVER > 100", "delete from KRH_BASE_TVERBAS_REF where BDCODVER > 100",
                "delete from KRHF_BASE_TSINDPATRONAL", "delete from TIMPOSTO", "delete from KRHF_EMP_TPREPFN",
                "delete from KRH_BASE_TCUSTOM", "delete from CENTROS_TPCC", "delete from KRH_BASE_TPREPSIT",
                "delete from KRHF_EMP_TCOLCON_FGTSGPS", "delete from KRH_BASE_TCONF_FICHA_HE",
                "delete from KRHF_EMP_TFICHAHE", "delete from KRHF_EMP_TVERBATOMADOR",
                "delete from KRHF_EMP_TFOLHATOMADOR", "delete from KRHF_EMP_TFOLHANORMAL",
                "delete from KRH_BASE_TPREPRESC"});
    }
    // The company object of an office, loaded.
    TDadosEmpresa* Carrega(TComponent& prDono, int prAno, int prCei = 0) {
        // The manager is created under prDono, so the caller's TComponent has to outlive its use
        // of the returned company and of Mensagens. The message list and the CEI option are set
        // before anything is loaded, because the load itself writes messages and the option
        // decides how employees are spread over establishments.
        auto* drv = TExportaRaisMgr::CreateMgr(&prDono);
        drv->FInconsistencias = new TInconsistencias_QEV(drv);
        auto* esc = new TDadosEscritorio(drv);
        esc->SetCeiVinculado(prCei);
        // The same 12 that the tests pass to EmpresaRais; the two have to agree for the office to
        // find its data.
        esc->FCodCont = 12;
        esc->CarregaDadosEscritorio();
        esc->AddEmpresa(1, prAno, "");
        // Kept for Mensagens, which takes no argument: it reports on the latest call of Carrega.
        Drv = drv;
        return esc->FListEmp.Objects(0);
    }
    // Joins the numeric type and the text of every message as "type|text", in list order, so one
    // vector comparison checks severity, wording and sequence together. Needs a previous Carrega,
    // since Drv is null until then.
    std::vector<std::string> Mensagens() const {
        std::vector<std::string> v;
        for (const auto& i : *Drv->FInconsistencias)
            v.push_back(std::to_string(int(i.Tipo)) + "|" + i.Mensagem);
        return v;
    }
    // Points to the manager of the latest load and is not freed here; it must not be read after
    // the TComponent given to Carrega has gone.
    TExportaRaisMgr* Drv = nullptr;
};

// Returns the first period found for the employee, walking the establishments in list order. That
// suffices where the employee has a single period; tests with several use Periodos. Null means the
// employee is in no establishment, hence the ASSERT_NE before the result is used.
TDadosColaboradorValor* Objeto(TDadosEmpresa* e, int prCol) {
    for (const auto& cc : e->FListCC)
        for (const auto& c : cc.second->FListColVal)
            if (c.second->FCodCol == prCol) return c.second;
    return nullptr;
}

// A pay item of classification prClasse (prRaisVer: it counts for the RAIS) paid to employee prCol
// in competence prRef.
void VerbaRais(int prVer, const std::string& prClasse, bool prRaisVer, int prCol, int prRef, const std::string& prValor) {
    // The item and its reference row are written with "update or insert", so one item can be paid
    // to many employees in repeated calls, the last call deciding its classification and flag. The
    // payment is a plain insert, one row per call. prValor goes into the statement as text and
    // therefore needs a decimal point, as in "0.30".
    const std::string v = std::to_string(prVer);
    Script({"update or insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (" + v + ", '" + prClasse +
                "') matching (BDCODVER)",
            "update or insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDRAISVER, BDTIPOCODVER) values (" + v +
                ", 200001, '" + (prRaisVer ? "TRUE" : "FALSE") + "', 0) matching (BDCODVER, BDREFVER)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, " +
                std::to_string(prCol) + ", " + std::to_string(prRef) + ", " + v + ", " + prValor + ")"});
}

// A period of employee 5 entered on prEntrada in the establishment prCentro.prTpcc, created by
// hand, with prNov of November's pay and prBrais13 of 13th salary.
TDadosColaboradorValor* PeriodoNovembro(TDadosEmpresa* e, int prCentro, int prTpcc, int prCei, const char* prEntrada,
                                        Currency prNov, Currency prBrais13 = Currency()) {
    // Fills the same record that the loading uses and hands it to AddColaborador, so no row in the
    // database is needed. FRef 201911 is what puts prNov into wMeses[11].
    TDadosColaboradoresRais d;
    d.FFichaFinanceira = tfRaisFN;
    d.FCodemp = 1;
    d.FCodcol = 5;
    d.FRef = 201911;
    d.FDataent = LeData(prEntrada, YYYYMMDD);
    d.FBraisfn = prNov;
    d.FBrais13 = prBrais13;
    auto* cc = new TDadosCC(e);
    cc->FCodCentro = prCentro;
    cc->FCodCC = prTpcc;
    cc->FCeiVinculado = prCei;
    cc->FAno = 2019;
    // The list key is "centre.tpcc", for example "1.10", with "0.0" for the company's own
    // establishment. Tests look establishments up by this text, so its form must not change on one
    // side alone.
    e->FListCC.Add(std::to_string(prCentro) + "." + std::to_string(prTpcc), cc);
    return cc->AddColaborador(d);
}

// The employee's periods over every establishment, in order of entry date.
std::vector<TDadosColaboradorValor*> Periodos(TDadosEmpresa* e, int prCol) {
    std::vector<TDadosColaboradorValor*> r;
    for (const auto& cc : e->FListCC)
        for (const auto& c : cc.second->FListColVal)
            if (c.second->FCodCol == prCol) r.push_back(c.second);
    // FDataEnt is text in the form YYYYMMDD, so comparing the strings orders the dates, and
    // "00000000", an entry without date, comes first. The stable sort keeps list order among equal
    // dates.
    std::stable_sort(r.begin(), r.end(), [](auto* a, auto* b) { return a->FDataEnt < b->FDataEnt; });
    return r;
}

}  // namespace

// Every case gets its own employee and its own pay item, both numbered by its position in the
// table, with 100.00 paid in March. Checking all seven amounts for all employees shows that a
// value reaches its base and also that it stays out of the others.
TEST_F(ValoresRaisTest, PayItemsGoToTheirRaisBaseByClassification) {
    EmpresaRais(1, 7, 12, "Empresa");
    struct Caso {
        const char* Classe;
        int TipoCodVer;
        const char* Base;   // the amount of the month that takes the 100.00
    };
    // The position in this table matters: the fifth row becomes employee 5 and the sixth employee
    // 6, the two given a termination below. A row inserted before them would move the vacation and
    // notice cases to employees without one.
    const Caso casos[] = {
        {"0.002.0.001", 0, "mes"},       {"4.001.0.001", 0, "adianta13"}, {"7.050.0.001", 0, "13"},
        {"0.601.0.001", 0, "c13"},       {"7.010.0.001", 0, "ferind"},    {"7.001.3.001", 0, "avprev"},
        {"5.001.0.001", 1, "13neg"},     {"0.004.0.001", 0, "mensal"},    {"0.004.0.101", 0, "sindical"},
    };
    int col = 1;
    for (const Caso& c : casos) {
        // Case 1 gives item 201, case 9 item 209: above 100, so that TearDown removes them.
        const std::string v = std::to_string(200 + col), k = std::to_string(col);
        Script({"insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (" + v + ", '" + c.Classe + "')",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDRAISVER, BDTIPOCODVER) values (" + v +
                    ", 200001, 'TRUE', " + std::to_string(c.TipoCodVer) + ")"});
        // The final 0 creates the employee without monthly salary, which leaves the 100.00 of the
        // case as the only amount in March.
        ColaboradoresRais(1, col, 1, 0);
        Script({"insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, " + k +
                ", 201903, " + v + ", 100)"});
        ++col;
    }
    // indemnified vacation and notice count in the month of a termination
    for (int ano : {2013, 2019}) {
        SCOPED_TRACE(ano);
        const std::string a = std::to_string(ano);
        // Moves all payments to March of the year under test and rebuilds the terminations there,
        // so the same rows serve 2013 and 2019. Employees 5 and 6 hold the indemnified vacation
        // and the indemnified notice, which need a termination in that month.
        Script({"update KRHF_EMP_TVERBAFN set BDREFFN = " + a + "03", "delete from KRH_EMP_TRESCISAO",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (1, 5, '03/20/" +
                    a + "', " + a + "03)",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (1, 6, '03/20/" +
                    a + "', " + a + "03)"});
        TComponent dono;
        TDadosEmpresa* e = Carrega(dono, ano);
        // Restarts the numbering so that the table is walked in the order in which the employees
        // were created.
        col = 1;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.Classe);
            TDadosColaboradorValor* o = Objeto(e, col++);
            ASSERT_NE(o, nullptr);
            const std::string b = c.Base;
            // union items count in the month's base too
            EXPECT_EQ(o->wMeses[3], Currency(b == "mes" || b == "mensal" || b == "sindical" ? 100 : 0));
            EXPECT_EQ(o->wAdianta13[3], Currency(b == "adianta13" ? 100 : 0));
            // Three kinds of case reach the 13th: an ordinary item, one that is also kept apart in
            // wC13, and the item with BDTIPOCODVER 1, whose 100.00 is subtracted and leaves
            // -100.00.
            EXPECT_EQ(o->w13[3], Currency(b == "13" || b == "c13" ? 100 : b == "13neg" ? -100 : 0));
            EXPECT_EQ(o->wC13[3], Currency(b == "c13" ? 100 : 0));
            EXPECT_EQ(o->wFerInd[3], Currency(b == "ferind" ? 100 : 0));
            EXPECT_EQ(o->wAvPrevInd[3], Currency(b == "avprev" ? 100 : 0));
            EXPECT_EQ(o->wValMensalidade[3], Currency(b == "mensal" ? 100 : 0));
        }
    }
}

// Works on periods made by hand, with no employee in the database. The 13th of the employee,
// 2000.00, is shared in proportion to November's pay of 3000.00 and 1000.00: 2000 x 3000 / 4000 =
// 1500.00 for the first period and 500.00 for the second.
TEST_F(ValoresRaisTest, OptionTwoApportionsTheThirteenthByTheMonthsPay) {
    EmpresaRais(1, 7, 12, "Empresa");
    TComponent dono;
    TDadosEmpresa* e = Carrega(dono, 2019, 2);
    TDadosColaboradorValor* a = PeriodoNovembro(e, 0, 0, 2, "20190101", Currency(3000));
    TDadosColaboradorValor* b = PeriodoNovembro(e, 1, 9, 2, "20191115", Currency(1000));
    // This record carries a 13th salary and no pay. AddCadColaborador adds it to the employee's
    // totals in FListCol, not to a period; the handling then takes the total from there and
    // distributes it.
    TDadosColaboradoresRais d13;
    d13.FCodemp = 1;
    d13.FCodcol = 5;
    d13.FRef = 201911;
    d13.FBrais13 = Currency(2000);
    d13.FRef13 = 201911;
    e->AddCadColaborador(d13);
    std::vector<TDadosColaboradorValor*> lista{a, b};
    // Closes the periods and also applies the apportioning of option 2, so both effects are
    // checked after one call.
    e->TrataDatasColaborador(lista);
    EXPECT_EQ(a->w13[11], Currency(1500));
    EXPECT_EQ(b->w13[11], Currency(500));
    // A period ends on the day before the next one begins: the second enters on 15 November, so
    // the first leaves on the 14th.
    EXPECT_EQ(a->wDataSaida.Val, LeData("20191114", YYYYMMDD).Val);
    // rounding: the last period takes what the rounded shares leave
    for (auto* p : lista) p->w13[11] = Currency();
    // Pay of 1000.00 and 2000.00 against a 13th of 1000.00: the first share is 333.333..., rounded
    // to 333.33, and the last period takes 1000.00 - 333.33 = 666.67. The sum of the shares is
    // thus the total to the centavo.
    a->wMeses[11] = Currency(1000);
    b->wMeses[11] = Currency(2000);
    e->FListCol.Objects(0)->w13[11] = Currency(1000);
    // Called directly, as the dates were already settled by TrataDatasColaborador above and only
    // the division is repeated with new amounts.
    e->Trata13RateadoMes(lista);
    EXPECT_EQ(a->w13[11], Currency(333.33));
    EXPECT_EQ(b->w13[11], Currency(666.67));
    // a month in which no period is active: the last period receives it
    e->FListCol.Objects(0)->w13[11] = Currency();
    // The total moves to February, month and reference together, after November's was cleared so
    // that it is not shared again. With the first period ended on 31 January and the second
    // entered on 15 November, nobody is active in February, and the whole 800.00 falls to the last
    // period.
    e->FListCol.Objects(0)->wRef13 = 201902;
    e->FListCol.Objects(0)->w13[2] = Currency(800);
    a->wDataSaida = LeData("20190131", YYYYMMDD);
    e->Trata13RateadoMes(lista);
    EXPECT_EQ(b->w13[2], Currency(800));
}

// The company is given five defects at once to fix both the text and the order of the messages.
// The second half keeps those defects in the database and changes the FPAS alone, so the single
// message left shows that the others are held back.
TEST_F(ValoresRaisTest, CompanyChecksGiveTheirMessagesAndFpas868SilencesTheCompany) {
    EmpresaRais(1, 7, 12, "Empresa");
    // The five defects: no e-mail, a telephone with nine digits after the area code, legal nature
    // 0, base date 0, and a second company with the same C.N.P.J. as the first.
    Script({"update TEMPRESAS_REF set BDEMAILEMP = null, BDFONEEMP = '(11) 98765-4321', BDCODNATJUR = 0",
            "update KRHF_BASE_TEMPRAIS set BDDATABASEEMP = 0",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (2, 'Outra', '12.345.678/0001-11')"});
    {
        TComponent dono;
        Carrega(dono, 2019);
        const std::string emp = "Empresa: 1 - Empresa";
        // The missing e-mail is of type 0, the other four of type 2. The comparison is exact, down
        // to the trailing space that some of the texts have.
        EXPECT_EQ(Mensagens(), (std::vector<std::string>{
                                   "2|" + emp + ". C.N.P.J. 12.345.678/0001-11 duplicado.",
                                   "2|" + emp + ". Para o DDD informado o número de telefone deve conter apenas 8 dígitos. ",
                                   "2|" + emp + ". Natureza jurídica não informada. ",
                                   "2|" + emp + ". Data base não informada. ",
                                   "0|" + emp + ". E-mail da empresa não informado. ",
                               }));
    }
    Script({"update KRHF_BASE_TEMPGPS set BDCODFPAS = 868"});
    {
        TComponent dono;
        TDadosEmpresa* e = Carrega(dono, 2019);
        // This flag is static state shared by all loads, not a member of the company object. While
        // it is set, AddErro discards what it receives, as the "descartada" below shows.
        EXPECT_TRUE(TRaisEstado::FFPAS868);
        const std::vector<std::string> so868{"2|Empresa com FPAS 868 - Serviços domésticos não deve ser declarada."};
        EXPECT_EQ(Mensagens(), so868);
        e->AddErro("descartada");
        EXPECT_EQ(Mensagens(), so868);
        // The flag outlives dono, so it is put back here; left on, it could silence the messages
        // expected by a later test. An ASSERT placed above this line could leave the function
        // before the reset, so the checks in this block are EXPECTs.
        TRaisEstado::FFPAS868 = false;
    }
}

// Compares the statements letter by letter, runs them on real rows, and follows the resulting
// values into the company record. The double spaces in the expected texts are part of the
// comparison.
TEST_F(ValoresRaisTest, EmployerContributionStatementsAreTheOnesGivenAndTakeGuidesBeforeTypedValues) {
    EXPECT_EQ(TKRH_EMP_TVALCONTRIBSINDPATMGR::GetSQLSelectConsulta(1, 2019),
              " select val.bdcodemp, emp.bdnomemp, val.bdano, val.bdcod, tc.bddescricao, val.bdcodsinpat, "
              "sind.bddescsinpat, val.bdvalor  from KRH_EMP_TVALCONTRIBSINDPAT val  join ttipocontribsindpat tc on "
              "(val.bdcod = tc.bdcod)  join vw_tempresas_ref_join emp on (emp.bdcodemp = val.bdcodemp)  join "
              "krhf_base_tsindpatronal sind on (val.bdcodsinpat = sind.bdcodsinpat) where  val.bdcodemp = 1 and  "
              "val.bdano = 2019");
    // The same condition is used twice in the export statement: to add up the guides of the year,
    // and inside "not exists" to decide whether typed values of kind 2 count. Both uses have to
    // select the same guides, or a contribution could be counted twice or lost.
    const std::string w1 =
        "where val.bdcodemp = 1 and  val.BDREFERENCIA >= 201901 and val.BDREFERENCIA <= 201912 and  "
        "i.BDDOCARRECADACAO = 13 ";
    // First half of the union: guides of the twelve months, summed by company, year and union, all
    // as kind 2. Second half: the typed values, where kinds other than 2 enter freely and kind 2
    // enters only if the first half's condition finds no guide.
    EXPECT_EQ(TKRH_EMP_TVALCONTRIBSINDPATMGR::GetSQLCarregaExportacao("val.bdcodemp = 1", 2019),
              " select a.BDCODEMP, a.BDANO BDANO, a.BDCOD, a.BDCODSINPAT, a.BDCNPJSINPAT, sum(a.BDVALOR) BDVALOR from  "
              "( select val.BDCODEMP, substring(cast(val.BDREFERENCIA as varchar(6)) from 1 for 4) BDANO, 2 BDCOD, "
              "p.BDCODSINPAT, p.BDCNPJSINPAT, val.BDVALOR  from TDARFPADRAO val  join TIMPOSTO i on (i.BDCODIMP = "
              "val.BDCODIMP)  join KRHF_BASE_TSINDPATRONAL p on (p.BDCODSINPAT = val.BDCODSINPAT) " + w1 +
              ") a group by a.BDCODEMP, a.BDANO, a.BDCOD, a.BDCODSINPAT, a.BDCNPJSINPAT  union all  select "
              "val.bdcodemp, val.bdano BDANO, val.bdcod, val.bdcodsinpat, sind.bdcnpjsinpat, val.bdvalor  from "
              "KRH_EMP_TVALCONTRIBSINDPAT val  join krhf_base_tsindpatronal sind on (val.bdcodsinpat = "
              "sind.bdcodsinpat) where val.bdcodemp = 1 and val.bdano = 2019 and ((BDCOD <> 2) or (not "
              "exists(select * from TDARFPADRAO VAL join TIMPOSTO I on (I.BDCODIMP = VAL.BDCODIMP) join "
              "KRHF_BASE_TSINDPATRONAL P on (P.BDCODSINPAT = VAL.BDCODSINPAT) " + w1 + ")))");
    EmpresaRais(1, 7, 12, "Empresa");
    // Tax 50 has collection document 13, the one the statement asks for; tax 51 has document 1 and
    // serves as the counterexample. Typed values are 300.00 for kind 2 and 12.349 for kind 4, the
    // latter with a third decimal to expose rounding further down.
    Script({"insert into KRHF_BASE_TSINDPATRONAL (BDCODSINPAT, BDCNPJSINPAT, BDDESCSINPAT) values (3, "
            "'33.444.555/0001-66', 'Sindicato patronal')",
            "insert into TIMPOSTO (BDCODIMP, BDDESCIMP, BDDOCARRECADACAO) values (50, 'GRCS', 13)",
            "insert into TIMPOSTO (BDCODIMP, BDDESCIMP, BDDOCARRECADACAO) values (51, 'Outro', 1)",
            "insert into KRH_EMP_TVALCONTRIBSINDPAT (BDCODEMP, BDCOD, BDANO, BDCODSINPAT, BDVALOR) values (1, 2, 2019, "
            "3, 300)",
            "insert into KRH_EMP_TVALCONTRIBSINDPAT (BDCODEMP, BDCOD, BDANO, BDCODSINPAT, BDVALOR) values (1, 4, 2019, "
            "3, 12.349)"});
    // Builds a new manager at each call, because the tables change between calls and the rows
    // already loaded would not show it. SelectConsulta is run just to prove that its statement
    // executes; the value comes from the rows of CarregaExportacao, on which PossicionaTipoContrib
    // then positions. -1 stands for a kind not found, which no amount used here can equal.
    auto valor = [](TTipoContrSindPat prTipo) {
        std::unique_ptr<TKRH_EMP_TVALCONTRIBSINDPATMGR> m(TKRH_EMP_TVALCONTRIBSINDPATMGR::CreateMgr(nullptr, false));
        m->SelectConsulta(1, 2019);
        m->CarregaExportacao("val.bdcodemp = 1", 2019);
        return m->PossicionaTipoContrib(1, 2019, prTipo) ? m->FN("BDVALOR").AsCurrency() : Currency(-1);
    };
    // No guide exists yet, so the typed 300.00 is used.
    EXPECT_EQ(valor(cspSindical), Currency(300));
    // Four guides, of which two count: 150.00 and 50.00. The 70.00 belongs to tax 51, whose
    // document is not 13, and the 90.00 is of January 2020, outside 201901 to 201912.
    Script({"insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDREFERENCIA, BDVALOR, BDCODSINPAT) values (1, "
            "1, 50, 201903, 150, 3)",
            "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDREFERENCIA, BDVALOR, BDCODSINPAT) values (1, "
            "2, 50, 201904, 50, 3)",
            "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDREFERENCIA, BDVALOR, BDCODSINPAT) values (1, "
            "3, 51, 201905, 70, 3)",
            "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDREFERENCIA, BDVALOR, BDCODSINPAT) values (1, "
            "4, 50, 202001, 90, 3)"});
    // 150.00 + 50.00 = 200.00 from the guides; the typed 300.00 of the same kind is now left out
    // and not added.
    EXPECT_EQ(valor(cspSindical), Currency(200));
    EXPECT_EQ(valor(cspConfederativa), Currency(12.349));
    EXPECT_EQ(valor(cspAssociativa), Currency(-1));
    // the record writes whole centavos, cut and not rounded, and zeros for a kind without value
    TComponent dono;
    TDadosEmpresa* e = Carrega(dono, 2019);
    TDadosBaseArquivo aux;
    int seq = 1;
    // The list returned is released by the caller, here through the unique_ptr. Its first line is
    // the company record.
    std::unique_ptr<TStringList> l(e->GetRegistros(seq, aux));
    const std::string r1 = (*l)[0];
    EXPECT_EQ(r1.substr(343, 23), "00000000000000000000000");
    // A contribution takes 23 characters: 14 digits of the union's C.N.P.J. and 9 of the amount in
    // centavos. Here 33444555000166 is followed by 000020000, which is 200.00; two blocks later
    // 12.349 becomes 000001234, where rounding to the centavo would show 1235. Offsets count from
    // zero.
    EXPECT_EQ(r1.substr(366, 23), "33444555000166000020000");
    EXPECT_EQ(r1.substr(412, 23), "33444555000166000001234");
    EXPECT_EQ(r1[282], '1');   // no employee
}

TEST_F(ValoresRaisTest, LeaveAndServiceTakerStatementsRunOnTheSchema) {
    EmpresaRais(1, 7, 12, "Empresa");
    TComponent dono;
    TDadosEmpresa* e = Carrega(dono, 2019, 1);
    // The year condition keeps a leave that touches 2019 at any point: it begins in the year, ends
    // in the year, or begins earlier and is still open or ends later. A leave from December 2018
    // to January 2020 enters by the last of these, with neither date in 2019.
    EXPECT_EQ(e->GetSQLSituacao(1, 5, true),
              "select sit.bdcodemp, sit.bdcodcol,  sit.bdcodsit, prep.bdcodmraissit, sit.bddatainisefip, "
              "sit.bddatainisit, sit.bddatafimsit from krh_emp_tsitcol sit left outer join krh_base_tprepsit prep on "
              "(sit.bdcodsit = prep.bdcodsit) where sit.bdcodemp = 1 and sit.bdcodcol = 5 and prep.BDCODMRAISSIT <> "
              "99 and ((extract(year from sit.bddatainisit) = 2019) or (extract(year from sit.bddatafimsit) = 2019) or "
              "(extract(year from sit.bddatainisit) < 2019 and ((sit.bddatafimsit is null) or (extract(year from "
              "sit.bddatafimsit) > 2019)))) order by bdcodemp, bdcodcol, bddatainisit");
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // Runs the other variant of the statement as well; the text comparison above would not notice
    // a column the schema lacks. No leave was inserted, so the result is empty.
    q->CommandText(e->GetSQLSituacao(1, 5, false), 0);
    EXPECT_TRUE(q->IsEmpty());
    EXPECT_NE(e->GetSqlCC().find(" where TPCC.BDCODCENTRO is null "), std::string::npos);
    e->CarregaCC();
    EXPECT_TRUE(e->FDaoCadCC->IsEmpty());
    // Without linked CEI there are no service takers to read: "select first 0" is valid in
    // Firebird and returns no row, so the caller needs no separate path. rfind with position 0
    // tests that the text begins this way.
    e->SetCeiVinculado(0);
    EXPECT_EQ(e->GetSqlCC().rfind("select first 0 ", 0), 0u);
}

// Employees are read one after the other, and what is gathered for one must not reach the next.
// The cases are arranged for this: employee 2 follows one who has a rest of 0.30, and employee 5
// follows one with an overflow of 100.00.
TEST_F(ValoresRaisTest, TheRoundingOfTheThirteenthStaysWithItsEmployee) {
    EmpresaRais(1, 7, 12, "Empresa");
    // rest of the 13th salary (9.001.1.8) and its overflow (9.002.0.4): the pay item codes give the
    // order in which an employee's rows are read
    struct Caso {
        int Col;
        std::vector<std::pair<int, const char*>> Verbas;   // 301 rest, 302 overflow, 303 rest
        Currency Esperado13;
    };
    // Whatever the order of the rows, the rest is deducted from the overflow: 100.00 - 0.50 =
    // 99.50 when it comes after, 100.00 - 0.25 = 99.75 when it comes before. Without an overflow
    // there is nothing to deduct from and the 13th stays zero.
    const Caso casos[] = {
        {1, {{301, "0.30"}}, Currency()},                               // a rest alone declares nothing
        {2, {{302, "100"}}, Currency(100)},                             // the previous employee's rest stays out
        {3, {{302, "100"}, {303, "0.50"}}, Currency(99.50)},             // a rest after the overflow is deducted
        {4, {{301, "0.25"}, {302, "100"}}, Currency(99.75)},             // a rest before it is carried into it
        {5, {{303, "0.40"}}, Currency()},                               // the overflow of employee 4 is not carried
    };
    for (const Caso& c : casos) {
        // The employees are created without salary and the items are marked as not counting for
        // the RAIS, so December's pay is expected to be zero and any 13th found comes from the
        // rest and the overflow.
        ColaboradoresRais(1, c.Col, 1, 0);
        for (const auto& v : c.Verbas)
            VerbaRais(v.first, v.first == 302 ? "9.002.0.4.001" : "9.001.1.8.001", false, c.Col, 201912, v.second);
    }
    TComponent dono;
    TDadosEmpresa* e = Carrega(dono, 2019);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Col);
        TDadosColaboradorValor* o = Objeto(e, c.Col);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->w13[12], c.Esperado13);
        EXPECT_EQ(o->wC13[12], c.Esperado13);
        EXPECT_EQ(o->wMeses[12], Currency());
    }
}

// The hours are in the reference column of the payment (BDREFVFN), not in its value. March depends
// on which items the overtime card lists, directly or through a title; May comes from the record
// card and is 3 hours in all cases.
TEST_F(ValoresRaisTest, OvertimeHoursComeFromThePayItemsOfTheOvertimeCard) {
    EmpresaRais(1, 7, 12, "Empresa");
    ColaboradoresRais(1, 1, 1, 2019);
    // March: 10 hours of pay item 150 and 4 of 151 in the payroll; May: 3 hours of 152 in the
    // overtime record card only (no payroll that month in the payroll tables)
    Script({"insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (150, '0.006.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (151, '0.006.0.002')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (152, '0.006.0.003')",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, "
            "201903, 150, 10, 50)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, "
            "201903, 151, 4, 20)",
            "insert into KRHF_EMP_TFICHAHE (BDCODEMP, BDCODCOL, BDCODVER, BDREFFHE, BDVREFFHE, BDVVALFHE) values (1, 1, "
            "152, 201905, 3, 15)"});
    struct Caso {
        const char* Nome;
        std::vector<std::string> Cartao;   // statements that fill the card
        Currency Marco, Maio;
    };
    // An entry with pay item 0 is a title: "0.006" takes in items 150 and 151, so March has 10 + 4
    // = 14 hours instead of 10. In the last case the block adds codes 1000 to 1246, 247 items,
    // which with 150, 151 and 152 make 250; the hours must not change, since the added items were
    // paid to nobody.
    const Caso casos[] = {
        {"no card: only the record card's own rows", {}, Currency(), Currency(3)},
        {"one pay item", {"insert into KRH_BASE_TCONF_FICHA_HE (BDCODCFICHA, BDCODVER, BDCLAVER) values (1, 150, "
                          "'0.006.0.001')"},
         Currency(10), Currency(3)},
        {"a title brings its pay items", {"insert into KRH_BASE_TCONF_FICHA_HE (BDCODCFICHA, BDCODVER, BDCLAVER) "
                                          "values (1, 0, '0.006')"},
         Currency(14), Currency(3)},
        // more pay items than the statement lists by code: the card's view is asked row by row
        {"a title of 250 pay items",
         {"insert into KRH_BASE_TCONF_FICHA_HE (BDCODCFICHA, BDCODVER, BDCLAVER) values (1, 0, '0.006')",
          "execute block as declare i integer = 1000; begin while (i < 1247) do begin insert into KRH_BASE_TVERBAS "
          "(BDCODVER, BDCLAVER) values (:i, '0.006.1.' || :i); i = i + 1; end end"},
         Currency(14), Currency(3)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Clears the card and the bulk items first, so that each case starts from the same state
        // and the order of the table does not matter.
        Script({"delete from KRH_BASE_TCONF_FICHA_HE", "delete from KRH_BASE_TVERBAS where BDCODVER >= 1000"});
        if (!c.Cartao.empty()) Script(c.Cartao);
        TComponent dono;
        TDadosEmpresa* e = Carrega(dono, 2019);
        TDadosColaboradorValor* o = Objeto(e, 1);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->wListaHE[3].Horas(), c.Marco);
        EXPECT_EQ(o->wListaHE[5].Horas(), c.Maio);
        // the overtime pay items have no RAIS reference rows: March's base is the salary alone
        EXPECT_EQ(o->wMeses[3], Currency(2000));
    }
}

// All four employees have the same payments, 100.00 in March and 60.00 in June, so the amount
// found tells the month it came from. They differ in two respects, intermittent or not and
// terminated or not, which gives the four combinations.
TEST_F(ValoresRaisTest, IndemnifiedVacationOfIntermittentWorkersCountsMonthByMonth) {
    EmpresaRais(1, 7, 12, "Empresa");
    // employees 1 and 2 intermittent, 3 and 4 not; 2 and 4 terminated in June
    ColaboradoresRais(1, 1, 4, 0);
    // Category 4 with eSocial category 111 is what makes these two intermittent; employees 3 and 4
    // get no such row.
    for (int col : {1, 2})
        Script({"insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, "
                "BDCATEGORIAESOCIAL) values (1, " + std::to_string(col) + ", 201501, 4, 111)"});
    for (int col : {2, 4})
        Script({"insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (1, " +
                std::to_string(col) + ", '06/20/2019', 201906)"});
    for (int col = 1; col <= 4; ++col) {
        VerbaRais(401, "7.010.0.001", true, col, 201903, "100");
        VerbaRais(401, "7.010.0.001", true, col, 201906, "60");
    }
    struct Caso {
        int Col;
        Currency Marco, Junho;
    };
    // Employee 2 guards against double counting: June qualifies both as a month of an intermittent
    // worker and as the termination month, and must still give 60.00, not 120.00.
    const Caso casos[] = {
        {1, Currency(100), Currency(60)},   // intermittent: each month's vacation is indemnified
        {2, Currency(100), Currency(60)},   // once in the termination month, which is read twice
        {3, Currency(), Currency()},        // not intermittent and still employed: no indemnified vacation
        {4, Currency(), Currency(60)},      // not intermittent: only the termination month's
    };
    // 2013 has to run first: the rows are created in 2019 and moved by relative steps, 201903 -
    // 600 = 201303 and then + 600 back to 201903. In the opposite order the first step would take
    // them to 2025.
    for (int ano : {2013, 2019}) {
        SCOPED_TRACE(ano);
        if (ano == 2013)
            Script({"update KRHF_EMP_TVERBAFN set BDREFFN = BDREFFN - 600", "update KRH_EMP_TRESCISAO set "
                    "BDREFRESCISAO = 201306, BDDATARESCISAO = '06/20/2013'"});
        else
            Script({"update KRHF_EMP_TVERBAFN set BDREFFN = BDREFFN + 600", "update KRH_EMP_TRESCISAO set "
                    "BDREFRESCISAO = 201906, BDDATARESCISAO = '06/20/2019'"});
        TComponent dono;
        TDadosEmpresa* e = Carrega(dono, ano);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.Col);
            TDadosColaboradorValor* o = Objeto(e, c.Col);
            ASSERT_NE(o, nullptr);
            // before 2014 every vacation-on-termination row counts
            EXPECT_EQ(o->wFerInd[3], ano == 2013 ? Currency(100) : c.Marco);
            EXPECT_EQ(o->wFerInd[6], ano == 2013 ? Currency(60) : c.Junho);
        }
    }
}

// One employee with 2000.00 in each month of 2019 and two changes of place. Without linked CEI
// everything stays in one period; with option 1 the same twelve salaries are divided over three.
TEST_F(ValoresRaisTest, LinkedCeiPlacesValuesByTheAllocationOfTheirMonth) {
    EmpresaRais(1, 7, 12, "Empresa");
    ColaboradoresRais(1, 5, 1, 2019);
    // two service takers with a formatted CEI; the employee goes to the first on 1 March and to the
    // second on 10 August
    Script({"insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (1, 10, 'Obra A', 1)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (1, 20, 'Obra B', 1)",
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCNPJTOM) values (1, 10, 'Obra A', "
            "'12.345.67890/12')",
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCNPJTOM) values (1, 20, 'Obra B', "
            "'98.765.43210/98')",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDHORAENTRADA) values (1, 5, 1, 1, 10, '03/01/2019', '08:00')",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDHORAENTRADA) values (1, 5, 2, 1, 20, '08/10/2019', null)"});
    struct Periodo {
        const char* Chave;     // establishment
        const char* Entrada;
        const char* Saida;     // empty: none
        // Both ends are included.
        int MesIni, MesFim;    // months with the salary
    };
    struct Caso {
        int Cei;
        std::vector<Periodo> Periodos;
    };
    // A month's salary goes whole to the place held when the month begins. The move of 1 March
    // takes March along, while that of 10 August leaves August with "1.10" and starts "1.20" in
    // September. The exit dates are the eve of the next entry. Months 2 + 6 + 4 make 12, so no
    // salary is lost or repeated.
    const Caso casos[] = {
        {0, {{"0.0", "00000000", "", 1, 12}}},
        {1,
         {{"0.0", "00000000", "20190228", 1, 2},
          {"1.10", "20190301", "20190809", 3, 8},
          {"1.20", "20190810", "", 9, 12}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Cei);
        TComponent dono;
        TDadosEmpresa* e = Carrega(dono, 2019, c.Cei);
        // Ordered by entry date, to match the order of the expected periods whatever the order of
        // the establishments in the list.
        const auto ps = Periodos(e, 5);
        // Has to stop the test on a difference, because the loop indexes c.Periodos by the same
        // position.
        ASSERT_EQ(ps.size(), c.Periodos.size());
        for (size_t i = 0; i < ps.size(); ++i) {
            const Periodo& p = c.Periodos[i];
            SCOPED_TRACE(p.Chave);
            // A period is owned by the establishment that created it, which is how its centre and
            // code are reached from here.
            auto* cc = dynamic_cast<TDadosCC*>(ps[i]->Owner());
            ASSERT_NE(cc, nullptr);
            EXPECT_EQ(std::to_string(cc->FCodCentro) + "." + std::to_string(cc->FCodCC), p.Chave);
            EXPECT_EQ(ps[i]->FDataEnt, p.Entrada);
            // An open period has an exit date of zero, turned into empty text to compare with the
            // table.
            EXPECT_EQ(ps[i]->wDataSaida.Val > 0 ? FormataData(ps[i]->wDataSaida, YYYYMMDD) : std::string(), p.Saida);
            // Goes through all twelve months, so that a salary left in a second period would be
            // seen as well as one missing.
            for (int m = 1; m <= 12; ++m)
                EXPECT_EQ(ps[i]->wMeses[m], Currency(m >= p.MesIni && m <= p.MesFim ? 2000 : 0)) << "month " << m;
        }
    }
}

// Two conditions must hold together to leave an employee out: no pay and no leave other than
// reason 99. Employee 3 fails the first with 1500.00 in March, employee 4 the second with a leave
// of reason 40, so both remain. Employees 1 and 2 are neighbours, which would reveal a removal
// that skips the following entry.
TEST_F(ValoresRaisTest, EmployeesWhoseOnlyLeaveIsReason99AndWhoHadNoPayAreNotDeclared) {
    EmpresaRais(1, 7, 12, "Empresa");
    // employees 1 and 2 (one after the other in the list) without pay; 3 paid; all with one leave
    // of RAIS reason 99; 4 without pay and with another leave as well
    ColaboradoresRais(1, 1, 4, 0);
    VerbaRais(100, "0.002.0.001", true, 1, 201903, "0");
    VerbaRais(100, "0.002.0.001", true, 2, 201903, "0");
    VerbaRais(100, "0.002.0.001", true, 3, 201903, "1500");
    VerbaRais(100, "0.002.0.001", true, 4, 201903, "0");
    Script({"insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDCODMRAISSIT) values (1, 'Fora da RAIS', 99)",
            "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDCODMRAISSIT) values (2, 'Doença', 40)"});
    for (int col = 1; col <= 4; ++col)
        Script({"insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, "
                "BDDATAFIMSIT) values (1, " + std::to_string(col) + ", '02/01/2019', 1, '02/01/2019', '02/10/2019')"});
    Script({"insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
            "values (1, 4, '05/01/2019', 2, '05/01/2019', '05/10/2019')"});
    TComponent dono;
    TDadosEmpresa* e = Carrega(dono, 2019);
    std::vector<int> declarados;
    for (const auto& c : e->FListCol) declarados.push_back(c.second->FCodCol);
    // Compares the whole list, so it checks who stays as well as who goes.
    EXPECT_EQ(declarados, (std::vector<int>{3, 4}));
    TDadosBaseArquivo aux;
    int seq = 1;
    std::unique_ptr<TStringList> l(e->GetRegistros(seq, aux));
    // One company record and two employee records; position 22 holds the record type, "2" for an
    // employee. The omission thus reaches the file and not just the list in memory.
    ASSERT_EQ(l->Count(), 3);
    EXPECT_EQ((*l)[1].substr(22, 1), "2");
    EXPECT_EQ((*l)[2].substr(22, 1), "2");
}

// With option 1 the amounts are not shared: what the service taker periods hold is cleared and the
// employee's totals go to a single new period. The 50.00 that each period starts with must vanish,
// giving 1400.00 at the end and not 1500.00.
TEST_F(ValoresRaisTest, OptionOneGivesTheThirteenthOfServiceTakerPeriodsToOneOwnPeriod) {
    EmpresaRais(1, 7, 12, "Empresa");
    TComponent dono;
    TDadosEmpresa* e = Carrega(dono, 2019, 1);
    // what the periods hold of the 13th before the handling: 50 each
    std::vector<TDadosColaboradorValor*> lista{PeriodoNovembro(e, 1, 10, 1, "20190101", Currency(1000), Currency(50)),
                                               PeriodoNovembro(e, 1, 20, 1, "20190601", Currency(1000), Currency(50))};
    TDadosColaboradoresRais d13;
    d13.FCodemp = 1;
    d13.FCodcol = 5;
    d13.FRef = 201911;
    d13.FBraisa13 = Currency(700);
    d13.FRefA13 = 201911;
    e->AddCadColaborador(d13);
    d13.FRef = 201912;
    // The record is used again for December, so the advance is emptied first; otherwise the 700.00
    // would be added to the employee's totals a second time.
    d13.FBraisa13 = Currency();
    d13.FBrais13 = Currency(1400);
    d13.FRef13 = 201912;
    e->AddCadColaborador(d13);
    e->TrataDatasColaborador(lista);
    // Sums over all months, to make sure that nothing stays behind in a month other than the two
    // used.
    for (auto* p : lista) {
        EXPECT_EQ(TDadosColaboradorValor::GetValorTotArray(p->wAdianta13), Currency());
        EXPECT_EQ(TDadosColaboradorValor::GetValorTotArray(p->w13), Currency());
    }
    // one new period in the company's own establishment, entered with the last period, holds both
    TDadosCC* proprio = e->FListCC.Find("0.0");
    ASSERT_NE(proprio, nullptr);
    // Checked before Objects(0) is read, and it also proves that the advance and the 13th share
    // one period although they were paid in different months.
    ASSERT_EQ(proprio->FListColVal.Count(), 1);
    TDadosColaboradorValor* p = proprio->FListColVal.Objects(0);
    EXPECT_EQ(p->FDataEnt, "20190601");
    EXPECT_EQ(p->wAdianta13[11], Currency(700));
    EXPECT_EQ(p->wRefA13, 201911);
    EXPECT_EQ(p->w13[12], Currency(1400));
    EXPECT_EQ(p->wRef13, 201912);
}

// A month stored in both forms (whole, and split between two service takers), as a database written
// before the form check may hold it, is declared once, in its whole form: employee 1's March; the
// same March of employee 2, stored only split, declares the same. Salary, overtime hours and variable
// income alike.
TEST_F(ValoresRaisTest, AMonthStoredInBothFormsIsDeclaredOnce) {
    EmpresaRais(1, 7, 12, "Empresa");
    ColaboradoresRais(1, 1, 2, 0);
    // The common items and the whole form of employee 1's March: 2000.00 of salary, 10 hours of
    // overtime and 300.00 of variable income, which item 160 feeds through BDBASESALRAIS. Employee
    // 2 receives nothing here and has only the split rows added below.
    std::vector<std::string> s = {
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (150, '0.006.0.001')",
        "insert into KRH_BASE_TCONF_FICHA_HE (BDCODCFICHA, BDCODVER, BDCLAVER) values (1, 150, '0.006.0.001')",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDBASESALRAIS) values (160, '0.009.0.001', 'TRUE')",
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 1, 201903)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 201903, 100, "
        "2000)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, "
        "201903, 150, 10, 50)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 201903, 160, "
        "300)",
    };
    struct Parte {
        const char *Ordem, *Entrada, *Salario, *Horas, *Variavel;
    };
    // The two parts add up to the whole form: 1500 + 500 = 2000, 6 + 4 = 10 hours, 200 + 100 =
    // 300. Adding both forms for employee 1 would give 4000, 20 and 600, so a doubled reading
    // cannot go unnoticed.
    for (const char* col : {"1", "2"})
        for (const Parte& p : {Parte{"1", "01/01/2019", "1500", "6", "200"}, Parte{"2", "03/15/2019", "500", "4", "100"}}) {
            // Opening of the values shared by the split tables: company, employee, competence and
            // order, with the trailing comma ready for the item.
            const std::string k = std::string("(1, ") + col + ", 201903, " + p.Ordem + ", ";
            s.push_back(std::string("insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, "
                                    "BDDATAENTRADA) values (1, ") + col + ", " + p.Ordem + ", 1, " + p.Ordem + ", '" +
                        p.Entrada + "')");
            // This table ends at the order, so the last two characters, comma and space, are cut
            // and the parenthesis closed: "(1, 1, 201903, 1, " becomes "(1, 1, 201903, 1)".
            s.push_back("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values " + k.substr(0, k.size() - 2) + ")");
            s.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                        "BDVALVFT) values " + k + "100, " + p.Salario + ")");
            s.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                        "BDREFVFT, BDVALVFT) values " + k + "150, " + p.Horas + ", 25)");
            s.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                        "BDVALVFT) values " + k + "160, " + p.Variavel + ")");
        }
    // Employee 1 has the same month in both forms here, hence this helper in place of the plain
    // Script used elsewhere.
    ScriptDuasFormas(s);
    TComponent dono;
    TDadosEmpresa* e = Carrega(dono, 2019);
    for (int col : {1, 2}) {
        SCOPED_TRACE(col);
        TDadosColaboradorValor* o = Objeto(e, col);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->wMeses[3].ToDouble(), 2000);
        EXPECT_EQ(o->wListaHE[3].Horas().ToDouble(), 10);
        EXPECT_EQ(o->wRendVariaveis.ToDouble(), 300);
        // Counts months and not rows: the variable income of employee 2 comes in two parts but
        // belongs to one March.
        EXPECT_EQ(o->wQtdMesesComissao, 1);
    }
}

// The indemnified notice of a termination month stored split between service takers is found in its
// kind's month relation: of two employees dismissed in March without notice worked, only the one
// whose month holds no notice has the warning.
TEST_F(ValoresRaisTest, TheNoticeOfASplitTerminationMonthIsFound) {
    EmpresaRais(1, 7, 12, "Empresa");
    ColaboradoresRais(1, 3, 2, 0);
    // Item 170 is the indemnified notice. Employee 4 has a whole March with salary and no notice,
    // and is the one who must be warned; the reason for termination is the same for both.
    std::vector<std::string> s = {
        "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDAVPREPRES) values (1, 'Dispensa', 0)",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (170, '7.001.3.001')",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDRAISVER, BDTIPOCODVER) values (170, 200001, 'TRUE', 0)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 4, 201903, 100, "
        "2000)",
    };
    for (const char* col : {"3", "4"})
        s.push_back(std::string("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, "
                                "BDREFRESCISAO) values (1, ") + col + ", 1, '03/20/2019', 201903)");
    // Employee 3's March exists solely in the split tables, 1500 + 500 of salary and 60 + 40 of
    // notice. A search limited to the whole form would find no notice and warn about this employee
    // too.
    for (const char* o : {"1", "2"}) {
        const std::string ordem = o;
        s.push_back("insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) "
                    "values (1, 3, " + ordem + ", 1, " + ordem + ", '01/0" + ordem + "/2019')");
        s.push_back("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 3, "
                    "201903, " + ordem + ")");
        for (const auto& [ver, val] : {std::pair<const char*, const char*>{"100", ordem == "1" ? "1500" : "500"},
                                       std::pair<const char*, const char*>{"170", ordem == "1" ? "60" : "40"}})
            s.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                        "BDVALVFT) values (1, 3, 201903, " + ordem + ", " + ver + ", " + val + ")");
    }
    Script(s);
    TComponent dono;
    Carrega(dono, 2019);
    std::vector<int> semAviso;
    // Other messages may be present and are ignored. A warning of this kind that names neither
    // employee is recorded as 0, so it makes the comparison fail instead of passing unseen.
    for (const std::string& m : Mensagens())
        if (m.find("Aviso prévio indenizado não informado") != std::string::npos)
            semAviso.push_back(m.find("Colaborador 3-") != std::string::npos ? 3
                               : m.find("Colaborador 4-") != std::string::npos ? 4 : 0);
    EXPECT_EQ(semAviso, std::vector<int>{4});
}
