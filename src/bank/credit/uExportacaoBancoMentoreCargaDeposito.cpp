/*
 * Builds a fixed-width file of salary deposits with one header, one record per payee and one
 * trailer. The load type must be set before the header is built. GetRegistroDetalhe walks through
 * all calculations in a single call, adds the deposit records to FArquivo itself and gathers the
 * count and total, which the trailer then reports, so the trailer has to come after it. Line
 * numbers come from the lines already in FArquivo.
 */
#include "bank/credit/uExportacaoBancoMentoreCargaDeposito.h"

#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uCNPJ_CPF_QEV.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

std::string LinhaCargaDeposito(int prLinha) { return TString_QEV::GetStrZero(int64_t(prLinha), 8); }

}  // namespace

TExportacaoBancoMentoreCargaDeposito::TExportacaoBancoMentoreCargaDeposito(TComponent* AOwner)
    : TExportacaoBancoPadrao(AOwner) {
    FQtdeRegistros = 0;
    FTotalDep = Currency();
    FTipoCarga.clear();
    FExportaHolerite = true;
    FPodeFinalizarLote = true;
    FOutrosBancos = true;
    FGerarSemDadosBanc = true;
}

std::string TExportacaoBancoMentoreCargaDeposito::GetApenasNumeros(const std::string& prValor, int prTamanho) {
    const std::string d = TString_QEV::GetRetornaSoNumeros(prValor);
    return prTamanho > 0 ? TString_QEV::GetPreencheEsquerda(d, prTamanho, '0') : d;
}

// Formats with two decimals, then strips everything but digits, which leaves the amount in cents.
// The second fill to 10 makes up for the place the decimal separator took.
std::string TExportacaoBancoMentoreCargaDeposito::GetValorTexto(Currency prValor) {
    return GetApenasNumeros(TString_QEV::GetStrZero(prValor, 10, 2), 10);
}

// Kinds of calculation without a case of their own, such as 1 or 5, give 001. This code is
// separate from the load type in the header, which comes from FTipoCarga.
std::string TExportacaoBancoMentoreCargaDeposito::GetTipoFolha() const {
    switch (FTipoCalculo) {
        case 2: return "004";
        case 3: return "018";
        case 4: return "005";
        case 6: return "003";
        case 7: return "016";
        case 8: return "007";
        default: return "001";
    }
}

// The dot keeps different pairs apart: company 1 with employee 23 gives 1.23, company 12 with
// employee 3 gives 12.3.
std::string TExportacaoBancoMentoreCargaDeposito::GetCondicaoQuebraLote() {
    return IntToStr(FDaoCalculos->GetCodEmp()) + "." + IntToStr(FDaoCalculos->GetCodCol());
}

std::string TExportacaoBancoMentoreCargaDeposito::GetNomeArquivo() {
    const TDateTime agora = fGetNow();
    return "APT_ARQ_DEP_" + FormatDateTime("yyyymmdd", agora) + FormatDateTime("hhnnss", agora) + ".txt";
}

// FTipoCarga is written as it stands, without filling or cutting. It must hold exactly two
// characters for columns 20 and 21, or the date and all that follows it move out of place.
std::string TExportacaoBancoMentoreCargaDeposito::GetRegistroHearderArquivo() {
    const TDateTime agora = fGetNow();
    return "11" + std::string("002") +
           TString_QEV::GetPreencheEsquerdaCortando(TDOCTO_Unificado::SemPontuacao(FDaoEmpresa->GetCNPJEmp()), 14,
                                                    '0') +
           FTipoCarga + FormatDateTime("ddmmyyyy", agora) + FormatDateTime("hhnnss", agora) + std::string(20, ' ') +
           LinhaCargaDeposito(FArquivo->Count() + 1);
}

// Starts count and total from zero, then handles every calculation, whatever row FDaoCalculos
// stood on, and leaves it at its end. A second call would restart the totals but add the deposit
// records to FArquivo again.
std::string TExportacaoBancoMentoreCargaDeposito::GetRegistroDetalhe() {
    FTotalDep = Currency();
    FQtdeRegistros = 0;
    for (FDaoCalculos->First(); !FDaoCalculos->Eof(); FDaoCalculos->Next()) {
        const int emp = FDaoCalculos->GetCodEmp(), col = FDaoCalculos->GetCodCol(), ter = FDaoCalculos->GetCodTer();
        bool achou = false;
        // An employee is looked up with provider code 0 and a provider with employee code 0; the
        // employee code wins when both are filled.
        if (col > 0) achou = FDaoColaboradores->Posiciona(emp, 0, col);
        else if (ter > 0) achou = FDaoColaboradores->Posiciona(emp, ter, 0);
        // A payee who is not found gets no record and is left out of count and total alike, so the
        // trailer agrees with the records written.
        if (!achou) continue;
        const Currency liquido = FDaoCalculos->GetLiquido();
        FTotalDep += liquido;
        // Without a cost centre the numeric column gets seven blanks, not zeros; otherwise 42 is
        // written as 0000042.
        const int tpcc = FDaoCalculos->GetCodTPCC();
        FArquivo->Add("21" +
                      TString_QEV::GetPreencheEsquerdaCortando(
                          TString_QEV::GetRetornaSoNumeros(FDaoColaboradores->GetCPFCol()), 11, '0') +
                      GetValorTexto(liquido) +
                      (tpcc == 0 ? std::string(7, ' ') : TString_QEV::GetPreencheEsquerdaCortando(IntToStr(tpcc), 7, '0')) +
                      TString_QEV::GetPreencheDireitaCortando(FDaoCalculos->GetNomCC(), 50, ' ') + std::string(40, ' ') +
                      LinhaCargaDeposito(FArquivo->Count() + 1));
        ++FQtdeRegistros;
    }
    // The records are already in FArquivo, so no line is left to return.
    return "";
}

// Count and total are those of the last GetRegistroDetalhe call. The total goes through the same
// conversion to cents as the single amounts.
std::string TExportacaoBancoMentoreCargaDeposito::GetRegistroTraillerArquivo() {
    return "31" + TString_QEV::GetStrZero(int64_t(FQtdeRegistros), 8) + GetValorTexto(FTotalDep) +
           LinhaCargaDeposito(FArquivo->Count() + 1);
}

std::string TExportacaoBancoMentoreCargaDeposito::GetObservacaoLayout() {
    return "Layout Adaptare Soluções sob medida - Versão 2.0 de 17/02/2023.\r\rGeração do arquivos com as informações "
           "de cargas/depósitos dos colaboradores da empresa, afim de, importar no sistema de controle da empresa "
           "contratada para liberar o resurso nas contas digitais dos mesmos, para que venham a realizar as "
           "operações bancárias.";
}

TClientDataSetMem* TExportacaoBancoMentoreCargaDeposito::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "0 - Header do Arquivo");
    AddRegistroLayout(ds, 1, "1 - Detalhe do Arquivo");
    AddRegistroLayout(ds, 2, "2 - Trailler do Arquivo");
    return ds;
}

// The base class's rows are removed first, leaving just the ones below. The record methods do not
// read them, so a changed column must be updated here as well.
TClientDataSetMem* TExportacaoBancoMentoreCargaDeposito::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    ds->EmptyDataSet();
    const std::string tipos =
        "01 SALÁRIO; 02 1ª PARCELA DO DECIMO; 03 2ª PARCELA DO DECIMO; 04 FÉRIAS; 05 PREMIAÇÃO; 06 COMISSAO; "
        "07 VALE ALIMENTAÇÃO – VA; 08 VALE TRANSPORTE – VT; 09 RESCISÃO; 10 COMBUSTÍVEL; 11 OUTROS; 12 GRATIFICAÇÃO; "
        "13 AJUDA DE CUSTO; 14 13º INTEGRAL; 15 BENEFÍCIOS; 16 DIÁRIA AVULSA; 17 REPASSE; 18 REPASSE FINAL; "
        "19 BOLSA AUXÍLIO ESTÁGIO; 20 RECESSO REMUNERADO ESTÁGIO; 21 BOLSA ESTAGIÁRIO FINAL; 22 PARTICIPAÇÃO DE LUCRO";
    const std::string linha = "\"00000000\" (fixo)";
    const std::string valor =
        "NNNNNNNNDD SIM Por exemplo, se o valor do depósito for  R$ 1.230,50 deverá ser enviado dessa maneira: "
        "0000123050.";
    // First column, last column and width are given by hand and must agree: the amount runs from
    // 14 to 23, which is 10.
    AddCampoLayout(0, "Identificador", "Identificador do registro", 1, 2, 2, "N", "\"11\" (fixo)", false);
    AddCampoLayout(0, "Versão", "Versão do layout", 3, 5, 3, "N", "\"002\" (fixo)", false);
    AddCampoLayout(0, "CNPJ", "CNPJ da empresa", 6, 19, 14, "N", "", false);
    AddCampoLayout(0, "Tipo de carga", "Tipo da carga", 20, 21, 2, "N", tipos, false);
    AddCampoLayout(0, "Data de geração", "Data de geração do arquivo", 22, 29, 8, "N", "DDMMAAAA", false);
    AddCampoLayout(0, "Hora de geração", "Hora de geração do arquivo", 30, 35, 6, "N", "HH24MMSS", false);
    AddCampoLayout(0, "Brancos", "Brancos", 36, 55, 20, "A", "", false);
    AddCampoLayout(0, "Sequencial", "Número da linha", 56, 63, 8, "N", linha, false);
    AddCampoLayout(1, "Identificador", "Identificador do registro", 1, 2, 2, "N", "\"21\" (fixo)", false);
    AddCampoLayout(1, "CPF", "CPF do colaborador", 3, 13, 11, "N", "", false);
    AddCampoLayout(1, "Valor", "Valor Numérico", 14, 23, 10, "N", valor, false);
    AddCampoLayout(1, "Centro de custo", "Identificador do centro de custo", 24, 30, 7, "N", "", false);
    AddCampoLayout(1, "Nome do centro de custo", "Nome do centro de custo", 31, 80, 50, "A", "", false);
    AddCampoLayout(1, "Brancos", "Brancos", 81, 120, 40, "A", "", false);
    AddCampoLayout(1, "Sequencial", "Número da linha", 121, 128, 8, "N", linha, false);
    AddCampoLayout(2, "Identificador", "Identificador do registro", 1, 2, 2, "N", "\"31\" (fixo)", false);
    AddCampoLayout(2, "Quantidade", "Quantidade de registros de depósito", 3, 10, 8, "N", "", false);
    AddCampoLayout(2, "Total", "Valor total dos depósitos", 11, 20, 10, "N", valor, false);
    AddCampoLayout(2, "Sequencial", "Número da linha", 21, 28, 8, "N", linha, false);
    return ds;
}

}  // namespace ondrel
