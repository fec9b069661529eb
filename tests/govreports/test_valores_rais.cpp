// The values of the RAIS: the classification of pay items into the bases, the 13th salary
// between establishments, the checks of the company and its employees, and the statements of the
// employer union contributions, compared and run on the schema.
#include <gtest/gtest.h>

#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "govreports/RaisTeste.h"
#include "govreports/rais/uDadosEmpresa.h"
#include "govreports/rais/uKRH_EMP_TVALCONTRIBSINDPATMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class ValoresRaisTest : public DbTest {
protected:
    void TearDown() override {
        LimpaRais();
        Script({"delete from KRH_BASE_TVERBAS where BDCODVER > 100", "delete from KRH_BASE_TVERBAS_REF where BDCODVER > 100",
                "delete from KRHF_BASE_TSINDPATRONAL", "delete from TIMPOSTO"});
    }
    // The company object of an office, loaded.
    TDadosEmpresa* Carrega(TComponent& prDono, int prAno, int prCei = 0) {
        auto* drv = TExportaRaisMgr::CreateMgr(&prDono);
        drv->FInconsistencias = new TInconsistencias_QEV(drv);
        auto* esc = new TDadosEscritorio(drv);
        esc->SetCeiVinculado(prCei);
        esc->FCodCont = 12;
        esc->CarregaDadosEscritorio();
        esc->AddEmpresa(1, prAno, "");
        Drv = drv;
        return esc->FListEmp.Objects(0);
    }
    std::vector<std::string> Mensagens() const {
        std::vector<std::string> v;
        for (const auto& i : *Drv->FInconsistencias)
            v.push_back(std::to_string(int(i.Tipo)) + "|" + i.Mensagem);
        return v;
    }
    TExportaRaisMgr* Drv = nullptr;
};

TDadosColaboradorValor* Objeto(TDadosEmpresa* e, int prCol) {
    for (const auto& cc : e->FListCC)
        for (const auto& c : cc.second->FListColVal)
            if (c.second->FCodCol == prCol) return c.second;
    return nullptr;
}

}  // namespace

TEST_F(ValoresRaisTest, PayItemsGoToTheirRaisBaseByClassification) {
    EmpresaRais(1, 7, 12, "Empresa");
    struct Caso {
        const char* Classe;
        int TipoCodVer;
        const char* Base;   // the amount of the month that takes the 100.00
    };
    const Caso casos[] = {
        {"0.002.0.001", 0, "mes"},       {"4.001.0.001", 0, "adianta13"}, {"7.050.0.001", 0, "13"},
        {"0.601.0.001", 0, "c13"},       {"7.010.0.001", 0, "ferind"},    {"7.001.3.001", 0, "avprev"},
        {"5.001.0.001", 1, "13neg"},     {"0.004.0.001", 0, "mensal"},    {"0.004.0.101", 0, "sindical"},
    };
    int col = 1;
    for (const Caso& c : casos) {
        const std::string v = std::to_string(200 + col), k = std::to_string(col);
        Script({"insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (" + v + ", '" + c.Classe + "')",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDRAISVER, BDTIPOCODVER) values (" + v +
                    ", 200001, 'TRUE', " + std::to_string(c.TipoCodVer) + ")"});
        ColaboradoresRais(1, col, 1, 0);
        Script({"insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, " + k +
                ", 201903, " + v + ", 100)"});
        ++col;
    }
    // indemnified vacation and notice count in the month of a termination
    for (int ano : {2013, 2019}) {
        SCOPED_TRACE(ano);
        const std::string a = std::to_string(ano);
        Script({"update KRHF_EMP_TVERBAFN set BDREFFN = " + a + "03", "delete from KRH_EMP_TRESCISAO",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (1, 5, '03/20/" +
                    a + "', " + a + "03)",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (1, 6, '03/20/" +
                    a + "', " + a + "03)"});
        TComponent dono;
        TDadosEmpresa* e = Carrega(dono, ano);
        col = 1;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.Classe);
            TDadosColaboradorValor* o = Objeto(e, col++);
            ASSERT_NE(o, nullptr);
            const std::string b = c.Base;
            // union items count in the month's base too
            EXPECT_EQ(o->wMeses[3], Currency(b == "mes" || b == "mensal" || b == "sindical" ? 100 : 0));
            EXPECT_EQ(o->wAdianta13[3], Currency(b == "adianta13" ? 100 : 0));
            EXPECT_EQ(o->w13[3], Currency(b == "13" || b == "c13" ? 100 : b == "13neg" ? -100 : 0));
            EXPECT_EQ(o->wC13[3], Currency(b == "c13" ? 100 : 0));
            EXPECT_EQ(o->wFerInd[3], Currency(b == "ferind" ? 100 : 0));
            EXPECT_EQ(o->wAvPrevInd[3], Currency(b == "avprev" ? 100 : 0));
            EXPECT_EQ(o->wValMensalidade[3], Currency(b == "mensal" ? 100 : 0));
        }
    }
}

TEST_F(ValoresRaisTest, OptionTwoApportionsTheThirteenthByTheMonthsPay) {
    EmpresaRais(1, 7, 12, "Empresa");
    TComponent dono;
    TDadosEmpresa* e = Carrega(dono, 2019, 2);
    auto periodo = [&](int prCentro, int prTpcc, const char* prEntrada, Currency prNov) {
        TDadosColaboradoresRais d;
        d.FFichaFinanceira = tfRaisFN;
        d.FCodemp = 1;
        d.FCodcol = 5;
        d.FRef = 201911;
        d.FDataent = LeData(prEntrada, YYYYMMDD);
        d.FBraisfn = prNov;
        auto* cc = new TDadosCC(e);
        cc->FCodCentro = prCentro;
        cc->FCodCC = prTpcc;
        cc->FCeiVinculado = 2;
        cc->FAno = 2019;
        e->FListCC.Add(std::to_string(prCentro) + "." + std::to_string(prTpcc), cc);
        return cc->AddColaborador(d);
    };
    TDadosColaboradorValor* a = periodo(0, 0, "20190101", Currency(3000));
    TDadosColaboradorValor* b = periodo(1, 9, "20191115", Currency(1000));
    TDadosColaboradoresRais d13;
    d13.FCodemp = 1;
    d13.FCodcol = 5;
    d13.FRef = 201911;
    d13.FBrais13 = Currency(2000);
    d13.FRef13 = 201911;
    e->AddCadColaborador(d13);
    std::vector<TDadosColaboradorValor*> lista{a, b};
    e->TrataDatasColaborador(lista);
    EXPECT_EQ(a->w13[11], Currency(1500));
    EXPECT_EQ(b->w13[11], Currency(500));
    EXPECT_EQ(a->wDataSaida.Val, LeData("20191114", YYYYMMDD).Val);
    // rounding: the last period takes what the rounded shares leave
    for (auto* p : lista) p->w13[11] = Currency();
    a->wMeses[11] = Currency(1000);
    b->wMeses[11] = Currency(2000);
    e->FListCol.Objects(0)->w13[11] = Currency(1000);
    e->Trata13RateadoMes(lista);
    EXPECT_EQ(a->w13[11], Currency(333.33));
    EXPECT_EQ(b->w13[11], Currency(666.67));
    // a month in which no period is active: the last period receives it
    e->FListCol.Objects(0)->w13[11] = Currency();
    e->FListCol.Objects(0)->wRef13 = 201902;
    e->FListCol.Objects(0)->w13[2] = Currency(800);
    a->wDataSaida = LeData("20190131", YYYYMMDD);
    e->Trata13RateadoMes(lista);
    EXPECT_EQ(b->w13[2], Currency(800));
}

TEST_F(ValoresRaisTest, CompanyChecksGiveTheirMessagesAndFpas868SilencesTheCompany) {
    EmpresaRais(1, 7, 12, "Empresa");
    Script({"update TEMPRESAS_REF set BDEMAILEMP = null, BDFONEEMP = '(11) 98765-4321', BDCODNATJUR = 0",
            "update KRHF_BASE_TEMPRAIS set BDDATABASEEMP = 0",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (2, 'Outra', '12.345.678/0001-11')"});
    {
        TComponent dono;
        Carrega(dono, 2019);
        const std::string emp = "Empresa: 1 - Empresa";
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
        EXPECT_TRUE(TRaisEstado::FFPAS868);
        const std::vector<std::string> so868{"2|Empresa com FPAS 868 - Serviços domésticos não deve ser declarada."};
        EXPECT_EQ(Mensagens(), so868);
        e->AddErro("descartada");
        EXPECT_EQ(Mensagens(), so868);
        TRaisEstado::FFPAS868 = false;
    }
}

TEST_F(ValoresRaisTest, EmployerContributionStatementsAreTheOnesGivenAndTakeGuidesBeforeTypedValues) {
    EXPECT_EQ(TKRH_EMP_TVALCONTRIBSINDPATMGR::GetSQLSelectConsulta(1, 2019),
              " select val.bdcodemp, emp.bdnomemp, val.bdano, val.bdcod, tc.bddescricao, val.bdcodsinpat, "
              "sind.bddescsinpat, val.bdvalor  from KRH_EMP_TVALCONTRIBSINDPAT val  join ttipocontribsindpat tc on "
              "(val.bdcod = tc.bdcod)  join vw_tempresas_ref_join emp on (emp.bdcodemp = val.bdcodemp)  join "
              "krhf_base_tsindpatronal sind on (val.bdcodsinpat = sind.bdcodsinpat) where  val.bdcodemp = 1 and  "
              "val.bdano = 2019");
    const std::string w1 =
        "where val.bdcodemp = 1 and  val.BDREFERENCIA >= 201901 and val.BDREFERENCIA <= 201912 and  "
        "i.BDDOCARRECADACAO = 13 ";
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
    Script({"insert into KRHF_BASE_TSINDPATRONAL (BDCODSINPAT, BDCNPJSINPAT, BDDESCSINPAT) values (3, "
            "'33.444.555/0001-66', 'Sindicato patronal')",
            "insert into TIMPOSTO (BDCODIMP, BDDESCIMP, BDDOCARRECADACAO) values (50, 'GRCS', 13)",
            "insert into TIMPOSTO (BDCODIMP, BDDESCIMP, BDDOCARRECADACAO) values (51, 'Outro', 1)",
            "insert into KRH_EMP_TVALCONTRIBSINDPAT (BDCODEMP, BDCOD, BDANO, BDCODSINPAT, BDVALOR) values (1, 2, 2019, "
            "3, 300)",
            "insert into KRH_EMP_TVALCONTRIBSINDPAT (BDCODEMP, BDCOD, BDANO, BDCODSINPAT, BDVALOR) values (1, 4, 2019, "
            "3, 12.349)"});
    auto valor = [](TTipoContrSindPat prTipo) {
        std::unique_ptr<TKRH_EMP_TVALCONTRIBSINDPATMGR> m(TKRH_EMP_TVALCONTRIBSINDPATMGR::CreateMgr(nullptr, false));
        m->SelectConsulta(1, 2019);
        m->CarregaExportacao("val.bdcodemp = 1", 2019);
        return m->PossicionaTipoContrib(1, 2019, prTipo) ? m->FN("BDVALOR").AsCurrency() : Currency(-1);
    };
    EXPECT_EQ(valor(cspSindical), Currency(300));
    Script({"insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDREFERENCIA, BDVALOR, BDCODSINPAT) values (1, "
            "1, 50, 201903, 150, 3)",
            "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDREFERENCIA, BDVALOR, BDCODSINPAT) values (1, "
            "2, 50, 201904, 50, 3)",
            "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDREFERENCIA, BDVALOR, BDCODSINPAT) values (1, "
            "3, 51, 201905, 70, 3)",
            "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDREFERENCIA, BDVALOR, BDCODSINPAT) values (1, "
            "4, 50, 202001, 90, 3)"});
    EXPECT_EQ(valor(cspSindical), Currency(200));
    EXPECT_EQ(valor(cspConfederativa), Currency(12.349));
    EXPECT_EQ(valor(cspAssociativa), Currency(-1));
    // the record writes whole centavos, cut and not rounded, and zeros for a kind without value
    TComponent dono;
    TDadosEmpresa* e = Carrega(dono, 2019);
    TDadosBaseArquivo aux;
    int seq = 1;
    std::unique_ptr<TStringList> l(e->GetRegistros(seq, aux));
    const std::string r1 = (*l)[0];
    EXPECT_EQ(r1.substr(343, 23), "00000000000000000000000");
    EXPECT_EQ(r1.substr(366, 23), "33444555000166000020000");
    EXPECT_EQ(r1.substr(412, 23), "33444555000166000001234");
    EXPECT_EQ(r1[282], '1');   // no employee
}

TEST_F(ValoresRaisTest, LeaveAndServiceTakerStatementsRunOnTheSchema) {
    EmpresaRais(1, 7, 12, "Empresa");
    TComponent dono;
    TDadosEmpresa* e = Carrega(dono, 2019, 1);
    EXPECT_EQ(e->GetSQLSituacao(1, 5, true),
              "select sit.bdcodemp, sit.bdcodcol,  sit.bdcodsit, prep.bdcodmraissit, sit.bddatainisefip, "
              "sit.bddatainisit, sit.bddatafimsit from krh_emp_tsitcol sit left outer join krh_base_tprepsit prep on "
              "(sit.bdcodsit = prep.bdcodsit) where sit.bdcodemp = 1 and sit.bdcodcol = 5 and prep.BDCODMRAISSIT <> "
              "99 and ((extract(year from sit.bddatainisit) = 2019) or (extract(year from sit.bddatafimsit) = 2019) or "
              "(extract(year from sit.bddatainisit) < 2019 and ((sit.bddatafimsit is null) or (extract(year from "
              "sit.bddatafimsit) > 2019)))) order by bdcodemp, bdcodcol, bddatainisit");
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(e->GetSQLSituacao(1, 5, false), 0);
    EXPECT_TRUE(q->IsEmpty());
    EXPECT_NE(e->GetSqlCC().find(" where TPCC.BDCODCENTRO is null "), std::string::npos);
    e->CarregaCC();
    EXPECT_TRUE(e->FDaoCadCC->IsEmpty());
    e->SetCeiVinculado(0);
    EXPECT_EQ(e->GetSqlCC().rfind("select first 0 ", 0), 0u);
}
