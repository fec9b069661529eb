/*
 * Stores a screen's field values per company and screen key in two tables: one row marking that a
 * configuration exists, and one row per field. Empresa, Tela and the list of items must be set
 * before saving, loading or deleting. Ignored items are passed over when saving, loading and
 * locking alike.
 */
#include "framework/uScreenUserConfig.h"

#include <algorithm>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"

namespace ondrel {

// Compares pointers, so the very same component must have been registered as ignored.
bool TScreenUserConfig::Ignorado(const TComponent* prItem) const {
    return std::find(FIgnorados.begin(), FIgnorados.end(), prItem) != FIgnorados.end();
}

bool TScreenUserConfig::ExistConfigExport(int prEmpresa) const {
    TSQLMGRDoPool q;
    q->Open("select count(*) from TEXPORTACAO_ITEMSTELA_CONFIG where BDCODEMP = ? and BDTELA = ?",
            {Variant(prEmpresa), Variant(Tela)});
    // A count gives one row even when nothing matches, so field 0 can be read directly.
    return q->GetInstanceFactory()->Fields(0).AsInteger() > 0;
}

void TScreenUserConfig::saveComponentsValue() {
    const std::string emp = IntToStr(Empresa), tela = QuotedStr(Tela);
    // The old field rows go first, so a field no longer kept leaves no stale value behind; the
    // marker row is updated or inserted by company and screen.
    std::vector<std::string> s = {
        "delete from TEMPRESA_ITENSEXP_CONFIG where BDCODEMP = " + emp + " and BDTELA = " + tela,
        "update or insert into TEXPORTACAO_ITEMSTELA_CONFIG (BDCODEMP, BDTELA, BDCODUSU, BDDATAGRAV) values (" + emp +
            ", " + tela + ", " + IntToStr(WP_CODIGOUSUARIO) + ", current_timestamp) matching (BDCODEMP, BDTELA)"};
    for (TEdit* e : FItens)
        if (!Ignorado(e))
            s.push_back("insert into TEMPRESA_ITENSEXP_CONFIG (BDCODEMP, BDTELA, BDCOMPONENTE, BDVALOR) values (" + emp +
                        ", " + tela + ", " + QuotedStr(e->Name) + ", " + QuotedStr(e->Text()) + ")");
    const std::string erro = TDAOFactory::Executa_Script(s);
    if (!erro.empty()) throw Exception(erro);
    // Reached only after the script succeeded; the flag tells whether the save was made in
    // replication mode.
    FGravacoes.emplace_back(Empresa, ModoReplicacao);
}

void TScreenUserConfig::loadComponentsValue() {
    TSQLMGRDoPool q;
    q->Open("select BDCOMPONENTE, BDVALOR from TEMPRESA_ITENSEXP_CONFIG where BDCODEMP = ? and BDTELA = ?",
            {Variant(Empresa), Variant(Tela)});
    // Names match without regard to case. A saved name with no field is skipped, and a field with
    // no saved value keeps its text.
    for (q->First(); !q->Eof(); q->Next())
        for (TEdit* e : FItens)
            if (!Ignorado(e) && SameText(e->Name, q->FN("BDCOMPONENTE").AsString())) e->SetText(q->FN("BDVALOR").AsString());
}

void TScreenUserConfig::deleteConfigExpPadrao() {
    const std::string emp = IntToStr(Empresa), tela = QuotedStr(Tela);
    // Both tables are cleared together, otherwise ExistConfigExport would still find the marker
    // row.
    const std::string erro = TDAOFactory::Executa_Script(
        {"delete from TEMPRESA_ITENSEXP_CONFIG where BDCODEMP = " + emp + " and BDTELA = " + tela,
         "delete from TEXPORTACAO_ITEMSTELA_CONFIG where BDCODEMP = " + emp + " and BDTELA = " + tela});
    if (!erro.empty()) throw Exception(erro);
}

void TScreenUserConfig::controlComponentsScreen(bool prBloqueia) {
    FBloqueado = prBloqueia;
    for (TEdit* e : FItens)
        if (!Ignorado(e)) e->SetEnabled(!prBloqueia);
}

}  // namespace ondrel
