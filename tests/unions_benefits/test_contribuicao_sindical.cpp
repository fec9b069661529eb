// The two union-contribution reports of the union manager over a stored normal payroll and a
// RAIS card: the statements as written, the months up to the competence, the order, the union
// in force each month, the filters and the filters the database refuses.
#include <gtest/gtest.h>

#include <memory>

#include "framework/FBClient.h"
#include "framework/uFuncoes_QEV.h"
#include "leaves/LeavesTest.h"
#include "unions_benefits/uSindTrabDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

std::string FolhaContr(int emp, int col, int ref, int verba, double valor) {
    return "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (" +
           IntToStr(emp) + ", " + IntToStr(col) + ", " + IntToStr(ref) + ", " + IntToStr(verba) + ", " +
           FloatToStr(valor) + ")";
}

// The report's rows as "company/employee/name/month/contribution/confederative/union/union name".
std::vector<std::string> Linhas(TSindTrabMGR* s) {
    std::vector<std::string> v;
    for (s->First(); !s->Eof(); s->Next())
        v.push_back(IntToStr(s->FN("BDCODEMP").AsInteger()) + "/" + IntToStr(s->FN("BDCODCOL").AsInteger()) + "/" +
                    s->FN("BDNOMCOL").AsString() + "/" + IntToStr(s->FN("BDREF").AsInteger()) + "/" +
                    FloatToStr(s->FN("CONTSIND").AsFloat()) + "/" + FloatToStr(s->FN("CONTCONF").AsFloat()) + "/" +
                    IntToStr(s->FN("BDCODSINTRAB").AsInteger()) + "/" + s->FN("BDDESCSINTRAB").AsString());
    return v;
}

const std::string kAna1 = "1/1/Ana/202401/30/0/5/Metalúrgicos";
const std::string kAna3 = "1/1/Ana/202403/31/0/6/Comerciários";
const std::string kBruno2 = "1/2/Bruno/202402/20/0/5/Metalúrgicos";
const std::string kBruno3 = "1/2/Bruno/202403/22/4/5/Metalúrgicos";   // the RAIS card's month
const std::string kCarla1 = "2/1/Carla/202401/15/0/0/";                // no union link

}  // namespace

class ContribuicaoSindicalTest : public DbTest {
protected:
    void SetUp() override {
        // Payrolls of Jan to Apr/2024; contribution items (401) in Jan, Mar and Apr for Ana, Feb
        // for Bruno and Jan for Carla; Ana's Feb has another item only. Ana changes union in
        // March. Bruno's RAIS card holds March; a card month without contribution and one after
        // the competence are left out.
        std::vector<std::string> s = {
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (401, '0.004.0.1', 'Contribuição "
            "sindical')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (402, '0.001.0.1', 'Salário')",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Metalúrgicos')",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (6, 'Comerciários')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202301, 'Ana')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 2, 202301, 'Bruno')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (2, 1, 202301, 'Carla')",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202301, 5)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202403, 6)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 2, 202301, 5)",
            FolhaContr(1, 1, 202401, 401, 30), FolhaContr(1, 1, 202402, 402, 500), FolhaContr(1, 1, 202403, 401, 31),
            FolhaContr(1, 1, 202404, 401, 32), FolhaContr(1, 2, 202402, 401, 20), FolhaContr(2, 1, 202401, 401, 15),
            "insert into KRHF_EMP_TFICHARAIS (BDCODEMP, BDCODCOL, BDREFFRAIS, BDCONTRSINDFRAIS, BDCONTCONFFRAIS) values "
            "(1, 2, 202403, 22, 4)",
            "insert into KRHF_EMP_TFICHARAIS (BDCODEMP, BDCODCOL, BDREFFRAIS, BDCONTRSINDFRAIS, BDCONTCONFFRAIS) values "
            "(1, 1, 202312, 0, 3)",
            "insert into KRHF_EMP_TFICHARAIS (BDCODEMP, BDCODCOL, BDREFFRAIS, BDCONTRSINDFRAIS) values "
            "(2, 1, 202405, 9)"};
        for (const auto& [emp, col, ref] : std::vector<std::tuple<int, int, int>>{
                 {1, 1, 202401}, {1, 1, 202402}, {1, 1, 202403}, {1, 1, 202404}, {1, 2, 202402}, {2, 1, 202401}})
            s.push_back("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (" + IntToStr(emp) +
                        ", " + IntToStr(col) + ", " + IntToStr(ref) + ")");
        Script(s);
    }
    void TearDown() override {
        SetObservadorSQL(nullptr);
        Script({"delete from KRHF_EMP_TVERBAFN", "delete from KRH_BASE_TVERBAS", "delete from KRH_BASE_TSINDTRAB", "delete from KRH_EMP_TCOLCON_CAD",
                "delete from KRH_EMP_TCOL_VINC", "delete from KRHF_EMP_TVERBAFN", "delete from KRHF_EMP_TFICHARAIS",
                "delete from KRHF_EMP_TFOLHANORMAL"});
    }
};

TEST_F(ContribuicaoSindicalTest, ReportThroughTheProcedure) {
    TComponent owner;
    TSindTrabMGR* s = TSindTrabMGR::CreateMgr(&owner, false);
    SQLGravado sql;
    struct Caso {
        std::string Empresas, Colaboradores;
        int Ref;
        std::string Sql;
        std::vector<std::string> Linhas;
    };
    for (const Caso& k : std::vector<Caso>{
             {"", "", 202403, "select * from SP_KRH_RETORNA_CONTR_SIND( null, null,202403,0,1,0,0,0) ",
              {kAna1, kAna3, kBruno2, kBruno3, kCarla1}},
             // The month reaches the procedure whole, its flags after a comma of their own.
             {"", "", 202401, "select * from SP_KRH_RETORNA_CONTR_SIND( null, null,202401,0,1,0,0,0) ",
              {kAna1, kCarla1}},
             {"x.bdcodemp = 1", "", 202403,
              "select * from SP_KRH_RETORNA_CONTR_SIND( 'COLCON.BDCODEMP = 1', null,202403,0,1,0,0,0) ",
              {kAna1, kAna3, kBruno2, kBruno3}},
             {"", "X.BDCODCOL in (2)", 202403,
              "select * from SP_KRH_RETORNA_CONTR_SIND( null, 'COLCON.BDCODCOL IN (2)',202403,0,1,0,0,0) ",
              {kBruno2, kBruno3}},
             {"", "", 202312, "select * from SP_KRH_RETORNA_CONTR_SIND( null, null,202312,0,1,0,0,0) ", {}}}) {
        SCOPED_TRACE(k.Sql);
        EXPECT_EQ(s->getImpressaoContribuicaoSindical(k.Empresas, k.Colaboradores, k.Ref), !k.Linhas.empty());
        EXPECT_EQ(sql.Ultimo(), k.Sql);
        EXPECT_EQ(Linhas(s), k.Linhas);
    }
}

TEST_F(ContribuicaoSindicalTest, ReportOfTheContributionPayItemOnly) {
    TComponent owner;
    TSindTrabMGR* s = TSindTrabMGR::CreateMgr(&owner, false);
    SQLGravado sql;
    auto Sql = [](const std::string& emp, const std::string& col, const std::string& where, int ref) {
        const std::string r = IntToStr(ref);
        auto Joins = [](const std::string& m) {
            return "left outer join SP_KRHF_TCOL_VINC_REF(COLCON.BDCODEMP, COLCON.BDCODCOL, COLCON." + m +
                   ") VINC_COL on (VINC_COL.BDCODEMP = COLCON.BDCODEMP and VINC_COL.BDCODCOL = COLCON.BDCODCOL and "
                   "VINC_COL.BDREFCOL <= COLCON." + m +
                   ") left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = COLCON.BDCODEMP and "
                   "COLCAD.BDCODCOL = COLCON.BDCODCOL) left outer join KRH_BASE_TSINDTRAB TSIND on "
                   "(TSIND.BDCODSINTRAB = VINC_COL.BDCODSINTRAB) ";
        };
        return "select distinct COLCON.BDCODEMP, COLCON.BDCODCOL, COLCAD.BDNOMCOL, COLCON.BDREFFN BDREF, "
               "coalesce(SIND.BDVALVFN, 0.0) CONTSIND, 0 CONTCONF, VINC_COL.BDCODSINTRAB, TSIND.BDDESCSINTRAB  from "
               "KRHF_SP_TFOLHA_NORMAL(" + emp + ", " + col +
               ", null, null, 1) COLCON left outer join VW_CLASS_00401 SIND on (SIND.BDCODEMP = COLCON.BDCODEMP and "
               "SIND.BDCODCOL = COLCON.BDCODCOL and SIND.BDREFFN = COLCON.BDREFFN) " + Joins("BDREFFN") +
               " where SIND.BDVALVFN <> 0.0 " + where + " and COLCON.BDREFFN <= " + r +
               " union select distinct COLCON.BDCODEMP, COLCON.BDCODCOL, COLCAD.BDNOMCOL, COLCON.BDREFFRAIS BDREFFN, "
               "coalesce(COLCON.BDCONTRSINDFRAIS, 0.0) CONTSIND,  coalesce(COLCON.BDCONTCONFFRAIS, 0.0) CONTCONF, "
               "VINC_COL.BDCODSINTRAB, TSIND.BDDESCSINTRAB  from KRHF_EMP_TFICHARAIS COLCON " + Joins("BDREFFRAIS") +
               " where (COLCON.BDCONTRSINDFRAIS <> 0.0) " + where + " and COLCON.BDREFFRAIS <= " + r +
               " order by 1, 2, 4";
    };
    struct Caso {
        std::string Empresas, Colaboradores;
        int Ref;
        std::string Sql;
        std::vector<std::string> Linhas;
    };
    for (const Caso& k : std::vector<Caso>{
             {"", "", 202403, Sql("null", "null", "", 202403), {kAna1, kAna3, kBruno2, kBruno3, kCarla1}},
             {"X.BDCODEMP = 1", "", 202403,
              Sql("'COLCON.BDCODEMP = 1'", "null", " and COLCON.BDCODEMP = 1", 202403),
              {kAna1, kAna3, kBruno2, kBruno3}},
             // Without a company filter the employee filter is not used.
             {"", "X.BDCODCOL = 2", 202403, Sql("null", "null", "", 202403),
              {kAna1, kAna3, kBruno2, kBruno3, kCarla1}},
             {"X.BDCODEMP = 1", "X.BDCODCOL = 2", 202402,
              Sql("'COLCON.BDCODEMP = 1'", "'COLCON.BDCODCOL = 2'",
                  " and COLCON.BDCODEMP = 1 and COLCON.BDCODCOL = 2", 202402),
              {kBruno2}}}) {
        SCOPED_TRACE(k.Empresas + " | " + k.Colaboradores);
        EXPECT_EQ(s->getImpressContrSind_SomenteVerbaContrSind(k.Empresas, k.Colaboradores, k.Ref), true);
        EXPECT_EQ(sql.Ultimo(), k.Sql);
        EXPECT_EQ(Linhas(s), k.Linhas);
    }
    EXPECT_FALSE(s->getImpressContrSind_SomenteVerbaContrSind("X.BDCODEMP = 3", "", 202403));
}

TEST_F(ContribuicaoSindicalTest, FiltersThatAreNoConditionOnCodesAreRefused) {
    TComponent owner;
    TSindTrabMGR* s = TSindTrabMGR::CreateMgr(&owner, false);
    for (const std::string f : {"X.BDCODEMP = 1' or '1'='1", "X.BDCODEMP = 1 or 1 = (select count(*) from TEMPRESAS)",
                                "X.BDCODEMP in (select BDCODEMP from TEMPRESAS)", "X.BDCODEMP = 1; delete from TINDICES",
                                "X.BDCODEMP = 1) union select 1 from RDB$DATABASE --"}) {
        SCOPED_TRACE(f);
        for (int relatorio = 0; relatorio < 2; ++relatorio) {
            try {
                if (relatorio == 0)
                    s->getImpressaoContribuicaoSindical(f, "", 202403);
                else
                    s->getImpressContrSind_SomenteVerbaContrSind(f, "", 202403);
                ADD_FAILURE() << "accepted by report " << relatorio;
            } catch (const EFBError& e) {
                // The database's refusal in its own words, its name kept for a log.
                EXPECT_EQ(e.Message, "Filtro de empresa ou colaborador recusado: só são aceitas condições sobre "
                                     "códigos montadas pelo sistema.");
                EXPECT_EQ(e.ExceptionName, "E_KRH_FILTRO_RECUSADO");
            }
        }
        // Also as the employee filter behind a company filter.
        EXPECT_THROW(s->getImpressContrSind_SomenteVerbaContrSind("X.BDCODEMP = 1", StrTran(f, "BDCODEMP", "BDCODCOL"),
                                                                  202403),
                     Exception);
        EXPECT_THROW(s->getImpressaoContribuicaoSindical("", StrTran(f, "BDCODEMP", "BDCODCOL"), 202403), Exception);
    }
    // The multi-selection table of the screens stays a filter.
    EXPECT_TRUE(s->getImpressContrSind_SomenteVerbaContrSind(
        "X.BDCODEMP in (select T.BDCODEMP from TEMP_FILTRO_COLCON_REL T) or X.BDCODEMP = 2", "", 202403));
    EXPECT_EQ(Linhas(s), (std::vector<std::string>{kCarla1}));
}

// The sources the reports read, called directly: the stored payrolls by filter, month range and
// kind, the link in force at a month, and each flag of the contribution procedure.
TEST_F(ContribuicaoSindicalTest, SourcesAndFlagsOfTheProcedures) {
    Script({"insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN) values (2, 1, 202402)"});
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    auto Le = [&](const std::string& sql, const std::vector<const char*>& colunas) {
        q->CommandText(sql, 0);
        std::vector<std::string> v;
        for (q->First(); !q->Eof(); q->Next()) {
            std::string l;
            for (const char* c : colunas) l += (l.empty() ? "" : "/") + q->FN(c).AsString();
            v.push_back(l);
        }
        return v;
    };
    const std::vector<const char*> kFolha = {"BDCODEMP", "BDCODCOL", "BDREFFN"};
    struct Caso {
        std::string Sql;
        std::vector<std::string> Linhas;
    };
    for (const Caso& k : std::vector<Caso>{
             {"select * from KRHF_SP_TFOLHA_NORMAL(null, null, 202402, 202403, 1) order by 1, 2, 3",
              {"1/1/202402", "1/1/202403", "1/2/202402"}},
             {"select * from KRHF_SP_TFOLHA_NORMAL('colcon.bdcodemp = 2', null, null, null, 1)", {"2/1/202401"}},
             {"select * from KRHF_SP_TFOLHA_NORMAL('BDCODEMP = 2', null, null, null, 2)", {"2/1/202402"}},
             {"select * from KRHF_SP_TFOLHA_NORMAL('BDCODEMP = 2', null, null, null, 0) order by 3",
              {"2/1/202401", "2/1/202402"}},
             {"select * from KRHF_SP_TFOLHA_NORMAL('COLCON.BDCODEMP = 1', 'COLCON.BDCODCOL = 1', 202404, null, 1)",
              {"1/1/202404"}}}) {
        SCOPED_TRACE(k.Sql);
        EXPECT_EQ(Le(k.Sql, kFolha), k.Linhas);
    }
    const std::vector<const char*> kVinc = {"BDREFCOL", "BDCODSINTRAB"};
    EXPECT_EQ(Le("select * from SP_KRHF_TCOL_VINC_REF(1, 1, 202402)", kVinc), (std::vector<std::string>{"202301/5"}));
    EXPECT_EQ(Le("select * from SP_KRHF_TCOL_VINC_REF(1, 1, 202403)", kVinc), (std::vector<std::string>{"202403/6"}));
    EXPECT_TRUE(Le("select * from SP_KRHF_TCOL_VINC_REF(1, 1, 202212)", kVinc).empty());

    // Flags: only the month, without the RAIS card, only employees with a union, grouped, by name.
    const std::vector<const char*> kContr = {"BDCODEMP", "BDCODCOL", "BDREF", "CONTSIND", "CONTCONF", "BDCODSINTRAB"};
    for (const Caso& k : std::vector<Caso>{
             {"0,1,0,0,0", {"1/1/202401/30/0/5", "1/1/202403/31/0/6", "1/2/202402/20/0/5", "1/2/202403/22/4/5",
                            "2/1/202401/15/0/"}},
             {"1,1,0,0,0", {"1/1/202403/31/0/6", "1/2/202403/22/4/5"}},
             {"0,0,0,0,0", {"1/1/202401/30/0/5", "1/1/202403/31/0/6", "1/2/202402/20/0/5", "2/1/202401/15/0/"}},
             {"0,1,1,0,0", {"1/1/202401/30/0/5", "1/1/202403/31/0/6", "1/2/202402/20/0/5", "1/2/202403/22/4/5"}},
             {"0,1,0,1,0", {"1/1/202401/30/0/5", "1/1/202403/31/0/6", "1/2/202403/42/4/5", "2/1/202401/15/0/"}},
             {"0,0,0,0,1", {"1/1/202401/30/0/5", "1/1/202403/31/0/6", "1/2/202402/20/0/5", "2/1/202401/15/0/"}}}) {
        SCOPED_TRACE(k.Sql);
        const std::vector<std::string> v =
            Le("select * from SP_KRH_RETORNA_CONTR_SIND(null, null, 202403, " + k.Sql + ")", kContr);
        std::vector<std::string> limpo;
        for (std::string l : v) limpo.push_back(StrTran(StrTran(l, ".0000", ""), ",0000", ""));
        EXPECT_EQ(limpo, k.Linhas);
    }
    // By name: Bruno before Ana when renamed to come first.
    Script({"update KRH_EMP_TCOLCON_CAD set BDNOMCOL = 'Aaron' where BDCODEMP = 1 and BDCODCOL = 2"});
    EXPECT_EQ(Le("select * from SP_KRH_RETORNA_CONTR_SIND(null, null, 202402, 0,0,0,0,1)", {"BDCODCOL"}),
              (std::vector<std::string>{"2", "1", "1"}));
    Script({"delete from KRHF_EMP_TFOLHAINT"});
}
