#pragma once
// Shared by the files of the leave entry controller; nothing outside this folder includes it.
#include <string>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uEdits_QEV.h"
#include "leaves/uControlaLancamentoSituacao.h"

namespace ondrel::sit_lanc {

inline const char* const kTelaSituacao = "frLancamentoSituacaoColaborador";

// The date of an edit; the zero date when the edit is missing or empty.
inline TDateTime DataSit(const TEdit_Date_Padrao_QEV* prEdit) { return prEdit ? DateOf(prEdit->GetData()) : TDateTime(); }
inline bool TemDataSit(const TEdit_Date_Padrao_QEV* prEdit) { return DataSit(prEdit).Val != 0; }
inline void PoeDataSit(TEdit_Date_Padrao_QEV* prEdit, TDateTime prData) {
    if (!prEdit) return;
    if (prData.Val == 0)
        prEdit->Clear();
    else
        prEdit->SetData(DateOf(prData));
}
inline void LimpaSit(TEdit* prEdit) {
    if (prEdit) prEdit->Clear();
}
// The day count of an edit; 0 when missing, empty or not a number.
inline int DiasEdit(const TEdit_Codigo_Padrao* prEdit) { return prEdit ? prEdit->ValorInteger() : 0; }
inline bool TemValorSit(const TEdit_Codigo_Padrao* prEdit) { return prEdit && prEdit->ValorInformado(); }
inline void PoeDiasSit(TEdit_Codigo_Padrao* prEdit, int prDias) {
    if (prEdit) prEdit->Vale(prDias);
}
inline bool HabilitadoSit(const TEdit* prEdit) { return prEdit && prEdit->Enabled(); }
inline void HabilitaSit(TEdit* prEdit, bool prValor) {
    if (prEdit) prEdit->SetEnabled(prValor);
}
inline void HabilitaSit(TControl* prControle, bool prValor) {
    if (prControle) prControle->SetEnabled(prValor);
}
inline void HabilitaSit(TComboBox_Padrao_QEV* prCombo, bool prValor) {
    if (prCombo) prCombo->SetEnabled(prValor);
}
// A code edit with its description panel.
void HabilitaCodigoSit(TEdit_Codigo_Search* prEdit, bool prValor);
// Whole days from prIni to prFim.
inline int DiasEntreSit(TDateTime prIni, TDateTime prFim) { return int(DateOf(prFim).Val - DateOf(prIni).Val); }
inline TDateTime DiaSit(TDateTime prData, int prDias) { return IncDay(DateOf(prData), prDias); }
// The SQL date literal of our own classes: 'mm/dd/yyyy'.
inline std::string DataSQLSit(TDateTime prData) { return QuotedStr(FormatDateTime("mm/dd/yyyy", prData)); }
inline std::string DataMDASit(TDateTime prData) { return FormatDateTime("mm/dd/yyyy", prData); }
// A guarded field event does nothing after Esc, Shift+Tab or with an invalid code.
bool GuardadoSit(const TEdit* prEdit);
// Moves the focus to the control on its form, when it sits on one.
void FocaSit(TComponent* prControle);
// The description of a code into the edit's panel (empty when the code has none).
void PoeDescricaoSit(TEdit_Codigo_Search* prEdit, const std::string& prSQL);
void BuscaSituacao(TEdit_Codigo_Search* prEdit);
void BuscaDoenca(TEdit_Codigo_Search* prEdit);
void BuscaSindicato(TEdit_Codigo_Search* prEdit);
// Whether the importing of another payroll system's data is running.
bool ImportandoSit();

}  // namespace ondrel::sit_lanc
