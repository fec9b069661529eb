/*
 * Walks the pay items of the current calculation row and adds a line to FArquivo for each earning
 * or deduction, its text coming from the derived class's GetLinhaLancamento. FProv, FDesc and
 * FTotReg describe the row, FTotProv and FTotDesc the whole file, and they are left ready for the
 * trailers.
 */
#include "bank/payslip/uExportacaoHoleriteLancamentos.h"

#include "bank/payslip/uLayoutHolerite.h"
#include "bank/uDaoBanco.h"
#include "framework/uString_QEV.h"

namespace ondrel {

TExportacaoHoleriteLancamentos::TExportacaoHoleriteLancamentos(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    FExportaHolerite = true;
}

std::string TExportacaoHoleriteLancamentos::GetCondicaoQuebraLote() { return CondicaoPorLinhaDeCalculo(FDaoCalculos); }

std::string TExportacaoHoleriteLancamentos::GetRegistroDetalhe() {
    FProv = FDesc = Currency();
    FTotReg = 0;
    const std::string codCol = TString_QEV::GetStrZero(int64_t(FDaoCalculos->GetCodCol()), 20);
    for (PosicionaPrimeiraVerba(); !FDaoVerbas->Eof() && PertenceAoCalculo(); FDaoVerbas->Next()) {
        const int tipo = FDaoVerbas->GetTipoCodVerba();
        if (tipo != 0 && tipo != 1) continue;
        const Currency valor = FDaoVerbas->GetValor();
        if (tipo == 0) FProv += valor;
        else FDesc += valor;
        ++FTotReg;
        // These lines bypass the engine, so they have to be counted here.
        ++FCountRegArquivo;
        FArquivo->Add(GetLinhaLancamento(codCol, FTotReg, tipo == 1, valor));
    }
    // The row's sums restart with each row, these do not: earnings of 3,000.00 and then 2,000.00
    // leave FProv at 2,000.00 and FTotProv at 5,000.00.
    FTotProv += FProv;
    FTotDesc += FDesc;
    FLiq = FDaoCalculos->GetLiquido();
    FColAtu = FDaoCalculos->GetCodCol();
    CarregaCalculo();
    return "";
}

TClientDataSetMem* TExportacaoHoleriteLancamentos::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "Header arquivo");
    AddRegistroLayout(ds, 1, "Header empregado");
    AddRegistroLayout(ds, 2, "Registro detalhe");
    AddRegistroLayout(ds, 3, "Trailler de empregado");
    AddRegistroLayout(ds, 9, "Trailler do arquivo");
    return ds;
}

}  // namespace ondrel
