/*
 * Judges an FGTS option date against the admission date and the category held by two linked edits,
 * and refuses it with the message of the first rule it breaks. ValidaData runs the base's date
 * check, then RegraViolada, whose message becomes the inconsistency mark. While that mark stands
 * ValidaData skips the rules, so DoEnter and SetFocus clear it to let a corrected date be judged
 * anew. Unless both edits are linked, only the base check applies.
 */
#include "ui/uEdit_DataOpcaoFgts.h"

#include "core/uPaletaComponentes_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"

namespace ondrel {

namespace {
// The legal cut-off dates, each inclusive, read in the locale's date form.
TDateTime CorteFgts(const char* prData) { return StrToDate(prData); }

const bool cRegistradoDataOpcaoFgts = [] {
    RegisterComponents("RH Standard", {{"TEdit_DataOpcaoFgts", [](TComponent* o) -> TComponent* {
                                            return new TEdit_DataOpcaoFgts(o);
                                        }}});
    return true;
}();
}  // namespace

TEdit_DataOpcaoFgts::TEdit_DataOpcaoFgts(TComponent* AOwner) : TEdit_Date_Padrao_RH(AOwner) {
    FShowHint = true;
    FHint = "|F2-Retorna a data do sistema    F3-Retorna a data de admissão";
}

std::string TEdit_DataOpcaoFgts::RegraViolada() const {
    // The texts are day first, so the locale's date form must be too: 05/10/1988 stands for 5
    // October.
    const TDateTime c1988 = CorteFgts("05/10/1988"), c1998 = CorteFgts("22/01/1998"), c1981 = CorteFgts("02/06/1981"),
                    c2015 = CorteFgts("01/10/2015"), c2000 = CorteFgts("01/03/2000"), cDez2000 = CorteFgts("20/12/2000");
    // Both edits are read without a null test; ValidaData makes sure of them before calling. An
    // admission of value 0 counts as earlier than each cut-off.
    const double A = FDataAdmissao->GetData().Val, O = GetData().Val;
    int C = 0;
    TryStrToInt(Trim(FCategoria->Valor()), C);
    const bool temO = O != 0;
    const std::string adm = "\r\r^Admissão: " + FDataAdmissao->Text() + ".";
    if (!temO) {
        if (A >= c1988.Val && (C == 1 || C == 3 || C == 4 || C == 5 || C == 7))
            return "A data de opção é obrigatória para as categorias: \r01, 03, 04, 05, 06 e 07.";
        return "";
    }
    switch (C) {
        case 1:
        case 3:
            // For an earlier admission the cut-off day itself is still accepted: admitted on
            // 10/03/1985, an option of 05/10/1988 passes and one of 06/10/1988 is refused.
            if (A < c1988.Val && O > c1988.Val)
                return "A data de opção não pode ser maior que 05/10/1988, no caso de admissão anterior." + adm;
            if (A >= c1988.Val && O != A)
                return "A data de opção deve ser igual a data de admissão, para admitidos depois de 05/10/1988." + adm;
            // Matters only for admissions before the cut-off, since later ones have just been held
            // to the admission day itself.
            if (O < A) return "A data de opção não pode ser menor que a data de admissão." + adm;
            return "";
        case 4:
            if (O < c1998.Val)
                return "Para colaboradores com a categoria 04, a data de opção deve ser maior ou igual a 22/01/1998." + adm;
            return "";
        case 5:
            if (O < c1981.Val)
                return "Para colaboradores com a categoria 05, a data de opção deve ser maior ou igual a 02/06/1981." + adm;
            return "";
        case 6:
            // Admission on 01/10/2015 already demands the same day as option; admission on
            // 30/09/2015 accepts an option from 01/03/2000 on.
            if (A >= c2015.Val && O != A)
                return "A data de opção deve ser igual a data de admissão, para admitidos depois de 01/10/2015." + adm;
            if (A < c2015.Val && O < c2000.Val)
                return "Para colaboradores com a categoria 6 a data de opção, se informada, deve ser maior ou igual "
                       "01/03/2000." + adm;
            return "";
        case 7:
            if (A < cDez2000.Val && O < cDez2000.Val)
                return "A data de opção deve ser maior ou igual a 20/12/2000, no caso de admissão anterior." + adm;
            if (A >= cDez2000.Val && O != A)
                return "A data de opção deve ser igual a data de admissão, para admitidos depois de 20/12/2000." + adm;
            return "";
        default:
            return "";
    }
}

bool TEdit_DataOpcaoFgts::ValidaData(bool prMensagem) {
    TEdit_Date_Padrao_RH::ValidaData(prMensagem);
    // Esc, Shift+Tab and the up arrow skip the category rules, so the user can go back with a date
    // that breaks them.
    if (!FDataAdmissao || !FCategoria || Inconsistencia() || TeclouEsc() || TeclouShiftTab() || TeclouSetaCima())
        return !Inconsistencia();
    std::string msg = RegraViolada();
    if (!msg.empty()) pInconsistencia(msg);
    return !Inconsistencia();
}

void TEdit_DataOpcaoFgts::KeyDown(Word& prKey, TShiftState prShift) {
    TEdit_Date_Padrao_RH::KeyDown(prKey, prShift);
    constexpr Word cF3 = 0x72;
    // A blank admission date leaves the typed option date as it is.
    if (prKey == cF3 && !(prShift & (ssShift | ssAlt | ssCtrl)) && FDataAdmissao && !Trim(FDataAdmissao->Text()).empty())
        SetData(FDataAdmissao->GetData());
}

void TEdit_DataOpcaoFgts::DoEnter() {
    TEdit_Date_Padrao_RH::DoEnter();
    LimpaInconsistencia();
}

void TEdit_DataOpcaoFgts::SetFocus() {
    TSearchEditEstado::SetFocus();
    LimpaInconsistencia();
}

}  // namespace ondrel
