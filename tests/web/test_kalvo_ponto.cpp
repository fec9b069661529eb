// The evaluation of a time sheet queued for the web product when the month is stored.
#include <gtest/gtest.h>

#include "time/PontoDb.h"
#include "web/uClassKalvoSocial_RH.h"

using namespace ondrel;
using namespace ondrel::teste;

class KalvoPontoTest : public PontoDbTest {
protected:
    void TearDown() override {
        Script({"delete from KRH_KALVO_APURACAO_PONTO"});
        PontoDbTest::TearDown();
    }
};

TEST_F(KalvoPontoTest, StoringAMonthQueuesItsEvaluation) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Batidas(D(2024, 3, 4), "08:00 12:00 13:00 19:00");
    Script(LinhasDoCenario(dados, {}, 202403));
    TComponent dono;
    TApuracaoPontoMirto p(&dono, 1, 1, "202403");
    p.CarregaPonto();
    p.pCalculaPonto(true);
    p.FApuraOficial = true;
    p.FMsgKalvo.Add("Apurado");
    ASSERT_TRUE(p.GravaPonto(opApuracao, true));
    TSQLMGRDoPool q;
    q->CommandText("select * from KRH_KALVO_APURACAO_PONTO", 0);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("BDORIGEM").AsString(), "Apuração manual");
    EXPECT_EQ(q->FieldByName("BDOFICIAL").AsString(), "TRUE");
    EXPECT_EQ(q->FieldByName("BDREFPONTO").AsInteger(), 202403);
    EXPECT_EQ(q->FieldByName("BDMENSAGENS").AsString(), "Apurado\n");
    EXPECT_TRUE(q->FieldByName("BDDATAPREVIA").IsNull());
    EXPECT_EQ(q->FieldByName("BDSTATUS").AsInteger(), 0);
}
