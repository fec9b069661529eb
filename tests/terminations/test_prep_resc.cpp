// The termination settings' listings and selection, the notice-type and withdrawal-code lookups,
// and the texts and combos of the settings' enumerations (texts compared and run on the schema).
#include <gtest/gtest.h>

#include <memory>

#include "contract/uPrepRescDBMGR.h"
#include "framework/StdCtrls.h"
#include "terminations/RescisaoTest.h"
#include "terminations/uKRH_BASE_TAVISOPREVIODBMGR.h"
#include "terminations/uSaqueDBMGR.h"
#include "terminations/uUtilPrepRescisao.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class PrepRescTest : public RescisaoTest {
protected:
    void SetUp() override {
        // Setting 1 a termination with every code described, 2 one whose movement type is null,
        // 3 a transfer.
        Script({"insert into KRH_BASE_TSAQUE (BDCODSAQUE, BDDESCSAQUE) values (1, 'Despedida sem justa causa')",
                "insert into KRH_BASE_TSAQUE (BDCODSAQUE, BDDESCSAQUE) values (2, 'Término de contrato')",
                "insert into KRH_BASE_TMOTFGTS (BDCODMFG, BDCODSEFMFG, BDDESCMFG) values (5, 'I1', 'Sem justa causa')",
                "insert into KRH_BASE_TMOTCAGED (BDCODMCAG, BDDESCMCAGED) values (31, 'Dispensa sem justa causa')",
                "insert into KRH_BASE_TMOTRAIS (BDCODMRAIS, BDDESCMRAIS) values (11, 'Sem justa causa')",
                "insert into KRH_BASE_THOMOLOGANET (BDCODHNET, BDSIGLAHNET, BDDESCHNET) values (2, 'SJ2', 'Despedida')",
                "insert into KRH_BASE_TMOTESOCIAL_RESC (BDCODMOTESRESC, BDDESCMOTESRESC) values (2, 'Rescisão sem "
                "justa causa')",
                "insert into KRH_BASE_TMOTRESC_ES_DOM (BDCODMOTESDOM, BDDESCMOTESDOM) values (7, 'Dispensa doméstica')",
                "insert into KRH_BASE_TMOTESOCIAL_ENT (BDCODMOTESENT, BDDESCMOTESENT) values (2, 'Transferência')",
                "insert into TREPOSITORIO (BDCODREP, BDDESCREP, BDTIPREP) values (4, 'Termo de rescisão', 3)",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDINIPRES, BDAVPREPRES, BDCODSAQUE, "
                "BDCODMFG, BDCODMCAG, BDCODMRAIS, BDCODHNET, BDCODMOTESRESC, BDCODMOTESDOM, BDCODREP, BDGRRFPRES, "
                "BDJCPRES, BDPERCMULTAFGTS) values (1, 'Sem justa causa', 0, 1, 0, 1, 5, 31, 11, 2, 2, 7, 4, 1, "
                "'FALSE', 40)",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDINIPRES, BDCODSAQUE) values (2, 'Término', 0, "
                "2)",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDCODMOTESENT) values (3, "
                "'Transferência', 1, 2)"});
    }
    void TearDown() override {
        Script({"delete from KRH_BASE_TSAQUE", "delete from KRH_BASE_TMOTFGTS", "delete from KRH_BASE_TMOTCAGED",
                "delete from KRH_BASE_TMOTRAIS", "delete from KRH_BASE_THOMOLOGANET",
                "delete from KRH_BASE_TMOTESOCIAL_RESC", "delete from KRH_BASE_TMOTRESC_ES_DOM",
                "delete from KRH_BASE_TMOTESOCIAL_ENT", "delete from TREPOSITORIO", "delete from KRH_BASE_TAVISOPREVIO"});
        RescisaoTest::TearDown();
    }
    static std::vector<int> Codigos(TDAOFactory* m, const char* prCampo) {
        std::vector<int> v;
        for (m->First(); !m->Eof(); m->Next()) v.push_back(m->FN(prCampo).AsInteger());
        return v;
    }
};

}  // namespace

TEST_F(PrepRescTest, ListingsOfEverySettingAndOfTheTerminationsOnly) {
    std::unique_ptr<TPrepRescMGR> m(TPrepRescMGR::CreateMgr(nullptr, false));
    SQLGravado sql;
    m->getConsultaPrepMovimentacao();
    EXPECT_EQ(
        sql.Ultimo(),
        "select PRES.BDCODPRES, PRES.BDDESCPRES, PRES.BDINIPRES, PRES.BDAVPREPRES, PRES.BDDIASAVPREPRES, "
        "PRES.BDCODSAQUE, SAQ.BDDESCSAQUE, PRES.BDCODMFG, MFG.BDDESCMFG, PRES.BDCODMCAG, MCAG.BDDESCMCAGED, "
        "PRES.BDCODMRAIS, MRAIS.BDDESCMRAIS, PRES.BDGRRFPRES, PRES.BDJCPRES, PRES.BDINDFER13, PRES.BDESTPRES, "
        "PRES.BDMULTAPRES, PRES.BDMULTA10PRES, PRES.BDTERMCONTRPRES, PRES.BDCODHNET, HNET.BDSIGLAHNET, "
        "HNET.BDDESCHNET, PRES.BDCODMOTESRESC, MOT.BDDESCMOTESRESC, PRES.BDPADRAO, PRES.BDTIPOMOV, "
        "PRES.BDDIASPAGPRES, PRES.BDEMITESD, PRES.BDCODMOTESDOM, PRES.BDCODMOTESENT, ESD.BDDESCMOTESDOM, "
        "ENT.BDDESCMOTESENT , PRES.BDPERCMULTAFGTS, PRES.BDPERCMULTAFGTSCS from KRH_BASE_TPREPRESC PRES left outer "
        "join KRH_BASE_TSAQUE SAQ on (PRES.BDCODSAQUE  = SAQ.BDCODSAQUE) left outer join KRH_BASE_TMOTFGTS MFG on "
        "(PRES.BDCODMFG = MFG.BDCODMFG) left outer join KRH_BASE_TMOTCAGED MCAG on (PRES.BDCODMCAG = MCAG.BDCODMCAG) "
        "left outer join KRH_BASE_TMOTRAIS MRAIS on (PRES.BDCODMRAIS = MRAIS.BDCODMRAIS) left outer join "
        "KRH_BASE_THOMOLOGANET HNET on (HNET.BDCODHNET = PRES.BDCODHNET) left outer join KRH_BASE_TMOTESOCIAL_RESC "
        "MOT on (MOT.BDCODMOTESRESC = PRES.BDCODMOTESRESC) left outer join KRH_BASE_TMOTRESC_ES_DOM ESD on "
        "(ESD.BDCODMOTESDOM = PRES.BDCODMOTESDOM) left outer join KRH_BASE_TMOTESOCIAL_ENT ENT on "
        "(ENT.BDCODMOTESENT = PRES.BDCODMOTESENT) order by PRES.BDCODPRES");
    EXPECT_EQ(Codigos(m.get(), "BDCODPRES"), (std::vector<int>{1, 2, 3}));
    m->First();
    EXPECT_EQ(m->FN("BDDESCSAQUE").AsString(), "Despedida sem justa causa");
    EXPECT_EQ(m->FN("BDDESCMFG").AsString(), "Sem justa causa");
    EXPECT_EQ(m->FN("BDDESCMCAGED").AsString(), "Dispensa sem justa causa");
    EXPECT_EQ(m->FN("BDSIGLAHNET").AsString(), "SJ2");
    EXPECT_EQ(m->FN("BDDESCMOTESRESC").AsString(), "Rescisão sem justa causa");
    EXPECT_EQ(m->FN("BDDESCMOTESDOM").AsString(), "Dispensa doméstica");
    m->Last();
    EXPECT_EQ(m->FN("BDDESCMOTESENT").AsString(), "Transferência");

    // A null movement type is a termination; the transfer is left out.
    m->getConsultaPrepRecisao();
    EXPECT_EQ(
        sql.Ultimo(),
        "select PRES.BDCODPRES, PRES.BDDESCPRES, PRES.BDINIPRES, PRES.BDAVPREPRES, PRES.BDDIASAVPREPRES, "
        "PRES.BDCODSAQUE, SAQ.BDDESCSAQUE, PRES.BDCODMFG, MFG.BDCODSEFMFG, MFG.BDDESCMFG, PRES.BDCODMCAG, "
        "MCAG.BDDESCMCAGED, PRES.BDCODMRAIS, MRAIS.BDDESCMRAIS, PRES.BDGRRFPRES, PRES.BDJCPRES, PRES.BDINDFER13, "
        "PRES.BDESTPRES, PRES.BDMULTAPRES, PRES.BDMULTA10PRES, PRES.BDTERMCONTRPRES, PRES.BDCODHNET, "
        "HNET.BDSIGLAHNET, HNET.BDDESCHNET, PRES.BDPADRAO, PRES.BDPERCMULTAFGTS, PRES.BDPERCMULTAFGTSCS from "
        "KRH_BASE_TPREPRESC PRES left outer join KRH_BASE_TSAQUE SAQ on (PRES.BDCODSAQUE  = SAQ.BDCODSAQUE) left "
        "outer join KRH_BASE_TMOTFGTS MFG on (PRES.BDCODMFG = MFG.BDCODMFG) left outer join KRH_BASE_TMOTCAGED MCAG "
        "on (PRES.BDCODMCAG = MCAG.BDCODMCAG) left outer join KRH_BASE_TMOTRAIS MRAIS on (PRES.BDCODMRAIS = "
        "MRAIS.BDCODMRAIS) left outer join KRH_BASE_THOMOLOGANET HNET on (HNET.BDCODHNET = PRES.BDCODHNET) where "
        "coalesce(BDTIPOMOV,0) = 0 order by PRES.BDCODPRES");
    EXPECT_EQ(Codigos(m.get(), "BDCODPRES"), (std::vector<int>{1, 2}));
    m->First();
    EXPECT_EQ(m->FN("BDCODSEFMFG").AsString(), "I1");
}

TEST_F(PrepRescTest, CalculationSelectOfOneSettingOrOfAll) {
    std::unique_ptr<TPrepRescMGR> m(TPrepRescMGR::CreateMgr(nullptr, false));
    SQLGravado sql;
    const std::string wCabeca =
        "SELECT PREPRESC.*, REP.BDDESCREP, REP.BDTIPREP, ES.BDDESCMOTESRESC, ESD.BDDESCMOTESDOM FROM "
        "KRH_BASE_TPREPRESC PREPRESC LEFT OUTER JOIN TREPOSITORIO REP ON PREPRESC.BDCODREP = REP.BDCODREP  LEFT "
        "OUTER JOIN KRH_BASE_TMOTESOCIAL_RESC ES ON ES.BDCODMOTESRESC = PREPRESC.BDCODMOTESRESC  LEFT OUTER JOIN "
        "KRH_BASE_TMOTRESC_ES_DOM ESD ON ESD.BDCODMOTESDOM = PREPRESC.BDCODMOTESDOM ";
    m->Select_Calc(1);
    EXPECT_EQ(sql.Ultimo(), wCabeca + " WHERE BDCODPRES = 1");
    ASSERT_EQ(m->RecordCount(), 1);
    // What the termination entry reads from the opened row.
    EXPECT_EQ(m->GetINIPRES(), 1);
    EXPECT_EQ(m->GetAVPREPRES(), 0);
    EXPECT_EQ(m->GetGRRFPRES(), 1);
    EXPECT_EQ(m->GetCODSAQUE(), 1);
    EXPECT_FALSE(m->GetJCPRES_Bool());
    EXPECT_EQ(m->FN("BDDESCREP").AsString(), "Termo de rescisão");
    EXPECT_EQ(m->FN("BDTIPREP").AsInteger(), 3);
    EXPECT_EQ(m->FN("BDDESCMOTESDOM").AsString(), "Dispensa doméstica");

    m->Select_Calc(0);
    EXPECT_EQ(sql.Ultimo(), wCabeca);
    EXPECT_EQ(m->RecordCount(), 3);
}

TEST_F(PrepRescTest, NoticeTypeAndWithdrawalCodeLookups) {
    TComponent o;
    struct Caso {
        const char* Nome;
        TDAOFactory* Mgr;
        const char* Modulo;
        TTypePost Post;
    };
    const Caso casos[] = {
        {"notice, editing", TKRH_BASE_TAVISOPREVIOMGR::CreateMgr(&o, true), "dmRHCadastro", tpTable},
        {"notice, first0 editing", TKRH_BASE_TAVISOPREVIOMGR::CreateMgrFirst0(&o, true), "dmRHCadastro", tpFirst0},
        {"notice, first0 query", TKRH_BASE_TAVISOPREVIOMGR::CreateMgrFirst0(&o, false), "dmRHConsulta", tpFirst0},
        {"withdrawal, query", TSaqueMGR::CreateMgr(&o, false), "dmRHConsulta", tpTable},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
    }
    EXPECT_EQ(casos[0].Mgr->DataSetName(), "tbKRH_BASE_TAVISOPREVIO");
    EXPECT_EQ(casos[0].Mgr->TableName(), "KRH_BASE_TAVISOPREVIO");
    EXPECT_EQ(casos[3].Mgr->DataSetName(), "tbSaque");
    EXPECT_EQ(casos[3].Mgr->TableName(), "KRH_BASE_TSAQUE");

    Script({"insert into KRH_BASE_TAVISOPREVIO (BDCODAVP, BDDESCPAVP) values (2, 'Trabalhado')",
            "insert into KRH_BASE_TAVISOPREVIO (BDCODAVP, BDDESCPAVP) values (1, 'Indenizado')"});
    auto* avp = static_cast<TKRH_BASE_TAVISOPREVIOMGR*>(casos[2].Mgr);
    SQLGravado sql;
    avp->SelectConsulta();
    EXPECT_EQ(sql.Ultimo(), "select BDCODAVP, BDDESCPAVP from KRH_BASE_TAVISOPREVIO order by BDCODAVP");
    EXPECT_EQ(Codigos(avp, "BDCODAVP"), (std::vector<int>{1, 2}));
    avp->Select_Edit(2);
    EXPECT_EQ(sql.Ultimo(), "select BDCODAVP, BDDESCPAVP from KRH_BASE_TAVISOPREVIO where BDCODAVP = 2");
    EXPECT_EQ(avp->GetDESCPAVP(), "Trabalhado");

    auto* saq = static_cast<TSaqueMGR*>(casos[3].Mgr);
    saq->getConsultaSaque();
    EXPECT_EQ(sql.Ultimo(), "select BDCODSAQUE, BDDESCSAQUE from KRH_BASE_TSAQUE order by BDCODSAQUE");
    EXPECT_EQ(Codigos(saq, "BDCODSAQUE"), (std::vector<int>{1, 2}));
    saq->First();
    EXPECT_EQ(saq->GetDESCSAQUE(), "Despedida sem justa causa");
}

TEST(UtilPrepRescisao, TextsAndCombosOfTheSettingsEnumerations) {
    using uUtilPrepRescisao::TPrepResc;
    const std::pair<int, const char*> grrf[] = {{0, "GFD Mensal / Exportar para SEFIP"},
                                                {1, "GFD Rescisório / Exportar para GRRF"},
                                                {2, "GFD Rescisório / Exportar para SEFIP e GRRF"},
                                                {3, ""},
                                                {7, ""},
                                                {-1, ""}};
    for (const auto& [v, t] : grrf) {
        SCOPED_TRACE(v);
        EXPECT_EQ(TPrepResc::GetDescGRRF(v), t);
    }
    EXPECT_EQ(TPrepResc::GetDescAvPrevio(aprIndenizado), "Indenizado");
    EXPECT_EQ(TPrepResc::GetDescAvPrevio(aprDispensado), "Dispensado");
    EXPECT_EQ(TPrepResc::GetDescIniciativa(iprEmpresa), "Empresa");
    EXPECT_EQ(TPrepResc::GetDescIniciativa(iprAcordo), "Acordo");
    EXPECT_EQ(TPrepResc::GetDescTipoMovimentacao(0), "Rescisão");
    EXPECT_EQ(TPrepResc::GetDescTipoMovimentacao(1), "Transferência");
    EXPECT_EQ(TPrepResc::GetDescTipoMovimentacao(5), "Não informado");

    TComboBox c;
    c.Items().Add("antigo");
    TPrepResc::SetComboGRRF(&c);
    ASSERT_EQ(c.Items().Count(), 3);
    EXPECT_EQ(c.ItemIndex(), 0);
    EXPECT_EQ(c.Items()[2], "GFD Rescisório / Exportar para SEFIP e GRRF");
    TPrepResc::SetComboAvPrevio(&c);
    EXPECT_EQ(c.Items().Count(), 5);
    EXPECT_EQ(c.ItemIndex(), 0);
    EXPECT_EQ(c.Text(), "Indenizado");
    TPrepResc::SetComboIniciativa(&c);
    EXPECT_EQ(c.Items().Count(), 3);
    EXPECT_EQ(c.Text(), "Colaborador");
}
