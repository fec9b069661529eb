#pragma once
// The table-title dictionary: the Portuguese title a screen, a log or an audit entry shows for a
// database table. This base knows no titles; a system's dictionary derives from it and answers its
// own tables.
#include <memory>
#include <string>

#include "framework/Classes.h"

namespace ondrel {

class TNomeTabelas_QEV : public TObject {
public:
    std::string ClassName() const override { return "TNomeTabelas_QEV"; }

    // The title of a table: here the name as received.
    virtual std::string Nome(const std::string& prTableNameDB);
    // One line "table=title" per table of prTabelas, in order, each title as Nome gives it.
    virtual void ListaNomes(const TStrings& prTabelas, TStrings& prNomes);

    // The dictionary the framework asks when it names a table to the user (the database's
    // refusals): the system's own, which its library registers as it loads; this base until then.
    static void Registra(std::unique_ptr<TNomeTabelas_QEV> prDicionario);
    // The title of a table in the registered dictionary; "" when it has none (it answers the name).
    static std::string Titulo(const std::string& prTableNameDB);
};

}  // namespace ondrel
