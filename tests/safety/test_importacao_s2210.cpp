// The S-2210 importer on the database: a signed file becomes an accident report with its agent,
// injured part and certificate; the same file twice, an identical re-import, a changed remark
// updating under the old number, a twin typed by hand and an excluded twin.
#include <gtest/gtest.h>

#include "safety/ImportacaoSSTFixture.h"
#include "safety/uLeituraXML2210_Mirto.h"
#include "safety/uUtil_LeituraXML_SST.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::test::importacaosst;

namespace {

// Builds S-2210 files, runs them through the importer and checks the rows, messages and generated
// events that come out. CorpoS2210 writes the event body, Arq saves it to a file, and Importa
// reads the files and commits when something is pending. The codes in the body match lookup rows
// inserted by SetUp, so the two have to change together. A stored report for the same employee and
// accident date is updated, skipped or passed over according to its content, its origin and its
// exclusion flag.
std::string CorpoS2210(int prSeq, const std::string& prObs, const std::string& prObito = "",
                       const std::string& prOrigem = "", const std::string& prCID = "S628") {
    // prSeq reaches only the Id and the receipt number is fixed, so bodies that differ in prSeq
    // alone describe the same accident. A date in prObito turns tpCat from 1 to 3 and indCatObito
    // from N to S, and adds dtObito; a receipt in prOrigem adds the catOrigem block. The texts are
    // pasted in unescaped, so a < or & in prObs would break the XML.
    return "<evtCAT Id=\"" + IdEvento(prSeq) + "\"><ideEvento><indRetif>1</indRetif><nrRecibo>1.1.0000000000000000042"
           "</nrRecibo><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>" + IdeEmpregador() +
           IdeVinculo("12345678909", "M-1") +
           "<cat><dtAcid>2019-03-10</dtAcid><tpAcid>1</tpAcid><hrAcid>0830</hrAcid><hrsTrabAntesAcid>0200"
           "</hrsTrabAntesAcid><tpCat>" + std::string(prObito.empty() ? "1" : "3") + "</tpCat><indCatObito>" +
           (prObito.empty() ? "N" : "S") + "</indCatObito>" + (prObito.empty() ? "" : "<dtObito>" + prObito + "</dtObito>") +
           "<indComunPolicia>S</indComunPolicia><codSitGeradora>200004300</codSitGeradora><iniciatCAT>1</iniciatCAT>"
           "<obsCAT>" + prObs + "</obsCAT><localAcidente><tpLocal>2</tpLocal><dscLocal>Fábrica</dscLocal><tpLograd>R"
           "</tpLograd><dscLograd>Rua das Flores</dscLograd><nrLograd>S/N</nrLograd><cep>01310100</cep><codMunic>3550308"
           "</codMunic><uf>SP</uf></localAcidente><parteAtingida><codParteAting>753030000</codParteAting><lateralidade>1"
           "</lateralidade></parteAtingida><agenteCausador><codAgntCausador>302010200</codAgntCausador></agenteCausador>"
           "<atestado><dtAtendimento>2019-03-10</dtAtendimento><hrAtendimento>0915</hrAtendimento><indInternacao>N"
           "</indInternacao><durTrat>3</durTrat><indAfast>S</indAfast><dscLesao>702000000</dscLesao><codCID>" + prCID +
           "</codCID><emitente><nmEmit>Dra Ana</nmEmit><ideOC>1</ideOC><nrOC>1234</nrOC><ufOC>SP</ufOC></emitente></atestado>" +
           (prOrigem.empty() ? "" : "<catOrigem><nrRecCatOrig>" + prOrigem + "</nrRecCatOrig></catOrigem>") +
           "</cat></evtCAT>";
}

class ImportacaoS2210 : public SafetyTest {
protected:
    // The base setup and CarregaCadastros come first because the last statement updates physician
    // 7, which has to exist by then. Each lookup row pairs an internal code with the code used in
    // the file: 200004300 becomes 4, 753030000 becomes 5, 302010200 becomes 6, 702000000 becomes 8
    // and S628 becomes 9. The expected rows in the tests contain these small numbers.
    void SetUp() override {
        SafetyTest::SetUp();
        CarregaCadastros();
        Script({"insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, 'São Paulo', 35, 3550308)",
                "insert into TLOGRADOURO (BDCODLOGR, BDSIGLALOGR, BDDESCLOGR) values (1, 'R', 'Rua')",
                "insert into TCAT_SITGERACTRAB (BDCODSITGER, BDCODSITGERESOC) values (4, 200004300)",
                "insert into TCAT_PCORPOATINGIDA (BDCODPCORPO, BDCODPCORPOESOC) values (5, 753030000)",
                "insert into TCAT_AGENTECAUSADOR (BDCODAGCAUSA, BDCODAGCAUSAESOC) values (6, 302010200)",
                "insert into TCAT_NATLESAO (BDCODNATLESAO, BDCODNATLESAOESOC) values (8, '702000000')",
                "insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID) values (9, 'S628')",
                "update KRH_BASE_TMEDICOS set BDORGAOCLASSE = 0 where BDCODMED = 7"});
        // GTEST_SKIP returns from SetUp and the test body does not run, but googletest still calls
        // TearDown, so the rows inserted above are removed all the same.
        if (PastaXSD().empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    }
    // Removes the details and lookup rows this fixture adds before handing over to the base class,
    // the reverse of the order in SetUp. Rows left behind would meet the same inserts in the next
    // test's SetUp.
    void TearDown() override {
        Script({"delete from KRH_EMP_TCAT_AGCAUSADOR", "delete from KRH_EMP_TCAT_PATINGIDAS",
                "delete from KRH_EMP_TCAT_ATESTADO", "delete from TCIDADE", "delete from TLOGRADOURO",
                "delete from TCAT_SITGERACTRAB", "delete from TCAT_PCORPOATINGIDA", "delete from TCAT_AGENTECAUSADOR",
                "delete from TCAT_NATLESAO", "delete from KRH_BASE_TDOENCAS", "delete from TUF"});
        SafetyTest::TearDown();
    }
    // Each call has its own list, cache and importer, so whatever a later call knows about an
    // earlier one comes from the database. Repeats inside one call are tested by passing the same
    // file twice. Returns the messages in the order they were added.
    std::vector<std::string> Importa(const std::vector<std::string>& prArquivos, bool* prPendentes = nullptr) {
        TInconsistencias_QEV lista;
        // Declared before the importer, which keeps a pointer to it; locals are destroyed in
        // reverse order, so the cache outlives its user.
        TUtil_LeituraXML_SST cache;
        cache.SetSelecaoEmp(std::vector<int>{1});
        TLeituraXML2210_Mirto imp(nullptr, &cache);
        imp.SetInconsistencias_QEV(&lista);
        for (const std::string& a : prArquivos) {
            // The bare file name is what appears in brackets at the end of the messages, as in
            // "(a.xml)", so the temporary folder never enters the expected texts.
            imp.SetArquivoAtu(std::filesystem::path(a).filename().string());
            imp.LerXML(a);
        }
        // Asked before Commit and kept, so the caller learns whether reading alone found something
        // to write.
        const bool p = imp.TemRegistroParaImportar();
        if (prPendentes) *prPendentes = p;
        if (p) {
            // The streamed text is evaluated only when the check fails, that is after Commit has
            // run, so it shows the last message in the list at that point. The Count test avoids
            // indexing an empty list.
            EXPECT_TRUE(imp.Commit()) << (lista.Count() ? lista.Item(lista.Count() - 1).Mensagem : "");
        }
        return Mensagens(lista);
    }
    // The column order here fixes the order of the fields in the joined string, so a column added
    // or moved changes the expected row in the first test too.
    std::vector<std::string> CATs() {
        return Consulta("select * from KRH_EMP_TCAT order by BDCHAVE",
                        {"BDCODCOL", "BDNRCAT", "BDTIPOCAT", "BDDATAACIDENTE", "BDDATAEMISSAO", "BDHORAACIDENTE",
                         "BDTIPOAFAST", "BDREGPOLICIAL", "BDCODSITGER", "BDMEDASSI", "BDLOCALACIDENTE",
                         "BDLOGRADLOCACID", "BDNUMLOCACID", "BDDESCACIDENTE", "BDCEPCAT", "BDCODCID", "BDDATAOBITO",
                         "BDCATORIGEM", "BDORIGEM"});
    }
    ArquivosSST Arq;
    EventosGerados Eventos;
};

// Follows one accident through three imports: the same file twice in one batch, the same file
// again in a new batch, and a second file with another remark. The table must hold a single report
// throughout.
TEST_F(ImportacaoS2210, ReportWithItsDetailsRepeatedIdenticalAndChanged) {
    const std::string a = Arq.Evento("a.xml", "evtCAT", CorpoS2210(1, "Queda d'água"));
    auto m = Importa({a, a});
    const auto cats = CATs();
    // Fatal on purpose, since the next check indexes the first row.
    ASSERT_EQ(cats.size(), 1u);
    // Several values are converted on the way in: tpCat 1 is stored as 0, 0830 as 08:30:00, the
    // house number S/N as 0, the postcode with its dash, and municipality 3550308 as city 1. The
    // two empty fields before the final 1 are the death date and the origin report, which this
    // file lacks.
    EXPECT_EQ(cats[0], "1|1.1.0000000000000000042|0|10/03/2019|10/03/2019|08:30:00|0|TRUE|4|7|6|Rua|0|Queda d'água|"
                       "01310-100|1|||1");
    // The key is given out during the import, so it is read back and built into the expectations
    // instead of being written as a constant.
    const std::string chave = Consulta("select BDCHAVE from KRH_EMP_TCAT", {"BDCHAVE"})[0];
    EXPECT_EQ(Consulta("select * from KRH_EMP_TCAT_AGCAUSADOR", {"BDCHAVE", "BDORDEM", "BDCODAGCAUSA"}),
              (std::vector<std::string>{chave + "|1|6"}));
    EXPECT_EQ(Consulta("select * from KRH_EMP_TCAT_PATINGIDAS", {"BDORDEM", "BDCODPCORPO", "BDLATERALIDADE"}),
              (std::vector<std::string>{"1|5|1"}));
    // Physician 7, disease 9 and injury 8 are the internal codes found through the lookup rows;
    // 0915 becomes 09:15 and the S and N flags become TRUE and FALSE.
    EXPECT_EQ(Consulta("select * from KRH_EMP_TCAT_ATESTADO", {"BDDTATEND", "BDHORAATEND", "BDINDINTERN", "BDDIASTRAT",
                                                               "BDAFASTDURANTE", "BDCODMED", "BDCODDOE", "BDCODNATLESAO"}),
              (std::vector<std::string>{"10/03/2019|09:15|FALSE|3|TRUE|7|9|8"}));
    EXPECT_EQ(m, (std::vector<std::string>{
                     "Registros importados Evento S-2210: Empresa 1, Colaborador 1, CAT " + chave + ", Data 10/03/2019. (a.xml)",
                     "Registros ignorados Evento S-2210: Já foi importado uma CAT em 10/03/2019. Empresa 1, Colaborador 1, "
                     "Código " + chave + ". (a.xml)"}));
    // One event for two readings of the file: the ignored repeat generates none.
    EXPECT_EQ(Eventos.Chamadas, (std::vector<std::string>{"0 1 1 " + chave + " 10/03/2019"}));
    // Identical: nothing pending.
    bool pendentes = true;
    // The flag starts as true, so the false checked next can only have been set by this import.
    m = Importa({a}, &pendentes);
    EXPECT_FALSE(pendentes);
    EXPECT_EQ(m, (std::vector<std::string>{"Registros ignorados Evento S-2210: Arquivo CAT idêntico. Já existe um "
                                           "lançamento no sistema com os mesmos dados informados. Verifique o arquivo ou "
                                           "exclua o lançamento no sistema para importa-lo novamente. Empresa 1, "
                                           "Colaborador 1, CAT " + chave + ". (a.xml)"}));
    // A changed remark updates the report under its number.
    Importa({Arq.Evento("b.xml", "evtCAT", CorpoS2210(2, "Queda de escada"))});
    // The select has no filter, so this also proves that no second report was inserted beside the
    // updated one.
    EXPECT_EQ(Consulta("select * from KRH_EMP_TCAT", {"BDCHAVE", "BDDESCACIDENTE"}),
              (std::vector<std::string>{chave + "|Queda de escada"}));
}

// Report 41 shares the file's accident date and is the one updated; report 40 has another date and
// serves only as the origin to link to.
TEST_F(ImportacaoS2210, UpdatedReportLosesWhatTheFileNoLongerHas) {
    // Stored from an earlier file, with a death date and an origin report.
    Script({"insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDNRCAT, BDTIPOCAT, BDDATAACIDENTE) values "
            "(1, 1, 40, '1.1.0000000000000000001', 0, '2019-01-01')",
            "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDTIPOCAT, BDDATAACIDENTE, BDDATAOBITO, BDCATORIGEM, "
            "BDORIGEM) values (1, 1, 41, 0, '2019-03-10', '2019-03-12', 40, 1)"});
    // This body has neither dtObito nor catOrigem, so the stored death date and the link to 40
    // have to be emptied, not kept.
    Importa({Arq.Evento("a.xml", "evtCAT", CorpoS2210(1, "x"))});
    EXPECT_EQ(Consulta("select * from KRH_EMP_TCAT where BDCHAVE = 41", {"BDDESCACIDENTE", "BDDATAOBITO", "BDCATORIGEM"}),
              (std::vector<std::string>{"x||"}));
    // A file naming the earlier receipt links to it.
    Importa({Arq.Evento("b.xml", "evtCAT", CorpoS2210(2, "y", "", "1.1.0000000000000000001"))});
    // The link holds the internal key 40, found by looking up the receipt in BDNRCAT, and not the
    // receipt itself.
    EXPECT_EQ(Consulta("select * from KRH_EMP_TCAT where BDCHAVE = 41", {"BDCATORIGEM"}), (std::vector<std::string>{"40"}));
}

// Report 50 has the file's employee and date but is marked as excluded. After the first import
// there are two reports, and the new one is then turned into a manual entry.
TEST_F(ImportacaoS2210, TwinsTypedByHandOrExcluded) {
    Script({"insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDTIPOCAT, BDDATAACIDENTE, BDORIGEM, BDEXCLUIDO) "
            "values (1, 1, 50, 0, '2019-03-10', 1, 'TRUE')"});
    const std::string a = Arq.Evento("a.xml", "evtCAT", CorpoS2210(1, "x"));
    // The excluded twin does not count: a new report.
    Importa({a});
    EXPECT_EQ(Consulta("select count(*) N from KRH_EMP_TCAT", {"N"}), (std::vector<std::string>{"2"}));
    // A twin typed by hand is left alone.
    Script({"update KRH_EMP_TCAT set BDORIGEM = 0 where BDCHAVE <> 50"});
    const std::string chave = Consulta("select BDCHAVE from KRH_EMP_TCAT where BDCHAVE <> 50", {"BDCHAVE"})[0];
    // The stored report still has the content of this very file, yet the message is the one for
    // manual entries and not the one for identical files: the origin is decided on first.
    EXPECT_EQ(Importa({a}), (std::vector<std::string>{"Registros ignorados Evento S-2210: CAT ignorada por já estar "
                                                      "cadastrada. Empresa 1, Colaborador 1, Código " + chave +
                                                      ", Data 10/03/2019, Tipo \"Início\", Origem \"Lançamento manual\". (a.xml)"}));
}

// The file's CID finds its disease whatever the form of either side, with or without the dot, in
// capitals or not; the certificate names the table's row, whose text stays in its own form. (A file
// with the dot is not one the schema takes: it is written unsigned, which the importer reads alike.)
TEST_F(ImportacaoS2210, CidFoundWithOrWithoutTheDotEitherSide) {
    // Tabela is the form stored in the disease table, Arquivo the form in the file, and Doenca the
    // code expected in the certificate. In the third case s61.0 and S610 both reduce to S610 and
    // match; in the last, S611 differs from S610 and the certificate gets 0.
    const struct {
        std::string Tabela, Arquivo, Doenca;
    } casos[] = {
        {"S61.0", "S610", "3"},
        {"S610", "S61.0", "3"},
        {"s61.0", "S610", "3"},
        {"S61.0", "s610", "3"},
        {"S61.1", "S610", "0"},
    };
    int seq = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tabela + " / " + c.Arquivo);
        // Every case uses the same employee and date, so a report left from the previous one would
        // be taken as its twin. Details go before the reports, and disease 3 is replaced by the
        // form under test.
        Script({"delete from KRH_EMP_TCAT_AGCAUSADOR", "delete from KRH_EMP_TCAT_PATINGIDAS",
                "delete from KRH_EMP_TCAT_ATESTADO", "delete from KRH_EMP_TCAT",
                "delete from KRH_BASE_TDOENCAS where BDCODDOE = 3",
                "insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID) values (3, '" + c.Tabela + "')"});
        ++seq;
        Importa({Arq.Grava("cid" + std::to_string(seq) + ".xml",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/"
                           "schema/evt/evtCAT/v_S_01_03_00\">" + CorpoS2210(seq, "x", "", "", c.Arquivo) + "</eSocial>")});
        EXPECT_EQ(Consulta("select BDCODDOE from KRH_EMP_TCAT_ATESTADO", {"BDCODDOE"}),
                  (std::vector<std::string>{c.Doenca}));
        // Matching must not rewrite the table: s61.0 is still in small letters with its dot
        // afterwards.
        EXPECT_EQ(Consulta("select BDCODTCID from KRH_BASE_TDOENCAS where BDCODDOE = 3", {"BDCODTCID"}),
                  (std::vector<std::string>{c.Tabela}));
    }
}

}  // namespace
