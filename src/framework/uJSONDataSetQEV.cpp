/*
 * Keeps rows as one JSON array with a 0-based position, where a position equal to the row count
 * means past the end. CommandText and SetJSON both build the new array apart, swap it in and go
 * back to the first row. FN then reads a column of the current row through Atual and
 * json_qev::Par.
 */
#include "framework/uJSONDataSetQEV.h"

#include <nlohmann/json.hpp>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

struct TJSONDataSetQEV::TLinhas {
    nlohmann::json Linhas = nlohmann::json::array();
};

bool TCampoJSON::IsNull() const { return FValor == nullptr || FValor->is_null(); }

TJSONDataSetQEV::TJSONDataSetQEV(TComponent* prOwner) : TComponent(prOwner), FLinhas(new TLinhas()) {}

// Defined here because the unique_ptr can destroy TLinhas only where the struct is complete.
TJSONDataSetQEV::~TJSONDataSetQEV() = default;

int TJSONDataSetQEV::RecordCount() const { return int(FLinhas->Linhas.size()); }

void TJSONDataSetQEV::SetRecNo(int prRecNo) {
    // From 1-based to 0-based: with 3 rows, 2 gives position 1, 9 gives 3 (Eof), and 0 or less
    // gives the first row.
    FPos = prRecNo < 1 ? 0 : std::min(prRecNo - 1, RecordCount());
}

// The pointer leads into FLinhas: it, and a TCampoJSON made from it, must not be used once the
// rows are replaced.
const nlohmann::json* TJSONDataSetQEV::Atual() const {
    return Eof() ? nullptr : &FLinhas->Linhas[size_t(FPos)];
}

TCampoJSON TJSONDataSetQEV::FN(const std::string& prCampo) const {
    return TCampoJSON(json_qev::Par(Atual(), prCampo));
}

namespace {

// A column of the query's current row as a JSON value.
nlohmann::json JSONDataSetValor(const TField& f) {
    if (f.IsNull()) return nullptr;
    switch (f.DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftLargeint: return f.AsLargeInt();
        case ftBoolean: return f.AsBoolean();
        case ftFloat: return f.AsFloat();
        case ftCurrency: return f.AsCurrency().ToDouble();
        case ftDate: return DateToStr(f.AsDateTime());
        case ftTime: return TimeToStr(f.AsDateTime());
        case ftDateTime: return DateTimeToStr(f.AsDateTime());
        default: return f.AsString();
    }
}

}  // namespace

void TJSONDataSetQEV::CommandText(const std::string& prSQL, int prModo) {
    TSQLMGRDoPool q;
    // Mode 1 leaves the kept rows and the position alone.
    if (prModo == 1) {
        q->CommandText(prSQL, 1);
        FCommandText = prSQL;
        return;
    }
    q->CommandText(prSQL, 0);
    nlohmann::json linhas = nlohmann::json::array();
    TClientDataSet* ds = q->GetInstanceFactory();
    for (q->First(); !q->Eof(); q->Next()) {
        nlohmann::json o = nlohmann::json::object();
        for (int i = 0; i < ds->FieldCount(); ++i) o[ds->Fields(i).FieldName()] = JSONDataSetValor(ds->Fields(i));
        linhas.push_back(std::move(o));
    }
    // Replaced only after the last row is read, so an exception in the loop keeps the old rows.
    FLinhas->Linhas = std::move(linhas);
    FCommandText = prSQL;
    FPos = 0;
}

void TJSONDataSetQEV::SetJSON(const std::string& prTexto) {
    // With exceptions off the parser returns a discarded value, which lets the error raised be
    // EConvertError.
    nlohmann::json j = nlohmann::json::parse(prTexto, nullptr, false);
    if (j.is_discarded()) throw EConvertError("Texto JSON inválido");
    // {"A":1} becomes [{"A":1}]; a bare number also becomes one row, whose columns read as null.
    if (!j.is_array()) j = nlohmann::json::array({std::move(j)});
    FLinhas->Linhas = std::move(j);
    FPos = 0;
}

std::string TJSONDataSetQEV::ToString() const { return FLinhas->Linhas.dump(); }

}  // namespace ondrel
