/*
 * Builds the 110-position lines of a payslip file: 100 positions of data and a 10-digit line
 * number taken from FCountRegArquivo. Header and trailer methods return their line as text, while
 * the lines between them go straight into FArquivo through AddLinha, which also counts them. Since
 * both ways share the one counter, a line added without counting it would give the next line the
 * same number. The layout methods at the end only document the fields and take no part in the
 * writing.
 */
#include "bank/payslip/uExportacaoHoleriteVanPix.h"

#include <cmath>

#include "bank/payslip/uLayoutHolerite.h"
#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// Fills with zeros on the left, so "3507" in a field of 5 becomes "03507".
std::string ZeroVanPix(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerdaCortando(s, n, '0'); }
// Branches, accounts and documents are numeric fields: a stored "98.765-4" is sent as its digits.
std::string DigitosVanPix(const std::string& s) { return Trim(TString_QEV::GetRetornaSoNumeros(s)); }
std::string BrancosVanPix(int n) { return std::string(size_t(n), ' '); }

}  // namespace

TExportacaoHoleriteVanPix::TExportacaoHoleriteVanPix(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    FExportaHolerite = true;
}

// Accents go before the fill and the cut, because the width must be counted on the final text: in
// an encoding such as UTF-8 an accented letter takes more than one byte and would shift the fields
// after it.
std::string TExportacaoHoleriteVanPix::GetPreencheDireita(const std::string& prString, int prTamanho) {
    return TString_QEV::GetPreencheDireitaCortando(UpperCase(TString_QEV::GetTiraAcentos(prString)), prTamanho, ' ');
}

std::string TExportacaoHoleriteVanPix::TipoFolhaVanPix() const {
    switch (FTipoCalculo) {
        case tcbAdto13:
        case tcb13Sal:
        case tcbComp13: return GetPreencheDireita("13.SALARIO", 30);
        case tcbFolha:
        case tcbFolhaIntermitente: return GetPreencheDireita("FOLHA MENSAL", 30);
    }
    // Every calculation type without a case above ends here, so a new type is written as an
    // advance until it gets its own case.
    return GetPreencheDireita("ADIANTAMENTO", 30);
}

std::string TExportacaoHoleriteVanPix::TipoDebidoCredito() {
    switch (FDaoVerbas->GetTipoCodVerba()) {
        case 0: return "C";
        case 1: return "D";
    }
    // The empty text is a signal: GetRegistroDetalhe leaves out an item that has neither letter.
    return "";
}

std::string TExportacaoHoleriteVanPix::GetReferenciaTexto() {
    const double ref = FDaoVerbas->FN("BDREFV").AsFloat();
    const int tipo = FDaoVerbas->FN("BDTIPOREFVER").AsInteger();
    // Tested before the check for zero, so a percentage of zero is still written with its sign,
    // while a plain reference of zero or less gives an empty text.
    if (tipo == 4) return Trim(TString_QEV::GetMascara(ref, 15, 2)) + "%";
    // Hour references take this form only when the company has the option on; otherwise they go on
    // to the plain number below.
    if (tipo == 1 && FDaoEmpresa->GetReferenciaHoras()) return TString_QEV::GetStrTran(FloatToStr(ref), ",", ":");
    if (ref <= 0) return "";
    return Trim(TString_QEV::GetMascara(ref, 15, 2));
}

// The file's line counter is the line's number: every line the writer adds raises it.
std::string TExportacaoHoleriteVanPix::NumeroLinha() const { return TString_QEV::GetStrZero(int64_t(FCountRegArquivo + 1), 10); }

// prLinha must have exactly 100 positions, as the number belongs at 101 to 110. NumeroLinha
// already adds 1, so the counter is raised only afterwards: with 4 lines counted, this one ends in
// 0000000005 and the counter goes to 5.
void TExportacaoHoleriteVanPix::AddLinha(const std::string& prLinha) {
    FArquivo->Add(prLinha + NumeroLinha());
    ++FCountRegArquivo;
}

std::string TExportacaoHoleriteVanPix::GetCondicaoQuebraLote() {
    // The dot keeps the two codes apart: company 1 with employee 23 gives "1.23" and company 12
    // with employee 3 gives "12.3", where both would otherwise read "123".
    return IntToStr(FDaoCalculos->GetCodEmp()) + "." + IntToStr(FDaoCalculos->GetCodCol());
}

std::string TExportacaoHoleriteVanPix::GetRegistroHearderArquivo() {
    // Two different dates go in: the full payment date from FedDataPgto and the year and month of
    // reference from FedData. The pieces add up to 100 positions before the number
    // (1+14+15+8+6+1+1+30+4+20), so a change of one width must be made up in another.
    return "0" + ZeroVanPix(DigitosVanPix(FDaoEmpresa->GetCNPJEmp()), 14) +
           GetPreencheDireita(Trim(FDaoEmpresa->GetConvenio()), 15) + FormatDateTime("yyyymmdd", FedDataPgto) +
           FormatDateTime("yyyymm", FedData) + "0" + " " + TipoFolhaVanPix() + "P001" + BrancosVanPix(20) + NumeroLinha();
}

std::string TExportacaoHoleriteVanPix::GetRegistroHearderLote() {
    TDaoColaboradorBanco* c = FDaoColaboradores;
    // Branch and account are each joined to their check digit before the zero fill, so the digit
    // ends up last in the field: branch "0350" with digit "7" gives "03507", and account "12345"
    // with digit "6" gives "000000123456".
    return "A" + ZeroVanPix(IntToStr(c->GetCodCol()), 8) + GetPreencheDireita(Trim(c->GetNomCol()), 35) + "0" +
           BrancosVanPix(4) + ZeroVanPix(IntToStr(c->GetCodFEBRABAN()), 3) +
           ZeroVanPix(DigitosVanPix(c->GetCodAgBan() + c->GetCodAgBanDV()), 5) +
           ZeroVanPix(DigitosVanPix(c->GetCtaDepCol() + c->GetDigCTAdepCol()), 12) +
           ZeroVanPix(DigitosVanPix(c->GetCPFCol()), 11) + BrancosVanPix(20) + NumeroLinha();
}

// Lines B and C follow the employee's identification; an admission date that is no date is
// reported and written as zeros, and the file goes on.
void TExportacaoHoleriteVanPix::AfterAddRegistroHearderLote(TStringList& prArquivo, int& prContaRegistros,
                                                            int& prContaLote) {
    // The base class's step comes first and is the only user of the parameters; the lines below go
    // through AddLinha, which works on FArquivo and FCountRegArquivo.
    TExportacaoBancoPadrao::AfterAddRegistroHearderLote(prArquivo, prContaRegistros, prContaLote);
    TDaoColaboradorBanco* c = FDaoColaboradores;
    std::string admissao = "00000000";
    TDateTime data;
    // TryStrToDate answers false instead of raising, which leaves the eight zeros in place and the
    // field at its width. With no FInconsistencia list the zeros are written without a message.
    if (TryStrToDate(c->GetDataAdm(), data)) admissao = FormatDateTime("ddmmyyyy", data);
    else if (FInconsistencia)
        FInconsistencia->Add_Erro("Empresa " + IntToStr(FDaoCalculos->GetCodEmp()) + " - Colaborador " +
                                  IntToStr(FDaoCalculos->GetCodCol()) +
                                  ": a data de admissão não é uma data; a linha B foi gerada com zeros.");
    AddLinha("B" + admissao + GetPreencheDireita(Trim(FDaoCalculos->GetDescricaoFuncaoColaborador()), 40) +
             GetPreencheDireita(Trim(FDaoCalculos->GetNomCC()), 30) + BrancosVanPix(21));

    const int ddd = c->GetDDDCelular();
    const std::string celular = DigitosVanPix(c->GetCelular());
    const std::string email = Trim(c->GetEmail());
    // One contact is enough for the line, and the missing ones are filled: area code 11 alone
    // gives "C011000000000" followed by blanks. With none of the three there is no line C, and no
    // line number is used up.
    if (ddd != 0 || !celular.empty() || !email.empty())
        AddLinha("C" + ZeroVanPix(IntToStr(ddd), 3) + ZeroVanPix(celular, 9) + BrancosVanPix(2) +
                 GetPreencheDireita(email, 65) + BrancosVanPix(20));
}

std::string TExportacaoHoleriteVanPix::GetRegistroDetalhe() {
    bool algum = false;
    // The loop ends at the first item of another calculation row, so it relies on the items of one
    // row standing together.
    for (PosicionaPrimeiraVerba(); !FDaoVerbas->Eof() && PertenceAoCalculo(); FDaoVerbas->Next()) {
        const std::string cd = TipoDebidoCredito();
        // Items skipped here do not set algum, so a row with nothing but informative items gets no
        // line of bases either.
        if (cd.empty()) continue;
        algum = true;
        AddLinha("L" + cd + ZeroVanPix(Trim(IntToStr(FDaoVerbas->GetCodVer())), 6) +
                 GetPreencheDireita(Trim(FDaoVerbas->FN("BDDESCVER").AsString()), 30) +
                 TString_QEV::GetPreencheDireitaCortando(GetReferenciaTexto(), 30, ' ') +
                 GetFormatValor(FDaoVerbas->GetValor(), 12) + BrancosVanPix(20));
    }
    TDaoCalculoBanco* h = FDaoCalculos;
    // The tax rate is sent in hundredths, so 27.5 becomes 2750 and is written "02750". It is
    // rounded rather than truncated because a double may fall just under the exact value and would
    // lose a hundredth.
    if (algum) {
        // The field at 45-56 is the month's FGTS deposit.
        AddLinha("LB000000" + GetFormatValor(h->FN("BDSALBASE").AsCurrency(), 12) +
                 GetFormatValor(h->FN("BDBINSS").AsCurrency(), 12) + GetFormatValor(h->FN("BDBFGTS").AsCurrency(), 12) +
                 GetFormatValor(h->GetFGTS(), 12) + BrancosVanPix(5) + "00" +
                 ZeroVanPix(IntToStr(std::llround(h->FN("BDALIQIRRF").AsFloat() * 100.0)), 5) +
                 GetFormatValor(h->FN("BDBIRRF").AsCurrency(), 12) + BrancosVanPix(20));
    }
    // The message does not depend on algum: it is written even for a row without any item line.
    // Text beyond 60 positions is cut.
    const std::string mensagem = GetMensagem();
    if (!mensagem.empty()) AddLinha("LM000000" + GetPreencheDireita(mensagem, 60) + BrancosVanPix(12) + BrancosVanPix(20));
    return "";
}

std::string TExportacaoHoleriteVanPix::GetRegistroTraillerLote() {
    // The number has to be taken before the counter is raised, or one number would be skipped.
    // Unlike the two header methods and the file trailer, this method raises the counter itself.
    const std::string linha = "5" + BrancosVanPix(99) + NumeroLinha();
    ++FCountRegArquivo;
    return linha;
}

std::string TExportacaoHoleriteVanPix::GetRegistroTraillerArquivo() { return "9" + BrancosVanPix(99) + NumeroLinha(); }

// ---------------------------------------------------------------- documentation

std::string TExportacaoHoleriteVanPix::GetObservacaoLayout() { return std::string(" Exportação Holerite \r") + " Versão P001"; }

// The codes are those used in the first column of the GetLayout table, and the two must agree.
// Codes 0, 5 and 9 are also the first character of their lines, while 1 to 4 stand for the lines
// A, B, C and L.
TClientDataSetMem* TExportacaoHoleriteVanPix::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "Registro 0 (Obrigatório)");
    AddRegistroLayout(ds, 1, "Registro A (Obrigatório)");
    AddRegistroLayout(ds, 2, "Registro B Complemento (Opcional)");
    AddRegistroLayout(ds, 3, "Registro C Notificação (Opcional)");
    AddRegistroLayout(ds, 4, "Registro L (Obrigatório)");
    AddRegistroLayout(ds, 5, "Registro 5 (Obrigatório)");
    AddRegistroLayout(ds, 9, "Registro 9 (Obrigatório)");
    return ds;
}

TClientDataSetMem* TExportacaoHoleriteVanPix::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    // The writer does not read this table, so a change of position or width in a line has to be
    // repeated here by hand. Record 4 describes positions 3 to 80 three times, once for items,
    // once for bases and once for the message; rows with an empty name belong to the named row
    // above them.
    static const TCampoLayoutHolerite kCampos[] = {
        {0, "Código segmento", 1, 1, "A", "Fixo \"0\"", ""},
        {0, "CNPJ", 2, 15, "N", "", ""},
        {0, "Convênio", 16, 30, "A", "", ""},
        {0, "Data pagamento", 31, 38, "N", "^AAAAMMDD", ""},
        {0, "Referência", 39, 44, "N", "^AAAAMM", ""},
        {0, "Tipo operação", 45, 45, "N", "0 = Inclusão", ""},
        {0, "Reservado", 46, 46, "A", "", ""},
        {0, "Tipo holerite", 47, 76, "A", "^FOLHA ^MENSAL, 13.^SALARIO ou ^ADIANTAMENTO", ""},
        {0, "Versão", 77, 80, "A", "Fixo \"P001\"", ""},
        {0, "Reservado", 81, 100, "A", "", ""},
        {0, "Sequencial", 101, 110, "N", "Número da linha no arquivo", ""},
        {1, "Código segmento", 1, 1, "A", "Fixo \"A\"", ""},
        {1, "Código do colaborador", 2, 9, "N", "", ""},
        {1, "Nome do colaborador", 10, 44, "A", "", ""},
        {1, "Tipo movimento", 45, 45, "N", "0 = Normal", ""},
        {1, "Reservado", 46, 49, "A", "", ""},
        {1, "Código do banco", 50, 52, "N", "", ""},
        {1, "Agência", 53, 57, "N", "Agência e dígito", ""},
        {1, "Conta corrente", 58, 69, "N", "Conta e dígito", ""},
        {1, "CPF", 70, 80, "N", "", ""},
        {1, "Reservado", 81, 100, "A", "", ""},
        {1, "Sequencial", 101, 110, "N", "", ""},
        {2, "Código segmento", 1, 1, "A", "Fixo \"B\"", ""},
        {2, "Data de admissão", 2, 9, "N", "^DDMMAAAA", ""},
        {2, "Cargo", 10, 49, "A", "", ""},
        {2, "Setor", 50, 79, "A", "", ""},
        {2, "Reservado", 80, 100, "A", "", ""},
        {2, "Sequencial", 101, 110, "N", "", ""},
        {3, "Código segmento", 1, 1, "A", "Fixo \"C\"", ""},
        {3, "DDD", 2, 4, "N", "", ""},
        {3, "Celular", 5, 13, "N", "", ""},
        {3, "Reservado", 14, 15, "A", "", ""},
        {3, "e-mail", 16, 80, "A", "", ""},
        {3, "Reservado", 81, 100, "A", "", ""},
        {3, "Sequencial", 101, 110, "N", "", ""},
        {4, "Código segmento", 1, 1, "A", "Fixo \"L\"", ""},
        {4, "Tipo lançamento", 2, 2, "A", "^C = Crédito; ^D = Débito; ^B = Bases; ^M = Mensagem", ""},
        {4, "Tipo de lançamento = ^C ou ^D", 3, 8, "N", "", "Código do evento"},
        {4, "", 9, 38, "A", "", "Descrição do evento"},
        {4, "", 39, 68, "A", "", "Referência"},
        {4, "", 69, 80, "N", "Em centavos", "Valor do lançamento"},
        {4, "Tipo de lançamento = ^B", 3, 8, "N", "Fixo \"000000\"", "Código do evento"},
        {4, "", 9, 20, "N", "Em centavos", "Salário base"},
        {4, "", 21, 32, "N", "Em centavos", "Base de cálculo do ^INSS"},
        {4, "", 33, 44, "N", "Em centavos", "Base de cálculo do ^FGTS"},
        {4, "", 45, 56, "N", "Em centavos", "Valor do ^FGTS do mês"},
        {4, "", 57, 61, "A", "", "Reservado"},
        {4, "", 62, 63, "N", "", "Faixa do ^IRRF"},
        {4, "", 64, 68, "N", "3 inteiros e 2 decimais", "Percentual do ^IRRF"},
        {4, "", 69, 80, "N", "Em centavos", "Base de cálculo do ^IRRF"},
        {4, "Tipo de lançamento = ^M", 3, 8, "N", "Fixo \"000000\"", "Código do evento"},
        {4, "", 9, 68, "A", "", "Mensagem"},
        {4, "", 69, 80, "A", "", "Reservado"},
        {4, "Reservado", 81, 100, "A", "", ""},
        {4, "Sequencial", 101, 110, "N", "", ""},
        {5, "Código segmento", 1, 1, "A", "Fixo \"5\"", ""},
        {5, "Reservado", 2, 100, "A", "", ""},
        {5, "Sequencial", 101, 110, "N", "", ""},
        {9, "Código segmento", 1, 1, "A", "Fixo \"9\"", ""},
        {9, "Reservado", 2, 100, "A", "", ""},
        {9, "Sequencial", 101, 110, "N", "", ""},
    };
    // An empty meaning falls back to the field's name. Both positions are inclusive, hence the + 1
    // in the length: the CNPJ from 2 to 15 has 14 positions.
    for (const TCampoLayoutHolerite& c : kCampos)
        AddCampoLayout(c.Reg, c.Campo, *c.Significado ? c.Significado : c.Campo, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo,
                       c.Obs);
    return ds;
}

}  // namespace ondrel
