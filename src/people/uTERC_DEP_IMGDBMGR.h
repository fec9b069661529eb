#pragma once
// Manager of the photo of an autonomous worker's dependent. It has no class constructor: whoever
// uses it binds it with one of TDAOFactory's constructors to the table or view of its choice.
#include <string>

#include "people/uTERC_DEP_IMGDB.h"

namespace ondrel {

class TTERC_DEP_IMGMGR : public TTERC_DEP_IMG {
public:
    using TTERC_DEP_IMG::TTERC_DEP_IMG;
    std::string ClassName() const override { return "TTERC_DEP_IMGMGR"; }
};

}  // namespace ondrel
