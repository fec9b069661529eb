/*
 * Opens the tables of pay-entry sheet layouts and finds which registered layout a returned sheet
 * belongs to. The tag readers look for a marker in the sheet's lines, take the number after it and
 * cut the line there, so they change the sheet they are given and a tag can be read only once.
 * SelectLayoutRefEmpresa relies on them: it searches by layout code when one is known and
 * otherwise compares the number of titles with the number of pay items. Its result is the record
 * on which the manager is left.
 */
#include "exports/accounting/uPlanoLPlaLanc.h"

#include <memory>
#include <optional>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// Two flags choose one of four data modules: company or general, registration or consultation. The
// table name serves twice, once with "tb" in front and once as it is.
template <class T>
T* CriaMgrPlanilha(TComponent* prOwner, bool prCad, bool prEmpresa, const char* prTabela) {
    const std::string dm = prEmpresa ? (prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta")
                                     : (prCad ? "dmRHCadastro" : "dmRHConsulta");
    return TDAOFactory::Create<T>(prOwner, dm, std::string("tb") + prTabela, std::string(prTabela), dtFireBird, tpTable,
                                  std::string());
}

// The value after a tag: the text before the first ";", or the digits of the rest; none when it
// is not a whole number.
std::optional<int> ValorTagPlanilha(const std::string& prResto) {
    // "15;" gives 15. With a ";" the text before it must be a number as a whole, so "15 x;" gives
    // none; without one the other characters are dropped first, so "2 abc" gives 2.
    const size_t p = prResto.find(';');
    const std::string t = Trim(p != std::string::npos ? prResto.substr(0, p) : TString_QEV::GetRetornaSoNumeros(prResto));
    int v = 0;
    if (!TryStrToInt(t, v)) return std::nullopt;
    return v;
}

// Reads a tag through the lines: the first line that gives a value is used (with prZeroContinua a
// value of 0 does not end the search); every tagged line is cut before its tag.
std::optional<int> LeTagPlanilha(TStrings& prLinhas, const std::string& prTag, bool prZeroContinua) {
    std::optional<int> valor;
    for (int i = 0; i < prLinhas.Count(); ++i) {
        const size_t p = prLinhas[i].find(prTag);
        if (p == std::string::npos) continue;
        // With "Layout:#0;" on one line and "Layout:#15;" on a later one, prZeroContinua gives 15;
        // without it the 0 stands.
        if (!valor || (prZeroContinua && *valor == 0)) {
            const std::optional<int> v = ValorTagPlanilha(prLinhas[i].substr(p + prTag.size()));
            // An unreadable later tag does not erase a value already found.
            if (v) valor = v;
        }
        // Runs for later tagged lines too, even when the value is already settled.
        prLinhas[i] = prLinhas[i].substr(0, p);
    }
    return valor;
}

}  // namespace

TPlanoLPlaLancMGR* TPlanoLPlaLancMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaMgrPlanilha<TPlanoLPlaLancMGR>(prOwner, prCad, false, "KRH_BASE_TPLANO_LPL");
}
bool TPlanoLPlaLancMGR::Inicializa() {
    TPlanoLPlaLanc::Inicializa();
    return true;
}
void TPlanoLPlaLancMGR::SelectConsulta() { CommandText("select * from KRH_BASE_TPLANO_LPL  order by BDCODPLPL", 0); }
void TPlanoLPlaLancMGR::Select_Edit(int prValor) {
    CommandText("select * from KRH_BASE_TPLANO_LPL  where BDCODPLPL = " + IntToStr(prValor), 0);
}

TPlanoLPlaLanc_ItemMGR* TPlanoLPlaLanc_ItemMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaMgrPlanilha<TPlanoLPlaLanc_ItemMGR>(prOwner, prCad, false, "KRH_BASE_TPLANO_LPL_ITEM");
}
bool TPlanoLPlaLanc_ItemMGR::Inicializa() {
    TPlanoLPlaLanc_Item::Inicializa();
    return true;
}
// The left joins keep a layout column whose pay item is not registered. Without a positive
// prLayout there is no filter.
void TPlanoLPlaLanc_ItemMGR::SelectConsulta(int prLayout) {
    SetCompentencia(WP_REFERENCIA);
    std::string sql =
        "select ITEM.BDCODPLPL, ITEM.BDCODVER, ITEM.BDDESCCOL, VER.BDDESCVER, VER.BDINATIVAVER, VREF.BDTIPOCODVER, "
        "VREF.BDCLAVER from KRH_BASE_TPLANO_LPL_ITEM ITEM "
        "left join KRH_BASE_TPLANO_LPL PL on (PL.BDCODPLPL = ITEM.BDCODPLPL) "
        "left join KRH_BASE_TVERBAS VER on (VER.BDCODVER = ITEM.BDCODVER) "
        "left join VW_TVERBAS_REF VREF on (VREF.BDCODVER = ITEM.BDCODVER)";
    if (prLayout > 0) sql += " where ITEM.BDCODPLPL = " + IntToStr(prLayout);
    CommandText(sql + " order by ITEM.BDCODPLPL, ITEM.BDCODVER", 0);
}

TExpPlanLancamentoMGR* TExpPlanLancamentoMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaMgrPlanilha<TExpPlanLancamentoMGR>(prOwner, prCad, true, "KRH_EMP_BASE_EXPPLANLANC");
}
bool TExpPlanLancamentoMGR::Inicializa() {
    TExpPlanLancamento::Inicializa();
    return true;
}

// Read the code once and keep it: a second call on the same sheet finds no tag and gives 0.
int TExpPlanLancamentoMGR::GetCodigoLayout(TStrings* prArquivo) {
    if (!prArquivo) return 0;
    return LeTagPlanilha(*prArquivo, "Layout:#", true).value_or(0);
}

// Zero is a valid answer here and ends the search; 2 stands only for a missing or unreadable tag.
int TExpPlanLancamentoMGR::GetQtdColunasAdicionais(TStrings* prArquivo) {
    if (!prArquivo) return 2;
    return LeTagPlanilha(*prArquivo, "Qtd Colunas Auxiliares:#", false).value_or(2);
}

// The text is cut even when no number can be read after the tag.
int TExpPlanLancamentoMGR::GetCodigoContratoIntermitente(std::string& prArquivo) {
    const std::string tag = "CodContInterm:#";
    const size_t p = prArquivo.find(tag);
    if (p == std::string::npos) return 0;
    const int v = ValorTagPlanilha(prArquivo.substr(p + tag.size())).value_or(0);
    prArquivo = prArquivo.substr(0, p);
    return v;
}

bool TExpPlanLancamentoMGR::SelectLayoutRefEmpresa(int prEmpresa, int prReferencia, TStrings* prArquivo,
                                                   int prCodLayout) {
    const std::string base = "select * from KRH_EMP_BASE_EXPPLANLANC where bdcodemp = " + IntToStr(prEmpresa) +
                             " and bdrefexp <= " + IntToStr(prReferencia);
    if (prArquivo) {
        // The sheet's tag is read, and so cut from its lines, only when the caller gives no code.
        const int codigo = prCodLayout != 0 ? prCodLayout : GetCodigoLayout(prArquivo);
        if (codigo != 0) {
            CommandText(base + " and BDCODPLPL = " + IntToStr(codigo), 0);
            return !Eof();
        }
    }
    CommandText(base, 0);
    // A single registration is accepted without comparing titles; the count serves only to choose
    // among several.
    if (RecordCount() > 1 && prArquivo) {
        // Counts the fields of the third line that are not blank: "A;B;C;;" has 3, which fits a
        // layout with one pay item, as 1 + 2 = 3. A sheet of fewer than three lines stays at 0 and
        // can match nothing, since the other side is at least 2.
        int titulos = 0;
        if (prArquivo->Count() > 2) {
            const std::string l = (*prArquivo)[2];
            size_t p = 0;
            while (p <= l.size()) {
                size_t q = l.find(';', p);
                if (q == std::string::npos) q = l.size();
                if (!Trim(l.substr(p, q - p)).empty()) ++titulos;
                p = q + 1;
            }
        }
        // The count runs on a separate manager, because a new command on this one would replace
        // the registrations being walked through.
        TSQLMGRDoPool conta;
        for (First(); !Eof(); Next()) {
            conta->CommandText("select count(*) bdconta from KRH_BASE_TPLANO_LPL_ITEM where BDCODPLPL = " +
                                   IntToStr(FN("BDCODPLPL").AsInteger()),
                               0);
            // Returning here leaves the cursor on the matching registration, which is what the
            // caller reads.
            if (conta->FN("BDCONTA").AsInteger() + 2 == titulos) return true;
        }
        // Reopens with no rows, so that after a false result no registration is left current.
        CommandText("select first 0 * from KRH_EMP_BASE_EXPPLANLANC where bdcodemp = " + IntToStr(prEmpresa) +
                        " and bdrefexp <= " + IntToStr(prReferencia),
                    0);
        return false;
    }
    return !Eof();
}

}  // namespace ondrel
