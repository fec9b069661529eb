#pragma once
// Shared by the files of the termination entry controller; nothing outside this folder includes it.
#include <string>

#include "contract/uPrepRescDBMGR.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uControles_Padrao_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "terminations/uControlaLancamentoRescisao.h"

namespace ondrel::resc_lanc {

inline const char* const kTituloServico = "Cálculo Automático de Prévias de Rescisão";
inline const char* const kTelaRescisao = "frLancamentoRescisaoColaborador";

// The date of an edit, the zero date when the edit is missing or empty.
inline TDateTime Data(const TEdit_Date_Padrao_QEV* prEdit) { return prEdit ? DateOf(prEdit->GetData()) : TDateTime(); }
inline bool TemData(const TEdit_Date_Padrao_QEV* prEdit) { return Data(prEdit).Val != 0; }
inline void PoeData(TEdit_Date_Padrao_QEV* prEdit, TDateTime prData) {
    if (prEdit) prEdit->SetData(DateOf(prData));
}
// A nullable date column into an edit: empty when null.
inline void PoeDataCampo(TEdit_Date_Padrao_QEV* prEdit, TField& prCampo) {
    if (!prEdit) return;
    if (prCampo.IsNull())
        prEdit->Clear();
    else
        prEdit->SetData(DateOf(prCampo.AsDateTime()));
}
inline std::string DataBR(TDateTime prData) { return DateToStr(prData); }
// The SQL date literal of our own classes: 'mm/dd/yyyy'.
inline std::string DataSQL(TDateTime prData) { return QuotedStr(FormatDateTime("mm/dd/yyyy", prData)); }
inline std::string DataSQLOuNull(TDateTime prData) { return prData.Val == 0 ? "null" : DataSQL(prData); }
inline int AnoMes(TDateTime prData) { return prData.Val == 0 ? 0 : YearOf(prData) * 100 + MonthOf(prData); }
inline std::string Bool(bool prValor) { return prValor ? "'TRUE'" : "'FALSE'"; }
inline bool Marcado(const TCheckBox_Padrao_QEV* prBox) { return prBox && prBox->Checked(); }
inline void Marca(TCheckBox_Padrao_QEV* prBox, bool prValor) {
    if (prBox) prBox->SetChecked(prValor);
}
inline void Habilita(TControl* prControle, bool prValor) {
    if (prControle) prControle->SetEnabled(prValor);
}
inline void Habilita(TEdit* prEdit, bool prValor) {
    if (prEdit) prEdit->SetEnabled(prValor);
}
inline int Dias(const TEdit_Codigo_Padrao* prEdit) { return prEdit ? prEdit->ValorInteger() : 0; }
inline void PoeDias(TEdit_Codigo_Padrao* prEdit, int prDias) {
    if (prEdit) prEdit->Vale(prDias);
}
// Moves the focus to the control on its form, when it sits on one.
void Foca(TComponent* prControle);
// Adds or subtracts a day while the date is a Saturday, a Sunday or a company holiday.
TDateTime AvancaDiaUtil(TDateTime prData, int prEmp);
TDateTime RecuaDiaUtil(TDateTime prData, int prEmp);
bool EhFeriado(TDateTime prData, int prEmp);
// The number written by the save: eight decimals, a dot as decimal separator.
std::string Valor(double prValor);
// Whole days from prIni to prFim.
inline int DiasEntre(TDateTime prIni, TDateTime prFim) { return int(DateOf(prFim).Val - DateOf(prIni).Val); }
// A text of the termination code edit as a code; 0 when it is not a whole number.
int CodigoResc(const TEdit_Codigo_Padrao* prEdit);

}  // namespace ondrel::resc_lanc
