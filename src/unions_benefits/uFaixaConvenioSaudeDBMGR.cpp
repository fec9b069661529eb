/*
 * Reads and deletes the age brackets of health plans through SQL text given to CommandText, with 0
 * for the selects and 1 for the delete. SelectFaixasConvenio and SelectConsultaFaixas compare
 * plan, code and month exactly, so a 0 is searched for as a value. SelectFaixasReferenciaConvenio
 * and SelectReferenciasConvenio instead leave out the condition of a 0, collecting the rest for
 * WhereFaixaConvSaude. The previous month's brackets come from a view that depends on the month
 * set beforehand.
 */
#include "unions_benefits/uFaixaConvenioSaudeDBMGR.h"

#include <vector>

#include "framework/SysUtils.h"
#include "unions_benefits/uBeneficiosCatalogosDBMGR_Interno.h"

namespace ondrel {

namespace {

// Conditions joined by " and ", " where " before the first.
std::string WhereFaixaConvSaude(const std::vector<std::string>& prCond) {
    // An empty list gives an empty string, so the caller's statement then runs over the whole
    // table.
    std::string w;
    for (const auto& c : prCond) w += (w.empty() ? " where " : " and ") + c;
    return w;
}

}  // namespace

TFaixaConvenioSaudeMGR* TFaixaConvenioSaudeMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<TFaixaConvenioSaudeMGR>(prOwner, prCad, "tbFaixaConvSaude", "KRH_BASE_TFAIXA_CONV_SAUDE",
                                                    tpTable);
}

void TFaixaConvenioSaudeMGR::SelectEdit(int prValor, const std::string& prWhere) {
    std::string wWhere = Trim(prWhere);
    // With prValor 2, " and BDREF = 5" ends up as "where BDREF = 5 and bdORDEM = 2". The second
    // substr cannot go out of range, since a match means at least three characters.
    if (UpperCase(wWhere.substr(0, 3)) == "AND") wWhere = Trim(wWhere.substr(3));
    // Without a condition the order alone selects, rather than a statement that cannot run.
    CommandText("select * from KRH_BASE_TFAIXA_CONV_SAUDE where " + (wWhere.empty() ? "" : wWhere + " and ") +
                    "bdORDEM = " + IntToStr(prValor),
                0);
}

void TFaixaConvenioSaudeMGR::SelectFaixasConvenio(int prPlano, int prConvenio, int prReferencia) {
    CommandText("select * from KRH_BASE_TFAIXA_CONV_SAUDE where BDCODPLACONVSAU = " + IntToStr(prPlano) +
                    " and BDCODCONVENIO = " + IntToStr(prConvenio) + " and BDREF = " + IntToStr(prReferencia) +
                    " order by BDIDADE",
                0);
}

void TFaixaConvenioSaudeMGR::SelectConsultaFaixas(int prPlano, int prConvenio, int prReferencia) {
    // The inner join leaves out brackets whose code is not in KRH_BASE_TCONVSAUDE, so this can
    // return fewer rows than SelectFaixasConvenio. The cast gives BDDESCTIPO a width of 100
    // characters although it is blank here.
    CommandText("select F.*, O.BDDESCRICAO BDDESCOP, cast('' as varchar(100)) BDDESCTIPO from "
                "KRH_BASE_TFAIXA_CONV_SAUDE F inner join KRH_BASE_TCONVSAUDE O on (O.BDCODCONVENIO = F.BDCODCONVENIO) "
                "where F.BDCODPLACONVSAU = " +
                    IntToStr(prPlano) + " and F.BDCODCONVENIO = " + IntToStr(prConvenio) +
                    " and F.BDREF = " + IntToStr(prReferencia) + " order by F.BDIDADE",
                0);
}

void TFaixaConvenioSaudeMGR::SelectFaixasReferenciaConvenio(int prPlano, int prConvenio, int prReferencia) {
    std::vector<std::string> c;
    // Plan 3 with code and month 0 gives " where BDCODPLACONVSAU = 3".
    if (prPlano != 0) c.push_back("BDCODPLACONVSAU = " + IntToStr(prPlano));
    if (prConvenio != 0) c.push_back("BDCODCONVENIO = " + IntToStr(prConvenio));
    if (prReferencia != 0) c.push_back("BDREF = " + IntToStr(prReferencia));
    CommandText("select BDCODPLACONVSAU, BDCODCONVENIO, BDREF, BDIDADE, BDVALOR from KRH_BASE_TFAIXA_CONV_SAUDE" +
                    WhereFaixaConvSaude(c) + " order by BDCODCONVENIO, BDREF, BDIDADE",
                0);
}

void TFaixaConvenioSaudeMGR::SelectReferenciasConvenio(int prPlano, int prConvenio) {
    std::vector<std::string> c;
    if (prConvenio != 0) c.push_back("F.BDCODCONVENIO = " + IntToStr(prConvenio));
    if (prPlano != 0) c.push_back("F.BDCODPLACONVSAU = " + IntToStr(prPlano));
    // Grouping by the selected columns turns the brackets of one table, one row per age, into a
    // single row. The outer join keeps codes that have no operator, with BDDESCRICAO null. There
    // is no order by, so callers cannot count on a row order.
    CommandText("select F.BDCODPLACONVSAU, F.BDCODCONVENIO, F.BDREF, O.BDDESCRICAO from KRH_BASE_TFAIXA_CONV_SAUDE F "
                "left outer join KRH_BASE_TCONVSAUDE O on (O.BDCODCONVENIO = F.BDCODCONVENIO)" +
                    WhereFaixaConvSaude(c) + " group by F.BDCODPLACONVSAU, F.BDCODCONVENIO, F.BDREF, O.BDDESCRICAO",
                0);
}

void TFaixaConvenioSaudeMGR::SelectFaixasConveniosMesAntRef(const std::string& prConvenios, int prReferencia) {
    // The month goes in here because the select on the view does not mention it; the call has to
    // come first.
    SetCompentencia(prReferencia);
    // prConvenios is a whole condition on the view's columns, without "where" or a leading "and",
    // which SelectEdit would drop but this method does not.
    CommandText("select * from VW_KRH_BASE_FAIXAS_MES_ANT" +
                    (Trim(prConvenios).empty() ? std::string() : " where " + prConvenios) + " order by bdCODCONVENIO",
                0);
}

void TFaixaConvenioSaudeMGR::DeleteFaixasConveniosRef(const std::string& prConvenios, int prReferencia) {
    // The month is added unconditionally, so an empty prConvenios clears that month and not the
    // whole table.
    std::vector<std::string> c{"BDREF = " + IntToStr(prReferencia)};
    if (!Trim(prConvenios).empty()) c.push_back(prConvenios);
    CommandText("delete from KRH_BASE_TFAIXA_CONV_SAUDE" + WhereFaixaConvSaude(c), 1);
}

}  // namespace ondrel
