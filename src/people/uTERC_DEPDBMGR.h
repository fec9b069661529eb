#pragma once
// Manager of an autonomous worker's dependent as one row. It has no class constructor: whoever
// uses it binds it with one of TDAOFactory's constructors to the table or view of its choice.
#include <string>

#include "people/uTERC_DEPDB.h"

namespace ondrel {

class TTERC_DEPMGR : public TTERC_DEP {
public:
    using TTERC_DEP::TTERC_DEP;
    std::string ClassName() const override { return "TTERC_DEPMGR"; }
};

}  // namespace ondrel
