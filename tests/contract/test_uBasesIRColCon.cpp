// The income-tax bases report: the text of each switch compared, and the query run on the schema
// over a stored result of every kind (monthly payroll with vacation pay and a termination,
// intermittent payroll, complement, advance, vacation, 13th salary and its complement, profit
// sharing and another separate payroll, an autonomous worker's service).
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

std::string S(int v) { return IntToStr(v); }
// A value as SQL reads it (a point before the decimals).
std::string Num(double v) {
    // Rounds to two decimals, so 3000 becomes 3000.00 and 189.59 stays as it is. snprintf takes
    // the decimal mark from the C locale in force, so these texts need one that uses a point; a
    // comma would split one value into two inside the insert.
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// e is the company and c the employee. The CPF and the registration are derived from them: company
// 1, employee 3 gives 000.000.003-03 and M13. The CPF mask keeps its width only while c has one
// digit.
std::string Contrato(int e, int c) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDMATRICULA) values (" +
           S(e) + ", " + S(c) + ", 0, '000.000.00" + S(c) + "-0" + S(c) + "', '2020-01-10', 'M" + S(e) + S(c) + "')";
}
// The personal data hold from 202001, before every month the tests ask for. pais is the country of
// residence: 30 gives the ordinary receipt code and another value, such as Bruno's 249, the code
// for residents abroad.
std::string Cadastro(int e, int c, const char* nome, int pais) {
    return "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODPAISRES) values (" + S(e) +
           ", " + S(c) + ", 202001, '" + nome + "', " + S(pais) + ")";
}
// Puts the employee in class 4, where the receipt codes 561 and 473 come from.
std::string Vinculo(int e, int c) {
    return "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (" + S(e) + ", " + S(c) +
           ", 202001, 4)";
}
// A pay item with its attributes: type 0 earning, 1 deduction; income-tax incidence.
std::vector<std::string> Verba(int v, const char* clas, int tipo, int ir) {
    // An item needs two rows, the item itself and its attributes from 200001 on. The start lies
    // before every payroll in the suite, so each month finds them.
    return {"insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (" + S(v) + ", '" + clas + "', 'V" +
                S(v) + "')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (" + S(v) +
                ", 200001, " + S(tipo) + ", " + S(ir) + ")"};
}
// chave and valores must name the same key columns in the same order; the item code and the amount
// are added at the end of both lists. With key "1, 1, 202305", item 1, amount 3000 and column
// BDVALVFN the values become (1, 1, 202305, 1, 3000.00).
std::string Item(const char* tabela, const std::string& chave, const std::string& valores, int v, double valor,
                 const char* coluna) {
    // The text starts as a std::string because tabela is a plain character pointer, and two
    // pointers cannot be joined with +.
    return std::string("insert into ") + tabela + " (" + chave + ", BDCODVER, " + coluna + ") values (" + valores +
           ", " + S(v) + ", " + Num(valor) + ")";
}

// Pay items: 1 salary, 2 INSS, 3 income tax, 4 vacation pay, 5 13th salary, 6 alimony, 7 tax of the
// vacation in the payroll, 8 tax of a termination's 13th salary, 9 profit sharing, 10 a service fee.
const int kSal = 1, kInss = 2, kIr = 3, kFer = 4, k13 = 5, kAlim = 6, kIrFer = 7, kIr13R = 8, kPlr = 9, kServ = 10;

// The rows of the open result, keyed by company, worker type, employee and month.
using TChave = std::tuple<int, int, int, int>;
// Reads the open result from the first row to the last and adds up the rows that share a key,
// since an employee may have several in one month, for instance under different receipt codes. The
// cursor is left at the end, so a caller that wants to scan again must call First.
std::map<TChave, std::map<std::string, double>> Linhas(TDAOFactory* m) {
    // BDCODREC is added up like the amounts, so it is a real code only where the key has a single
    // row. Ana's May has rows under 3562 and 561, which is why her codes are checked by a separate
    // loop.
    static const char* cols[] = {"BDBASEFN", "BDIRFN", "BDBASEADSAL", "BDIRADSAL", "BDBASEFERIAS", "BDIRFERIAS",
                                 "BDBASE13SAL", "BDIR13SAL", "BDBASEPLR", "BDIRPLR", "BDBASERESC", "BDVALORRESC",
                                 "BDBASERESC13", "BDVALORRESC13", "BDTOTAL", "BDCODREC"};
    std::map<TChave, std::map<std::string, double>> r;
    for (m->First(); !m->Eof(); m->Next()) {
        // The branch and not the head office is the first part of the key, and the second part
        // tells employees (0) from autonomous workers (1), whose codes are numbered separately. A
        // key seen for the first time starts with every column at zero.
        auto& l = r[{m->FN("BDCODFILIAL").AsInteger(), m->FN("BDTIPOCOL").AsInteger(), m->FN("BDCODCOL").AsInteger(),
                     m->FN("BDREF").AsInteger()}];
        for (const char* c : cols) l[c] += m->FN(c).AsFloat();
    }
    return r;
}

}  // namespace

// One fixed set of payrolls serves all the tests, which only read it. Company 1 is selected for
// each test, company 3 is its branch, and company 2 exists to show that it stays out.
class BasesIRTest : public DbTest {
protected:
    // Hides the base class's static function, which therefore has to be called by name before
    // anything is inserted.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The inserts are gathered in one list and run together at the end. Class 4 and class 5
        // bring the receipt codes 561 and 588, with 473 for residents abroad. Calculation type 1
        // leads to kind 7 and type 2 to kind 8, the difference that later separates 3562 from the
        // class's own code.
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Um', '11.111.111/0001-11')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (2, 'Dois', '22.222.222/0001-22')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP, BDCODMATRIZ) values (3, 'Filial', "
            "'11.111.111/0002-02', 1)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Matriz Ltda')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 202001, 'Outra SA')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (3, 202001, 'Filial Ltda')",
            "insert into TCODREC (BDCODREC, BDDESCREC) values (561, 'Trabalho assalariado')",
            "insert into TCODREC (BDCODREC, BDDESCREC) values (588, 'Trabalho sem vínculo')",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDCODREC, BDCODRECESTR) values (4, 'Mensalista', 561, "
            "473)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDCODREC, BDCODRECESTR) values (5, 'Autônomo', 588, "
            "473)",
            "insert into KRH_BASE_TTIPOCALCAVUL (BDCODTCA, BDCODCTP) values (1, 7)",
            "insert into KRH_BASE_TTIPOCALCAVUL (BDCODTCA, BDCODCTP) values (2, 8)",
            // 1 Ana; 2 Bruno, resident abroad; 3 Carla, terminated in December 2023; 4 Davi, intermittent;
            // 5 Eva of the branch; 6 Fabio of company 2.
            Contrato(1, 1), Contrato(1, 2), Contrato(1, 3), Contrato(1, 4), Contrato(3, 5), Contrato(2, 6),
            Cadastro(1, 1, "Ana", 30), Cadastro(1, 2, "Bruno", 249), Cadastro(1, 3, "Carla", 30),
            Cadastro(1, 4, "Davi", 30), Cadastro(3, 5, "Eva", 30), Cadastro(2, 6, "Fabio", 30),
            Vinculo(1, 1), Vinculo(1, 2), Vinculo(1, 3), Vinculo(1, 4), Vinculo(3, 5), Vinculo(2, 6),
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202001, 3)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 2, 202001, 8)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODTPCC, BDDATAENTRADA) values (1, 1, 1, 7, "
            "'2020-01-10')",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDTIPOMOV) values (1, 0)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 3, 1, "
            "'2023-12-15')",
        };
        // Each call gives two inserts, which are appended to the list. The three tax items have
        // the same type and incidence, so their classification text is the one attribute that
        // separates payroll tax, vacation tax and tax on a termination's 13th salary.
        for (auto v : {Verba(kSal, "0.001.0.0.001", 0, 1), Verba(kInss, "9.010.0.0.001", 1, 0),
                       Verba(kIr, "9.010.1.0.001", 1, 0), Verba(kFer, "3.001.0.0.001", 0, 1),
                       Verba(k13, "5.001.0.0.001", 0, 1), Verba(kAlim, "0.030.0.1.001", 1, 0),
                       Verba(kIrFer, "9.010.1.2.001", 1, 0), Verba(kIr13R, "9.010.1.7.001", 1, 0),
                       Verba(kPlr, "1.001.0.0.001", 0, 1), Verba(kServ, "0.001.0.0.002", 0, 1)})
            s.insert(s.end(), v.begin(), v.end());
        // Monthly payrolls of Ana: April paid in April, May paid in May (with vacation pay), December
        // paid in January; Eva's May; Fabio's May.
        auto fn = [&](int e, int c, int ref, const char* pag, double dep, std::vector<std::pair<int, double>> itens) {
            // The month worked and the date of payment are given separately. The report can select
            // by either, and the December payroll paid in January depends on the difference.
            s.push_back("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDDEPFN) values (" +
                        S(e) + ", " + S(c) + ", " + S(ref) + ", '" + pag + "', " + Num(dep) + ")");
            // The items are written under the same company, employee and month as the payroll row
            // just added, so the two cannot drift apart.
            for (auto& [v, val] : itens)
                s.push_back(Item("KRHF_EMP_TVERBAFN", "BDCODEMP, BDCODCOL, BDREFFN", S(e) + ", " + S(c) + ", " + S(ref), v,
                                 val, "BDVALVFN"));
        };
        // April is taxed on the net base: 3000 - 300 of INSS - 189.59 for dependants - 200 of
        // alimony = 2310.41.
        fn(1, 1, 202304, "2023-04-28", 189.59, {{kSal, 3000}, {kInss, 300}, {kIr, 100}, {kAlim, 200}});
        // The same salary in May counts gross, 3000, because the rule changes with 202305. The
        // vacation pay of 1000 and its tax of 50 sit in this payroll too but are reported in
        // columns of their own.
        fn(1, 1, 202305, "2023-05-30", 189.59, {{kSal, 3000}, {kInss, 300}, {kIr, 100}, {kFer, 1000}, {kIrFer, 50}});
        // December's payroll, paid on 5 January, belongs to 202312 by competence and to 202401 by
        // payment.
        fn(1, 1, 202312, "2024-01-05", 0, {{kSal, 3100}, {kInss, 310}, {kIr, 110}});
        // Carla's contract ended on 15 December 2023, so these amounts have to move to the
        // termination columns: 2000 with tax 80, and the 13th salary of 1500 with tax 30.
        fn(1, 3, 202312, "2023-12-20", 0, {{kSal, 2000}, {k13, 1500}, {kIr, 80}, {kIr13R, 30}});
        // Bruno lives abroad and so takes the receipt code 473. He also has no cost-centre row,
        // which the cost-centre test relies on.
        fn(1, 2, 202305, "2023-05-30", 0, {{kSal, 5000}, {kIr, 1250}});
        fn(3, 5, 202305, "2023-05-30", 0, {{kSal, 1500}});
        // Fabio's amounts are large so that they would stand out if company 2 got into a result.
        fn(2, 6, 202305, "2023-05-30", 0, {{kSal, 9000}, {kIr, 900}});
        // The remaining kinds each have a header row and item rows with their own key: the
        // complement adds the payment date, the advance uses its date, the 13th's complement has
        // two months, and the vacation its accrual start and number. Each header has to match its
        // items' key exactly, or the amounts are not found.
        s.insert(s.end(), {
            // Davi's intermittent payroll of May.
            "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDCODCONTTI) values (1, 4, "
            "202305, '2023-05-30', 1)",
            Item("KRHF_EMP_TVERBAINT", "BDCODEMP, BDCODCOL, BDREFFN", "1, 4, 202305", kSal, 800, "BDVALVFN"),
            // Ana's complement of May paid in June; advance of May; 13th salary of 2023 and its
            // complement paid in January; profit sharing and another separate payroll in May.
            "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC) values (1, 1, 202305, "
            "'2023-06-10')",
            Item("KRHF_EMP_TVERBAFC", "BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC", "1, 1, 202305, '2023-06-10'", kSal,
                 500, "BDVALVFC"),
            Item("KRHF_EMP_TVERBAFC", "BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC", "1, 1, 202305, '2023-06-10'", kIr, 20,
                 "BDVALVFC"),
            "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD) values (1, 1, '2023-05-15', 202305)",
            Item("KRHF_EMP_TVERBAAD", "BDCODEMP, BDCODCOL, BDDATAAD", "1, 1, '2023-05-15'", kSal, 1200, "BDVALVAD"),
            "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13) values (1, 1, 202312, '2023-12-20')",
            Item("KRHF_EMP_TVERBA13", "BDCODEMP, BDCODCOL, BDREF13", "1, 1, 202312", k13, 3000, "BDVALV13"),
            Item("KRHF_EMP_TVERBA13", "BDCODEMP, BDCODCOL, BDREF13", "1, 1, 202312", kIr, 150, "BDVALV13"),
            "insert into KRHF_EMP_TC13SAL (BDCODEMP, BDCODCOL, BDREF13, BDREFC13, BDDATAPGTOC13) values (1, 1, 202312, "
            "202401, '2024-01-10')",
            Item("KRHF_EMP_TVERBAC13", "BDCODEMP, BDCODCOL, BDREF13, BDREFC13", "1, 1, 202312, 202401", k13, 100,
                 "BDVALVC13"),
            "insert into KRHF_EMP_TFOLHAAVULSA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDDATAPGTOFA, BDREF) values (1, 1, "
            "1, '2023-05-20', '2023-05-20', 202305)",
            Item("KRHF_EMP_TVERBAFA", "BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA", "1, 1, 1, '2023-05-20'", kPlr, 5000,
                 "BDVALVFA"),
            Item("KRHF_EMP_TVERBAFA", "BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA", "1, 1, 1, '2023-05-20'", kIr, 400,
                 "BDVALVFA"),
            "insert into KRHF_EMP_TFOLHAAVULSA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDDATAPGTOFA, BDREF) values (1, 1, "
            "2, '2023-05-21', '2023-05-21', 202305)",
            Item("KRHF_EMP_TVERBAFA", "BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA", "1, 1, 2, '2023-05-21'", kPlr, 1000,
                 "BDVALVFA"),
            // Bruno's vacation paid in June.
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDDATAPAGFE, BDREFINIFE, BDDEPFE) "
            "values (1, 2, '2022-01-10', 1, '2023-06-28', 202307, 0)",
            Item("KRHF_EMP_TVERBAFE", "BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE", "1, 2, '2022-01-10', 1", kFer, 4000,
                 "BDVALVFE"),
            Item("KRHF_EMP_TVERBAFE", "BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE", "1, 2, '2022-01-10', 1", kIr, 300,
                 "BDVALVFE"),
            // An autonomous worker's service paid in May.
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (10, '123.456.789-00')",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCODPAISRES) values (10, 202001, 'Gil', 30)",
            "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCLA) values (10, 202001, 5)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDDATAPAGSERV) values (1, 10, 1, "
            "'2023-05-10', '2023-05-20')",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDVALORINSS, BDVALORIR, BDREFIRRFESOCIAL, "
            "BDDATAIRRFESOCIAL, BDREFIRSERV) values (1, 10, 1, 110, 50, 202305, '2023-05-20', 202305)",
            "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDVALOR) values (1, 10, 1, " +
                S(kServ) + ", 1000)",
        });
        // Headers come before their items in the list, so each item finds its payroll already
        // stored when the inserts run in order.
        Script(s);
    }
    void SetUp() override {
        FMgr.reset(TRH_COLCONMGR::CreateMgrCons(nullptr));
        SetEmpresasSelecionadas({1});
    }
    // Empties the selection kept outside the manager, so that no later test starts with company 1
    // chosen.
    void TearDown() override { SetEmpresasSelecionadas({}); }

    // The current builder with the arguments most callers pass.
    struct TArgs {
        // The defaults ask for May 2023 by month of payment, everyone included and no filter, so a
        // test sets only the switch it is about. Ordem 0 sorts by worker type and code, 1 by name
        // and 2 by CPF.
        int Ordem = 0;
        // A condition on the employee, written with the bare column name; the builder puts the
        // alias in front.
        std::string Cols;
        // Both ends are year and month as one number, and both are included.
        int RefIni = 202305, RefFim = 202305;
        // These leave out the employees or the autonomous workers. With both set there is nothing
        // to query, and the result is empty.
        bool ColNenhum = false, AutNenhum = false;
        TSituacaoFuncionario Sit = tcTodosFuncionarios;
        // ComRetencao keeps the rows where tax was withheld. PuxaFiliais brings in the branches of
        // the selected companies and reports them under the head office.
        bool ComRetencao = false, PuxaFiliais = false;
        // The counterpart of Cols for the autonomous workers, applied to their part of the union.
        std::string Auts;
        // Sorts by receipt code where the plain report sorts by worker type.
        bool Detalhado = false;
        // CC is a cost-centre code given as text and checked as a whole number. JoinCol is SQL
        // placed in the statement as it stands. Emps is a company condition that replaces the
        // table of selected companies, and Sind a union condition written on the alias S.
        std::string CC, JoinCol, Emps, Sind;
        // ComCodTer gives the workers' code its own column BDCODTER. Competencia selects by the
        // month the pay belongs to and not by its payment. RelConf reports gross bases and moves
        // the complement to separate columns.
        bool ComCodTer = false, Competencia = false, RelConf = false;
    };
    // Returns the statement without running it. It passes the arguments in the same order as Abre,
    // so one TArgs can be checked as text and as a result.
    std::string Texto(const TArgs& a) {
        return FMgr->GetTextoRelBasesIRRFNovo(a.Ordem, a.Cols, a.RefIni, a.RefFim, a.ColNenhum, a.AutNenhum, a.Sit,
                                              a.ComRetencao, a.PuxaFiliais, a.Auts, a.Detalhado, a.CC, a.JoinCol,
                                              a.Emps, a.Sind, a.ComCodTer, a.Competencia, a.RelConf);
    }
    // Builds and runs the statement and leaves the result open in FMgr; the returned value tells
    // whether there are rows.
    bool Abre(const TArgs& a) {
        return FMgr->GetSqlRelBasesIRRFNovo(a.Ordem, a.Cols, a.RefIni, a.RefFim, a.ColNenhum, a.AutNenhum, a.Sit,
                                            a.ComRetencao, a.PuxaFiliais, a.Auts, a.Detalhado, a.CC, a.JoinCol, a.Emps,
                                            a.Sind, a.ComCodTer, a.Competencia, a.RelConf);
    }
    std::unique_ptr<TRH_COLCONMGR> FMgr;
};

// The exact parts the texts are made of, per switch.
TEST_F(BasesIRTest, TextOfEachSwitch) {
    TArgs base;
    // Residents of country 30 take the ordinary receipt code of the class and everyone else the
    // one for residents abroad. The fragment is kept in a variable because it must appear both
    // alone and inside the test for 3562.
    const std::string codrec = "case when (CAD.BDCODPAISRES <> 30) then CLASSE.BDCODRECESTR else CODREC.BDCODREC end";
    // Each case lists fragments that must appear and fragments that must not. The second list
    // catches a filter or alias leaking in from another switch.
    struct Caso {
        const char* Nome;
        TArgs A;
        std::vector<std::string> Tem, NaoTem;
    };
    TArgs comp = base;
    // By competence 202312 the procedures are asked for payments from 202312 to 202401, since
    // December's pay may be paid in January. The outer condition T.BDREF = 202312 then drops what
    // belongs to another month.
    comp.Competencia = true;
    comp.RefIni = 202312;
    comp.RefFim = 202312;
    TArgs compEmp = comp;
    // With a company condition the table of selected companies must disappear from the text. By
    // competence the condition goes into the procedures with the FOL alias; by month of payment,
    // in the next case, it goes in bare.
    compEmp.Emps = "BDCODEMP = 1";
    TArgs pagEmp = base;
    pagEmp.Emps = "BDCODEMP = 1";
    TArgs cc = base;
    // The blanks around the code must be dropped, so that the text ends in CC.BDCODTPCC = 7.
    cc.CC = " 7 ";
    // Withheld tax is tested in both halves, as BDIR > 0 for the employees and bdvalorir > 0 for
    // the workers.
    cc.ComRetencao = true;
    // Copied from the case above, so the cost centre and the withheld tax are still set. With the
    // worker's code asked for, those branch conditions must no longer appear.
    TArgs codter = cc;
    codter.ComCodTer = true;
    TArgs fil = base;
    fil.PuxaFiliais = true;
    // The pseudo-column bdnaotemcolaborador must be turned into FO.BDCODCOL is null, as no table
    // has a column of that name.
    fil.Cols = "bdcodcol = 1 or bdnaotemcolaborador";
    TArgs cols = base;
    cols.Cols = "bdcodcol in (1, 2)";
    cols.Auts = "bdcodter = 10";
    TArgs conf = base;
    // The month from which the base counts gross drops from 202305 to 190001. No real month lies
    // before it, so no row is reduced to the net base.
    conf.RelConf = true;
    TArgs ordNome = base;
    ordNome.Ordem = 1;
    ordNome.Detalhado = true;
    TArgs ordCpf = base;
    ordCpf.Ordem = 2;
    ordCpf.ComCodTer = true;
    TArgs sind = base;
    // The join takes the newest union row not later than 202305, the end of the period. Without
    // the max, an employee who changed unions would be doubled.
    sind.Sind = "S.BDCODSINTRAB = 3";
    // Among the fragments, the dates to be shown are in day/month order, '01/05/2023', while the
    // one compared in the SQL is '05/01/2023', because Firebird reads slashed dates with the month
    // first.
    Caso casos[] = {
        {"by payment month",
         base,
         {codrec, "SP_KRHF_DADOS_IR_FN('TMP_EMPRESAS_SELECT', null, 202305, 202305, 0, null, 0, 0, 0, true) FN",
          "SP_KRHF_DADOS_IR_INT('TMP_EMPRESAS_SELECT', null, 202305, 202305, 0, null, 0, 0, 1, true)",
          "SP_KRHF_DADOS_IR_FC('TMP_EMPRESAS_SELECT', null, 202305, 202305, 0, null, 0, 0, 0, true) FC",
          "SP_KRHF_DADOS_IR_AD('TMP_EMPRESAS_SELECT', null, 202305, 202305, 0, null, true) AD",
          "SP_KRHF_DADOS_IR_FE('TMP_EMPRESAS_SELECT', null, 202305, 202305, 0, null, 0, true) FE",
          "SP_KRHF_DADOS_IR_13('TMP_EMPRESAS_SELECT', null, 202305, 202305, 0, null, true) S13",
          "SP_KRHF_DADOS_IR_INT13('TMP_EMPRESAS_SELECT', null, 202305, 202305, 0, null, 1, true)",
          "SP_KRHF_DADOS_IR_C13('TMP_EMPRESAS_SELECT', null, 202305, 202305, 0, null, true) C13",
          "SP_KRHF_DADOS_IR_FA('TMP_EMPRESAS_SELECT', null, 202305, 202305, 0, null, 0, 0, true) FA join "
          "KRH_BASE_TTIPOCALCAVUL TPA on (TPA.BDCODTCA = FA.BDCODTCA)",
          "case when TPA.BDCODCTP = 7 then 3562 else " + codrec + " end",
          "SP_KRHF_DADOS_IR_FC_INT('TMP_EMPRESAS_SELECT', null, 202305, 202305, 0, null, 0, 0, 0, true) FCI",
          "case when FN.BDREFPAG < 202305 then", " where FN.BDTIPO < 9000",
          " join TMP_EMPRESAS_SELECT EMPSEL on (EMPSEL.BDCODEMP = calc_terc.BDCODEMP)", " as BDREF, ",
          "'01/05/2023' as BDDATAINICIAL, '31/05/2023' as BDDATAFINAL",
          "calc_terc.BDDATAIRRFESOCIAL between '05/01/2023' and '05/31/2023'",
          " order by t.bdcodemp, t.BDREF, bdcodfilial, T.BDTIPOCOL, t.BDCODCOL"},
         {"FOL.", " where EMP.", "CC.", "BDBASECOMPL", "T.BDREF = "}},
        {"by competence 202312, no company",
         comp,
         {"SP_KRHF_DADOS_IR_FN('TMP_EMPRESAS_SELECT', null, 202312, 202401, 0, null, 0, 0, 0, false) FN",
          "SP_KRHF_DADOS_IR_FE('TMP_EMPRESAS_SELECT', null, 202312, 202401, 0, null, 0, true) FE",
          "(select X.BDCODEMP, X.BDCODCOL, X.BDREF as BDREF,", "S13.BDREF as BDREF",
          "'01/12/2023' as BDDATAINICIAL, '31/01/2024' as BDDATAFINAL",
          "extract(year from serv.BDDATAPAGSERV) * 100 + extract(month from serv.BDDATAPAGSERV) as BDREF",
          " where T.BDREF = 202312 order by"},
         {"FOL.", "EMP.BDCODEMP"}},
        {"by competence, company", compEmp, {"('FOL.BDCODEMP = 1', null, 202312, 202401", " where EMP.BDCODEMP = 1 and T.BDREF = 202312 order by"}, {"TMP_EMPRESAS_SELECT"}},
        {"by payment month, bare company", pagEmp, {"('BDCODEMP = 1', null, 202305, 202305", " where EMP.BDCODEMP = 1 order by"}, {"TMP_EMPRESAS_SELECT", "FOL."}},
        {"cost centre and withheld tax",
         cc,
         {", 0, 0, 1, true) FN", " join KRHF_EMP_TPREPFN CC on (CC.BDCODEMP = FN.BDCODEMP and CC.BDCODCOL = "
          "FN.BDCODCOL and CC.BDORDEM = FN.BDORDEM) where FN.BDTIPO < 9000 and FN.BDIR > 0 and CC.BDCODTPCC = 7",
          "FCI.BDTIPO < 9000 and FCI.BDIR > 0) T", " and calc_terc.bdvalorir > 0"},
         {"CC.BDORDEM = FCI.BDORDEM"}},
        {"worker code: no branch filter", codter, {"0 as BDCODTER, ", "0 as BDCODCOL, calc_terc.BDCODTER as bdcodter, ", "t.bdcodter, ", ", t.BDCODTER"}, {"BDTIPO < 9000", "CC.BDCODTPCC", "FN.BDIR > 0"}},
        {"branches", fil, {"'BDCODCOL = 1 OR FO.BDCODCOL is null', 202305, 202305, 1, null", "coalesce(emp.bdcodmatriz,emp.bdcodemp) as BDCODEMP", " from TMP_EMPRESAS_SELECT EMP join KRHF_BASE_CALC_TERC calc_terc"}, {}},
        {"employee and worker conditions", cols, {"'FOL.BDCODCOL IN (1, 2)'", " and calc_terc.BDCODTER = 10"}, {}},
        {"configurable report", conf, {"case when FN.BDREFPAG < 190001 then", "as BDBASECOMPL", "t.BDBASECOMPL, t.BDVALORCOMPL", "0.0 as BDBASECOMPL, 0.0 as BDVALORCOMPL"}, {"< 202305"}},
        {"order by name, detailed", ordNome, {" order by t.bdcodemp, t.BDREF, bdcodfilial, T.BDCODREC, t.bdnomcol, t.BDCODCOL"}, {}},
        {"order by CPF", ordCpf, {" order by t.bdcodemp, t.BDREF, bdcodfilial, T.BDTIPOCOL, t.bdcpfcol, t.BDCODCOL, t.BDCODTER"}, {}},
        {"union", sind, {" join KRH_EMP_TCOL_VINC S on (S.BDCODEMP = t.BDCODEMP and S.BDCODCOL = t.BDCODCOL and S.BDREFCOL = (select max(SX.BDREFCOL) from KRH_EMP_TCOL_VINC SX where SX.BDCODEMP = t.BDCODEMP and SX.BDCODCOL = t.BDCODCOL and SX.BDREFCOL <= 202305) and S.BDCODSINTRAB = 3)"}, {}},
    };
    for (const Caso& c : casos) {
        // Puts the case's name into every failure message, as the checks below are the same lines
        // for all cases.
        SCOPED_TRACE(c.Nome);
        std::string t = Texto(c.A);
        for (const std::string& p : c.Tem) EXPECT_NE(t.find(p), std::string::npos) << p;
        for (const std::string& p : c.NaoTem) EXPECT_EQ(t.find(p), std::string::npos) << p;
    }
    // A manager owned by another contract manager reads every company itself.
    std::unique_ptr<TRH_COLCONMGR> dono(TRH_COLCONMGR::CreateMgrCons(nullptr));
    // filho is kept as a plain pointer because dono is its owner; a unique_ptr here would claim
    // the same object twice.
    TRH_COLCONMGR* filho = TRH_COLCONMGR::CreateMgrCons(dono.get());
    std::string t = filho->GetTextoRelBasesIRRFNovo(0, "", 202305, 202305, false, false, tcTodosFuncionarios, false,
                                                    false, "", false, "", "", "", "", false, false, false);
    // The company argument is now an empty string, which stands for no restriction, in place of
    // the table of selected companies.
    EXPECT_NE(t.find("SP_KRHF_DADOS_IR_FN('', null, 202305"), std::string::npos);
    EXPECT_EQ(t.find("TMP_EMPRESAS_SELECT"), std::string::npos);
}

// The cost-centre code is a whole number or nothing is built.
TEST_F(BasesIRTest, CostCentreMustBeAWholeNumber) {
    // The list goes beyond stray SQL. A minus sign is refused, and so is 1234567890, which would
    // still fit in a 32-bit integer: the code is limited in length and not just in value.
    for (const char* cc : {"7 or 1=1", "7;", "x", "-1", "1234567890"}) {
        SCOPED_TRACE(cc);
        TArgs a;
        a.CC = cc;
        // The text and the run are both tried, since the check has to hold whichever way the
        // report is called.
        EXPECT_THROW(Texto(a), EConvertError);
        EXPECT_THROW(Abre(a), EConvertError);
    }
}

// Every kind of stored result, by month of payment: May 2023 of company 1 and its branch.
TEST_F(BasesIRTest, RunsByPaymentMonth) {
    TArgs a;
    // Only company 1 is selected; this switch is what brings in Eva of company 3.
    a.PuxaFiliais = true;
    ASSERT_TRUE(Abre(a));
    auto l = Linhas(FMgr.get());
    // Ana (1,1): payroll of May gross 3000 (from 202305 the taxable income), tax 100; its vacation
    // pay 1000 with tax 50; advance 1200; profit sharing 5000 / 400 under 3562 and the other
    // separate payroll 1000 under the class's 561.
    auto& ana = l[{1, 0, 1, 202305}];
    // The reference stays valid while the lookups below add further keys, because std::map does
    // not move its elements. The INSS of 300 is not taken off, as May 2023 already counts gross.
    EXPECT_DOUBLE_EQ(ana["BDBASEFN"], 3000);
    EXPECT_DOUBLE_EQ(ana["BDIRFN"], 100);
    EXPECT_DOUBLE_EQ(ana["BDBASEFERIAS"], 1000);
    EXPECT_DOUBLE_EQ(ana["BDIRFERIAS"], 50);
    EXPECT_DOUBLE_EQ(ana["BDBASEADSAL"], 1200);
    // 5000 of profit sharing and 1000 of the other separate payroll: two rows with different
    // receipt codes, added up by Linhas.
    EXPECT_DOUBLE_EQ(ana["BDBASEPLR"], 6000);
    EXPECT_DOUBLE_EQ(ana["BDIRPLR"], 400);
    // The total is one of taxes: 100 of the payroll, 50 of the vacation and 400 of the profit
    // sharing.
    EXPECT_DOUBLE_EQ(ana["BDTOTAL"], 550);
    // Bruno lives abroad: the class's receipt code for non-residents.
    EXPECT_DOUBLE_EQ((l[{1, 0, 2, 202305}]["BDCODREC"]), 473);
    // Davi's intermittent payroll; Eva of the branch under the head office; Gil the autonomous
    // worker: his taxable fees plus the INSS, the tax withheld.
    EXPECT_DOUBLE_EQ((l[{1, 0, 4, 202305}]["BDBASEFN"]), 800);
    // The extra parentheses around the lookup are needed: the preprocessor would take the commas
    // inside the braces as separators of macro arguments.
    EXPECT_DOUBLE_EQ((l[{3, 0, 5, 202305}]["BDBASEFN"]), 1500);
    auto& gil = l[{1, 1, 10, 202305}];
    // The service fee of 1000 plus the stored INSS of 110 give 1110.
    EXPECT_DOUBLE_EQ(gil["BDBASEFN"], 1110);
    EXPECT_DOUBLE_EQ(gil["BDIRFN"], 50);
    EXPECT_DOUBLE_EQ(gil["BDCODREC"], 588);
    // count is used and not [], which would create the missing key and so hide its absence.
    EXPECT_EQ(l.count({2, 0, 6, 202305}), 0u);   // company 2 not selected
    // The period's dates are constants of the statement, so it does not matter at which row Linhas
    // left the cursor.
    EXPECT_EQ(FMgr->FN("BDDATAINICIAL").AsString(), "01/05/2023");
    // The option lasted for the command only; the competence stays on the last month.
    EXPECT_FALSE(FMgr->OpcoesDAO().Contains(todCarregarTMPEmpresasEFiliaisCommandText));

    // The profit sharing under 3562, the other separate payroll under 561.
    std::map<int, double> porCodigo;
    // A second pass from the first row, needed because Linhas adds up rows of different receipt
    // codes. The employee's code is enough as a filter, as employee 1 exists only in company 1.
    for (FMgr->First(); !FMgr->Eof(); FMgr->Next())
        if (FMgr->FN("BDCODCOL").AsInteger() == 1) porCodigo[FMgr->FN("BDCODREC").AsInteger()] += FMgr->FN("BDBASEPLR").AsFloat();
    EXPECT_DOUBLE_EQ(porCodigo[3562], 5000);
    EXPECT_DOUBLE_EQ(porCodigo[561], 1000);
}

// April shows the net base (before 202305), with the configurable report's switch the gross one;
// the complement goes to its own columns there.
TEST_F(BasesIRTest, NetBeforeMay2023AndTheConfigurableReport) {
    TArgs a;
    // Here the caller has already written the FOL alias, while other tests give the bare column
    // name; both forms must be accepted.
    a.Emps = "FOL.BDCODEMP = 1";
    a.Cols = "BDCODCOL = 1";
    // Leaves the autonomous worker out, so the rows are Ana's alone.
    a.AutNenhum = true;
    // Three months around the change of rule: April net, May gross and June with just the
    // complement.
    a.RefIni = 202304;
    a.RefFim = 202306;
    ASSERT_TRUE(Abre(a));
    auto l = Linhas(FMgr.get());
    // The result is 2310.41. A tolerance is used because 189.59 has no exact binary form and the
    // subtraction may differ in the last digits.
    EXPECT_NEAR((l[{1, 0, 1, 202304}]["BDBASEFN"]), 3000 - 300 - 189.59 - 200, 1e-9);
    EXPECT_DOUBLE_EQ((l[{1, 0, 1, 202306}]["BDBASEFN"]), 500);   // complement paid in June
    // The same period and person again with only this switch changed, so the differences below
    // come from it.
    a.RelConf = true;
    ASSERT_TRUE(Abre(a));
    l = Linhas(FMgr.get());
    EXPECT_DOUBLE_EQ((l[{1, 0, 1, 202304}]["BDBASEFN"]), 3000);
    // A key that is absent would also read as 0 here, so this line alone does not show where the
    // 500 went; the sum of BDBASECOMPL below does.
    EXPECT_DOUBLE_EQ((l[{1, 0, 1, 202306}]["BDBASEFN"]), 0);
    // BDBASECOMPL is not among the columns Linhas reads, as the plain report does not have it. The
    // name ends in an underscore because compl is a reserved word in C++.
    double compl_ = 0;
    for (FMgr->First(); !FMgr->Eof(); FMgr->Next()) compl_ += FMgr->FN("BDBASECOMPL").AsFloat();
    EXPECT_DOUBLE_EQ(compl_, 500);
}

// By competence 202312: December's payments and those of January, grouped under 202312; the
// termination and its 13th salary; the 13th salary and (competence 202401) its complement left out.
TEST_F(BasesIRTest, RunsByCompetence) {
    TArgs a;
    // Selects by the month the pay belongs to, so the payroll paid in January and the one paid in
    // December come out together.
    a.Competencia = true;
    a.RefIni = 202312;
    a.RefFim = 202312;
    ASSERT_TRUE(Abre(a));
    auto l = Linhas(FMgr.get());
    // Checks each key before looking any up, because l[...] adds keys. A row of 202401 here would
    // mean that the outer condition on the month was lost.
    for (auto& [k, v] : l) EXPECT_EQ(std::get<3>(k), 202312);
    EXPECT_DOUBLE_EQ((l[{1, 0, 1, 202312}]["BDBASEFN"]), 3100);   // paid on 5 January
    EXPECT_DOUBLE_EQ((l[{1, 0, 1, 202312}]["BDBASE13SAL"]), 3000);
    auto& carla = l[{1, 0, 3, 202312}];
    // Zero here and the full amounts below show that a termination's pay is moved, not copied, to
    // the termination columns; otherwise it would count twice.
    EXPECT_DOUBLE_EQ(carla["BDBASEFN"], 0);
    EXPECT_DOUBLE_EQ(carla["BDIRFN"], 0);
    EXPECT_DOUBLE_EQ(carla["BDBASERESC"], 2000);
    EXPECT_DOUBLE_EQ(carla["BDVALORRESC"], 80);
    EXPECT_DOUBLE_EQ(carla["BDBASERESC13"], 1500);
    EXPECT_DOUBLE_EQ(carla["BDVALORRESC13"], 30);
    // The end of the period is the last day of January and not of December, as payments of the
    // following month are included.
    EXPECT_EQ(FMgr->FN("BDDATAFINAL").AsString(), "31/01/2024");
}

// Cost centre (the monthly payroll's allocation; the intermittent complement never), union, worker
// code and the two "nothing" switches.
TEST_F(BasesIRTest, CostCentreUnionWorkerCodeAndNothing) {
    TArgs a;
    // Only Ana has a cost-centre row in KRHF_EMP_TPREPFN, of kind 7, so the other payrolls of May
    // drop out.
    a.CC = "7";
    ASSERT_TRUE(Abre(a));
    auto l = Linhas(FMgr.get());
    EXPECT_DOUBLE_EQ((l[{1, 0, 1, 202305}]["BDBASEFN"]), 3000);
    EXPECT_EQ(l.count({1, 0, 2, 202305}), 0u);   // Bruno has no allocation
    EXPECT_EQ(l.count({1, 1, 10, 202305}), 1u);  // the autonomous part knows no cost centre

    TArgs s;
    // Ana belongs to union 3 and Bruno to 8. The others have no union row, and the inner join
    // drops them too, including the autonomous worker.
    s.Sind = "S.BDCODSINTRAB = 3";
    ASSERT_TRUE(Abre(s));
    l = Linhas(FMgr.get());
    // Counts keys, not rows: Ana's several rows of May fall under one key.
    EXPECT_EQ(l.size(), 1u);
    EXPECT_EQ(l.count({1, 0, 1, 202305}), 1u);

    TArgs t;
    // With the employees left out, the worker is the only row. His code moves to BDCODTER, and 0
    // stands in the employee's column.
    t.ComCodTer = true;
    t.ColNenhum = true;
    ASSERT_TRUE(Abre(t));
    EXPECT_EQ(FMgr->FN("BDCODCOL").AsInteger(), 0);
    EXPECT_EQ(FMgr->FN("BDCODTER").AsInteger(), 10);

    TArgs n;
    // Nothing is asked for, so the call returns false, but the columns must still be there for
    // whatever is bound to them.
    n.ColNenhum = n.AutNenhum = true;
    EXPECT_FALSE(Abre(n));
    EXPECT_TRUE(FMgr->TemCampo("BDTOTAL"));
}

// A failing command still takes the option away; a refused filter never runs.
TEST_F(BasesIRTest, OptionRemovedAfterAFailingCommand) {
    TArgs a;
    // A join to a table that does not exist passes the builder, which takes this text as it
    // stands, and fails in the database. The option has been set by then, so it must be removed on
    // the way out through the exception.
    a.JoinCol = " join NAO_EXISTE X on (1 = 1) ";
    EXPECT_ANY_THROW(Abre(a));
    EXPECT_FALSE(FMgr->OpcoesDAO().Contains(todCarregarTMPEmpresasCommandText));
    TArgs b;
    // A company condition that carries its own subquery has to be turned down by the filter check.
    b.Emps = "BDCODEMP = 1 or 1 = (select count(*) from RDB$DATABASE)";
    EXPECT_ANY_THROW(Abre(b));
}

// The older report over the union view.
TEST_F(BasesIRTest, OlderReportOverTheUnionView) {
    // Here the last argument keeps the rows with tax, and the first sorts by employee code. The
    // bare conditions must come out with the alias T, and the test for tax adds up every tax
    // column and compares the sum with 0.
    std::string t = TRH_COLCONMGR::GetTextoRelBasesIRRF(0, "BDCODEMP = 1", "BDCODCOL = 1", 202305, 202306,
                                                        tcTodosFuncionarios, true);
    EXPECT_NE(t.find(" where T.BDCODEMP = 1 and T.BDCODCOL = 1 and  t.bdref >= 202305 and t.bdref <= 202306 and "
                     "T.BDIRFN + T.BDIRFC + T.BDIR13SAL + T.BDIR13SALC + T.BDIRFERIAS + T.BDIRPLR + T.BDIRALUGUEL + "
                     "T.BDIRADSAL <> 0  GROUP BY T.BDCODEMP, EMPRESAS.BDNOMEMP, T.BDCODCOL, COLCAD.BDNOMCOL, T.BDREF  "
                     "order by T.BDCODEMP, T.BDREF, T.BDCODCOL "),
              std::string::npos);
    // Run without the tax condition, so that June appears although the sum of its taxes plays no
    // part in the checks.
    ASSERT_TRUE(FMgr->GetSQlRelBasesIRRF(nullptr, 1, "BDCODEMP = 1", "BDCODCOL = 1", 202305, 202306,
                                         tcTodosFuncionarios, false));
    // Sums by month only, as the condition already limits the result to one employee. Unlike the
    // newer report, this one still takes INSS and dependants off in May 2023, so the two give
    // different bases for the same payroll.
    std::map<int, std::map<std::string, double>> m;
    for (FMgr->First(); !FMgr->Eof(); FMgr->Next())
        for (const char* c : {"BDBASEFN", "BDIRFN", "BDBASEFC", "BDBASEFERIAS", "BDBASEPLR", "BDBASEADSAL", "BDTOTAL"})
            m[FMgr->FN("BDREF").AsInteger()][c] += FMgr->FN(c).AsFloat();
    // Net bases: May's payroll 3000 - 300 - 189.59; June: the complement alone.
    EXPECT_NEAR(m[202305]["BDBASEFN"], 2510.41, 1e-9);
    EXPECT_DOUBLE_EQ(m[202305]["BDBASEFERIAS"], 1000);
    EXPECT_DOUBLE_EQ(m[202305]["BDBASEPLR"], 6000);
    EXPECT_DOUBLE_EQ(m[202305]["BDBASEADSAL"], 1200);
    // The same 100 + 50 + 400 as in the newer report: the two differ in the base, not in the tax.
    EXPECT_DOUBLE_EQ(m[202305]["BDTOTAL"], 550);
    // The complement's 500 is in BDBASEFN and again in BDBASEFC. The second column shows a part of
    // the first, so adding the two would count it twice.
    EXPECT_DOUBLE_EQ(m[202306]["BDBASEFN"], 500);
    EXPECT_DOUBLE_EQ(m[202306]["BDBASEFC"], 500);
}
