#pragma once
// A dataset whose rows are JSON objects keyed by column name: filled from a select on the
// database (CommandText with mode 2) or from JSON text the host obtained (SetJSON), walked and read
// by column like a manager's dataset. Values convert as TJSONDB's do (framework/uJSONDB.h).
#include <memory>
#include <string>

#include "framework/uJSONDB.h"

namespace ondrel {

// A column of the current row; absent columns and rows read as null.
class TCampoJSON {
public:
    explicit TCampoJSON(const nlohmann::json* prValor) : FValor(prValor) {}
    bool IsNull() const;
    std::string AsString() const { return json_qev::Texto(FValor); }
    int AsInteger() const { return json_qev::AsInteger(FValor); }
    double AsFloat() const { return json_qev::AsFloat(FValor); }
    Currency AsCurrency() const { return json_qev::AsCurrency(FValor); }
    TDateTime AsDateTime() const { return json_qev::AsDateTime(FValor); }
    bool AsBoolean() const { return json_qev::AsBoolean(FValor); }

private:
    const nlohmann::json* FValor;
};

class TJSONDataSetQEV : public TComponent {
public:
    explicit TJSONDataSetQEV(TComponent* prOwner);
    ~TJSONDataSetQEV() override;
    std::string ClassName() const override { return "TJSONDataSetQEV"; }

    // Mode 1 executes a statement that returns no rows; any other mode (2 by custom) runs the
    // select and keeps its rows, each as an object of its columns (texts, numbers, Booleans;
    // dates as dd/mm/yyyy, with the time when there is one; null for empty columns), and stands on
    // the first. A database error passes on and leaves the rows as they were.
    void CommandText(const std::string& prSQL, int prModo);
    const std::string& GetCommandText() const { return FCommandText; }
    // Rows from a JSON array of objects (a single object is one row); text that is not JSON raises
    // EConvertError and leaves the rows as they were.
    void SetJSON(const std::string& prTexto);
    // The rows as a JSON array.
    std::string ToString() const;

    void First() { FPos = 0; }
    void Next() {
        if (FPos < RecordCount()) ++FPos;
    }
    bool Eof() const { return FPos >= RecordCount(); }
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecordCount() const;
    int RecNo() const { return IsEmpty() ? 0 : FPos + 1; }
    void SetRecNo(int prRecNo);

    TCampoJSON FN(const std::string& prCampo) const;
    TCampoJSON FieldByName(const std::string& prCampo) const { return FN(prCampo); }
    // The current row (nil past the end).
    const nlohmann::json* Atual() const;

private:
    struct TLinhas;
    std::unique_ptr<TLinhas> FLinhas;
    int FPos = 0;
    std::string FCommandText;
};

}  // namespace ondrel
