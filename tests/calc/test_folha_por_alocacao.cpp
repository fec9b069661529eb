// The relations of a payroll month by allocation (VW_FOLHA_NORMAL_ALOC, VW_FOLHA_INT_ALOC,
// VW_FOLHA_COMP_ALOC, VW_FOLHA_COMPINT_ALOC and their pay items) give each month once: for each
// kind, employee 1's month stored whole (INSS 300, one pay item of 300) is allocation 0, employee
// 2's split between two service takers (100 and 200) is allocations 1 and 2, and employee 3's
// stored in both forms, as an older database may hold it (the whole 300, a taker's stale 999), is
// its whole row alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/DuasFormas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

struct TipoFolha {
    const char* Nome;
    const char* Relacao;   // the month relation by allocation; its pay items add "_VERBAS"
    const char* Inss;      // the INSS column of the relation
    // the inserts of a whole and of a taker's month: "%C" the employee, "%O" the allocation, "%V" the value
    const char* Inteira;
    const char* InteiraVerba;
    const char* Tomador;
    const char* TomadorVerba;
};

const TipoFolha kTipos[] = {
    {"normal", "VW_FOLHA_NORMAL_ALOC", "BDINSSFN",
     "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDINSSFN) values (1, %C, 202404, %V)",
     "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, %C, 202404, 1, %V)",
     "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDINSSFT) values "
     "(1, %C, 202404, %O, %V)",
     "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values "
     "(1, %C, 202404, %O, 1, %V)"},
    {"intermitente", "VW_FOLHA_INT_ALOC", "BDINSSFN",
     "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDINSSFN) values (1, %C, 202404, %V)",
     "insert into KRHF_EMP_TVERBAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, %C, 202404, 1, %V)",
     "insert into KRHF_EMP_TFOLHATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDINSSFT) values "
     "(1, %C, 202404, %O, %V)",
     "insert into KRHF_EMP_TVERBATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values "
     "(1, %C, 202404, %O, 1, %V)"},
    {"complementar", "VW_FOLHA_COMP_ALOC", "BDINSSFC",
     "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDINSSFC) values "
     "(1, %C, 202404, '2024-05-10', 202405, %V)",
     "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDCODVER, BDVALVFC) values "
     "(1, %C, 202404, '2024-05-10', 202405, 1, %V)",
     "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, BDINSSFC) "
     "values (1, %C, 202404, %O, '2024-05-10', 202405, %V)",
     "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, "
     "BDCODVER, BDVALVFC) values (1, %C, 202404, %O, '2024-05-10', 202405, 1, %V)"},
    {"complementar intermitente", "VW_FOLHA_COMPINT_ALOC", "BDINSSFC",
     "insert into KRHF_EMP_TFOLHACOMPINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDINSSFC) values "
     "(1, %C, 202404, '2024-05-10', 202405, %V)",
     "insert into KRHF_EMP_TVERBAFCINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDCODVER, BDVALVFC) "
     "values (1, %C, 202404, '2024-05-10', 202405, 1, %V)",
     "insert into KRHF_EMP_TFOLTOMCOMPINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, "
     "BDINSSFC) values (1, %C, 202404, %O, '2024-05-10', 202405, %V)",
     "insert into KRHF_EMP_TVERBAFCTOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, "
     "BDCODVER, BDVALVFC) values (1, %C, 202404, %O, '2024-05-10', 202405, 1, %V)"},
};

std::string Preenche(std::string prModelo, int prCol, int prOrdem, int prValor) {
    for (const auto& [marca, valor] : {std::pair<std::string, int>{"%C", prCol}, {"%O", prOrdem}, {"%V", prValor}})
        for (size_t p = prModelo.find(marca); p != std::string::npos; p = prModelo.find(marca))
            prModelo.replace(p, marca.size(), std::to_string(valor));
    return prModelo;
}

// "employee|allocation|value" of each row of the company's April, sorted.
std::vector<std::string> Linhas(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    std::vector<std::string> r;
    for (q->First(); !q->Eof(); q->Next())
        r.push_back(q->FN("BDCODCOL").AsString() + "|" + q->FN("BDORDEM").AsString() + "|" +
                    FloatToStrDot(q->FN("V").AsFloat()));
    std::sort(r.begin(), r.end());
    return r;
}

class FolhaPorAlocacaoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (1, 'Salário', '0.001.0.0.001')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (1, 200001, 0)",
        };
        std::vector<std::string> duas;
        for (const TipoFolha& t : kTipos) {
            s.push_back(Preenche(t.Inteira, 1, 0, 300));
            s.push_back(Preenche(t.InteiraVerba, 1, 0, 300));
            for (const auto& [ordem, valor] : {std::pair{1, 100}, std::pair{2, 200}}) {
                s.push_back(Preenche(t.Tomador, 2, ordem, valor));
                s.push_back(Preenche(t.TomadorVerba, 2, ordem, valor));
            }
            s.push_back(Preenche(t.Inteira, 3, 0, 300));
            s.push_back(Preenche(t.InteiraVerba, 3, 0, 300));
            duas.push_back(Preenche(t.Tomador, 3, 1, 999));
            duas.push_back(Preenche(t.TomadorVerba, 3, 1, 999));
        }
        Script(s);
        ScriptDuasFormas(duas);
    }
};

}  // namespace

TEST_F(FolhaPorAlocacaoTest, EachKindGivesTheWholeRowOrTheTakersRowsOfAMonthOnce) {
    const std::vector<std::string> esperado = {"1|0|300", "2|1|100", "2|2|200", "3|0|300"};
    for (const TipoFolha& t : kTipos) {
        SCOPED_TRACE(t.Nome);
        const std::string r = t.Relacao;
        EXPECT_EQ(Linhas("select BDCODCOL, BDORDEM, " + std::string(t.Inss) + " V from " + r +
                         " where BDCODEMP = 1 and BDREFFN = 202404"),
                  esperado);
        EXPECT_EQ(Linhas("select BDCODCOL, BDORDEM, BDVALVFN V from " + r + "_VERBAS where BDCODEMP = 1 and BDREFFN = 202404"),
                  esperado);
        // A keyed read of one employee's month finds the same rows.
        EXPECT_EQ(Linhas("select BDCODCOL, BDORDEM, BDVALVFN V from " + r +
                         "_VERBAS where BDCODEMP = 1 and BDCODCOL = 2 and BDREFFN = 202404"),
                  (std::vector<std::string>{"2|1|100", "2|2|200"}));
    }
}
