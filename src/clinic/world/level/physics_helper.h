#pragma once

#include <string_view>

namespace paws::clinic {

/// The tags by which trigger volumes tell bodies apart.
struct PhysicsHelper {
  static constexpr std::string_view kTagPlayer = "Player";
  static constexpr std::string_view kTagNurse = "Nurse";
  static constexpr std::string_view kTagVisitor = "Visitor";
  static constexpr std::string_view kTagCustomer = "Customer";
};

}  // namespace paws::clinic
