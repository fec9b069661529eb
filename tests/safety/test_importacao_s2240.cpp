// The S-2240 importer on the database: a signed file becomes a PPP record with its agents, their
// equipment and requirements and the persons responsible; the equipment and physicians it names
// are found, completed or created; an admission after the condition's start refuses only its own
// file; an identical re-import writes nothing.
#include <gtest/gtest.h>

#include "safety/ImportacaoSSTFixture.h"
#include "safety/uLeituraXML2240_Mirto.h"
#include "safety/uUtil_LeituraXML_SST.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::test::importacaosst;

namespace {

// Builds the event body for one employee; prSeq goes into the event Id, so the two files of the
// test differ there too. The sector and activity texts carry line breaks on purpose. The first
// agent is filled in completely, with two pieces of equipment; the second has only its code and
// the two usage answers, which exercises the missing-tag path.
std::string CorpoS2240(int prSeq, const std::string& prCpf, const std::string& prMatricula) {
    return "<evtExpRisco Id=\"" + IdEvento(prSeq) + "\">" + IdeEvento() + IdeEmpregador() + IdeVinculo(prCpf, prMatricula) +
           "<infoExpRisco><dtIniCondicao>2019-03-10</dtIniCondicao><infoAmb><localAmb>1</localAmb><dscSetor>Setor\nA"
           "</dscSetor><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></infoAmb><infoAtiv><dscAtivDes>Solda\ne corte"
           "</dscAtivDes></infoAtiv>"
           "<agNoc><codAgNoc>01.01.001</codAgNoc><dscAgNoc>Ruído contínuo</dscAgNoc><tpAval>1</tpAval><intConc>85.5"
           "</intConc><limTol>85</limTol><unMed>1</unMed><tecMedicao>NHO-01</tecMedicao><epcEpi><utilizEPC>2</utilizEPC>"
           "<eficEpc>S</eficEpc><utilizEPI>2</utilizEPI><eficEpi>N</eficEpi><epi><docAval>CA-111</docAval></epi><epi>"
           "<docAval>CA-222</docAval></epi><epiCompl><medProtecao>S</medProtecao><condFuncto>N</condFuncto><usoInint>S"
           "</usoInint><przValid>S</przValid><periodicTroca>S</periodicTroca><higienizacao>N</higienizacao></epiCompl>"
           "</epcEpi></agNoc>"
           "<agNoc><codAgNoc>09.09.999</codAgNoc><epcEpi><utilizEPC>0</utilizEPC><utilizEPI>1</utilizEPI></epcEpi></agNoc>"
           "<respReg><cpfResp>12345678909</cpfResp><ideOC>1</ideOC><nrOC>1234</nrOC><ufOC>SP</ufOC></respReg>"
           "</infoExpRisco></evtExpRisco>";
}

class ImportacaoS2240 : public SafetyTest {
protected:
    void SetUp() override {
        SafetyTest::SetUp();
        CarregaCadastros();
        // One agent and one equipment exist beforehand, so the same file covers both outcomes:
        // CA-111 must be matched to code 3, while CA-222 must be created.
        Script({"insert into KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG) values (10, '01.01.001')",
                "insert into KSST_BASE_EPI (BDCODEPI, BDDOCUMENTO) values (3, 'CA-111')"});
        // Skipping comes last, after the inserts; gtest still runs TearDown after a skip in SetUp,
        // so the rows are removed.
        if (PastaXSD().empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    }
    void TearDown() override {
        // Rows that point to equipment are deleted before the equipment itself. Agent row 94 is
        // not inserted here and is left in place.
        Script({"delete from KSST_EMP_AGENTENOCIVO_EPI", "delete from KSST_EMP_AN_REQUISITOSEPI",
                "delete from KSST_BASE_EPI", "delete from KSST_BASE_AGNOCIVO where BDCODIGO <> 94", "delete from TUF"});
        SafetyTest::TearDown();
    }
    // Reads all the given files with one importer, then commits once, and returns the messages in
    // order. Importer, cache and list are new on each call, so a repeated file can be recognised
    // only by what the database holds.
    std::vector<std::string> Importa(const std::vector<std::string>& prArquivos, bool* prPendentes = nullptr) {
        TInconsistencias_QEV lista;
        TUtil_LeituraXML_SST cache;
        cache.SetSelecaoEmp(std::vector<int>{1});
        TLeituraXML2240_Mirto imp(nullptr, &cache);
        imp.SetInconsistencias_QEV(&lista);
        for (const std::string& a : prArquivos) {
            // The bare file name is set before each read because the messages end with it, as in
            // "(a.xml)".
            imp.SetArquivoAtu(std::filesystem::path(a).filename().string());
            imp.LerXML(a);
        }
        // Taken before Commit, so it tells what reading left to write; with nothing pending,
        // Commit is not called at all.
        const bool p = imp.TemRegistroParaImportar();
        if (prPendentes) *prPendentes = p;
        if (p) {
            EXPECT_TRUE(imp.Commit());
        }
        return Mensagens(lista);
    }
    ArquivosSST Arq;
    EventosGerados Eventos;
};

TEST_F(ImportacaoS2240, RecordWithAgentsEquipmentRequirementsAndPersons) {
    // Employee 4 was admitted after the condition's start: his file alone is refused.
    const std::string tarde = Arq.Evento("tarde.xml", "evtExpRisco", CorpoS2240(1, "11144477735", "R-4"));
    // Read after the refused file in the same run, which shows that a refusal does not stop the
    // files that follow.
    const std::string a = Arq.Evento("a.xml", "evtExpRisco", CorpoS2240(2, "12345678909", "M-1"));
    const auto m = Importa({tarde, a});
    const auto ppp = Consulta("select * from KSST_EMP_CONDAMB", {"BDCODCOL", "BDCHAVE", "BDDATAINI", "BDDESCATI",
                                                                 "BDLOCALTRAB", "BDTOMADOR", "BDDESCSETOR", "BDORIGEM"});
    // Fatal on purpose: the lines below index the first row.
    ASSERT_EQ(ppp.size(), 1u);
    // The import assigns the key, so it is read back and reused in the expected rows, call and
    // messages.
    const std::string chave = Consulta("select BDCHAVE from KSST_EMP_CONDAMB", {"BDCHAVE"})[0];
    EXPECT_EQ(ppp[0], "1|" + chave + "|10/03/2019|Solda e corte|1||Setor A|1");
    // Usage answers are stored one higher than in the file (0, 1, 2 become 1, 2, 3); effectiveness
    // S, N or absent becomes 1, 2 or 0. The second agent's code is stored as 0.
    EXPECT_EQ(Consulta("select * from KSST_EMP_AGENTENOCIVO order by BDORDEM",
                       {"BDORDEM", "BDCODAG", "BDOBSERVACAO", "BDTIPOAVALIACAO", "BDINTENSIDADE", "BDTOLERANCIA",
                        "BDCODUNI", "BDTECNICAUTIL", "BDUTILIZAEPC", "BDEPCEFICAZES", "BDUTILIZAEPI", "BDEPIEFICAZES"}),
              (std::vector<std::string>{"1|10|Ruído contínuo|1|85,5|85|1|NHO-01|3|1|3|2", "2|0||0|||||1|0|2|0"}));
    // The new code is also read back; at(0) throws if no equipment was created. The ordering below
    // expects it to be above 3.
    const std::string novoEpi = Consulta("select BDCODEPI from KSST_BASE_EPI where BDCODEPI <> 3", {"BDCODEPI"}).at(0);
    EXPECT_EQ(Consulta("select * from KSST_BASE_EPI order by BDCODEPI", {"BDCODEPI", "BDDOCUMENTO"}),
              (std::vector<std::string>{"3|CA-111", novoEpi + "|CA-222"}));
    // BDORDEM is the agent's position and BDORDEMEPI the equipment's within it; the second agent,
    // without equipment, gets no row.
    EXPECT_EQ(Consulta("select * from KSST_EMP_AGENTENOCIVO_EPI order by BDORDEMEPI", {"BDORDEM", "BDORDEMEPI", "BDCODEPI"}),
              (std::vector<std::string>{"1|1|3", "1|2|" + novoEpi}));
    // Requirements: set for the agent that uses equipment, the key alone for the other.
    EXPECT_EQ(Consulta("select * from KSST_EMP_AN_REQUISITOSEPI order by BDORDEM",
                       {"BDORDEM", "BDPROTCOLETIVA", "BDCONDFUNC", "BDUSOININTERRUPTO", "BDPRAZOVALIDADE",
                        "BDPERIODICTROCA", "BDHIGIENIZACAO"}),
              (std::vector<std::string>{"1|1|2|1|1|1|2", "2||||||"}));
    // The responsible person is physician 7, found by his number and completed with CPF and council.
    EXPECT_EQ(Consulta("select * from KSST_EMP_RESPREGAMB", {"BDORDEM", "BDCODRESP"}), (std::vector<std::string>{"1|7"}));
    // A single row proves no second physician was created. The CPF is stored with punctuation, and
    // council 1 in the file becomes 0.
    EXPECT_EQ(Consulta("select * from KRH_BASE_TMEDICOS", {"BDCODMED", "BDCPFMED", "BDORGAOCLASSE"}),
              (std::vector<std::string>{"7|123.456.789-09|0"}));
    // One call for two files: the refused one generates no event.
    EXPECT_EQ(Eventos.Chamadas, (std::vector<std::string>{"2 1 1 " + chave + " 10/03/2019"}));
    // The refusal must come first and the success last; other messages may stand between them.
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[0], "Registros não importados Evento S-2240: Colaborador 4 - Ritada empresa 1 - Empresa Um, está com data "
                    "de admissão posterior a data do início da condição do lançamento PPP. Para prosseguir com a "
                    "importação verifique o lançamento e informe a data correta do evento. (tarde.xml)");
    EXPECT_EQ(m.back(), "Registros importados Evento S-2240: Empresa 1, Colaborador 1, PPP " + chave + ", Data 10/03/2019. (a.xml)");
    // Again: identical, nothing pending.
    bool pendentes = true;
    // Starting from true, the flag can turn false only through Importa. The whole list is
    // compared, so the ignored notice must be the only message.
    EXPECT_EQ(Importa({a}, &pendentes),
              (std::vector<std::string>{"Registros ignorados Evento S-2240: Arquivo PPP idêntico. Já existe um lançamento "
                                        "no sistema com os mesmos dados informados. Verifique o arquivo ou exclua o "
                                        "lançamento no sistema para importa-lo novamente. Empresa 1, Colaborador 1, PPP " +
                                        chave + ". (a.xml)"}));
    EXPECT_FALSE(pendentes);
}

}  // namespace
