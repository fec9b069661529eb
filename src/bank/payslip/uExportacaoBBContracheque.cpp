#include "bank/payslip/uExportacaoBBContracheque.h"

#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

std::string ZeroBB(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerda(s, n, '0'); }
// Branches and accounts are numeric fields: a stored "98.765-4" is sent as its digits.
std::string DigitosBB(const std::string& s) { return TString_QEV::GetRetornaSoNumeros(s); }

}  // namespace

TExportacaoBBContracheque::TExportacaoBBContracheque(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    FExportaHolerite = true;
    FTipoExportacao = teHeaderArquivoeLote;
}

std::string TExportacaoBBContracheque::GetNewSequencialHeader() { return ZeroBB(IntToStr(FSequencia), 6); }

std::string TExportacaoBBContracheque::GetNomeArquivo() { return "FP" + FormatDateTime("ddmm", fGetNow()) + "0.REM"; }

// The line of the last employee header changes with every block: one block per calculation row.
std::string TExportacaoBBContracheque::GetCondicaoQuebraLote() { return IntToStr(FPosHeaderLote); }

std::string TExportacaoBBContracheque::CodigoColaborador() { return ZeroBB(IntToStr(FDaoColaboradores->GetCodCol()), 20); }

std::string TExportacaoBBContracheque::GetRegistroHearderArquivo() {
    return std::string(20, '0') + "00" + "0" + ZeroBB(DigitosBB(FDaoEmpresa->GetCodAgBan()), 4) +
           ZeroBB(DigitosBB(FDaoEmpresa->GetCTACorrente()), 11) + "EDO001" + ZeroBB(Trim(FDaoEmpresa->GetEDO()), 12) +
           GetNewSequencialHeader() + "00315" + "00001" + FormatDateTime("yyyymm", FedData) + "00" +
           FormatDateTime("ddmmyyyy", FedDataPgto) + std::string(12, ' ');
}

std::string TExportacaoBBContracheque::GetRegistroHearderLote() {
    return CodigoColaborador() + "00" + "1" + ZeroBB(DigitosBB(FDaoColaboradores->GetCodAgBan()), 4) +
           ZeroBB(DigitosBB(FDaoColaboradores->GetCtaDepCol()), 11) + "++" + GetFormatStr(FDaoColaboradores->GetNomCol(), 40, false) +
           GetFormatStrInt(FDaoColaboradores->GetCPFCol(), 11) + std::string(9, ' ');
}

std::string TExportacaoBBContracheque::GetRegistroTraillerArquivo() {
    return std::string(20, '9') + "99" + "9" + std::string(15, '9') + ZeroBB(IntToStr(FCountLote), 11) +
           std::string(51, ' ');
}

std::string TExportacaoBBContracheque::AddVerba(bool prLiquido) {
    std::string sinal = "   ", descricao;
    Currency valor;
    if (prLiquido) {
        descricao = "Liquido a receber";
        valor = FDaoCalculos->GetLiquido();
    } else {
        const int tipo = FDaoVerbas->FN("bdtipocodver").AsInteger();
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
    return sinal + GetFormatStr(descricao, 29, false) + " " + montante;
}

std::string TExportacaoBBContracheque::AddDetalhe(bool prSalto, int prSequencia, bool prLiquido) {
    return CodigoColaborador() + ZeroBB(IntToStr(prSequencia), 2) + "2" + GetFormatStr(AddVerba(prLiquido), 47, false) +
           " " + (prSalto ? "1" : "0") + std::string(28, ' ');
}

// The block's lines, its count patched into the employee header, and a blank line. A block of
// more than 99 lines keeps its first 99 (the count has two digits) and the run reports it; an
// employee without items gets the count "00" and the blank line, like every block.
void TExportacaoBBContracheque::RegistrosAuxiliares() {
    std::vector<std::string> linhas;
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
    if (!linhas.empty()) linhas.back()[71] = '1';
    for (const std::string& l : linhas) FArquivo->Add(l);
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
    AddRegistroLayout(ds, 0, "Header de arquivo");
    AddRegistroLayout(ds, 1, "Header Lote");
    AddRegistroLayout(ds, 2, "Detalhe");
    AddRegistroLayout(ds, 9, "Trailler de arquivo");
    return ds;
}

TClientDataSetMem* TExportacaoBBContracheque::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    struct TCampoBB {
        double Reg;
        const char* Campo;
        const char* Significado;
        int Ini, Fim;
        const char* Tipo;
        const char* Obs;
    };
    static const TCampoBB kCampos[] = {
        {0, "Zeros", "Zeros", 1, 22, "N", "Fixo \"0\""},
        {0, "Num. Reg.", "Número do registro", 23, 23, "N", "Fixo \"0\""},
        {0, "Num. Ag.", "Agência da empresa", 24, 27, "N", ""},
        {0, "Num. Conta", "Conta da empresa", 28, 38, "N", ""},
        {0, "Nome Arquivo", "Nome do arquivo", 39, 44, "A", "Fixo \"EDO001\""},
        {0, "Num. Contrato", "Número do convênio", 45, 56, "N", ""},
        {0, "Num. Remessa", "Número da remessa", 57, 62, "N", ""},
        {0, "Cód. Produto", "Código do produto", 63, 67, "N", "Fixo \"00315\""},
        {0, "Cód. Modalidade", "Código da modalidade", 68, 72, "N", "Fixo \"00001\""},
        {0, "Ano", "Ano de referência", 73, 76, "N", "^AAAA"},
        {0, "Mês", "Mês de referência", 77, 78, "N", "^MM"},
        {0, "Seq. Rem.", "Sequência da remessa no mês", 79, 80, "N", "Fixo \"00\""},
        {0, "Data Pag.", "Data do pagamento", 81, 88, "N", "^DDMMAAAA"},
        {0, "Vazio", "Brancos", 89, 100, "A", ""},
        {1, "Num. Dest.", "Código do funcionário", 1, 20, "N", ""},
        {1, "Zeros", "Zeros", 21, 22, "N", "Fixo \"00\""},
        {1, "Num. Reg.", "Número do registro", 23, 23, "N", "Fixo \"1\""},
        {1, "Num. Ag.", "Agência do funcionário", 24, 27, "N", ""},
        {1, "Num. Conta", "Conta do funcionário", 28, 38, "N", ""},
        {1, "Qtade. Linhas", "Linhas do contracheque", 39, 40, "N", ""},
        {1, "Nome", "Nome do funcionário", 41, 80, "A", ""},
        {1, "CPF", "CPF do funcionário", 81, 91, "N", ""},
        {1, "Vazio", "Brancos", 92, 100, "A", ""},
        {2, "Num. Dest.", "Código do funcionário", 1, 20, "N", ""},
        {2, "Num. Seq.", "Sequência da linha", 21, 22, "N", ""},
        {2, "Num. Reg.", "Número do registro", 23, 23, "N", "Fixo \"2\""},
        {2, "Texto Desc.", "Texto da linha", 24, 71, "A", ""},
        {2, "Salto", "Salto", 72, 72, "N", "\"0\" - Novo registro; \"1\" - Linha em branco"},
        {2, "Vazio", "Brancos", 73, 100, "A", ""},
        {9, "Num. Dest.", "Fixo \"9\"s", 1, 20, "N", "Fixo \"9\""},
        {9, "Num. Seq.", "Fixo \"99\"", 21, 22, "N", "Fixo \"99\""},
        {9, "Num. Reg.", "Fixo \"9\"", 23, 23, "N", "Fixo \"9\""},
        {9, "Ag/Conta", "Agência e conta", 24, 38, "N", "Fixo \"9\""},
        {9, "Qtade Dest.", "Quantidade de funcionários", 39, 49, "N", ""},
        {9, "Vazio", "Brancos", 50, 100, "A", ""},
    };
    for (const TCampoBB& c : kCampos)
        AddCampoLayout(c.Reg, c.Campo, c.Significado, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo, c.Obs, false);
    return ds;
}

}  // namespace ondrel
