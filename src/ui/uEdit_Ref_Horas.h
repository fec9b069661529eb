#pragma once
// The reference (quantity) of a pay item entered as hours and minutes: for a company set to enter
// hour quantities so and an hour-type pay item, the part after the comma is minutes and must be
// below 60.
#include <string>

#include "framework/uControles_Padrao_QEV.h"
#include "framework/uEdits_Search_QEV.h"

namespace ondrel {

class TEdit_Verba_Search;

class TEdit_Ref_Horas : public TEdit_Numerico_Padrao_QEV, public TSearchEditEstado {
public:
    explicit TEdit_Ref_Horas(TComponent* AOwner = nullptr) : TEdit_Numerico_Padrao_QEV(AOwner) {}
    std::string ClassName() const override { return "TEdit_Ref_Horas"; }

    // The company edit, the competence edit and the pay-item edit the check reads.
    TEdit_Codigo_Search_QEV* EditMaster() const { return FEditEmpresa; }
    void SetEditMaster(TEdit_Codigo_Search_QEV* prEdit) { FEditEmpresa = prEdit; }
    TEdit_Date_Padrao_QEV* EditCompetencia() const { return FEditCompetencia; }
    void SetEditCompetencia(TEdit_Date_Padrao_QEV* prEdit) { FEditCompetencia = prEdit; }
    TEdit_Verba_Search* EditVerba() const { return FEditVerba; }
    void SetEditVerba(TEdit_Verba_Search* prEdit) { FEditVerba = prEdit; }
    // The pay item: EditVerba's value when set, else the stored code.
    int GetVerba() const;
    void SetVerba(int prVerba) { FVerba = prVerba; }
    // The last check found an hours reference.
    bool RefHor() const { return FRefHor; }
    int Referencia() const { return FReferencia; }

    // The text as typed is kept: its minutes are what was typed after the comma.
    void SetText(const std::string& prTexto) override;
    void DoEnter() { LimpaInconsistencia(); }
    // Unless Esc was pressed or the check was made on request, a failed check keeps the focus.
    void DoExit();
    // Checks the reference for a pay item (stored when there is no pay-item edit); later exits no
    // longer check.
    bool VerificaRefHoras(int prVerba);

private:
    bool FazVerificacaoRefHoras();

    TEdit_Codigo_Search_QEV* FEditEmpresa = nullptr;
    TEdit_Date_Padrao_QEV* FEditCompetencia = nullptr;
    TEdit_Verba_Search* FEditVerba = nullptr;
    bool FNaoVerificaExit = false;
    bool FRefHor = false;
    int FVerba = 0;
    int FReferencia = 0;
    std::string FTextoDigitado;
};

}  // namespace ondrel
