#include "calc/uAvisosFolhaGravada.h"

#include "framework/uObjectDAO.h"
#include "host/uHost.h"

namespace ondrel {

namespace {

std::vector<std::string> AvisosDaConsultaFolhaGravada(const std::string& prSQL) {
    std::vector<std::string> r;
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    for (q->First(); !q->Eof(); q->Next()) r.push_back(q->FieldByName("BDAVISO").AsString());
    return r;
}

}  // namespace

std::vector<std::string> AvisosMesesEmDuasFormas(const std::string& prCondicao) {
    return AvisosDaConsultaFolhaGravada("select BDAVISO from VW_FOLHA_DUAS_FORMAS" +
                                        (prCondicao.empty() ? std::string() : " where " + prCondicao) +
                                        " order by BDTIPOFOLHA, BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC");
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
