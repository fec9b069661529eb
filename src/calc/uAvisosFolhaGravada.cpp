#include "calc/uAvisosFolhaGravada.h"

#include "core/uAvisoFolhaDuasFormas.h"
#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "host/uHost.h"

namespace ondrel {

namespace {

// Read through an attachment of its own, which ends here: the host's connections keep no prepared
// statement over the payroll tables from it (one would hold their metadata in use).
std::vector<std::string> AvisosDaConsultaFolhaGravada(const std::string& prSQL) {
    std::vector<std::string> r;
    TFBConnection c(DefaultDataModule().ConnectionNoAttach().Params());
    TClientDataSet d;
    c.Query(prSQL, {}, d);
    for (d.First(); !d.Eof(); d.Next()) r.push_back(d.FieldByName("BDAVISO").AsString());
    return r;
}

}  // namespace

std::vector<std::string> AvisosMesesEmDuasFormas(const std::string& prCondicao) {
    return AvisosDaConsultaFolhaGravada(SqlMesesEmDuasFormas(prCondicao));
}

std::vector<std::string> AvisosAlocacoesConflitantes() {
    return AvisosDaConsultaFolhaGravada(
        "select BDAVISO from VW_KRHF_EMP_TPREPFN_CONFLITOS order by BDCODEMP, BDCODCOL, BDDATAENTRADA, BDHORAENTRADA");
}

// Every opening names what it holds that today's rules refuse.
const bool kAvisosFolhaGravadaRegistrados = RegistraPassoAberturaBanco([] {
    for (const auto& l : AvisosMesesEmDuasFormas()) AdicionaAvisoAberturaBanco(l);
    for (const auto& l : AvisosAlocacoesConflitantes()) AdicionaAvisoAberturaBanco(l);
});

}  // namespace ondrel
