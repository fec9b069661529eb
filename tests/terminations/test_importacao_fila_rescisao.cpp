// Imported terminations checked record by record, the deletion of one termination, the web
// product's staging table, and the queue of forecasts calculated without a user.
#include <gtest/gtest.h>

#include <memory>

#include "framework/Forms.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPackagesUtil.h"
#include "framework/uProcessoMirto.h"
#include "terminations/RescisaoTest.h"
#include "terminations/uCalculoPrevRescAutomatico.h"
#include "terminations/uRescisaoDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Employee 1 has a contract and no termination, employee 2 is already terminated; both were
// admitted on 10 March 2021. The scripts' date columns take month/day/year, while StrToDate and
// the queue's text dates take day/month/year.
class ImportacaoRescisaoTest : public RescisaoTest {
protected:
    void SetUp() override {
        Script({"delete from KHRF_EMP_CALC_AUTO_PREV_RESC", "delete from KRHF_EMP_TFOLHANORMAL_PREV_RESC",
                "delete from KRHF_EMP_KALVO_RESCISAO"});
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 1, 0, "
                "'03/10/2021')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 2, 0, "
                "'03/10/2021')",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (2, 'Sem justa causa', 0)",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 2, 2, "
                "'05/01/2024')"});
    }
    // The errors the checks report for one record, in order.
    static std::vector<std::string> Erros(TRescisaoMGR& prMgr, int prEmp, int prCol, const std::string& prResc,
                                          const std::string& prNotif, int prPres) {
        // first 0 opens the table's columns without a row, so the appended record is the only one.
        // A date given as empty text is not set at all, which is how the check for a missing
        // notification is reached.
        prMgr.CommandText("select first 0 * from KRH_EMP_TRESCISAO", 0);
        prMgr.Append();
        prMgr.FN("BDCODEMP").SetAsInteger(prEmp);
        prMgr.FN("BDCODCOL").SetAsInteger(prCol);
        if (!prResc.empty()) prMgr.FN("BDDATARESCISAO").SetAsDateTime(StrToDate(prResc));
        if (!prNotif.empty()) prMgr.FN("BDDATANOTIF").SetAsDateTime(StrToDate(prNotif));
        prMgr.FN("BDCODPRES").SetAsInteger(prPres);
        TInconsistencias_QEV lista(nullptr);
        prMgr.GetInconsistenciaRegistroDAO(&lista);
        // The record is dropped, not posted, so when a later case meets the same employee again,
        // it is the manager's own list that remembers it and not the table.
        prMgr.Cancel();
        std::vector<std::string> r;
        for (int i = 0; i < lista.Count(); ++i) r.push_back(lista.Item(i).Mensagem);
        return r;
    }
};

}  // namespace

TEST_F(ImportacaoRescisaoTest, RecordChecksInOrder) {
    // One manager serves all the cases, and their order matters: the fourth fails only because the
    // third, with the same values, was checked before it.
    std::unique_ptr<TRescisaoMGR> m(TRescisaoMGR::CreateMgr(nullptr, trcNormal, true, true));
    using V = std::vector<std::string>;
    const std::string sem = "Já foi lançada uma rescisão para este colaborador!";
    struct Caso {
        const char* Nome;
        int Emp, Col;
        const char* Resc;
        const char* Notif;
        int Pres;
        V Erros;
    };
    // Company 0 stops the checks at once, whereas an unknown company lets them go on to employee,
    // notification and reason. The admission day itself, 10/03/2021, is accepted and the day
    // before, 09/03/2021, is not.
    const Caso casos[] = {
        {"company 0: only its own message", 0, 1, "", "", 0, {"Código da empresa não informado!"}},
        {"unknown company 99 still checks the rest", 99, 5, "10/03/2024", "", 7,
         {"Empresa informada não existe na base de dados!", "Colaborador informado não existe na base de dados!",
          "Data da notificação não informada!", "Motivo da rescisão não existe na base da dados!"}},
        {"on the admission day", 1, 1, "10/03/2021", "01/03/2021", 2, {}},
        {"the same employee twice in one import", 1, 1, "10/03/2021", "01/03/2021", 2, {sem}},
        {"already terminated, the day before the admission", 1, 2, "09/03/2021", "01/03/2021", 2,
         {sem, "A data de admissão não pode ser posterior a da rescisão!"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        EXPECT_EQ(Erros(*m, k.Emp, k.Col, k.Resc, k.Notif, k.Pres), k.Erros);
    }
    m->ClearListImp();
    EXPECT_EQ(Erros(*m, 1, 1, "10/03/2021", "01/03/2021", 2), V{}) << "a new import starts with an empty list";
    EXPECT_EQ(m->GetArrayCategoryIncParrent(), (V{"Empresa: 0", "Colaborador: 0"}));
}

TEST_F(ImportacaoRescisaoTest, DeletionStagingAndTheForecastQueue) {
    Script({"insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES) values (1, 2, 2)"});
    std::unique_ptr<TRescisaoMGR> previa(TRescisaoMGR::CreateMgr(nullptr, trcPrevia, true, false));
    SQLGravado sql;
    // The kind decides the table: employee 2 of company 1 has a row in both, and just the
    // preview's may go.
    previa->Delete_Rescisao(1, 2);
    EXPECT_EQ(sql.Ultimo(), "delete from KRH_EMP_TRESCISAO_PREVIA where BDCODEMP = 1 and BDCODCOL = 2");
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TRESCISAO"), "1") << "the final termination stays";

    std::unique_ptr<TRescisaoMGR> m(TRescisaoMGR::CreateMgr(nullptr, trcNormal, true, false));
    // The insert takes BDCODARQ and BDCODREG from the open row, so the select supplies them as the
    // constants 7 and 3. The 202405 in the text is the month of 05/01/2024, the termination date.
    m->CommandText("select RESC.*, 7 BDCODARQ, 3 BDCODREG from KRH_EMP_TRESCISAO RESC", 0);
    TStringList script;
    m->AddRegistroTemporarioKalvo(script);
    m->DeleteRegistrosTemporarioKalvo(script);
    ASSERT_EQ(script.Count(), 2);
    EXPECT_EQ(script[0], "insert into KRHF_EMP_KALVO_RESCISAO(BDCODEMP,BDCODCOL,BDREF,BDCODARQ,BDCODREG) values "
                         "(1,2,202405,7,3)");
    Script({script[0]});
    m->CarregaDadosTemporarioKalvo();
    EXPECT_EQ(m->RecordCount(), 1);

    struct Caso {
        const char* Processado;
        bool Existe;
    };
    // A null BDPROCESSADO counts as not yet processed, and upper or lower case makes no
    // difference. The table is emptied for each value because key 1 is used again.
    for (const Caso& k : {Caso{"null", true}, Caso{"'False'", true}, Caso{"'fAlSe'", true}, Caso{"'TRUE'", false}}) {
        SCOPED_TRACE(k.Processado);
        Script({"delete from KHRF_EMP_CALC_AUTO_PREV_RESC",
                std::string("insert into KHRF_EMP_CALC_AUTO_PREV_RESC (BDCHAVE, BDCODEMP, BDCODCOL, BDPROCESSADO) "
                            "values (1, 1, 1, ") + k.Processado + ")"});
        EXPECT_EQ(m->ExistePreviaRescisaoKALVO(1, 1), k.Existe);
    }
}

namespace {

// The host's forecast form: takes every request in turn, as the host would after calculating it.
int gFormsAbertos = 0;
// Created by its registered name and handed its request through IFormParamsObj. It calculates
// nothing and does not call Proximo, so the run stays on the first request until the test moves
// it.
class TfrCalculoIndPrevRescTeste : public TForm, public IFormParamsObj {
public:
    explicit TfrCalculoIndPrevRescTeste(TComponent* AOwner) : TForm(AOwner) {}
    void SetParamsObj(const std::vector<TObject*>&, int, int) override { ++gFormsAbertos; }
};

// notif is stored as text, which lets a date that does not exist, such as 31/02/2024, into the
// queue. erro goes in as given and needs its own quotes. The termination date is fixed at 5 April
// 2024.
std::string Pedido(int chave, int emp, int col, const std::string& notif, const std::string& erro = "'False'") {
    return "insert into KHRF_EMP_CALC_AUTO_PREV_RESC (BDCHAVE, BDCODEMP, BDCODCOL, BDCODPRES, BDQTDEDIASAVPREVTRAB, "
           "BDQTDEDIASAVPREVIND, BDDATANOTIFICACAO, BDDATARESCISAO, BDPROCESSADO, BDERRO) values (" +
           std::to_string(chave) + ", " + std::to_string(emp) + ", " + std::to_string(col) + ", 2, 0, 33, '" + notif +
           "', '05/04/2024', 'FALSE', " + erro + ")";
}

}  // namespace

TEST_F(ImportacaoRescisaoTest, ForecastRun) {
    int terminou = -1;
    // terminou stays at -1 until the hook is called and then holds the code passed to it.
    SetHookTerminaProcesso([&terminou](int prCodigo) { terminou = prCodigo; });
    RegisterClass("TfrCalculoIndPrevResc", [](TComponent* o) -> TComponent* { return new TfrCalculoIndPrevRescTeste(o); });
    gFormsAbertos = 0;

    // Employee 9 vanished; employee 1 has two requests; company 5 does not exist; one date is not a date.
    Script({Pedido(1, 1, 9, "05/03/2024"), Pedido(2, 1, 1, "05/03/2024"), Pedido(3, 1, 1, "06/03/2024"),
            Pedido(4, 5, 1, "05/03/2024"), Pedido(5, 1, 2, "31/02/2024"), Pedido(6, 1, 2, "05/03/2024", "'True'")});
    TCalculoPrevRescAutomatico* c = TCalculoPrevRescAutomatico::CalculoPrevRescAutomatico();
    EXPECT_EQ(c, TCalculoPrevRescAutomatico::CalculoPrevRescAutomatico()) << "one instance";
    c->Execute();
    // Execute sorts the queue out first: 1 (employee 9) and 4 (company 5) are deleted, 5 stays but
    // is marked as an error for its 31/02/2024, and 6 stays, having come in as one. That leaves 2
    // and 3 to calculate, with 2 as the current request.
    EXPECT_EQ(Valor("select list(BDCHAVE) from (select BDCHAVE from KHRF_EMP_CALC_AUTO_PREV_RESC order by BDCHAVE)"),
              "2,3,5,6");
    EXPECT_EQ(Valor("select BDERRO from KHRF_EMP_CALC_AUTO_PREV_RESC where BDCHAVE = 5"), "True");
    EXPECT_EQ(gFormsAbertos, 1);
    ASSERT_TRUE(c->tem());
    EXPECT_EQ(c->ChaveProc(), 2);
    EXPECT_EQ(c->DiasAviso(), 33);
    EXPECT_EQ(c->Motivo(), 2);
    EXPECT_EQ(c->DataNotificacao(), "05/03/2024");
    // The month of the notification: 05/03/2024 is 5 March.
    EXPECT_EQ(c->Ref(), "202403");

    // No forecast payroll: both requests of the employee fail with the message.
    c->DeletaAtual();
    // DeletaAtual keeps the rows and marks them by employee, not by key: the current request is 2,
    // yet 3 is changed too.
    EXPECT_EQ(Valor("select list(BDERRO || ':' || BDMSGERRO, '|') from KHRF_EMP_CALC_AUTO_PREV_RESC where BDCODCOL = 1"),
              "True:Prévia de rescisão importada com sucesso! Porém não foi possível realizar o cálculo.|"
              "True:Prévia de rescisão importada com sucesso! Porém não foi possível realizar o cálculo.");
    Script({"update KHRF_EMP_CALC_AUTO_PREV_RESC set BDERRO = 'False'",
            "insert into KRHF_EMP_TFOLHANORMAL_PREV_RESC (BDCODEMP, BDCODCOL, BDREFFN) values (1, 1, 202404)"});
    // With the errors cleared and a payroll row for 202404, the month of the termination date, the
    // same call now marks both requests as processed.
    c->DeletaAtual();
    EXPECT_EQ(Valor("select list(BDPROCESSADO) from KHRF_EMP_CALC_AUTO_PREV_RESC where BDCODCOL = 1"), "True,True");

    // The run holds 2 and 3, so two calls use them up. Reaching the end does not yet call the
    // hook; the next call does, with code 0.
    c->Proximo();
    c->Proximo();
    EXPECT_FALSE(c->tem());
    EXPECT_EQ(terminou, -1);
    c->Proximo();
    EXPECT_EQ(terminou, 0) << "the host was asked to end; the library ended nothing";

    // An empty queue opens no form, and the next Proximo hands over to the host.
    terminou = -1;
    gFormsAbertos = 0;
    Script({"delete from KHRF_EMP_CALC_AUTO_PREV_RESC"});
    c = TCalculoPrevRescAutomatico::CalculoPrevRescAutomatico();
    c->Execute();
    EXPECT_EQ(gFormsAbertos, 0);
    c->Proximo();
    EXPECT_EQ(terminou, 0);
    // The hook refers to terminou, a local of this test, so it has to be removed before the test
    // returns.
    SetHookTerminaProcesso(nullptr);
    UnRegisterClass("TfrCalculoIndPrevResc");
}
