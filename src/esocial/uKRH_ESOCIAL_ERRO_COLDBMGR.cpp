/*
 * Lists eSocial messages per worker with readable event and kind texts, narrowed by month and
 * error code when these are given. The consultation first gathers its conditions in a separate
 * string and then appends them to a fixed select, which it hands to CommandText.
 */
#include "esocial/uKRH_ESOCIAL_ERRO_COLDBMGR.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TKRH_ESOCIAL_ERRO_COLMGR* TKRH_ESOCIAL_ERRO_COLMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_ERRO_COLMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_ESOCIAL_ERRO_COL"),
                                      std::string("KRH_ESOCIAL_ERRO_COL"), dtFireBird, tpTable, std::string(""));
}

TKRH_ESOCIAL_ERRO_COLMGR* TKRH_ESOCIAL_ERRO_COLMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_ERRO_COLMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_ESOCIAL_ERRO_COL"),
                                      std::string("KRH_ESOCIAL_ERRO_COL"), dtFireBird, tpFirst0, std::string(""));
}

bool TKRH_ESOCIAL_ERRO_COLMGR::Inicializa() {
    TKRH_ESOCIAL_ERRO_COL::Inicializa();
    return true;
}

void TKRH_ESOCIAL_ERRO_COLMGR::Select_ConsultaErroseSocial(const std::string& prRef, const std::string& prErro) {
    std::string wCondicoes;
    // The first condition opens the where and later ones are joined with and. The search runs on
    // an upper-cased copy because the keyword is added in lower case. Month "A" and error "B" give
    // " where ( COL.BDREFERENCIA = 'A') and ( COL.BDCODERRO = 'B')".
    auto addCondicao = [&](const std::string& prCondicao) {
        wCondicoes += (Pos("WHERE", UpperCase(wCondicoes)) > 0 ? " and (" : " where (") + prCondicao + ")";
    };
    if (!prRef.empty()) addCondicao(" COL.BDREFERENCIA = " + QuotedStr(prRef));
    if (!prErro.empty()) addCondicao(" COL.BDCODERRO = " + QuotedStr(prErro));
    // The left join keeps messages whose event has no match, with a null description. Kinds other
    // than 1, 2 and 3, null included, fall to the else word.
    CommandText("select COL.BDCODMATRIZ, COL.BDREFERENCIA, COL.BDCPF, COL.BDMATRICULA, COL.BDCATEGORIA, COL.BDCODERRO, "
                "ARQ.BDDESCRICAO AS BDCODEVENTO, CASE COL.BDCODTIPO WHEN 1 THEN 'Erro' WHEN 2 THEN 'Aviso' WHEN 3 THEN "
                "'Informativo' ELSE 'Legislação' END AS BDCODTIPO, COL.BDCODEMP, COL.BDCODCOL, COL.BDNOMEMP, "
                "COL.BDNOMCOL FROM KRH_ESOCIAL_ERRO_COL COL LEFT JOIN KRH_ESOCIAL_TTIPO_ARQ ARQ ON ARQ.BDCODTIPO = "
                "COL.BDCODEVENTO" +
                    wCondicoes,
                0);
}

}  // namespace ondrel
