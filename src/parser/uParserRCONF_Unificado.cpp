// The configurable report's unified datasets: column titles, the cells of each person row and
// the totals per competence, per cost centre or sector and per company; the column calculation.
#include <algorithm>
#include <climits>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uReferencia_QEV.h"
#include "framework/uStatusProcesso.h"
#include "parser/uKRH_BASE_TRELCONF_ITENSDBMGR.h"
#include "parser/uParserRCONF.h"

namespace ondrel {

namespace {

// Placeholder stored in BDCLAVER for rows that stand for no single verba. It goes with verba code
// 0 and type 0, so the indexes that end in BDCODVER or BDCLAVER get a defined value for those rows
// too.
const char* const RcuClaVazia = "0.000.0.0.000";

// The pointer comes by reference, so the first call creates the dataset and later calls rebuild
// the same object, which keeps other holders of the pointer valid. The rows held before are lost.
// Fields must be defined before CreateDataSet, and prAtivo must name one of the indexes in
// prIndices, which is why it is selected last.
void RcuRedefine(TClientDataSet*& prCds, const std::vector<TFieldDef>& prCampos,
                 const std::vector<TIndexDef>& prIndices, const std::string& prAtivo) {
    if (!prCds) prCds = new TClientDataSet(nullptr);
    prCds->Close();
    prCds->FieldDefs().clear();
    for (const TFieldDef& f : prCampos) prCds->AddFieldDef(f.Name, f.DataType, f.Size);
    prCds->CreateDataSet();
    for (const TIndexDef& i : prIndices) prCds->AddIndex(i.Name, i.Fields, i.Options);
    prCds->SetIndexName(prAtivo);
}

TFieldDef RcuI(const char* n) { return {n, ftInteger, 0}; }
TFieldDef RcuS(const char* n, int t) { return {n, ftString, t}; }
TFieldDef RcuC(const char* n) { return {n, ftCurrency, 0}; }

}  // namespace

// Cells travel between CalculaColunas and CriaCdsColunasValoresUnificado as text in a string list;
// this pair converts in each direction. Blank text and text that cannot be parsed both read back
// as zero, so a text cell never raises an error when taken as a number.
std::string TParserRCONF::TextoCelula(Currency prValor) { return CurrToStrDot(prValor); }
Currency TParserRCONF::ValorCelula(const std::string& prTexto) {
    return Trim(prTexto).empty() ? Currency() : StrToCurrDef(prTexto, Currency());
}

// Rebuilds the six datasets from nothing. Each iFIND key that contains BDCODVER lets one BDCOLUNA
// hold several rows, one per verba, which the all-verbas formulas depend on. The iORDEM indexes
// sort those rows inside the column by verba type and then by class.
void TParserRCONF::CriaDaosCdsUnificado() {
    const int ci = ixCaseInsensitive;
    RcuRedefine(CdsColunasTitulos,
                {RcuI("BDCODEMP"), RcuI("BDCOLUNA"), RcuI("BDCODVER"), RcuS("BDTITULO", 100), RcuI("BDEHSTR"),
                 RcuI("BDTAMANHOSTR"), RcuS("BDCLAVER", 20), RcuI("BDTIPOCODVER")},
                {{"iFIND", "BDCODEMP;BDCOLUNA;BDCODVER", 0}, {"iORDEM", "BDCODEMP;BDCOLUNA;BDTIPOCODVER;BDCLAVER", 0}},
                "iFIND");
    // Holds what the later passes need to know about an output column: text or number, width, the
    // report column it came from and the position of its value in the calculated list.
    // CalculaColunas and CriaCdsColunasValoresUnificado look it up by BDCOLUNAORIGINAL, so they
    // replace the iFIND index chosen here.
    RcuRedefine(CdsColunasTitulosConfig,
                {RcuI("BDCODEMP"), RcuI("BDCOLUNA"), RcuI("BDEHSTR"), RcuI("BDTAMANHOSTR"), RcuI("BDCOLUNAORIGINAL"),
                 RcuI("BDINDICEVALOR"), RcuI("BDEHTODASVERBAS")},
                {{"iFIND", "BDCODEMP;BDCOLUNA", 0}}, "iFIND");
    // Opened on iORDEM, unlike the total datasets, because the code here only appends to it and
    // does not search it by key.
    RcuRedefine(CdsColunasValores,
                {RcuI("BDCODEMP"), RcuI("BDREF"), RcuI("BDCODTPCC"), RcuI("BDCODSETOR"), RcuI("BDCODCOLTER"),
                 RcuI("BDCODCOL"), RcuI("BDCODTER"), RcuI("BDCOLUNA"), RcuC("BDVALOR"), RcuI("BDEHSTR"),
                 RcuI("BDTAMANHOSTR"), RcuS("BDVALORSTR", 255), RcuI("BDCODVER"), RcuS("BDCLAVER", 20),
                 RcuI("BDTIPOCODVER")},
                {{"iFIND", "BDCODEMP;BDREF;BDCODTPCC;BDCODSETOR;BDCODCOLTER;BDCODCOL;BDCODTER;BDCOLUNA;BDCODVER", ci},
                 {"iORDEM",
                  "BDCODEMP;BDREF;BDCODTPCC;BDCODSETOR;BDCODCOLTER;BDCODCOL;BDCODTER;BDCOLUNA;BDTIPOCODVER;BDCLAVER", ci}},
                "iORDEM");
    // The three total datasets open on iFIND because InsereTotal searches for an existing row
    // before each insert. Its key values must follow the field order of these indexes exactly.
    RcuRedefine(CdsTodasVerTotCCSet,
                {RcuI("BDCODEMP"), RcuI("BDREF"), RcuI("BDCODTPCC"), RcuI("BDCODSETOR"), RcuI("BDCOLUNA"),
                 RcuI("BDCODVER"), RcuS("BDCLAVER", 20), RcuI("BDTIPOCODVER"), RcuI("BDEHSTR"), RcuI("BDTAMANHOSTR"),
                 RcuS("BDVALORSTR", 255), RcuC("BDVALORTOTAL")},
                {{"iFIND", "BDCODEMP;BDREF;BDCODTPCC;BDCODSETOR;BDCOLUNA;BDCODVER", ci},
                 {"iORDEM", "BDCODEMP;BDREF;BDCODTPCC;BDCODSETOR;BDCOLUNA;BDTIPOCODVER;BDCLAVER", ci}},
                "iFIND");
    RcuRedefine(CdsTodasVerTotRef,
                {RcuI("BDCODEMP"), RcuI("BDREF"), RcuI("BDCOLUNA"), RcuI("BDCODVER"), RcuS("BDCLAVER", 20),
                 RcuI("BDTIPOCODVER"), RcuI("BDEHSTR"), RcuI("BDTAMANHOSTR"), RcuS("BDVALORSTR", 255),
                 RcuC("BDVALORTOTAL")},
                {{"iFIND", "BDCODEMP;BDREF;BDCOLUNA;BDCODVER", ci},
                 {"iORDEM", "BDCODEMP;BDREF;BDCOLUNA;BDTIPOCODVER;BDCLAVER", ci}},
                "iFIND");
    RcuRedefine(CdsTodasVerTotEmp,
                {RcuI("BDCODEMP"), RcuI("BDCOLUNA"), RcuI("BDCODVER"), RcuS("BDCLAVER", 20), RcuI("BDTIPOCODVER"),
                 RcuC("BDVALORTOTAL"), RcuI("BDEHSTR"), RcuI("BDTAMANHOSTR"), RcuS("BDVALORSTR", 255)},
                {{"iFIND", "BDCODEMP;BDCOLUNA;BDCODVER", ci}, {"iORDEM", "BDCODEMP;BDCOLUNA;BDTIPOCODVER;BDCLAVER", ci}},
                "iFIND");
}

// Removes the rows but keeps fields and indexes, so the datasets can be filled again without
// CriaDaosCdsUnificado. Datasets not created yet are skipped.
void TParserRCONF::LimpaDatasetUnificado() {
    for (TClientDataSet* c : {CdsColunasTitulos, CdsColunasTitulosConfig, CdsColunasValores, CdsTodasVerTotCCSet,
                              CdsTodasVerTotRef, CdsTodasVerTotEmp})
        if (c) c->EmptyDataSet();
}

// Loads the report's column definitions on first use, or again if the dataset was closed, and
// leaves the cursor on the first row. The cursor is shared by the title, calculation and value
// passes, so calling this inside a loop over DAOColunas restarts that loop. False means the report
// has no columns.
bool TParserRCONF::PosicionaColunas() {
    if (!DAOColunas) {
        DAOColunas = TKRH_BASE_TRELCONF_ITENSMGR::CreateMgr(nullptr, false);
        DAOColunas->pSelectRelatorioConfiguravelCodigo(FCodRel, "");
    } else if (!DAOColunas->Active()) {
        DAOColunas->pSelectRelatorioConfiguravelCodigo(FCodRel, "");
    }
    DAOColunas->First();
    return !DAOColunas->IsEmpty();
}

// Adds a title row and its matching configuration row together, so each title has the settings the
// calculation and value passes look up. An all-verbas column calls this once per verba and gets
// several configuration rows with the same settings.
void TParserRCONF::InsereCdsTitulosUnificado(int prColuna, int prColunaOriginal, const std::string& prTitulo,
                                             int prTipoCodVer, int prCodVer, const std::string& prClaVer, bool prEhStr,
                                             int prTamanhoStr, bool prEhTodasVerbas) {
    // 9999999 marks a competence or cost centre that is not a real one; such rows get no title.
    if (RefAtual == 9999999 || CodCCSetor == "9999999") return;
    const int emp = StrToIntDef(FCodEmp, 0);
    TClientDataSet& t = *CdsColunasTitulos;
    t.Append();
    t.FieldByName("BDCODEMP").SetAsInteger(emp);
    t.FieldByName("BDCOLUNA").SetAsInteger(prColuna);
    t.FieldByName("BDCODVER").SetAsInteger(prCodVer);
    t.FieldByName("BDTITULO").SetAsString(prTitulo);
    t.FieldByName("BDEHSTR").SetAsInteger(prEhStr ? 1 : 0);
    t.FieldByName("BDTAMANHOSTR").SetAsInteger(prTamanhoStr);
    t.FieldByName("BDCLAVER").SetAsString(prClaVer);
    t.FieldByName("BDTIPOCODVER").SetAsInteger(prTipoCodVer);
    t.Post();
    TClientDataSet& c = *CdsColunasTitulosConfig;
    c.Append();
    c.FieldByName("BDCODEMP").SetAsInteger(emp);
    c.FieldByName("BDCOLUNA").SetAsInteger(prColuna);
    c.FieldByName("BDEHSTR").SetAsInteger(prEhStr ? 1 : 0);
    c.FieldByName("BDTAMANHOSTR").SetAsInteger(prTamanhoStr);
    c.FieldByName("BDCOLUNAORIGINAL").SetAsInteger(prColunaOriginal);
    c.FieldByName("BDEHTODASVERBAS").SetAsInteger(prEhTodasVerbas ? 1 : 0);
    // FIndiceValorSrintList must already point at the current column's cell. Columns added by the
    // code itself pass 0 as the original column and get -1, since no cell was calculated for them.
    c.FieldByName("BDINDICEVALOR").SetAsInteger(prColunaOriginal > 0 ? FIndiceValorSrintList : -1);
    c.Post();
}

// Adds the leading columns for competence, cost centre or sector, and sets ColunasApenasTot to how
// many there are. That count is the offset added to each report column: with competence, cost
// centre and sector all shown it is 3, and report column 1 becomes output column 4. The title and
// value passes both call this, so they work with the same offset.
void TParserRCONF::pInsereColunasApenasTotalizar(bool prTitulos) {
    ColunasApenasTot = 0;
    std::string wCapRef = "Competência", wCapCC = "Centro de custo", wCapSet = "Setor";
    // The default captions give way to the titles the report defines for the cost centre and
    // sector formulas. If a formula appears more than once, the last title wins.
    if (PosicionaColunas())
        for (DAOColunas->First(); !DAOColunas->Eof(); DAOColunas->Next()) {
            const std::string f = DAOColunas->FN("BDFORM").AsString();
            if (f == "RCONF_CCUSTO") wCapCC = DAOColunas->FN("BDTITULO").AsString();
            if (f == "RCONF_SETOR") wCapSet = DAOColunas->FN("BDTITULO").AsString();
        }
    if (!SLTamanhoColunas) SLTamanhoColunas = new TStringList();
    if (ApresentarRef) {
        ColunasApenasTot = 1;
        if (prTitulos)
            InsereCdsTitulosUnificado(1, 0, wCapRef, 0, 0, RcuClaVazia, true, 1, false);
        else {
            // When only totals are wanted there are no person rows, so the competence text goes
            // just to the cost centre or sector row below.
            if (!ApenasTotalizarCCSet) {
                InsereCdsValoresUnificado(1, Currency(), 0, 0, RcuClaVazia, true, 1, StrRefAtual);
                InsereColsTotEmp(1, Currency(), false, true, 1, "Total");
            }
            InsereColsTotCCSetor(1, Currency(), false, true, 1, StrRefAtual);
        }
        SLTamanhoColunas->Add("1");
    }
    if (!ApenasTotalizarCCSet) return;
    ColunasApenasTot += 1;
    int wTam = TamColStrApenasTot;
    if (prTitulos) {
        InsereCdsTitulosUnificado(ColunasApenasTot, 0, EhAgrupamentoCC() ? wCapCC : wCapSet, 0, 0, RcuClaVazia, true,
                                  TamColStrApenasTot, false);
        QtdeTamanhoColunasStr += TamColStrApenasTot;
        if (MaxQtdeColunas == 0) QtdeColunas += 1;
    } else {
        // This runs again for each set of values. From the second time on InsereTotal finds the
        // row by key and adds zero, so the description stored first stays.
        InsereColsTotCCSetor(ColunasApenasTot, Currency(), false, true, TamColStrApenasTot, DescCCSetor);
    }
    if (ApenasTotCC_ApresentarSetor) {
        ColunasApenasTot += 1;
        if (prTitulos)
            InsereCdsTitulosUnificado(ColunasApenasTot, 0, wCapSet, 0, 0, RcuClaVazia, true, 2, false);
        else
            InsereColsTotCCSetor(ColunasApenasTot, Currency(), false, true, 2, DescSetor);
        SLTamanhoColunas->Add("2");
        wTam = 2;
    }
    SLTamanhoColunas->Add(std::to_string(wTam));
}

// Builds the titles and the column configuration, and measures the report. It has to run before
// CalculaColunas and CriaCdsColunasValoresUnificado, which take column types, output numbers and
// cell positions from what it stores.
void TParserRCONF::CriaCdsColunasTitulosUnificado() {
    // Starts below zero because the index is advanced before each column is inserted, which gives
    // the first one position 0.
    FIndiceValorSrintList = -1;
    if (DAOVerbasCalc) {
        delete DAOVerbasCalc;
        DAOVerbasCalc = nullptr;
    }
    // The verbas must be loaded before the column loop, because an all-verbas column creates its
    // titles from the rows in DAOVerbasCalc.
    CarregaDaoVerbas(true);
    if (!SLTamanhoColunas) SLTamanhoColunas = new TStringList();
    QtdeTamanhoColunasStr = 0;
    QtdeColunas = 0;
    if (!CdsColunasTitulos) CriaDaosCdsUnificado();
    // Must come before the loop, which adds ColunasApenasTot to each column number. It also moves
    // the DAOColunas cursor, hence the new PosicionaColunas call below.
    pInsereColunasApenasTotalizar(true);
    // Collects the widths of the text columns that come before the first ordinary numeric one. The
    // value pass uses the sum as the width of the total label and to choose how long that label
    // may be.
    FQtdeTamStrIni = 0;
    FTotalizar = false;
    bool wViuNumerica = false;
    int wUltimaColuna = 0;
    if (PosicionaColunas()) {
        while (!DAOColunas->Eof()) {
            if (DAOColunas->FN("BDCOLUNA").IsNull()) {
                DAOColunas->Next();
                continue;
            }
            const int col = DAOColunas->FN("BDCOLUNA").AsInteger();
            const std::string titulo = DAOColunas->FN("BDTITULO").AsString();
            std::string wFormTodas;
            bool wStr = false;
            int wTam = 1;
            std::string wUltTotalizar;
            // Consecutive rows with the same BDCOLUNA form one column, so the rows must arrive
            // grouped by column. The first all-verbas formula and the first text formula decide
            // the kind and the width, while BDTOTALIZAR is taken from the last row of the group.
            while (!DAOColunas->Eof() && DAOColunas->FN("BDCOLUNA").AsInteger() == col) {
                const std::string f = DAOColunas->FN("BDFORM").AsString();
                if (EhFormulaTodasVerbas(f) && wFormTodas.empty()) wFormTodas = f;
                if (!wStr && fEhFormulaString(f)) {
                    wStr = true;
                    wTam = std::max(1, fTamanhoFormulaStr(f));
                }
                wUltTotalizar = DAOColunas->FN("BDTOTALIZAR").AsString();
                DAOColunas->Next();
            }
            wUltimaColuna = col;
            const bool wTodas = !wFormTodas.empty();
            // An all-verbas formula outranks a text formula in the same column: the column is then
            // numeric with width 1.
            if (wTodas) wStr = false, wTam = 1;
            // Leaves before the index advances, because CalculaColunas opens no cell for a text
            // column in this mode. With column 1 as text and columns 2 and 3 as numbers, column 2
            // takes position 0 and column 3 position 1 in both passes.
            if (wStr && ApenasTotalizarCCSet) continue;
            FIndiceValorSrintList += 1;
            if (!FTotalizar && !wStr && wUltTotalizar == "TRUE") FTotalizar = true;
            if (wTodas) {
                FFormulaTodasVerbas = wFormTodas;
                // IncluiCdsTitulos_TodasVerbas reads the column number from this field rather than
                // from a parameter, so it has to be set before the call.
                FColunaRelAtual = col;
                CriaTitulosFormula_TodasVerbas(wFormTodas);
                continue;
            }
            if (!wViuNumerica) {
                if (wStr) {
                    FQtdeTamStrIni += wTam;
                    FQtdeColStrIni += 1;
                } else {
                    wViuNumerica = true;
                }
            }
            const std::string wTamTxt = std::to_string(wTam);
            // A width is recorded only when it differs from the last one in the list: column
            // widths 1, 1, 2 add "1" and "2" to an empty list.
            if (SLTamanhoColunas->Count() == 0 || (*SLTamanhoColunas)[SLTamanhoColunas->Count() - 1] != wTamTxt)
                SLTamanhoColunas->Add(wTamTxt);
            InsereCdsTitulosUnificado(col + ColunasApenasTot, col, titulo, 0, 0, RcuClaVazia, wStr, wTam, false);
            QtdeTamanhoColunasStr += wTam;
            QtdeColunas += 1;
        }
    }
    if (FTotalizar && UtilizaModeloUnificado) {
        // The total column follows the last report column, including one skipped as text. With
        // last column 5 and an offset of 2 it is number 8; CriaCdsColunasValoresUnificado uses the
        // same sum and must stay in step.
        InsereCdsTitulosUnificado(wUltimaColuna + ColunasApenasTot + 1, 0, "TOTAL", 0, 0, RcuClaVazia, false, 1, false);
        QtdeTamanhoColunasStr += 1;
        if (MaxQtdeColunas == 0) QtdeColunas += 1;
    }
    // The maxima survive from one call to the next, so they end up covering the widest set of
    // titles built so far.
    MaxQtdeColunas = std::max(MaxQtdeColunas, QtdeColunas);
    MaxQtdeTamanhoColunasStr = std::max(MaxQtdeTamanhoColunasStr, QtdeTamanhoColunasStr);
    // With several competences the rows loaded for the titles are dropped.
    // IncluiCdsValores_TodasVerbas then finds no dataset and loads the verbas again, this time
    // passing false.
    if (RefIni != RefFim && ExisteUsoFormulasTodasVerbas()) {
        delete DAOVerbasCalc;
        DAOVerbasCalc = nullptr;
    }
}

// Turns the formula name into the filter flags. Each listed formula also lets in the classes
// beginning with 0.210.4, whatever their type, and only the REM_DES_INC one demands incidence. A
// name not listed here creates no titles.
void TParserRCONF::CriaTitulosFormula_TodasVerbas(const std::string& prFormula) {
    if (prFormula == "RCONF_TODAS_VERBAS_REM_DES_INC")
        IncluiCdsTitulos_TodasVerbas(true, true, true, true, false, false);
    else if (prFormula == "RCONF_TODAS_VERBAS_PROV")
        IncluiCdsTitulos_TodasVerbas(true, false, false, true, false, false);
    else if (prFormula == "RCONF_TODAS_VERBAS_DESC")
        IncluiCdsTitulos_TodasVerbas(false, true, false, true, false, false);
    else if (prFormula == "RCONF_TODAS_VERBAS_INFOR_PROV")
        IncluiCdsTitulos_TodasVerbas(false, false, false, true, true, false);
    else if (prFormula == "RCONF_TODAS_VERBAS_INFOR_DESC")
        IncluiCdsTitulos_TodasVerbas(false, false, false, true, false, true);
}

// Gives one title to each distinct verba that passes the filters, in class order. These rows also
// decide which verbas receive values later, since the value pass reads its codes from them and
// does not apply the filters again.
void TParserRCONF::IncluiCdsTitulos_TodasVerbas(bool prProventos, bool prDescontos, bool prApenasIncidInssFgts,
                                                bool prIncluir02104, bool prInforProv, bool prInforDesc) {
    if (!DAOVerbasCalc || !DAOVerbasCalc->Active()) return;
    const int col = FColunaRelAtual;
    DAOVerbasCalc->SetIndexFieldNamesProperty("BDCODEMP;BDCLAVER");
    std::vector<int> vistos;
    for (DAOVerbasCalc->First(); !DAOVerbasCalc->Eof(); DAOVerbasCalc->Next()) {
        const int cod = DAOVerbasCalc->FN("BDCODVER").AsInteger();
        // The same verba can occur on many rows; only accepted codes are remembered, so a code
        // rejected on one row is tested again on the next.
        if (std::find(vistos.begin(), vistos.end(), cod) != vistos.end()) continue;
        const int tipo = DAOVerbasCalc->FN("BDTIPOCODVER").AsInteger();
        const std::string cla = DAOVerbasCalc->FN("BDCLAVER").AsString();
        const bool wIncid = DAOVerbasCalc->FN("BDINSSVER").AsInteger() >= 1 ||
                            UpperCase(Trim(DAOVerbasCalc->FN("BDBASEGPSVER").AsString())) == "TRUE";
        // This test comes before the type test, so when incidence is demanded it also excludes
        // classes beginning with 0.210.4 that have none.
        if (prApenasIncidInssFgts && !wIncid) continue;
        const bool wTipoOk = (prProventos && tipo == 0) || (prDescontos && tipo == 1) || (prInforProv && tipo == 2) ||
                             (prInforDesc && tipo == 3) || (prIncluir02104 && cla.compare(0, 7, "0.210.4") == 0);
        if (!wTipoOk) continue;
        vistos.push_back(cod);
        // All verbas of the formula share one output column number and are told apart by BDCODVER
        // alone.
        InsereCdsTitulosUnificado(col + ColunasApenasTot, col,
                                  std::to_string(cod) + " - " + DAOVerbasCalc->FN("BDDESCVER").AsString(), tipo, cod,
                                  cla, false, 1, true);
        QtdeTamanhoColunasStr += 1;
        if (MaxQtdeColunas == 0) QtdeColunas += 1;
    }
}

// Fills prSLColunas with one text cell per column. Each row's value waits in wValor and is added
// to the cell when the next row arrives, or after the loop for the last one. Rows worth 10, 5 and
// -3 in one column take the cell to 10, then 15, then 12. The list should arrive empty, because
// BDINDICEVALOR counts positions from 0.
void TParserRCONF::CalculaColunas(TStringList& prSLColunas, TStringList& prSLLog, TfrStatusProcesso* prStatusProc) {
    if (!PosicionaColunas()) return;
    TReferencia_QEV wRef(nullptr, RefAtual);
    const std::string wIni = wRef.GetPriDiaToStr(DDMMYYYY_SEP), wFim = wRef.GetUltDiaToStr(DDMMYYYY_SEP);
    const int wEmp = StrToIntDef(FCodEmp, 0);
    const std::string wRefTxt = std::to_string(RefAtual);
    prSLColunas.Add("0");
    auto ultima = [&]() -> std::string& { return prSLColunas[prSLColunas.Count() - 1]; };
    auto somaCelula = [&](Currency v) {
        const std::string& c = ultima();
        ultima() = TextoCelula((Trim(c).empty() || c == "0") ? v : ValorCelula(c) + v);
    };
    // A negative result is shown without its sign, so -50 becomes 50, unless a formula in the
    // column contains a minus character; then the sign is taken as intended and kept.
    auto positiva = [&](bool neg) {
        Currency v = ValorCelula(ultima());
        if (v < Currency() && !neg) ultima() = TextoCelula(-v);
    };
    bool wTemConfig = CdsColunasTitulosConfig && CdsColunasTitulosConfig->Active();
    // Lookups below use the report's own column number, while the stored BDCOLUNA already includes
    // the offset of the leading columns.
    if (wTemConfig) CdsColunasTitulosConfig->SetIndexFieldNames("BDCOLUNAORIGINAL");
    int wColAnt = INT32_MIN;
    Currency wValor;
    std::string wValorStr;
    bool wEhFormulaStr = false, wColunaAtualStr = false, wEhTodasVerbas = false, wPossuiFormulaNeg = false;
    bool wConfigAchado = false, wConfigStr = false, wConfigTodas = false;
    for (DAOColunas->First(); !DAOColunas->Eof(); DAOColunas->Next()) {
        if (DAOColunas->FN("BDCOLUNA").IsNull()) continue;
        const int col = DAOColunas->FN("BDCOLUNA").AsInteger();
        const std::string f = DAOColunas->FN("BDFORM").AsString();
        const bool wNova = col != wColAnt;
        if (wNova) {
            wConfigAchado = wTemConfig && CdsColunasTitulosConfig->FindKey({col});
            wConfigStr = wConfigAchado && CdsColunasTitulosConfig->FieldByName("BDEHSTR").AsInteger() == 1;
            wConfigTodas = wConfigAchado && CdsColunasTitulosConfig->FieldByName("BDEHTODASVERBAS").AsInteger() == 1;
        }
        // Text columns left out of the titles in totals-only mode have no configuration row, so
        // the formula itself has to tell whether they are text.
        const bool wLinhaStr = wConfigAchado ? wConfigStr : fEhFormulaString(f);
        if (!wNova) {
            if (f.find('-') != std::string::npos) wPossuiFormulaNeg = true;
            if (wLinhaStr) wColunaAtualStr = true;
            if (!wColunaAtualStr && !wEhTodasVerbas) somaCelula(wValor);
        } else {
            // Closes the previous column and opens a cell for the new one. The first column uses
            // the cell added before the loop, and after a text column in totals-only mode the
            // unused cell passes to the next column. This keeps positions equal to BDINDICEVALOR.
            if (wColAnt != INT32_MIN && !(wColunaAtualStr && ApenasTotalizarCCSet)) {
                if (wColunaAtualStr)
                    ultima() = wValorStr;
                else if (!wEhTodasVerbas) {
                    somaCelula(wValor);
                    positiva(wPossuiFormulaNeg);
                }
                prSLColunas.Add("0");
            }
            wColunaAtualStr = wLinhaStr;
            wEhTodasVerbas = wConfigAchado ? wConfigTodas : EhFormulaTodasVerbas(f);
            wValorStr.clear();
            wPossuiFormulaNeg = f.find('-') != std::string::npos;
            prSLLog.Add("---------------");
            prSLLog.Add("[Coluna " + std::to_string(col) + "]");
            prSLLog.Add("[" + DAOColunas->FN("BDTITULO").AsString() + "]");
            prSLLog.Add("");
            wColAnt = col;
        }
        wEhFormulaStr = wLinhaStr;
        if (!wConfigAchado && EhFormulaTodasVerbas(f)) wEhTodasVerbas = true;
        wValor = Currency();
        const bool wVerba = !DAOColunas->FN("BDCODVER").IsNull();
        // A row with neither a verba nor work to do here belongs to an all-verbas column. Its cell
        // stays "0", because IncluiCdsValores_TodasVerbas produces those amounts separately.
        if (!wVerba && !wEhTodasVerbas) {
            if (!wEhFormulaStr && !wColunaAtualStr) {
                // Several text formulas can share a column: they are run in order until one
                // returns text that is not empty, and the later ones are not run.
                wValor = Execute(f, wEmp, wRefTxt, wIni, wFim, 6, "", nullptr).AsCurrency();
            } else if (wEhFormulaStr && !ApenasTotalizarCCSet && wValorStr.empty()) {
                wValorStr = Execute(f, wEmp, wRefTxt, wIni, wFim, 6, "", nullptr).AsString();
                if (ultima() == "0" || ultima().empty()) ultima() = wValorStr;
            }
            prSLLog.Add("- " + f + " = " + CurrToStr(wValor) + " = " + wValorStr);
            prSLLog.Add("");
        } else if (wVerba) {
            const std::string cod = DAOColunas->FN("BDCODVER").AsString();
            if (wColunaAtualStr || wEhTodasVerbas)
                prSLLog.Add("- Verba não calculada (Coluna string) " + cod);
            else {
                wValor = Currency(CalculaVerba(DAOVerbasCalc, DAOColunas->FN("BDCLAVER").AsString(), 0, false, false,
                                               false, true, 0));
                prSLLog.Add("- Verba " + cod + " = " + CurrToStr(wValor));
                if (!LogCalc.empty()) prSLLog.Add("  -  " + LogCalc);
            }
        }
        if (prStatusProc) {
            prStatusProc->IncTerceiro();
            if (prStatusProc->getCancel()) {
                // Cancelling leaves the loop but not the method, so the value still waiting is
                // written below. The list then has fewer cells than the report has columns, which
                // the value pass handles by checking its index.
                Cancelado = true;
                break;
            }
        }
    }
    // No row had a column number, so the list keeps its single "0".
    if (wColAnt == INT32_MIN) return;
    // The loop writes a column only when the next one starts, so the last column has to be written
    // here.
    if (wEhFormulaStr) {
        ultima() = wValorStr;
    } else if (!wColunaAtualStr && !wEhTodasVerbas) {
        somaCelula(wValor);
        positiva(wPossuiFormulaNeg);
    }
}

// Stores one cell of a person's row. In the totals-only modes it does nothing, so callers can call
// it without testing the mode first.
void TParserRCONF::InsereCdsValoresUnificado(int prColuna, Currency prValor, int prTipoCodVer, int prCodVer,
                                             const std::string& prClaVer, bool prEhStr, int prTamanhoStr,
                                             const std::string& prValorStr) {
    if (ApenasTotalizarCCSet || ApenasTotCC_ApresentarSetor || RefAtual == 9999999 || CodCCSetor == "9999999") return;
    TClientDataSet& c = *CdsColunasValores;
    const int col = StrToIntDef(FCodCol, 0), ter = StrToIntDef(FCodAut, 0);
    c.Append();
    c.FieldByName("BDCODEMP").SetAsInteger(StrToIntDef(FCodEmp, 0));
    c.FieldByName("BDREF").SetAsInteger(RefAtual);
    c.FieldByName("BDCODTPCC").SetAsInteger(StrToIntDef(CodCCSetor, 0));
    c.FieldByName("BDCODSETOR").SetAsInteger(CodSetor);
    // One field identifies the person in the index: the FCodCol code when it is not zero,
    // otherwise the FCodAut code. Codes 0 and 45 give 45.
    c.FieldByName("BDCODCOLTER").SetAsInteger(col != 0 ? col : ter);
    c.FieldByName("BDCODCOL").SetAsInteger(col);
    c.FieldByName("BDCODTER").SetAsInteger(ter);
    c.FieldByName("BDCOLUNA").SetAsInteger(prColuna);
    c.FieldByName("BDVALOR").SetAsCurrency(prValor);
    c.FieldByName("BDEHSTR").SetAsInteger(prEhStr ? 1 : 0);
    c.FieldByName("BDTAMANHOSTR").SetAsInteger(prTamanhoStr);
    c.FieldByName("BDVALORSTR").SetAsString(prValorStr);
    c.FieldByName("BDCODVER").SetAsInteger(prCodVer);
    c.FieldByName("BDCLAVER").SetAsString(prClaVer);
    c.FieldByName("BDTIPOCODVER").SetAsInteger(prTipoCodVer);
    c.Post();
}

// Replaces the caller's type and width with those of the column's title, and leaves both untouched
// when there is no such title. The index is selected here because other methods leave the dataset
// ordered by BDCOLUNAORIGINAL; it stays on iFIND afterwards.
void TParserRCONF::AtualizaParametrosTotConformeTitulos(int prColuna, bool& prEhStr, int& prTamanhoStr) {
    if (!CdsColunasTitulosConfig) return;
    CdsColunasTitulosConfig->SetIndexName("iFIND");
    if (CdsColunasTitulosConfig->FindKey({StrToIntDef(FCodEmp, 0), prColuna})) {
        prEhStr = CdsColunasTitulosConfig->FieldByName("BDEHSTR").AsInteger() == 1;
        prTamanhoStr = CdsColunasTitulosConfig->FieldByName("BDTAMANHOSTR").AsInteger();
    }
}

// prNivel: 0 per competence, 1 per cost centre or sector, 2 per company.
void TParserRCONF::InsereTotal(TClientDataSet* prCds, int prNivel, int prColuna, Currency prValor,
                               bool prInserirDadosVerbasDao, bool prEhStr, int prTamanhoStr, const std::string& prStr) {
    if (!prCds) return;
    if (prNivel == 0 && (RefAtual == 9999999 || CodCCSetor == "9999999")) return;
    // At the cost centre and company levels the marker cost centre still gets its row, but with
    // zero, so its amount is not added to the totals.
    const bool wSentinelaCC = CodCCSetor == "9999999";
    int wCodVer = 0, wTipo = 0;
    std::string wCla = RcuClaVazia;
    // Takes code, type and class from the current row of CdsColunasTitulos, so a caller passing
    // true must first position that dataset on the verba. Otherwise the total is stored under code
    // 0.
    if (prInserirDadosVerbasDao && CdsColunasTitulos) {
        wCodVer = CdsColunasTitulos->FieldByName("BDCODVER").AsInteger();
        wTipo = CdsColunasTitulos->FieldByName("BDTIPOCODVER").AsInteger();
        wCla = CdsColunasTitulos->FieldByName("BDCLAVER").AsString();
    }
    const int emp = StrToIntDef(FCodEmp, 0);
    std::vector<Variant> chave;
    // The values follow the fields of each dataset's iFIND index. They all end in the verba code,
    // which gives each verba of an all-verbas column a total of its own.
    if (prNivel == 0) chave = {emp, RefAtual, prColuna, wCodVer};
    else if (prNivel == 1) chave = {emp, RefAtual, StrToIntDef(CodCCSetor, 0), CodSetor, prColuna, wCodVer};
    else chave = {emp, prColuna, wCodVer};
    prCds->SetIndexName("iFIND");
    const Currency wValor = wSentinelaCC ? Currency() : prValor;
    // Adds to an existing total: 100 followed by 50 leaves 150 in one row. Type, width and label
    // stay as the first insert wrote them, so later labels for the same key are ignored.
    if (prCds->FindKey(chave)) {
        prCds->Edit();
        prCds->FieldByName("BDVALORTOTAL").SetAsCurrency(prCds->FieldByName("BDVALORTOTAL").AsCurrency() + wValor);
        prCds->Post();
        return;
    }
    if (prColuna == -2 && (ApenasTotalizarCCSet || ApenasTotCC_ApresentarSetor) && FQtdeTamStrIni == 0)
        AtualizaParametrosTotConformeTitulos(prColuna, prEhStr, prTamanhoStr);
    prCds->Append();
    prCds->FieldByName("BDCODEMP").SetAsInteger(emp);
    // The company dataset has no BDREF field, and only the cost centre dataset has the two fields
    // set below.
    if (prNivel != 2) prCds->FieldByName("BDREF").SetAsInteger(RefAtual);
    if (prNivel == 1) {
        prCds->FieldByName("BDCODTPCC").SetAsInteger(StrToIntDef(CodCCSetor, 0));
        prCds->FieldByName("BDCODSETOR").SetAsInteger(CodSetor);
    }
    prCds->FieldByName("BDCOLUNA").SetAsInteger(prColuna);
    prCds->FieldByName("BDCODVER").SetAsInteger(wCodVer);
    prCds->FieldByName("BDCLAVER").SetAsString(wCla);
    prCds->FieldByName("BDTIPOCODVER").SetAsInteger(wTipo);
    prCds->FieldByName("BDEHSTR").SetAsInteger(prEhStr ? 1 : 0);
    prCds->FieldByName("BDTAMANHOSTR").SetAsInteger(prTamanhoStr);
    if (prNivel == 0 || prEhStr) prCds->FieldByName("BDVALORSTR").SetAsString(prStr);
    prCds->FieldByName("BDVALORTOTAL").SetAsCurrency(wValor);
    prCds->Post();
}

void TParserRCONF::InsereColsTotRef(int prColuna, Currency prValor, bool prInserirDadosVerbasDao, bool prEhStr,
                                    int prTamanhoStr, const std::string& prStr) {
    InsereTotal(CdsTodasVerTotRef, 0, prColuna, prValor, prInserirDadosVerbasDao, prEhStr, prTamanhoStr, prStr);
}
void TParserRCONF::InsereColsTotCCSetor(int prColuna, Currency prValor, bool prInserirDadosVerbasDao, bool prEhStr,
                                        int prTamanhoStr, const std::string& prStr) {
    InsereTotal(CdsTodasVerTotCCSet, 1, prColuna, prValor, prInserirDadosVerbasDao, prEhStr, prTamanhoStr, prStr);
}
void TParserRCONF::InsereColsTotEmp(int prColuna, Currency prValor, bool prInserirDadosVerbasDao, bool prEhStr,
                                    int prTamanhoStr, const std::string& prStr) {
    InsereTotal(CdsTodasVerTotEmp, 2, prColuna, prValor, prInserirDadosVerbasDao, prEhStr, prTamanhoStr, prStr);
}

// Turns the cells from CalculaColunas into value rows and adds them to the three levels of totals.
// It handles one person or group at a time, using the current company, competence and cost centre
// fields. The titles must exist already, since output numbers, types and cell positions come from
// their configuration.
void TParserRCONF::CriaCdsColunasValoresUnificado(TStringList& prSLValoresCalculados) {
    if (!PosicionaColunas()) return;
    if (!CdsColunasValores) CriaDaosCdsUnificado();
    Currency wValorTot;
    const std::string wStrEmp = "Total geral:";
    std::string wStrCCSet, wStrRef;
    // Counts the columns actually handled; the one that reaches 0 carries the labels of the total
    // rows.
    int wI = -1;
    pInsereColunasApenasTotalizar(false);
    // The call above reads the column definitions to the end, so the cursor has to go back to the
    // start.
    DAOColunas->First();
    bool wTotalizar = false;
    int wUltimaColuna = 0;
    CdsColunasTitulosConfig->SetIndexFieldNames("BDCOLUNAORIGINAL");
    const bool wModoTot = ApenasTotalizarCCSet || ApenasTotCC_ApresentarSetor;
    bool wAnteriorNumerica = false;
    while (!DAOColunas->Eof()) {
        if (DAOColunas->FN("BDCOLUNA").IsNull()) {
            DAOColunas->Next();
            continue;
        }
        const int col = DAOColunas->FN("BDCOLUNA").AsInteger();
        std::string wFormTodas, wTotaliza;
        while (!DAOColunas->Eof() && DAOColunas->FN("BDCOLUNA").AsInteger() == col) {
            const std::string f = DAOColunas->FN("BDFORM").AsString();
            if (EhFormulaTodasVerbas(f) && wFormTodas.empty()) wFormTodas = f;
            wTotaliza = DAOColunas->FN("BDTOTALIZAR").AsString();
            DAOColunas->Next();
        }
        wUltimaColuna = col;
        wStrCCSet.clear();
        wStrRef.clear();
        bool wStr = false, wTodas = false;
        int wTam = 1, wColSaida = 0, wIndice = -1;
        // An all-verbas column has several rows for this key, but they agree in each field read
        // here, so it does not matter which one is found.
        if (CdsColunasTitulosConfig->FindKey({col})) {
            wStr = CdsColunasTitulosConfig->FieldByName("BDEHSTR").AsInteger() == 1;
            wTam = CdsColunasTitulosConfig->FieldByName("BDTAMANHOSTR").AsInteger();
            wColSaida = CdsColunasTitulosConfig->FieldByName("BDCOLUNA").AsInteger();
            wTodas = CdsColunasTitulosConfig->FieldByName("BDEHTODASVERBAS").AsInteger() == 1;
            wIndice = CdsColunasTitulosConfig->FieldByName("BDINDICEVALOR").AsInteger();
        } else if (wI == -1 && wModoTot) {
            wStr = true;
            wColSaida = 1;
            wTam = 1;
        } else {
            continue;
        }
        wI += 1;
        const bool wInserir = !(wStr && ApenasTotalizarCCSet && wI != 0);
        if (wI == 0) {
            // The label is fitted to the width of the leading text columns: width 1 gives just
            // "Total:", width 2 gives the short form when persons are listed, and larger widths
            // give the full wording.
            if (FQtdeTamStrIni == 1) {
                wStrCCSet = wStrRef = "Total:";
            } else if (FQtdeTamStrIni != 0 || ApenasTotalizarCCSet) {
                if (EhAgrupamentoCC())
                    wStrCCSet = (FQtdeTamStrIni == 2 && !ApenasTotalizarCCSet) ? "Total c.custo:" : "Total do centro de custo:";
                else if (AgrupaPor == ttaSetor)
                    wStrCCSet = "Total do setor:";
                wStrRef = (FQtdeTamStrIni == 2 ? "Total " : "Total da competência ") + StrRefAtual + ":";
            }
        }
        if (!wTotalizar && wTotaliza == "TRUE") wTotalizar = true;
        Currency wValor;
        // The all-verbas path writes its own value and total rows, one per verba, and returns
        // their sum. That sum enters the TOTAL column only if the column is marked for totalling.
        if (wTodas) {
            Currency wParcial;
            FColunaRelAtual = col;
            CriaValoresFormula_TodasVerbas(wFormTodas, wParcial);
            if (wTotaliza == "TRUE") wValorTot += wParcial;
            wAnteriorNumerica = true;
            continue;
        }
        if (!wStr) {
            // The index is checked because a cancelled calculation leaves a shorter list; a cell
            // that is not there counts as zero.
            if (wIndice >= 0 && wIndice < prSLValoresCalculados.Count()) wValor = ValorCelula(prSLValoresCalculados[wIndice]);
            if (wTotaliza == "TRUE") wValorTot += wValor;
            InsereCdsValoresUnificado(wColSaida, wValor, 0, 0, RcuClaVazia, false, wTam, "");
        } else if (!ApenasTotalizarCCSet) {
            const std::string t =
                wIndice >= 0 && wIndice < prSLValoresCalculados.Count() ? prSLValoresCalculados[wIndice] : std::string();
            InsereCdsValoresUnificado(wColSaida, Currency(), 0, 0, RcuClaVazia, true, wTam, t);
        }
        // Leading text columns after the first get no total cell, because the first one is widened
        // to cover them. With text columns of width 2 and 3 before a number, the first total cell
        // has width 5 and the second column has none. A text column that follows a number does get
        // one, which keeps the total row aligned.
        if (wI == 0 || !wStr || (wStr && wAnteriorNumerica && !ApenasTotalizarCCSet)) {
            int wTamTot = wTam;
            if (wI == 0) {
                wTamTot = FQtdeTamStrIni;
                // No text column leads the report, so there is no width to take over. In the
                // totals-only modes the labels go to output column 1 as text, and the column
                // itself is then stored with width 1.
                if (wTamTot == 0) {
                    wTamTot = wTam;
                    if (wModoTot) {
                        wStrCCSet.clear();
                        if (!ApresentarRef) InsereColsTotRef(1, Currency(), false, true, wTamTot, wStrRef);
                        InsereColsTotEmp(1, Currency(), false, true, wTamTot, wStrEmp);
                    }
                    wTamTot = 1;
                }
            }
            if (wInserir) {
                // Text columns enter the totals with zero and contribute only their label.
                const Currency v = wStr ? Currency() : wValor;
                InsereColsTotCCSetor(wColSaida, v, false, wStr, wTamTot, wStrCCSet);
                InsereColsTotRef(wColSaida, v, false, wStr, wTamTot, wStrRef);
                InsereColsTotEmp(wColSaida, v, false, wStr, wTamTot, wStrEmp);
            }
        }
        wAnteriorNumerica = !wStr;
    }
    if (wTotalizar && UtilizaModeloUnificado) {
        // The row's total covers just the columns marked for totalling: with marked values 100 and
        // 30 and an unmarked 7, it stores 130.
        const int c = wUltimaColuna + ColunasApenasTot + 1;
        InsereCdsValoresUnificado(c, wValorTot, 0, 0, RcuClaVazia, false, 1, "");
        InsereColsTotCCSetor(c, wValorTot, false, false, 1, "");
        InsereColsTotRef(c, wValorTot, false, false, 1, "");
        InsereColsTotEmp(c, wValorTot, false, false, 1, "");
    }
}

void TParserRCONF::CriaValoresFormula_TodasVerbas(const std::string& prFormula, Currency& prValorTotal) {
    FFormulaTodasVerbas = prFormula;
    IncluiCdsValores_TodasVerbas(prValorTotal);
}

// Writes one value per verba titled in this column and adds each to the three totals. The sum is
// added to prValorTotal without resetting it, so the caller supplies the starting amount.
void TParserRCONF::IncluiCdsValores_TodasVerbas(Currency& prValorTotal) {
    const int wCol = FColunaRelAtual + ColunasApenasTot;
    if (!DAOVerbasCalc || !DAOVerbasCalc->Active()) CarregaDaoVerbas(false);
    const int emp = StrToIntDef(FCodEmp, 0), col = StrToIntDef(FCodCol, 0), ter = StrToIntDef(FCodAut, 0),
              cc = StrToIntDef(CodCCSetor, 0);
    // The scan below stops at the first row of another company or column, so it needs the rows of
    // one column to be adjacent.
    CdsColunasTitulos->SetIndexFieldNames("BDCODEMP;BDCOLUNA;BDCODVER");
    // The codes are gathered first because the second loop repositions the same dataset for each
    // verba.
    std::vector<int> codigos;
    if (CdsColunasTitulos->Locate("BDCODEMP;BDCOLUNA", {emp, wCol}))
        for (; !CdsColunasTitulos->Eof(); CdsColunasTitulos->Next()) {
            if (CdsColunasTitulos->FieldByName("BDCODEMP").AsInteger() != emp ||
                CdsColunasTitulos->FieldByName("BDCOLUNA").AsInteger() != wCol)
                break;
            codigos.push_back(CdsColunasTitulos->FieldByName("BDCODVER").AsInteger());
        }
    for (int cod : codigos) {
        CdsColunasTitulos->SetIndexFieldNames("BDCODEMP;BDCOLUNA;BDCODVER");
        // Places the titles on this verba before the inserts: its type and class are read from the
        // current row, both here and in InsereTotal.
        CdsColunasTitulos->FindKey({emp, wCol, cod});
        // Starts at zero and is inserted even when no calculated row is found, so a person has a
        // cell under each verba title.
        Currency v;
        if (ColPossuiDAOVerbasCalc &&
            DAOVerbasCalc->SearchKey("BDCODEMP;BDREF;BDCODCOL;BDCODTER;BDCODTPCC;BDCODSETOR;BDCODVER",
                                     {emp, RefAtual, col, ter, cc, CodSetor, cod}))
            for (; !DAOVerbasCalc->Eof(); DAOVerbasCalc->Next()) {
                if (DAOVerbasCalc->FN("BDCODEMP").AsInteger() != emp || DAOVerbasCalc->FN("BDREF").AsInteger() != RefAtual ||
                    DAOVerbasCalc->FN("BDCODCOL").AsInteger() != col || DAOVerbasCalc->FN("BDCODTER").AsInteger() != ter ||
                    DAOVerbasCalc->FN("BDCODTPCC").AsInteger() != cc ||
                    DAOVerbasCalc->FN("BDCODSETOR").AsInteger() != CodSetor ||
                    DAOVerbasCalc->FN("BDCODVER").AsInteger() != cod)
                    break;
                v += DAOVerbasCalc->FN("BDVALV").AsCurrency();
            }
        prValorTotal += v;
        InsereCdsValoresUnificado(wCol, v, CdsColunasTitulos->FieldByName("BDTIPOCODVER").AsInteger(), cod,
                                  CdsColunasTitulos->FieldByName("BDCLAVER").AsString(), false, 1, "");
        // True makes InsereTotal take the verba from the titles row positioned above, giving each
        // verba its own total instead of one under code 0.
        InsereColsTotCCSetor(wCol, v, true, false, 1, "");
        InsereColsTotRef(wCol, v, true, false, 1, "");
        InsereColsTotEmp(wCol, v, true, false, 1, "");
    }
}

}  // namespace ondrel
