// The lookups the TXT import makes of its texts: cities by name and state, states, the country of
// a RAIS nationality and street types; each distinct text read once, texts bound as they come.
#include <gtest/gtest.h>

#include <memory>

#include "framework/uCidadeMGR.h"
#include "framework/uLogradouroMGR.h"
#include "framework/uPaisMGR.h"
#include "framework/uStringListReader.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class ConsultasImportacaoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into TUF (BDCODUF, BDSIGLAUF, BDDESCUF) values (42, 'SC', 'Santa Catarina')",
                "insert into TUF (BDCODUF, BDSIGLAUF, BDDESCUF) values (35, 'SP', 'São Paulo')",
                "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (4202404, 'BLUMENAU', 42)",
                "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (4205001, 'SAO MIGUEL D''OESTE', 42)",
                "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (3550308, 'SAO PAULO', 35)",
                "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDCODRAIS) values (105, 'Brasil', 10)",
                "insert into TLOGRADOURO (BDCODLOGR, BDDESCLOGR, BDSIGLALOGR) values (1, 'Rua', 'R')",
                "insert into TLOGRADOURO (BDCODLOGR, BDDESCLOGR, BDSIGLALOGR) values (2, 'Avenida', 'AV')"});
    }
};

}  // namespace

TEST_F(ConsultasImportacaoTest, CitiesAndStates) {
    std::unique_ptr<TCidadeMGR> c(TCidadeMGR::CreateMgr(nullptr, false));
    struct Caso {
        const char* Cidade;
        const char* UF;
        int Codigo;
    };
    for (const Caso& k : {Caso{"Blumenau ", "sc", 4202404}, Caso{"SAO MIGUEL D'OESTE", "SC", 4205001},
                          Caso{"SAO PAULO", "SC", 0}, Caso{"", "SP", 0}, Caso{"X' or 1=1 --", "SC", 0}}) {
        SCOPED_TRACE(k.Cidade);
        EXPECT_EQ(c->GetCodigoCidade(k.Cidade, k.UF), k.Codigo);
    }
    EXPECT_EQ(c->GetCodUFSigla(" sp"), 35);
    EXPECT_EQ(c->GetCodUFSigla("XX"), 0);
    // one statement per distinct text, however many lines repeat it
    SQLGravado sql;
    for (int i = 0; i < 50; ++i) {
        c->GetCodigoCidade("BLUMENAU", "SC");
        c->GetCodigoCidade("Joinville", "SC");
        c->GetCodUFSigla("SC");
    }
    EXPECT_EQ(sql.Textos().size(), 2u);   // Joinville and SC; Blumenau was read before
}

TEST_F(ConsultasImportacaoTest, CountryAndStreetType) {
    std::unique_ptr<TPaisMGR> p(TPaisMGR::CreateMgr(nullptr, false));
    EXPECT_EQ(p->GetCodigoPaisRais("10"), 105);
    EXPECT_EQ(p->GetCodigoPaisRais("99"), 0);
    std::unique_ptr<TLOGRADOUROMGR> l(TLOGRADOUROMGR::CreateMgr(nullptr, false));
    EXPECT_EQ(l->GetSiglaLogImp("R  "), "Rua");
    EXPECT_EQ(l->GetSiglaLogImp("av"), "Avenida");
    EXPECT_EQ(l->GetSiglaLogImp("TRV"), "TRV");
}
