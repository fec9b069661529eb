/*
 * Writes the Itaú payslip segments that go with a salary payment. For the current calculation row,
 * RegistrosAuxiliares first lets the payment class add its own records, then adds a segment D with
 * bases and totals, then segments E with the pay items. The items come from FDaoVerbas, a cursor
 * that is put back on the calculation's first item before every pass. FCountDetalheLote is shared
 * with the payment class and numbers the lines, so it goes up by one after each line added here.
 * The second class keeps segment D but replaces the four-item segments E with one per item.
 */
#include "bank/payslip/uExportacaoCNAB240ItauHolerite.h"

#include <cmath>

#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"
#include "people/uDependentesColDBMGR.h"

namespace ondrel {

namespace {

std::string BrancosHolerite(int n) { return std::string(size_t(n), ' '); }

// An item's amount in cents, truncated, zero-filled to 15.
std::string ValorTruncadoHolerite(Currency prValor) { return TString_QEV::GetStrZero(prValor.Raw() / 100, 15); }

// A date column of the calculation row as DDMMAAAA; "00000000" when empty.
std::string DataColunaHolerite(TDAOFactory* prDao, const char* prCampo) {
    // A column absent from the query counts as an empty one, so the field still fills its eight
    // positions.
    TField* f = prDao->FindField(prCampo);
    if (!f || f->IsNull()) return "00000000";
    return TExportacaoBancoPadrao::GetFormatData_DDMMYYYY(f->AsDateTime());
}

// An absent or null column gives zero, which keeps segment D at its full width when the query
// lacks one of the bases.
Currency MoedaColunaHolerite(TDAOFactory* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    return (!f || f->IsNull()) ? Currency() : f->AsCurrency();
}

}  // namespace

// ---------------------------------------------------------------- the bank's model

TExportacaoCNAB240ItauHolerite::TExportacaoCNAB240ItauHolerite(TComponent* AOwner) : TExportacaoCNAB240Itau(AOwner) {
    // Set after the base constructor has run, so these values replace whatever it chose for the
    // plain payment.
    FExportaHolerite = true;
    FVersaoLayout = "081";
}

std::string TExportacaoCNAB240ItauHolerite::GetCamposComunsHolerite(char prSegmento) {
    // The counter still holds the number of the last line written, hence the + 1. Callers raise it
    // only after adding the line; raising it earlier would skip a number.
    return GetPrefixoLote() + "3" + GetFormatInt(FCountDetalheLote + 1, 5) + std::string(1, prSegmento) +
           BrancosHolerite(3);
}

std::string TExportacaoCNAB240ItauHolerite::GetRegistroBases() {
    // The counts stay zero when there is no dependents DAO. NroDep also fills depSaude and origem,
    // which the segment does not use.
    uint8_t depIR = 0, depSF = 0, depSaude = 0;
    TOrigemDependente origem{};
    if (FDaoDependentes)
        FDaoDependentes->NroDep(GetReferencia(), FDaoColaboradores->GetCodEmp(), FDaoColaboradores->GetCodCol(), depIR,
                                depSF, depSaude, origem, 0);
    const std::string cc = FDaoCalculos->GetNomCC();
    TField* horas = FDaoCalculos->FindField("BDHORASSEMANAISCOL");
    // Whole hours only, since the field has two positions: 44.5 hours gives 44.
    const int64_t horasSemanais = (!horas || horas->IsNull()) ? 0 : int64_t(std::trunc(horas->AsFloat()));
    // The pieces must add up to 240 positions in the order GetLayout documents: 17 common, 6
    // period, 15 cost centre, 15 employee, 30 role, 16 for two dates, 6 for three counts, 120 for
    // eight amounts, 2 zeros and 13 blanks. An empty cost centre is sent as zeros instead of
    // blanks.
    return GetCamposComunsHolerite('D') + FormatDateTime("mmyyyy", FedData) +
           (cc.empty() ? std::string(15, '0') : GetFormatStr(cc, 15, false)) +
           GetFormatInt(FDaoColaboradores->GetCodCol(), 15) +
           GetFormatStr(FDaoCalculos->GetDescricaoFuncaoColaborador(), 30, false) +
           DataColunaHolerite(FDaoCalculos, "BDINIFER") + DataColunaHolerite(FDaoCalculos, "BDFIMFER") +
           GetFormatInt(depIR, 2) + GetFormatInt(depSF, 2) + GetFormatInt(horasSemanais, 2) +
           GetFormatValor(MoedaColunaHolerite(FDaoCalculos, "BDBINSS"), 15) + GetFormatValor(FDaoCalculos->GetFGTS(), 15) +
           GetFormatValor(GetValorProventos(), 15) + GetFormatValor(GetValorDescontos(), 15) +
           GetFormatValor(FDaoCalculos->GetLiquido(), 15) +
           GetFormatValor(MoedaColunaHolerite(FDaoCalculos, "BDSALBASE"), 15) +
           GetFormatValor(MoedaColunaHolerite(FDaoCalculos, "BDBIRRF"), 15) +
           GetFormatValor(MoedaColunaHolerite(FDaoCalculos, "BDBFGTS"), 15) + "00" + BrancosHolerite(3) +
           BrancosHolerite(10);
}

// Writes the four slots as one line and empties them for the next group. Unused slots are written
// too, with a zero amount, so a group of two items has the same width as a full one: 18 + 4 x 50 +
// 22 = 240.
void TExportacaoCNAB240ItauHolerite::GravaSegmentoE(TVerbaProvDesc prTipoVerba) {
    std::string linha = GetCamposComunsHolerite('E') + (prTipoVerba == vpdDesconto ? "2" : "1");
    for (TDadosVerbaBanco& v : FVerbas) {
        linha += GetFormatStr(v.Descricao, 30, false) + BrancosHolerite(5) + ValorTruncadoHolerite(v.Valor);
        // Zeroing the amount is what marks the slot as free again for MontaRegistrosVerbas.
        v = TDadosVerbaBanco{};
    }
    linha += BrancosHolerite(12) + BrancosHolerite(10);
    FArquivo->Add(linha);
    ++FCountDetalheLote;
}

// Collects the items of one kind and writes a line whenever the fourth slot fills. Six earnings
// give one line with four and a second with two; exactly four give a single line.
void TExportacaoCNAB240ItauHolerite::MontaRegistrosVerbas(TVerbaProvDesc prTipoVerba) {
    // Earnings and deductions are two passes over the same cursor, so each has to start again from
    // the first item.
    PosicionaPrimeiraVerba();
    for (TDadosVerbaBanco& v : FVerbas) v = TDadosVerbaBanco{};
    for (; !FDaoVerbas->Eof() && PertenceAoCalculo(); FDaoVerbas->Next()) {
        const Currency valor = FDaoVerbas->GetValor();
        // Zero amounts must be skipped: a slot holding zero would look free and be overwritten by
        // the next item.
        if (FDaoVerbas->GetTipoCodVerba() != int(prTipoVerba) || valor == Currency()) continue;
        // Finds the first free slot. The index stays below 4 because filling slot 3 writes and
        // clears all four at once.
        int livre = 0;
        while (livre < 4 && FVerbas[livre].Valor != Currency()) ++livre;
        FVerbas[livre].Descricao = FDaoVerbas->GetDescricaoVerba();
        FVerbas[livre].Valor = valor;
        if (livre == 3) GravaSegmentoE(prTipoVerba);
    }
    // Slots fill from the front, so a non-zero first slot means that an incomplete group is still
    // waiting to be written.
    if (FVerbas[0].Valor != Currency()) GravaSegmentoE(prTipoVerba);
}

void TExportacaoCNAB240ItauHolerite::RegistrosAuxiliares() {
    // The payment's own records have to come first, as the payslip segments continue their
    // numbering.
    TExportacaoCNAB240Itau::RegistrosAuxiliares();
    const std::string d = GetRegistroBases();
    if (!d.empty()) {
        FArquivo->Add(d);
        ++FCountDetalheLote;
    }
    // A derived class that writes its own segments E answers false here and still gets the segment
    // D above.
    if (GeraSegmentosEPorQuatro()) {
        MontaRegistrosVerbas(vpdProvento);
        MontaRegistrosVerbas(vpdDesconto);
    }
}

std::string TExportacaoCNAB240ItauHolerite::GetObservacaoLayout() {
    std::string s = TExportacaoCNAB240Itau::GetObservacaoLayout();
    if (!s.empty()) s += "\r";
    return s + "Exportação do holerite";
}

TClientDataSetMem* TExportacaoCNAB240ItauHolerite::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoCNAB240Itau::GetRegistrosLayout();
    AddRegistroLayout(ds, 3.1, "Detalhe D");
    AddRegistroLayout(ds, 3.2, "Detalhe E");
    return ds;
}

TClientDataSetMem* TExportacaoCNAB240ItauHolerite::GetLayout() {
    TClientDataSetMem* ds = TExportacaoCNAB240Itau::GetLayout();
    // If record 3.1 is already listed, the payslip fields were added by an earlier call and must
    // not be added twice. The comparison uses the exact Currency for 3.1 (raw 31000, four
    // decimals) rather than a double.
    for (ds->First(); !ds->Eof(); ds->Next())
        if (ds->FieldByName("bdregistro").AsCurrency() == Currency::FromRaw(31000)) return ds;
    struct TCampoHolerite {
        double Reg;
        const char* Campo;
        int Ini, Fim;
        const char* Tipo;
        const char* Obs;
    };
    static const TCampoHolerite kCampos[] = {
        {3.1, "CÓDIGO DO BANCO", 1, 3, "N", "Fixo \"341\""}, {3.1, "CÓDIGO DO LOTE", 4, 7, "N", ""},
        {3.1, "TIPO DE REGISTRO", 8, 8, "N", "Fixo \"3\""}, {3.1, "NÚMERO DO REGISTRO", 9, 13, "N", ""},
        {3.1, "SEGMENTO", 14, 14, "A", "Fixo \"D\""}, {3.1, "BRANCOS", 15, 17, "A", ""},
        {3.1, "PERÍODO/COMPETÊNCIA", 18, 23, "N", "^MMAAAA"}, {3.1, "CENTRO DE CUSTO", 24, 38, "A", ""},
        {3.1, "CÓDIGO FUNCIONÁRIO", 39, 53, "A", ""}, {3.1, "CARGO", 54, 83, "A", ""},
        {3.1, "FÉRIAS", 84, 91, "N", "^DDMMAAAA"}, {3.1, "FÉRIAS", 92, 99, "N", "^DDMMAAAA"},
        {3.1, "DEPENDENTES I.R.", 100, 101, "N", ""}, {3.1, "DEPENDENTES S.F.", 102, 103, "N", ""},
        {3.1, "HORAS", 104, 105, "N", ""}, {3.1, "SALÁRIO CONTRIBUIÇÃO", 106, 120, "N", ""},
        {3.1, "F.G.T.S.", 121, 135, "N", ""}, {3.1, "VALOR CRÉDITOS", 136, 150, "N", ""},
        {3.1, "VALOR DÉBITO", 151, 165, "N", ""}, {3.1, "VALOR LÍQUIDO", 166, 180, "N", ""},
        {3.1, "VALOR FIXO / BASE", 181, 195, "N", ""}, {3.1, "BASE DE CÁLCULO I.R.R.F.", 196, 210, "N", ""},
        {3.1, "BASE DE CÁLCULO F.G.T.S.", 211, 225, "N", ""}, {3.1, "DISPONIBILIZAÇÃO", 226, 227, "A", ""},
        {3.1, "BRANCOS", 228, 230, "A", ""}, {3.1, "OCORRÊNCIAS", 231, 240, "A", ""},
        {3.2, "CÓDIGO DO BANCO", 1, 3, "N", "Fixo \"341\""}, {3.2, "CÓDIGO DO LOTE", 4, 7, "N", ""},
        {3.2, "TIPO DE REGISTRO", 8, 8, "N", "Fixo \"3\""}, {3.2, "NÚMERO DO REGISTRO", 9, 13, "N", ""},
        {3.2, "SEGMENTO", 14, 14, "A", "Fixo \"E\""}, {3.2, "BRANCOS", 15, 17, "A", ""},
        {3.2, "MOVIMENTO", 18, 18, "A", "1=Credito 2=Debito"}, {3.2, "DESCRIÇÃO (1)", 19, 48, "A", ""},
        {3.2, "BRANCOS", 49, 53, "A", ""}, {3.2, "VALOR (1)", 54, 68, "N", ""},
        {3.2, "DESCRIÇÃO (2)", 69, 98, "A", ""}, {3.2, "BRANCOS", 99, 103, "A", ""},
        {3.2, "VALOR (2)", 104, 118, "N", ""}, {3.2, "DESCRIÇÃO (3)", 119, 148, "A", ""},
        {3.2, "BRANCOS", 149, 153, "A", ""}, {3.2, "VALOR (3)", 154, 168, "N", ""},
        {3.2, "DESCRIÇÃO (4)", 169, 198, "A", ""}, {3.2, "BRANCOS", 199, 203, "A", ""},
        {3.2, "VALOR (4)", 204, 218, "N", ""}, {3.2, "BRANCOS", 219, 230, "A", ""},
        {3.2, "OCORRÊNCIAS", 231, 240, "A", ""},
    };
    // The size is derived from the inclusive positions: 18 to 23 gives 6.
    for (const TCampoHolerite& c : kCampos)
        AddCampoLayout(c.Reg, c.Campo, c.Campo, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo, c.Obs);
    return ds;
}

// ---------------------------------------------------------------- Ahgora

TExportacaoCnab240ItauHoleriteAhgora::TExportacaoCnab240ItauHoleriteAhgora(TComponent* AOwner)
    : TExportacaoCNAB240ItauHolerite(AOwner) {
    FNaoExportarInformativas = false;
}

std::string TExportacaoCnab240ItauHoleriteAhgora::GetRefVerba() {
    TField& f = FDaoVerbas->FN("BDREFV");
    const Currency ref = f.IsNull() ? Currency() : f.AsCurrency();
    // Reference type 1 is a time and goes through the hour mask. Other types, or none, print as a
    // plain number, and a null reference prints as zero.
    TField& tipo = FDaoVerbas->FN("BDTIPOREFVER");
    if (!tipo.IsNull() && tipo.AsInteger() == 1) return TString_QEV::GetStrToMascaraHora(ref);
    return CurrToStr(ref);
}

void TExportacaoCnab240ItauHoleriteAhgora::RegistrosAuxiliares() {
    // Adds the payment records and segment D, but no items, because GeraSegmentosEPorQuatro is
    // false in this class.
    TExportacaoCNAB240ItauHolerite::RegistrosAuxiliares();
    for (PosicionaPrimeiraVerba(); !FDaoVerbas->Eof() && PertenceAoCalculo(); FDaoVerbas->Next()) {
        const int tipo = FDaoVerbas->GetTipoCodVerba();
        // Types 2 and 3 are the informative items. When they are exported, 3 is marked "2" like a
        // deduction and 2 is marked "1" like an earning. Unlike the four-item version, items with
        // a zero amount are written as well.
        if (FNaoExportarInformativas && (tipo == 2 || tipo == 3)) continue;
        std::string linha = GetCamposComunsHolerite('E') + ((tipo == 1 || tipo == 3) ? "2" : "1") +
                            GetFormatStr(GetRefVerba() + "-" + FDaoVerbas->GetDescricaoVerba(), 30, false) +
                            BrancosHolerite(5) + ValorTruncadoHolerite(FDaoVerbas->GetValor()) + BrancosHolerite(12) +
                            BrancosHolerite(10);
        // The pieces above add up to 90 positions, so the 150 blanks for version "080" bring the
        // line to 240.
        if (FVersaoLayout == "080") linha += BrancosHolerite(150);
        FArquivo->Add(linha);
        ++FCountDetalheLote;
    }
}

}  // namespace ondrel
