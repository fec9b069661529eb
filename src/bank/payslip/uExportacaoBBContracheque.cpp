/*
 * Writes payslips as blocks of 100-character lines, one block per calculation row. The employee
 * header goes out first with "++" where its line count belongs, since the count is not known yet.
 * RegistrosAuxiliares then collects the block's lines in memory, limits them, marks the last one,
 * adds them to FArquivo and replaces the "++" in the header already stored there. It depends on
 * FPosHeaderLote pointing at that header and on the calculation and item datasets standing on the
 * same employee.
 */
#include "bank/payslip/uExportacaoBBContracheque.h"

#include "bank/payslip/uLayoutHolerite.h"
#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

std::string ZeroBB(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerda(s, n, '0'); }
// Branches and accounts are numeric fields: a stored "98.765-4" is sent as its digits.
std::string DigitosBB(const std::string& s) { return TString_QEV::GetRetornaSoNumeros(s); }

}  // namespace

// This class supplies no detail record of its own to the engine: the payslip lines are added by
// RegistrosAuxiliares, so the type set here covers the file and block headers.
TExportacaoBBContracheque::TExportacaoBBContracheque(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    FExportaHolerite = true;
    FTipoExportacao = teHeaderArquivoeLote;
}

std::string TExportacaoBBContracheque::GetNewSequencialHeader() { return ZeroBB(IntToStr(FSequencia), 6); }

// Built from the current day and month, not the payment date: on 5 March the name is
// "FP05030.REM". Files made on the same day therefore share one name.
std::string TExportacaoBBContracheque::GetNomeArquivo() { return "FP" + FormatDateTime("ddmm", fGetNow()) + "0.REM"; }

// The line of the last employee header changes with every block: one block per calculation row.
std::string TExportacaoBBContracheque::GetCondicaoQuebraLote() { return IntToStr(FPosHeaderLote); }

// The 20-digit key opens the employee header and all of that employee's payslip lines, so both
// must take it from here to stay matched.
std::string TExportacaoBBContracheque::CodigoColaborador() { return ZeroBB(IntToStr(FDaoColaboradores->GetCodCol()), 20); }

std::string TExportacaoBBContracheque::GetRegistroHearderArquivo() {
    // Two dates are used: positions 73-78 carry year and month of the reference date FedData,
    // positions 81-88 the day of payment from FedDataPgto. The fixed parts and padded fields add
    // up to 100 characters.
    return std::string(20, '0') + "00" + "0" + ZeroBB(DigitosBB(FDaoEmpresa->GetCodAgBan()), 4) +
           ZeroBB(DigitosBB(FDaoEmpresa->GetCTACorrente()), 11) + "EDO001" + ZeroBB(Trim(FDaoEmpresa->GetEDO()), 12) +
           GetNewSequencialHeader() + "00315" + "00001" + FormatDateTime("yyyymm", FedData) + "00" +
           FormatDateTime("ddmmyyyy", FedDataPgto) + std::string(12, ' ');
}

std::string TExportacaoBBContracheque::GetRegistroHearderLote() {
    // The "++" in positions 39-40 holds the place of the line count. RegistrosAuxiliares looks for
    // exactly these two characters at that position, so neither may change alone.
    return CodigoColaborador() + "00" + "1" + ZeroBB(DigitosBB(FDaoColaboradores->GetCodAgBan()), 4) +
           ZeroBB(DigitosBB(FDaoColaboradores->GetCtaDepCol()), 11) + "++" + GetFormatStr(FDaoColaboradores->GetNomCol(), 40, false) +
           GetFormatStrInt(FDaoColaboradores->GetCPFCol(), 11) + std::string(9, ' ');
}

std::string TExportacaoBBContracheque::GetRegistroTraillerArquivo() {
    // The nines fill the key, sequence, record type and account columns of the other records, and
    // the block count then starts at position 39.
    return std::string(20, '9') + "99" + "9" + std::string(15, '9') + ZeroBB(IntToStr(FCountLote), 11) +
           std::string(51, ' ');
}

std::string TExportacaoBBContracheque::AddVerba(bool prLiquido) {
    std::string sinal = "   ", descricao;
    Currency valor;
    // The net line reads the calculation row and not FDaoVerbas, which at that point has already
    // moved past the employee's last item. It carries no C or D mark.
    if (prLiquido) {
        descricao = "Liquido a receber";
        valor = FDaoCalculos->GetLiquido();
    } else {
        const int tipo = FDaoVerbas->FN("bdtipocodver").AsInteger();
        // Types 0 and 2 are shown as credits and all other types as debits.
        sinal = (tipo == 0 || tipo == 2) ? " C " : " D ";
        descricao = FDaoVerbas->GetDescricaoVerba();
        valor = FDaoVerbas->FN("bdvalor").AsCurrency();
    }
    std::string montante;
    if (FConverteValoresEmReais) {
        montante = TString_QEV::GetStrValorVirgula(valor.ToDouble(), 14);
    } else {
        // The layout's amount is the value times 1000 in 15 digits, of which the line keeps the
        // first 14: the cents, rounded.
        montante = GetFormatValor(valor, 14) + "0";
    }
    // Sign (3), description (29) and one blank leave 14 characters for the amount, as AddDetalhe
    // keeps 47. For 1234.56 the second form gives "00000000123456" and a further "0", which falls
    // off in that cut.
    return sinal + GetFormatStr(descricao, 29, false) + " " + montante;
}

// The text and the blank after it fill positions 24-71, which puts the jump flag at position 72.
// RegistrosAuxiliares relies on that place when it sets the flag later.
std::string TExportacaoBBContracheque::AddDetalhe(bool prSalto, int prSequencia, bool prLiquido) {
    return CodigoColaborador() + ZeroBB(IntToStr(prSequencia), 2) + "2" + GetFormatStr(AddVerba(prLiquido), 47, false) +
           " " + (prSalto ? "1" : "0") + std::string(28, ' ');
}

// The block's lines, its count patched into the employee header, and a blank line. A block of
// more than 99 lines keeps its first 99 (the count has two digits) and the run reports it; an
// employee without items gets the count "00" and the blank line, like every block.
void TExportacaoBBContracheque::RegistrosAuxiliares() {
    std::vector<std::string> linhas;
    // Lines are numbered from 1 by the current size of the list. Numbers above 99 would need a
    // third digit, but those lines are dropped below before anything reaches the file.
    for (PosicionaPrimeiraVerba(); !FDaoVerbas->Eof() && PertenceAoCalculo(); FDaoVerbas->Next())
        linhas.push_back(AddDetalhe(false, int(linhas.size()) + 1, false));
    if (!linhas.empty() && FExibeLiquidoCol) linhas.push_back(AddDetalhe(false, int(linhas.size()) + 1, true));
    if (int(linhas.size()) > MaxLinhasContracheque) {
        linhas.resize(size_t(MaxLinhasContracheque));
        if (FInconsistencia)
            FInconsistencia->Add_Erro("Empresa " + IntToStr(FDaoCalculos->GetCodEmp()) + " - Colaborador " +
                                      IntToStr(FDaoCalculos->GetCodCol()) +
                                      ": o contracheque tem mais de 99 linhas; foram geradas as 99 primeiras.");
    }
    // Index 71 is position 72, the jump flag. It is set after the limit is applied, so the mark
    // falls on the last line really written.
    if (!linhas.empty()) linhas.back()[71] = '1';
    for (const std::string& l : linhas) FArquivo->Add(l);
    // FPosHeaderLote counts lines from 1 while Strings counts from 0. The header is changed
    // through a reference, in place in the file; 5 lines turn "++" into "05", and the blank line
    // added below is not counted. If the placeholder is not found, the line stays untouched.
    if (FPosHeaderLote >= 1 && FPosHeaderLote <= FArquivo->Count()) {
        std::string& header = FArquivo->Strings(FPosHeaderLote - 1);
        if (header.size() >= 40 && header.compare(38, 2, "++") == 0)
            header.replace(38, 2, TString_QEV::GetStrZero(int64_t(linhas.size()), 2));
    }
    FArquivo->Add(std::string(100, ' '));
}

// ---------------------------------------------------------------- documentation

std::string TExportacaoBBContracheque::GetObservacaoLayout() { return "Versão 1.4\rData: 06/2014"; }

TClientDataSetMem* TExportacaoBBContracheque::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    // The numbers 0, 1, 2 and 9 are the digits each record carries in position 23, and the table
    // in GetLayout uses them as its keys.
    AddRegistroLayout(ds, 0, "Header de arquivo");
    AddRegistroLayout(ds, 1, "Header Lote");
    AddRegistroLayout(ds, 2, "Detalhe");
    AddRegistroLayout(ds, 9, "Trailler de arquivo");
    return ds;
}

TClientDataSetMem* TExportacaoBBContracheque::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    static const TCampoLayoutHolerite kCampos[] = {
        {0, "Zeros", 1, 22, "N", "Fixo \"0\"", "Zeros"},
        {0, "Num. Reg.", 23, 23, "N", "Fixo \"0\"", "Número do registro"},
        {0, "Num. Ag.", 24, 27, "N", "", "Agência da empresa"},
        {0, "Num. Conta", 28, 38, "N", "", "Conta da empresa"},
        {0, "Nome Arquivo", 39, 44, "A", "Fixo \"EDO001\"", "Nome do arquivo"},
        {0, "Num. Contrato", 45, 56, "N", "", "Número do convênio"},
        {0, "Num. Remessa", 57, 62, "N", "", "Número da remessa"},
        {0, "Cód. Produto", 63, 67, "N", "Fixo \"00315\"", "Código do produto"},
        {0, "Cód. Modalidade", 68, 72, "N", "Fixo \"00001\"", "Código da modalidade"},
        {0, "Ano", 73, 76, "N", "^AAAA", "Ano de referência"},
        {0, "Mês", 77, 78, "N", "^MM", "Mês de referência"},
        {0, "Seq. Rem.", 79, 80, "N", "Fixo \"00\"", "Sequência da remessa no mês"},
        {0, "Data Pag.", 81, 88, "N", "^DDMMAAAA", "Data do pagamento"},
        {0, "Vazio", 89, 100, "A", "", "Brancos"},
        {1, "Num. Dest.", 1, 20, "N", "", "Código do funcionário"},
        {1, "Zeros", 21, 22, "N", "Fixo \"00\"", "Zeros"},
        {1, "Num. Reg.", 23, 23, "N", "Fixo \"1\"", "Número do registro"},
        {1, "Num. Ag.", 24, 27, "N", "", "Agência do funcionário"},
        {1, "Num. Conta", 28, 38, "N", "", "Conta do funcionário"},
        {1, "Qtade. Linhas", 39, 40, "N", "", "Linhas do contracheque"},
        {1, "Nome", 41, 80, "A", "", "Nome do funcionário"},
        {1, "CPF", 81, 91, "N", "", "CPF do funcionário"},
        {1, "Vazio", 92, 100, "A", "", "Brancos"},
        {2, "Num. Dest.", 1, 20, "N", "", "Código do funcionário"},
        {2, "Num. Seq.", 21, 22, "N", "", "Sequência da linha"},
        {2, "Num. Reg.", 23, 23, "N", "Fixo \"2\"", "Número do registro"},
        {2, "Texto Desc.", 24, 71, "A", "", "Texto da linha"},
        {2, "Salto", 72, 72, "N", "\"0\" - Novo registro; \"1\" - Linha em branco", "Salto"},
        {2, "Vazio", 73, 100, "A", "", "Brancos"},
        {9, "Num. Dest.", 1, 20, "N", "Fixo \"9\"", "Fixo \"9\"s"},
        {9, "Num. Seq.", 21, 22, "N", "Fixo \"99\"", "Fixo \"99\""},
        {9, "Num. Reg.", 23, 23, "N", "Fixo \"9\"", "Fixo \"9\""},
        {9, "Ag/Conta", 24, 38, "N", "Fixo \"9\"", "Agência e conta"},
        {9, "Qtade Dest.", 39, 49, "N", "", "Quantidade de funcionários"},
        {9, "Vazio", 50, 100, "A", "", "Brancos"},
    };
    // The length is derived from the inclusive positions, so the table cannot disagree with
    // itself: 24 to 71 gives 48.
    for (const TCampoLayoutHolerite& c : kCampos)
        AddCampoLayout(c.Reg, c.Campo, c.Significado, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo, c.Obs, false);
    return ds;
}

}  // namespace ondrel
