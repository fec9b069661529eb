/*
 * Reads the pay items tied to one field of a report and, from their number, decides whether to
 * offer the configuration screen. The queries by report code share one where clause, while the
 * query by report name writes its own. Each query leaves its rows in the manager, and the check
 * counts them there.
 */
#include "payitems/uKRH_BASE_TPREPVERBAS_RELDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"

namespace ondrel {

namespace {
// Starts with a blank so that it can follow a join directly, and needs the table under the alias
// R.
std::string PrepVerbasRelCampo(int prTela, int prCampo) {
    return " where R.BDCODREL = " + IntToStr(prTela) + " and R.BDCAMPOREL = " + IntToStr(prCampo);
}
}  // namespace

void TKRH_BASE_TPREPVERBAS_RELMGR::Select_Cadastro(int prTela, int prCampo) {
    CommandText("select R.BDCODVER from KRH_BASE_TPREPVERBAS_REL R" + PrepVerbasRelCampo(prTela, prCampo), 0);
}

void TKRH_BASE_TPREPVERBAS_RELMGR::Select_Consulta(int prTela, int prCampo) {
    CommandText("select R.*, V.BDDESCVER from KRH_BASE_TPREPVERBAS_REL R join KRH_BASE_TVERBAS V on "
                "(V.BDCODVER = R.BDCODVER)" +
                    PrepVerbasRelCampo(prTela, prCampo),
                0);
}

void TKRH_BASE_TPREPVERBAS_RELMGR::Select_ConsultaGridCadastro(int prTela, int prCampo) {
    CommandText("select R.BDCODVER, V.BDDESCVER, R.BDTIPOCODVERREL from KRH_BASE_TPREPVERBAS_REL R join "
                "KRH_BASE_TVERBAS V on (V.BDCODVER = R.BDCODVER)" +
                    PrepVerbasRelCampo(prTela, prCampo),
                0);
}

// TRIM works on the stored name only, so prTela must come without spaces around it.
void TKRH_BASE_TPREPVERBAS_RELMGR::Select_ConsultaGridCadastro(const std::string& prTela, int prCampo) {
    CommandText("select R.BDCODVER \"Verba\", V.BDDESCVER \"Descrição\" from KRH_BASE_TPREPVERBAS_REL R join "
                "KRH_BASE_TVERBAS V on (V.BDCODVER = R.BDCODVER) where UPPER(TRIM(R.BDNOMEREL)) = " +
                    QuotedStr(AnsiUpperCase(prTela)) + " and R.BDCAMPOREL = " + IntToStr(prCampo),
                0);
}

bool TKRH_BASE_TPREPVERBAS_RELMGR::Select_VerificacaoRelatorio(int prTela, int prCampo) {
    Select_ConsultaGridCadastro(prTela, prCampo);
    // Counts the rows just loaded: three lead to the question, four do not. Items missing from the
    // catalogue are not counted, as the grid query joins it.
    if (RecordCount() >= 4) return false;
    const std::string wTexto =
        "Foi identificado  a falta de uma ou mais verbas na tela de \r"
        "\"Configuração das verbas de 1/3 de férias\", é essencial esta \r"
        "pré configuração para visualizar as informações deste relatório.\r\r"
        "Deseja configurar agora?";
    return MessageDlgQEV(wTexto, mtWarning, {mbYes, mbNo}, {"Sim", "Não"}) == mrYes;
}

}  // namespace ondrel
