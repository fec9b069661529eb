/*
 * Stores a selection of worker codes as rows of KRH_BASE_TSELTERC, one per code, and reads it back
 * as lines of text. Saving replaces the whole selection: the script is built and its codes checked
 * before a manager is opened, then handed over in one call. Reading and saving each use a
 * short-lived manager on the query module, freed on return.
 */
#include "people/uSalvaTercSelecaoDBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uPackagesUtil.h"
#include "people/uNomeSelecaoTercDBMGR.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

namespace {

// A worker code as the member texts must hold it: optional blanks around, an optional minus, then
// decimal digits, within the integer range.
bool SalvaTercSelecaoCodigo(const std::string& prTexto, int& prCodigo) {
    // " 12 " gives 12, while "" and "-" stop at the length test and "1a" at the digit scan. Too
    // many digits are left for TryStrToInt to refuse.
    const std::string t = Trim(prTexto);
    size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
    if (i >= t.size()) return false;
    for (size_t j = i; j < t.size(); ++j)
        if (t[j] < '0' || t[j] > '9') return false;
    return TryStrToInt(t, prCodigo);
}

}  // namespace

TSalvaTercSelecaoMGR* TSalvaTercSelecaoMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TSalvaTercSelecaoMGR>(prOwner, familia_rh::ModuloCatalogo(prCad), kDataSet, kTabela,
                                                     tpTable);
}

bool TSalvaTercSelecaoMGR::Inicializa() {
    TSalvaSelecao::Inicializa();
    return true;
}

std::string TSalvaTercSelecaoMGR::SelecoesSalvas() { return TNomeSelecaoTercMGR::GetSQLConsulta(); }

void TSalvaTercSelecaoMGR::SelectSelecoes(TComponent* prOwner, int prTag, TStrings*& prLista) {
    if (!prLista) return;
    std::unique_ptr<TSalvaTercSelecaoMGR> wMgr(CreateMgr(prOwner, false));
    wMgr->CommandText("select * FROM KRH_BASE_TSELTERC where BDCODIGOSEL  = " + IntToStr(prTag), 0);
    // Codes are added after whatever the list already holds; it isn't cleared here.
    for (wMgr->First(); !wMgr->Eof(); wMgr->Next()) prLista->Add(wMgr->FieldByName("BDCODTER").AsString());
}

std::vector<std::string> TSalvaTercSelecaoMGR::GetScriptSalvaSelecoes(int prCodSel, const TStrings* prLista) {
    std::vector<std::string> wScript;
    // The delete comes first so that the inserts don't meet the old members. With code 7 and an
    // empty or null list it's the only statement, which empties the selection.
    if (prCodSel > 0)
        wScript.push_back(" delete FROM KRH_BASE_TSELTERC sel where sel.bdcodigosel = " + IntToStr(prCodSel));
    if (!prLista) return wScript;
    const std::string wCodSel = prCodSel > 0 ? IntToStr(prCodSel) : std::string("null");
    for (int i = 0; i < prLista->Count(); ++i) {
        int wCodTer = 0;
        // One bad line discards the whole script, and nothing has reached the database yet.
        if (!SalvaTercSelecaoCodigo((*prLista)[i], wCodTer))
            throw EConvertError("Seleção não gravada: \"" + (*prLista)[i] +
                                "\" não é um código de terceiro/autônomo.");
        wScript.push_back(" insert into KRH_BASE_TSELTERC (BDCODIGOSEL, BDCODTER) values (" + wCodSel + "," +
                          IntToStr(wCodTer) + ")");
    }
    return wScript;
}

void TSalvaTercSelecaoMGR::SalvaSelecoes(TComponent* prOwner, int prCodSel, TStrings* prLista) {
    const std::vector<std::string> wScript = GetScriptSalvaSelecoes(prCodSel, prLista);
    if (wScript.empty()) return;
    std::unique_ptr<TSalvaTercSelecaoMGR> wMgr(CreateMgr(prOwner, false));
    // The old members go only together with the new ones.
    const std::string wErro = Executa_Script(wScript, wMgr->DataModuleName());
    if (!wErro.empty()) throw EDatabaseError("Erro ao gravar a seleção de terceiros/autônomos: " + wErro);
}

void TSalvaTercSelecaoMGR::AbreSelecao(const std::vector<TObject*>& prLista) {
    // The screen always finds two parameter slots.
    std::vector<TObject*> wParametros(prLista);
    // Shorter lists are padded with null and longer ones cut to two.
    wParametros.resize(2, nullptr);
    TPackagesUtil::CarregaFormParamsObj("TfrCadSelecoesTerc", Owner(), wParametros, 0, 0);
}

}  // namespace ondrel
