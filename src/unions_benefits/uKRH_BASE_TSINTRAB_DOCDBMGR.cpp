/*
 * Builds the data-access object for the union documents and its queries. The file's bytes are read
 * by SelectArquivo alone; the lists and the edit query leave that column out, so browsing does not
 * fetch whole files.
 */
#include "unions_benefits/uKRH_BASE_TSINTRAB_DOCDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TKRH_BASE_TSINTRAB_DOCMGR* TKRH_BASE_TSINTRAB_DOCMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TSINTRAB_DOCMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_TSINDTRAB_DOC"),
        std::string("KRH_BASE_TSINDTRAB_DOC"), dtFireBird, tpTable, std::string());
}

bool TKRH_BASE_TSINTRAB_DOCMGR::Inicializa() {
    TKRH_BASE_TSINTRAB_DOC::Inicializa();
    return true;
}

void TKRH_BASE_TSINTRAB_DOCMGR::SelectArquivo(int prCodSind, int prCodDoc) {
    CommandText("select BDNOMEARQDOCSIND, BDARQUIVODOCSIND from KRH_BASE_TSINDTRAB_DOC where BDCODSINTRAB = " +
                    IntToStr(prCodSind) + " and BDCODDOCSIND = " + IntToStr(prCodDoc),
                0);
}

// BDCODDOCSIND is selected twice, once under its own name for code that looks the field up and
// once under the grid's caption. Here prCodSind 0 is compared as a code and does not mean every
// union.
void TKRH_BASE_TSINTRAB_DOCMGR::SelectConsultaGrid(int prCodSind) {
    CommandText("select BDCODSINTRAB, BDCODDOCSIND, BDCODDOCSIND \"Código documento\", BDDESCDOCSIND \"Descrição\" "
                "from KRH_BASE_TSINDTRAB_DOC where BDCODSINTRAB = " +
                    IntToStr(prCodSind),
                0);
}

// The inner join leaves out documents whose union row is missing.
void TKRH_BASE_TSINTRAB_DOCMGR::Select_Consulta(int prCodSind) {
    std::string wSQL = "select SDOC.BDCODSINTRAB,SDOC.BDCODDOCSIND, SDOC.BDDESCDOCSIND, SIND.BDDESCSINTRAB from "
                       "KRH_BASE_TSINDTRAB_DOC SDOC  join KRH_BASE_TSINDTRAB SIND on (SIND.BDCODSINTRAB = "
                       "SDOC.BDCODSINTRAB)";
    if (prCodSind != 0) wSQL += " where SDOC.BDCODSINTRAB = " + IntToStr(prCodSind);
    CommandText(wSQL + " order by SDOC.BDCODSINTRAB, SDOC.BDCODDOCSIND", 0);
}

// Both codes are compared as given, so the default prCodDoc of 0 matches just a document numbered
// 0.
void TKRH_BASE_TSINTRAB_DOCMGR::Select_Edit(int prCodSind, int prCodDoc) {
    CommandText("select BDCODSINTRAB,BDCODDOCSIND, BDDESCDOCSIND from KRH_BASE_TSINDTRAB_DOC where BDCODSINTRAB = " +
                    IntToStr(prCodSind) + " and BDCODDOCSIND = " + IntToStr(prCodDoc),
                0);
}

}  // namespace ondrel
