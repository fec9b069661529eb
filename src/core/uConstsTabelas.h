#pragma once
// Table-name constants compiled into the SQL texts of their users. Each user quotes the tables it
// reads; a constant is added here when a name is shared.

namespace ondrel {

inline constexpr const char* C_TB_KRH_BASE_TTIPOMOV = "KRH_BASE_TTIPOMOV";

}  // namespace ondrel
